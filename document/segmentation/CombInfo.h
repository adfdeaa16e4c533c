#pragma once
// The score of one tiling of a run: counts, sums and averages over its
// parts, compared field by field in a fixed order of preference.
#include <QtGlobal>

struct TCombInfo {
    qint32 KeepDivisionChars = 0;
    qint32 DivisionChars = 0;
    qint32 AlwaysChars = 0;
    qint32 NeverChars = 0;
    qint32 VeryOftenChars = 0;
    qint32 OftenChars = 0;
    qint32 RareChars = 0;
    qint32 VeryOftenSingles = 0;
    qint32 RareSingles = 0;
    qint32 NumberChars = 0;
    qint32 PartedChars = 0;
    // -1 means "none yet": the first dictionary part sets it. Taking the
    // minimum with a start of -1 would keep -1 for ever, and the
    // comparison by the smallest frequency would never decide.
    qint32 MinFrequency = -1;
    double AvgFrequency = 0;
    qint32 MaxFrequency = -1;
    qint32 SuffixChars = 0;
    qint32 TotalChars = 0;
    qint32 PartCount = 0;
    qint32 LengthPattern = 0;
    double AvgRank = 0;
    qint32 EchoChars = 0;
    qint32 LongestExtra = 0;
    qint32 GoodWords = 0;
    bool HasKnownWord = false;
};
