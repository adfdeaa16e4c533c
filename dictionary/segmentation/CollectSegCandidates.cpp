// The candidate words at one position of a Chinese text: every dictionary
// headword that starts there (up to 10 characters), the suffixed forms the
// pattern contexts allow, and the division the source text itself made.
#include "dictionary/DictionaryClass.h"
#include "dictionary/patterns/ChinesePatterns.h"
#include "dictionary/segmentation/CandidateList.h"
#include "dictionary/segmentation/HeadwordTable.h"

namespace {

constexpr int MaxCandidateLength = 10;

TSegCandidate MakeCandidate(int Entry, int Length, int SuffixLength, int SuffixEntry, int Credit)
{
    return TSegCandidate{Entry, Length, SuffixLength, SuffixEntry, Credit, Credit};
}

// Length of the division that starts here: 1 plus the "0" marks after its
// first mark, 0 when the map gives none.
int SourceDivisionLength(const QChar* SourceMap, int Remaining)
{
    if (!SourceMap || Remaining < 1 || SourceMap[0] == u'0' || SourceMap[0].isNull())
        return 0;
    int length = 1;
    while (length < Remaining && SourceMap[length] == u'0')
        ++length;
    return length;
}

// The row of the entry for a headword found at Row: the first of the equal
// headwords, or the next one when only that one has definitions.
int PreferRowWithDefinitions(const THeadwordTable& Table, const THeadwordPrefixSearch& Search, int Row)
{
    const int next = Search.NextEqualRow(Row);
    if (next >= 0 && !Table.HasDefinitions(Row) && Table.HasDefinitions(next))
        return next;
    return Row;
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
    // The pattern asked for is the suffix after Length wildcards: without
    // text around the run the answer depends on nothing else.
    if (!Cache || !TextBefore.isEmpty() || !TextAfter.isEmpty())
        return ask();
    const quint32 key = quint32(Text[Length].unicode()) | quint32(Length) << 16 | quint32(Simplified) << 24;
    auto it = Cache->SuffixContexts.constFind(key);
    if (it == Cache->SuffixContexts.cend())
        it = Cache->SuffixContexts.insert(key, ask());
    return *it;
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

// The word of Length characters (the entry of row Row) with the next
// character as its suffix, when the word may take one and a pattern
// context accepts it.
void AddSuffixCandidate(TDictionary& Dict, const THeadwordTable& Table, const QString& TextBefore, const QChar* Text,
                        int Length, int Row, TSegCandidates& Candidates, int Order, int Remaining,
                        const QString& TextAfter, int& MaxLength, TSegLookupCache* Cache)
{
    if (Length >= Remaining || (!IsPluralSuffixChar(Text[Length]) && Table.SegType(Row) != segCanSuffix))
        return;
    const bool simplified = Order == soSimplified;
    const QString after = Length + 1 == Remaining ? TextAfter : QString();
    if (!AcceptsSuffix(TextBefore, Text, Length, after, simplified, Cache))
        return;
    const int suffix = FindSuffixEntry(Dict, Text[Length], simplified, Cache);
    Candidates.Selected = -1;
    if (AppendCandidate(Candidates, MakeCandidate(Table.Entry(Row), Length + 1, 1, suffix > 0 ? suffix : -1, 0)) >= 0)
        MaxLength = qMax(MaxLength, Length + 1);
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
    MaxLength = 0;
    Candidates.Count = 0;
    Candidates.Selected = -1;
    if (GetEntryCount() <= 0 || !Text || Remaining < 1)
        return false;
    if (Order != soTraditional)
        Order = soSimplified;
    EnsureSortIndex(Order);
    std::shared_ptr<THeadwordTable>& table = SegHeadwordTables[Order];
    if (!table)
        table = std::make_shared<THeadwordTable>();
    if (!table->IsCurrent(*this, Order))
        table->Build(*this, Order);

    bool found = false;
    THeadwordPrefixSearch search(*table, reinterpret_cast<const char16_t*>(Text));
    const int longest = qMin(Remaining, MaxCandidateLength);
    for (int length = 1; length <= longest && search.Narrow(length); ++length) {
        const int row = search.ExactRow(length);
        if (row < 0)
            continue;
        const int entryRow = PreferRowWithDefinitions(*table, search, row);
        const int entry = table->Entry(entryRow);
        MaxLength = qMax(MaxLength, length);
        found = true;
        const int listed = FindCandidateOfLength(Candidates, length, true);
        if (listed >= 0) {
            Candidates.Items[listed] = MakeCandidate(entry, length, 0, -1, 0);
        } else {
            Candidates.Selected = -1;
            AppendCandidate(Candidates, MakeCandidate(entry, length, 0, -1, 0));
        }
        AddSuffixCandidate(*this, *table, TextBefore, Text, length, entryRow, Candidates, Order, Remaining, TextAfter,
                           MaxLength, Cache);
    }

    const int division = Mode == wdIgnoreStrict ? 0 : SourceDivisionLength(SourceMap, Remaining);
    if (division > 0)
        CreditSourceDivision(Text, Candidates, Order, Mode, division, MaxLength);
    return found;
}
