#pragma once
// The candidate words that the dictionary proposes for one position of a
// Chinese text; the segmentation chooses among them.
//
// The list holds at most 10 candidates. When a position asks for more
// (words of many lengths, suffixed forms and a source division), the
// suffixed forms are dropped first, then the source-division candidate;
// dictionary words are kept.
#include <QChar>
#include <QHash>
#include <QList>
#include <QString>
#include <QtGlobal>
#include <array>

struct TSegCandidate {
    qint32 Entry = -1;          // entry number, -1 for a candidate that is no dictionary word
    qint32 Length = 0;          // characters, a suffix included
    qint32 SuffixLength = 0;    // 0, or 1 for a word with a one-character suffix
    qint32 SuffixEntry = -1;    // the suffix character's entry, -1 when none
    qint32 KeepCredit = 0;      // the source-division length credited to it, or 0
    qint32 DivisionCredit = 0;  // the source-division length credited to it, or 0
};

constexpr int MaxSegCandidates = 10;

struct TSegCandidates {
    qint32 Count = 0;
    qint32 Selected = -1;   // 1-based index of the candidate that matched a source division, -1 when none
    std::array<TSegCandidate, MaxSegCandidates> Items;
};
static_assert(sizeof(TSegCandidate) == 6 * 4);
static_assert(sizeof(TSegCandidates) == 2 * 4 + MaxSegCandidates * 6 * 4);

// One per character of a run.
using TWordSegCandidates = QList<TSegCandidates>;

// Answers kept between the candidate searches of one segmentation
// (dictionary/segmentation/SegLookupCache.h).
struct TSegLookupCache;

// Text is exactly one character, 们 or 們.
bool IsPluralSuffix(const QString& Text);
inline bool IsPluralSuffixChar(QChar Ch)
{
    return Ch == u'们' || Ch == u'們';
}

// Some character of the first Length characters other than the first and
// the last is typical of transliterated foreign names, or the first or the
// last is typical of Chinese place and family names (the sets of the given
// script). A zero character ends the text early.
bool HasNameChars(const QChar* Text, int Length, bool Simplified);
