#pragma once
// The candidate search of one headword order, made ready once for the
// positions of a run: the checks that TDictionary::CollectSegCandidates
// makes at every call (entries at all, the order's index, the search
// table's currency) are made by Prepare, and hold until the dictionary
// changes. Prepare again after any change, at least once per run.
//
// Collect is inline: it runs at every character of a text, and most of
// its calls find a word or two and nothing else to do.
#include <QChar>
#include <QString>
#include <QtGlobal>

#include "dictionary/segmentation/CandidateList.h"
#include "dictionary/segmentation/HeadwordTable.h"
#include "dictionary/segmentation/SegCandidates.h"
#include "dictionary/store/DictionaryTypes.h"
#include "foundation/vocabulary/DocFormat.h"

class TDictionary;

class TSegCandidateCollector {
public:
    // Order is soSimplified or soTraditional (any other means simplified).
    void Prepare(TDictionary& Dict, int Order);
    // TDictionary::CollectSegCandidates with the order given to Prepare.
    bool Collect(const QString& TextBefore, const QChar* Text, int& MaxLength, TSegCandidates& Candidates,
                 TWordDivisionMode Mode, const QChar* SourceMap, int Remaining, const QString& TextAfter,
                 TSegLookupCache* Cache) const;

    // Starts fetching what Collect at Text will read first (see
    // THeadwordTable::Prefetch); a call a position or two ahead hides
    // the wait.
    void Prefetch(const QChar* Text, int Remaining) const
    {
        if (Table)
            Table->Prefetch(reinterpret_cast<const char16_t*>(Text), Remaining);
    }

    // The longest candidate looked for.
    static constexpr int MaxCandidateLength = THeadwordTable::MaxLength;

private:
    // The suffixed form of the word of Node, which may take the character
    // after its Length characters as its suffix.
    void AddSuffix(const THeadwordTable::TNode& Node, const QString& TextBefore, const QChar* Text, int Length,
                   TSegCandidates& Candidates, int Remaining, const QString& TextAfter, int& MaxLength,
                   TSegLookupCache* Cache) const;
    // The source division that starts at Text (the map gives one).
    void CreditDivision(const QChar* Text, TSegCandidates& Candidates, TWordDivisionMode Mode, const QChar* SourceMap,
                        int Remaining, int& MaxLength) const;

    TDictionary* Dict = nullptr;
    const THeadwordTable* Table = nullptr;   // null while the dictionary has no entries
    int Order = 0;
};

Q_ALWAYS_INLINE bool TSegCandidateCollector::Collect(const QString& TextBefore, const QChar* Text, int& MaxLength,
                                            TSegCandidates& Candidates, TWordDivisionMode Mode,
                                            const QChar* SourceMap, int Remaining, const QString& TextAfter,
                                            TSegLookupCache* Cache) const
{
    MaxLength = 0;
    Candidates.Count = 0;
    Candidates.Selected = -1;
    if (!Table || !Text || Remaining < 1)
        return false;

    bool found = false;
    const int longest = qMin(Remaining, MaxCandidateLength);
    quint32 prefix = 0;
    for (int length = 1; length <= longest; ++length) {
        const THeadwordTable::TNode* node = Table->Step(prefix, Text[length - 1].unicode());
        if (!node)
            break;
        if (node->Entry >= 0) {
            MaxLength = qMax(MaxLength, length);
            found = true;
            const TSegCandidate word{node->Entry, length, 0, -1, 0, 0};
            // The list runs from short to long, none longer than this word
            // yet: a suffixed form of its length can only be the last.
            const int last = Candidates.Count - 1;
            if (last >= 0 && Candidates.Items[last].Length == length) {
                Candidates.Items[last] = word;
            } else {
                Candidates.Selected = -1;
                AppendCandidate(Candidates, word);
            }
            if (length < Remaining && (IsPluralSuffixChar(Text[length]) || node->SegType == segCanSuffix))
                AddSuffix(*node, TextBefore, Text, length, Candidates, Remaining, TextAfter, MaxLength, Cache);
        }
        if (!(node->Flags & THeadwordTable::NodeGoesOn))
            break;
    }

    if (Mode != wdIgnoreStrict && SourceMap && SourceMap[0] != u'0' && !SourceMap[0].isNull())
        CreditDivision(Text, Candidates, Mode, SourceMap, Remaining, MaxLength);
    return found;
}
