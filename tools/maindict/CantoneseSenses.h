#pragma once
// The Cantonese reading of each sense of a headword. to-jyutping reads a
// headword once, in context, whatever its sense: 好 gets hou2 ("good") also
// for hao4 ("to be fond of", hou3). Where CC-CEDICT gives a traditional
// headword several Mandarin readings, each entry gets the Cantonese of its
// own sense, position by position:
//
// - An authored exception (CantoneseExceptions.h) for the headword and
//   Pinyin gives the whole reading. Exceptions hold for headwords of one
//   reading too, and one of a single character also gives its reading
//   where a word's readings differ at that character (車 ju1 in 車馬).
// - A headword of one Mandarin reading, and every position at which the
//   readings of a headword agree, keep to-jyutping's reading in context.
//   In a word, readings that differ only in a neutral tone (女人 ren2 and
//   ren5) agree; a single character in the neutral tone is a particle, a
//   sense of its own (吧 ba5, ba1 "bar"). A position read in the neutral
//   tone keeps the reading in context: that tone says nothing of the
//   sense's tone, and the words that vote for it are few.
// - At a position where the readings differ, the character's candidates
//   (to-jyutping's, most likely first) are scored for its Mandarin
//   syllable there. The evidence is the headwords of one Mandarin reading
//   that hold the character with that syllable: each votes for the
//   Cantonese syllable to-jyutping gives the character in it. A word
//   to-jyutping does not know gets each character's most likely reading,
//   so a vote for that reading is as much a fallback as a choice: it counts
//   a fifth of a vote. A candidate that keeps the tone correspondence
//   (ToneCorrespondence.h) gets one vote more; one that breaks it keeps 0.3
//   of its votes. The highest score wins; on a tie the reading in context,
//   else the more likely candidate. Without votes or candidates that keep
//   the correspondence, the reading in context stays. The correspondence
//   weighs in beyond breaking ties because the fallback votes for the
//   headword's reading often outnumber the few for the sense's own. The
//   weights were set on the senses of tests/data/maindict/
//   cantonese-senses-check.tsv and a review of the 300 most used
//   characters of several readings.
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include "tools/chardata/CantoneseSource.h"
#include "tools/chardata/CedictSource.h"
#include "tools/maindict/CantoneseExceptions.h"

// What decided an entry's reading, where it differs from the headword's.
// An entry changed at several positions counts under the last of these
// that decided one.
enum TSenseEvidence {
    seNone,         // the headword's reading
    seTone,         // the tone correspondence, without votes for the reading
    seWords,        // the words' votes
    seException,    // the authored exceptions
};

// For the builder's report.
struct TSenseCounts {
    int Headwords = 0;        // traditional headwords with several Mandarin readings
    int Entries = 0;          // their entries
    int Changed[4] = {};      // entries whose reading differs from the headword's, by TSenseEvidence
};

class TCantoneseBySense {
public:
    // Words: to-jyutping's reading of each headword in context; Chars: its
    // candidates of each character; Entries: every CC-CEDICT entry.
    TCantoneseBySense(const TCantoneseWords& Words, const TCantoneseCandidates& Chars,
                      const QList<TCedictEntry>& Entries, const TCantoneseExceptions& Exceptions);

    // The Jyutping syllables (one per character) of the sense Pinyin of the
    // traditional headword. Pinyin is numbered, as CC-CEDICT writes it or
    // as the dictionary stores it: capitals, "u:", "ü" or "v", syllables
    // apart by spaces or the program's other syllable separators. Empty
    // when to-jyutping has no reading of the headword and no exception
    // gives one.
    QStringList Jyutping(const QString& Traditional, const QString& Pinyin) const;

    const TSenseCounts& Counts() const { return m_counts; }

private:
    using TMandarinIds = QList<int>;   // one per syllable, 0 where no Mandarin syllable stands

    void AddReadings(const QList<TCedictEntry>& entries);
    void MarkSenseChars();
    void AddExceptions(const TCantoneseExceptions& exceptions);
    void AddVotes();
    void CountChanges(const QList<TCedictEntry>& entries);
    QStringList Reading(const QString& traditional, const TMandarinIds& mandarin, TSenseEvidence& evidence) const;
    QString Decide(char32_t character, int mandarin, const QString& inContext, TSenseEvidence& evidence) const;

    TCantoneseWords m_words;
    TCantoneseCandidates m_chars;
    QHash<QString, QList<TMandarinIds>> m_readings;   // the distinct readings of each headword
    QSet<char32_t> m_senseChars;                      // characters at positions where readings differ
    QHash<quint64, QHash<QString, int>> m_votes;      // (character, Mandarin id) -> Jyutping -> words
    QHash<QString, QStringList> m_exceptions;        // by ExceptionKey
    QSet<QString> m_exceptionHeadwords;
    TSenseCounts m_counts;
};
