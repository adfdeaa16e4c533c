#pragma once
// Which words the segmentation favours, from jieba's counts.
//
// The bands come from the distribution of jieba's counts over CC-CEDICT's
// headwords: the top ~1% (a count of at least 10,000: about 1,100 entries,
// 640 of them single characters) and the next ~6% (1,000 to 9,999: about
// 7,000 entries) are favoured; single characters counted below 50, or not
// at all (about 5,700), are rare, so the segmentation does not prefer them
// to a longer word. Nothing is made "always" or "never" segmented.
#include <QtGlobal>

constexpr qint64 VeryOftenCount = 10000;
constexpr qint64 OftenCount = 1000;
constexpr qint64 RareSingleCharCount = 50;

// The own format's Seg_Frequency code of a word with that count: 4 very
// often, 3 often, 2 rare, 0 none.
int SegFrequencyCode(qint64 Count, bool SingleChar);
