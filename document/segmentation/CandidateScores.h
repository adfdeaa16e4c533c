#pragma once
// What each candidate word of a run adds to the score of a tiling that
// uses it, read from the dictionary once per run, and the running sums of
// a tiling built word by word from them.
//
// A candidate with a suffix counts as two parts: its main part (the
// length without the suffix, the candidate's entry) and its suffix part
// (the suffix's length and entry). A part is a dictionary word when its
// entry number is 0 or more.
#include <QList>
#include <QVarLengthArray>
#include <array>
#include <memory>
#include <vector>

#include "dictionary/segmentation/SegCandidates.h"
#include "document/segmentation/CombInfo.h"

// The dictionary values of one candidate, both parts together.
struct TCandidateScore {
    TCombInfo Sums;            // the additive fields; the min/max frequency of its parts (-1 none)
    qint64 FrequencySum = 0;   // frequencies of its dictionary parts
    qint64 RankSum = 0;        // ranks (the entry count for a part that is no dictionary word)
    qint32 PatternDigits = 0;  // length-pattern digits it takes (more than 9 are not kept)
    std::array<quint8, 9> Pattern{};
};

// What the score of a dictionary part reads from its entry.
struct TEntrySegValues {
    qint32 Frequency = 0;
    qint32 Rank = 0;
    quint8 Type = 0;           // segmentation type
    quint8 SegFrequency = 0;   // segmentation frequency class
    bool NumberHeadword = false;   // a simplified headword of number characters only
    bool EchoHeadword = false;     // a simplified headword that ends with its first character
    bool PartSeparators = false;   // Pinyin stored in parts
    bool Favoured = false;
    bool Known = false;            // the values have been read (for the cache)
    quint8 PartDigitCount = 0;     // 0, or the parts whose syllables make its pattern digits
    std::array<quint8, 9> PartDigits{};
};

// The entries' values read during one segmentation, each entry once: the
// words of a text repeat, and the store sends every read of an entry to
// another cache line. Only for as long as the dictionary does not change
// (a frequency raised by an insertion changes no change count).
class TEntrySegCache {
public:
    const TEntrySegValues& Values(int Entry);

private:
    // By entry number, in pages made on first use: a short text, such as
    // one chunk of a web page, touches a few of them.
    static constexpr int PageSize = 1024;
    std::vector<std::unique_ptr<TEntrySegValues[]>> Pages;
    int EntryCount = -1;
    TEntrySegValues Uncached;
};

// Looks the candidate's parts up in the process dictionary, or in Cache
// when it is given.
TCandidateScore ScoreCandidate(const TSegCandidate& Candidate, TEntrySegCache* Cache = nullptr);

// A run of more positions is held on the heap.
constexpr int MaxSegRunPositions = 32;

// The scores of every candidate of a run, by position and 1-based index.
class TRunScores {
public:
    explicit TRunScores(const TWordSegCandidates& Candidates, TEntrySegCache* Cache = nullptr);
    const TCandidateScore& At(int Position, int Candidate) const { return Scores[First[Position] + Candidate - 1]; }

private:
    // One entry per candidate that exists, position after position: a run
    // has few, and a full table per position would be mostly empty.
    QVarLengthArray<TCandidateScore, 48> Scores;
    QVarLengthArray<qint32, MaxSegRunPositions> First;   // index of each position's first candidate
};

// The sums of a tiling's words so far.
struct TTilingSums {
    TCombInfo Sums;
    qint64 FrequencySum = 0;
    qint64 RankSum = 0;
    qint32 PatternDigits = 0;
    qint64 PatternValue = 0;   // d1 + 10 d2 + ... of the digits taken so far

    // The sums with one more word.
    TTilingSums Plus(const TCandidateScore& Word) const;
    // The finished score: averages, the limits and the length pattern.
    TCombInfo Finish() const;
};
