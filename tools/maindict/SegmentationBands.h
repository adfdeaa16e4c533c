#pragma once
// Which words the segmentation keeps whole and which characters it lets
// stand alone, from jieba's counts.
//
// The chooser reads a band as a statement about the word, not about how
// common it is: "often" says that a sequence is a word that stays whole,
// or that a single character is a word of its own; "rare" says the
// opposite. Absolute counts say neither: 性 and 能 are counted far more
// often than 性能, yet in text they are mostly parts of longer words. So
// the bands compare each word with its characters:
//
// - A word of two or more characters is "often" when jieba counts it at
//   least as often as its characters would meet by chance, that is when
//   the lift P(word) / (P(c1) ... P(cn)) is at least 1 (P being a count
//   over the sum of all counts; jieba keeps a word whole by the same
//   comparison of probabilities). A word below that, or one jieba does not
//   count, is "rare".
// - A single character is "often" when it is mostly a word of its own:
//   counted at least 1,000 times, and at least half of its uses in jieba's
//   dictionary are alone rather than inside longer words (的 了 是 在 很,
//   not 性 or 能). A character counted below 50 times, or not at all, is
//   "rare". Every other character has no band.
// - Nothing is made "very often", "always" or "never".
#include <QHash>
#include <QString>

using TWordCounts = QHash<QString, qint64>;

constexpr qint64 OftenSingleCharCount = 1000;
constexpr qint64 RareSingleCharCount = 50;

// What the bands read of jieba's dictionary besides a word's own count:
// the sum of all counts, and for each character how often it is counted
// alone and how often inside longer words.
struct TCharUses {
    qint64 Total = 0;
    QHash<char16_t, qint64> Alone;
    QHash<char16_t, qint64> InWords;
};
TCharUses CountCharUses(const TWordCounts& Counts);

// The own format's Seg_Frequency code of Word, counted Count times:
// 3 often, 2 rare, 0 none.
int SegFrequencyCode(const QString& Word, qint64 Count, const TCharUses& Uses);
