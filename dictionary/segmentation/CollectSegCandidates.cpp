// The candidate words at one position of a Chinese text: every dictionary
// headword that starts there (up to 10 characters), the suffixed forms the
// pattern contexts allow, and the division the source text itself made.
#include "dictionary/DictionaryClass.h"
#include "dictionary/patterns/ChinesePatterns.h"
#include "dictionary/segmentation/CandidateList.h"
#include "dictionary/segmentation/HeadwordTable.h"
#include "dictionary/segmentation/SegCandidateCollector.h"
#include "dictionary/segmentation/SegLookupCache.h"

namespace {

constexpr int MaxCandidateLength = TSegCandidateCollector::MaxCandidateLength;
static_assert(2 * MaxCandidateLength + 1 < 32, "the cached suffix answers hold two bits per length");

TSegCandidate MakeCandidate(int Entry, int Length, int SuffixLength, int SuffixEntry, int Credit)
{
    return TSegCandidate{Entry, Length, SuffixLength, SuffixEntry, Credit, Credit};
}

// Length of the division that starts here (the map gives one): 1 plus the
// "0" marks after its first mark.
int SourceDivisionLength(const QChar* SourceMap, int Remaining)
{
    int length = 1;
    while (length < Remaining && SourceMap[length] == u'0')
        ++length;
    return length;
}

// Whether the pattern table accepts the first Length characters with the
// next as their suffix, between TextBefore and TextAfter.
bool AcceptsSuffix(const QString& TextBefore, const QChar* Text, int Length, const QString& TextAfter,
                   bool Simplified, TSegLookupCache* Cache)
{
    const auto ask = [&] {
        return GetChinesePatterns()->MatchPatternContext(TextBefore, QString(Text, Length + 1), TextAfter, 1,
                                                         Simplified);
    };
    if (!Cache)
        return ask();
    // The pattern asked for is the suffix after Length wildcards: the
    // answer depends on nothing else but the texts around.
    const char16_t ch = Text[Length].unicode();
    const quint32 key = quint32(ch) | quint32(Simplified) << 16 | 1u << 17;
    if (!TextBefore.isEmpty() || !TextAfter.isEmpty()) {
        const TSegLookupCache::TAround around{key | quint32(Length) << 18, TextBefore, TextAfter};
        auto it = Cache->SuffixContextsAround.constFind(around);
        if (it == Cache->SuffixContextsAround.cend())
            it = Cache->SuffixContextsAround.insert(around, ask());
        return *it;
    }
    if (Cache->SuffixContexts.empty())
        Cache->SuffixContexts.resize(TSegLookupCache::SuffixSlots);
    TSegLookupCache::TSuffixAnswers& slot = Cache->SuffixContexts[ch % TSegLookupCache::SuffixSlots];
    if (slot.Key != key)
        slot = {key, 0};
    const quint32 known = 1u << (2 * Length);
    if (!(slot.Bits & known))
        slot.Bits |= known | (ask() ? known << 1 : 0);
    return slot.Bits & known << 1;
}

// The entry of the suffix character Ch, 0 or less when none.
int FindSuffixEntry(TDictionary& Dict, QChar Ch, bool Simplified, TSegLookupCache* Cache)
{
    const auto find = [&] {
        return Dict.FindEntryByForms(QString(Ch), QString(), QString(), Simplified, true, QStringLiteral("suff"),
                                     false);
    };
    if (!Cache)
        return find();
    const quint32 key = quint32(Ch.unicode()) | quint32(Simplified) << 16;
    auto it = Cache->SuffixEntries.constFind(key);
    if (it == Cache->SuffixEntries.cend())
        it = Cache->SuffixEntries.insert(key, find());
    return *it;
}

// Credits the candidate that matches the source division, or adds the
// division as a candidate of its own. Mode 4 keeps the division as mode 3.
void CreditSourceDivision(const QChar* Text, TSegCandidates& Candidates, int Order, TWordDivisionMode Mode,
                          int Division, int& MaxLength)
{
    const int found = FindCandidateOfLength(Candidates, Division, false);
    if (found >= 0) {
        Candidates.Items[found].DivisionCredit = Division;
        if (Mode == wdKeepAuto || Mode == wdKeepStrict)
            Candidates.Items[found].KeepCredit = Division;
        Candidates.Selected = found + 1;
    }
    if (Mode == wdIgnoreAuto) {
        for (int i = 0; i < Candidates.Count; ++i) {
            TSegCandidate& c = Candidates.Items[i];
            if (c.SuffixLength > 0 && c.Length - c.SuffixLength == Division)
                c.DivisionCredit = Division;
        }
    }
    if (found >= 0 || Division > MaxCandidateLength)
        return;
    if (Mode == wdIgnoreAuto && !HasNameChars(Text, Division, Order == soSimplified))
        return;
    const int credit = Mode == wdIgnoreAuto ? 0 : Division;
    const int added = AppendCandidate(Candidates, MakeCandidate(-1, Division, 0, -1, credit));
    if (added < 0)
        return;
    Candidates.Selected = added + 1;
    MaxLength = qMax(MaxLength, Division);
}

} // namespace

bool TDictionary::CollectSegCandidates(const QString& TextBefore, const QChar* Text, int& MaxLength,
                                       TSegCandidates& Candidates, int Order, TWordDivisionMode Mode,
                                       const QChar* SourceMap, int Remaining, const QString& TextAfter,
                                       TSegLookupCache* Cache)
{
    TSegCandidateCollector collector;
    if (Text && Remaining >= 1)
        collector.Prepare(*this, Order);
    return collector.Collect(TextBefore, Text, MaxLength, Candidates, Mode, SourceMap, Remaining, TextAfter, Cache);
}

void TSegCandidateCollector::Prepare(TDictionary& Dict, int Order)
{
    this->Dict = &Dict;
    this->Order = Order == soTraditional ? soTraditional : soSimplified;
    Table = nullptr;
    if (Dict.GetEntryCount() <= 0)
        return;
    Dict.EnsureSortIndex(this->Order);
    std::shared_ptr<THeadwordTable>& table = Dict.SegHeadwordTables[this->Order];
    if (!table)
        table = std::make_shared<THeadwordTable>();
    if (!table->IsCurrent(Dict, this->Order))
        table->Build(Dict, this->Order);
    Table = table.get();
}

// The word with the next character as its suffix, when a pattern context
// accepts it.
void TSegCandidateCollector::AddSuffix(const THeadwordTable::TNode& Node, const QString& TextBefore, const QChar* Text,
                                       int Length, TSegCandidates& Candidates, int Remaining,
                                       const QString& TextAfter, int& MaxLength, TSegLookupCache* Cache) const
{
    const bool simplified = Order == soSimplified;
    static const QString none;
    const QString& after = Length + 1 == Remaining ? TextAfter : none;
    if (!AcceptsSuffix(TextBefore, Text, Length, after, simplified, Cache))
        return;
    const int suffix = FindSuffixEntry(*Dict, Text[Length], simplified, Cache);
    Candidates.Selected = -1;
    if (AppendCandidate(Candidates, MakeCandidate(Node.Entry, Length + 1, 1, suffix > 0 ? suffix : -1, 0)) >= 0)
        MaxLength = qMax(MaxLength, Length + 1);
}

void TSegCandidateCollector::CreditDivision(const QChar* Text, TSegCandidates& Candidates, TWordDivisionMode Mode,
                                            const QChar* SourceMap, int Remaining, int& MaxLength) const
{
    CreditSourceDivision(Text, Candidates, Order, Mode, SourceDivisionLength(SourceMap, Remaining), MaxLength);
}
