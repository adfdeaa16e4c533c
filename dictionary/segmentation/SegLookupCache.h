#pragma once
#include <QHash>
#include <QString>
#include <QtGlobal>
#include <vector>

// What the candidate search asks again and again while one text is
// segmented, answered once: whether the pattern table lets a character end
// a word of a given length as its suffix, and the suffix entry of a
// character. Valid only while neither the dictionary nor the pattern
// tables change.
struct TSegLookupCache {
    // The answers without text around the run, for every word length at
    // once, in a small table by character: a slot holds one character's
    // answers (Key: the character, the script in bit 16, bit 17 set), two
    // bits per length (known, accepted); a character that takes the slot
    // of another starts afresh.
    struct TSuffixAnswers {
        quint32 Key = 0;
        quint32 Bits = 0;
    };
    static constexpr int SuffixSlots = 4096;
    std::vector<TSuffixAnswers> SuffixContexts;   // SuffixSlots once used
    // The answers with text before or after the run, by the character,
    // length and script (as above, the length in bits 18 and up) and the
    // two texts.
    struct TAround {
        quint32 Code;
        QString Before, After;
        bool operator==(const TAround&) const = default;
    };
    QHash<TAround, bool> SuffixContextsAround;
    QHash<quint32, int> SuffixEntries;
};

inline size_t qHash(const TSegLookupCache::TAround& Key, size_t Seed = 0)
{
    return qHashMulti(Seed, Key.Code, Key.Before, Key.After);
}

