#pragma once
// What each candidate word of a run adds to the score of a tiling that
// uses it, read from the dictionary once per run, and the running sums of
// a tiling built word by word from them.
//
// A candidate with a suffix counts as two parts: its main part (the
// length without the suffix, the candidate's entry) and its suffix part
// (the suffix's length and entry). A part is a dictionary word when its
// entry number is 0 or more.
#include <QtGlobal>
#include <array>
#include <memory>
#include <vector>

#include "dictionary/segmentation/SegCandidates.h"
#include "document/segmentation/CombInfo.h"
#include "document/segmentation/RunChoiceMemo.h"

class TDictionary;

// The counts of a score that add up word by word, held in one array so
// that adding a word is one short loop.
enum TScoreCount {
    scKeepDivisionChars,
    scDivisionChars,
    scAlwaysChars,
    scNeverChars,
    scVeryOftenChars,
    scOftenChars,
    scRareChars,
    scVeryOftenSingles,
    scRareSingles,
    scNumberChars,
    scPartedChars,
    scSuffixChars,
    scTotalChars,
    scPartCount,
    scEchoChars,
    scGoodWords,
    ScoreCountFields
};

// The sums of a tiling's words so far; also what one word adds. A plain
// record without initialisers, so that a buffer of them costs nothing to
// make: Clear() gives the empty sums.
struct TTilingSums {
    std::array<qint32, ScoreCountFields> Counts;
    qint32 LongestExtra;
    qint32 MinFrequency;    // -1 means none yet
    qint32 MaxFrequency;    // -1 means none yet
    qint32 PatternDigits;   // length-pattern digits taken
    qint64 FrequencySum;    // frequencies of the dictionary parts
    qint64 RankSum;         // ranks (the entry count for a part that is no dictionary word)
    qint64 PatternValue;    // d1 + 10 d2 + ... of the first nine digits taken
    bool HasKnownWord;

    void Clear();
    // These sums become Before with one more word (Before may be these).
    void Sum(const TTilingSums& Before, const TTilingSums& Word);
    // The finished score: averages, the limits and the length pattern.
    TCombInfo Finish() const;
    // Its values that Finish works out.
    qint32 LengthPattern() const;
    double AvgFrequency() const;
    double AvgRank() const;
};

// The dictionary values of one candidate, both parts together.
using TCandidateScore = TTilingSums;

// What the score of a dictionary part reads from its entry.
struct TEntrySegValues {
    qint32 Frequency = 0;
    qint32 Rank = 0;
    quint8 Type = 0;           // segmentation type
    quint8 SegFrequency = 0;   // segmentation frequency class
    bool NumberHeadword = false;   // a simplified headword of number characters only
    quint8 NumberRun = 0;          // else its longest run of two or more number characters, or 0
    bool EchoHeadword = false;     // a simplified headword that ends with its first character
    bool PartSeparators = false;   // Pinyin stored in parts
    bool Favoured = false;
    bool Known = false;            // the values have been read (for the cache)
    quint8 PartDigitCount = 0;     // 0, or the parts whose syllables make its pattern digits
    std::array<quint8, 9> PartDigits{};
    qint32 ScoreSlot = -1;         // where the cache keeps its word score, -1 none yet
};

// The entries' values read during one segmentation, each entry once: the
// words of a text repeat, and the store sends every read of an entry to
// another cache line. Only for as long as the dictionary does not change
// (a frequency raised by an insertion changes no change count). The
// choices made of whole runs are kept with them.
class TEntrySegCache {
public:
    // The runs' choices, emptied with the rest when the dictionary's entry
    // count has changed.
    TRunChoiceMemo& RunChoices();

    const TEntrySegValues& Values(int Entry);
    // The same for a run's lookups: Dict is the process dictionary and
    // EntryCount its entry count, asked once per run.
    const TEntrySegValues& Values(TDictionary& Dict, int Count, int Entry)
    {
        if (Count == EntryCount && Entry >= 1 && Entry <= Count)
            if (const qint32 slot = SlotOf[size_t(Entry)]; slot > 0)
                return Value(slot - 1);
        return Load(Dict, Count, Entry);
    }

    // A place kept from run to run for the score of the candidate that is
    // Entry alone (no suffix, no source-division credit); Made tells
    // whether it holds that score already. Null for an entry outside the
    // table.
    TCandidateScore* WordScore(TDictionary& Dict, int Count, int Entry, bool& Made)
    {
        if (Count == EntryCount && Entry >= 1 && Entry <= Count) {
            const qint32 slot = SlotOf[size_t(Entry)];
            if (slot > 0 && Value(slot - 1).ScoreSlot >= 0) {
                Made = true;
                return Slot(Value(slot - 1).ScoreSlot);
            }
        }
        Made = false;
        return NewWordScore(Dict, Count, Entry);
    }

private:
    void Sync(int Count);
    TEntrySegValues& Load(TDictionary& Dict, int Count, int Entry);
    TCandidateScore* NewWordScore(TDictionary& Dict, int Count, int Entry);
    TCandidateScore* Slot(int Index) { return &Scores[size_t(Index / ScoreChunk)][Index % ScoreChunk]; }
    TEntrySegValues& Value(int Index) { return ReadValues[size_t(Index / ValueChunk)][Index % ValueChunk]; }

    // The values of the entries read so far, in the order they were first
    // read, and by entry number the place of each (1 + its index, 0 for one
    // not read yet). A text uses a few thousand of the dictionary's entries,
    // spread over all of it: only those are made.
    std::vector<qint32> SlotOf;
    static constexpr int ValueChunk = 256;
    std::vector<std::unique_ptr<TEntrySegValues[]>> ReadValues;
    int ValueCount = 0;
    int EntryCount = -1;
    TEntrySegValues Uncached;
    // The word scores, as many as the text uses, in chunks that never move.
    static constexpr int ScoreChunk = 256;
    std::vector<std::unique_ptr<TCandidateScore[]>> Scores;
    int ScoreCount = 0;
    TRunChoiceMemo Choices;
};

// Looks the candidate's parts up in the process dictionary, or in Cache
// when it is given.
TCandidateScore ScoreCandidate(const TSegCandidate& Candidate, TEntrySegCache* Cache = nullptr);

// ScoreCandidate for the candidates of one run: the dictionary and its
// entry count are asked once.
class TRunScorer {
public:
    explicit TRunScorer(TEntrySegCache* Cache);
    // The candidate's score: the cache's for a candidate that is one entry
    // alone, else made in Space.
    const TCandidateScore& Score(const TSegCandidate& Candidate, TCandidateScore& Space);
    void Make(const TSegCandidate& Candidate, TCandidateScore& Score);

private:
    void AddPart(TCandidateScore& Score, const TSegCandidate& Candidate, int Length, int Entry, bool MainPart);

    TDictionary& Dict;
    TEntrySegCache* Cache;
    int EntryCount;
};
