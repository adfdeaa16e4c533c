// Lookups of headwords in the simplified and traditional orders. An entry
// deleted since its order was built reads as empty; the searches pass over
// such positions, so they never steer a binary search away from the
// headwords around them.
#include "dictionary/DictionaryClass.h"
#include "dictionary/orders/OrderComparisons.h"
#include "dictionary/orders/OrderSorting.h"
#include "dictionary/store/EntryAccess.h"

namespace {

bool StartsWithAsciiCapital(QByteArrayView text)
{
    return !text.isEmpty() && text.front() >= 'A' && text.front() <= 'Z';
}

bool UnitsBelow(QStringView a, QStringView b)
{
    return CompareHeadwords(a, b) < 0;
}

} // namespace

int TDictionary::SearchableLength(int Order) const
{
    return qMin(Entries.Count, int(SortIndexes[Order].IDs.size()) - 1);
}

int TDictionary::LiveEntryAt(int Order, int Position) const
{
    const TChinWordIDArray& ids = SortIndexes[Order].IDs;
    if (Position < 1 || Position >= ids.size())
        return 0;
    return IsValidEntry(ids[Position]) ? ids[Position] : 0;
}

// Code-unit order, as the orders are sorted (headwords have at most 10
// units, so this is the order of CompareWide11).
int TDictionary::CompareHeadwordAt(int Order, int Entry, const QString& Text) const
{
    return CompareHeadwords(GetHeadwordView(Entry, Order == soSimplified), Text);
}

bool TDictionary::HeadwordAtEquals(int Order, int Position, const QString& Text) const
{
    const int entry = LiveEntryAt(Order, Position);
    return entry > 0 && CompareHeadwordAt(Order, entry, Text) == 0;
}

// Whether the headword at Position sorts below Text. A deleted entry's
// position answers as the next live position after it does (or, behind
// the last live one, as that one), which keeps the answers monotone.
bool TDictionary::HeadwordBelow(int Order, int Position, int Last, const QString& Text) const
{
    int p = Position;
    while (p < Last && !LiveEntryAt(Order, p))
        ++p;
    if (!LiveEntryAt(Order, p)) {
        p = Position;
        while (p > 1 && !LiveEntryAt(Order, p))
            --p;
    }
    const int entry = LiveEntryAt(Order, p);
    return entry > 0 && CompareHeadwordAt(Order, entry, Text) < 0;
}

bool TDictionary::FindHeadword(const QString& Text, int Order, int& Position)
{
    Position = 1;
    if (Entries.Count <= 0)
        return false;
    if (Order != soTraditional)
        Order = soSimplified;
    if (!SortIndexCurrent(Order) || SortIndexes[Order].IDs.size() <= 1)
        BuildSortIndex(Order);
    const int last = SearchableLength(Order);
    if (last < 1)
        return false;
    if (FindLiveHeadword(Text, Order, last, Position))
        return Position <= last && HeadwordAt(SortIndexes[Order].IDs.at(Position), Order == soSimplified) == Text;
    int lo = 1;
    int hi = last;
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (HeadwordBelow(Order, mid, last, Text))
            lo = mid + 1;
        else
            hi = mid;
    }
    while (lo < last && !LiveEntryAt(Order, lo))
        ++lo;
    const bool found = HeadwordAtEquals(Order, lo, Text);
    if (!found && lo == Entries.Count && HeadwordBelow(Order, lo, last, Text))
        ++lo;
    Position = lo;
    return found;
}

// The binary search of FindHeadword over an order whose positions all hold
// live entries (none was deleted since it was built): it compares the keys
// of the leading units, kept beside the order in one array, and reads a
// headword only where the keys are equal and the text is longer than they
// hold. False when that cannot be used, for the careful search to run.
bool TDictionary::FindLiveHeadword(const QString& Text, int Order, int Last, int& Position) const
{
    const TChinSortIndex& index = SortIndexes[Order];
    if (DeletedEntries != 0 || index.Keys.size() != index.IDs.size() || Text.contains(QChar(0)))
        return false;
    const qint32* ids = index.IDs.constData();
    const quint32* keys = index.Keys.constData();
    const bool simplified = Order == soSimplified;
    const quint32 wanted = LookupKey(LeadingUnitsKey(Text));
    const bool keyHoldsText = Text.size() <= LookupKeyUnits;
    const auto below = [&](int p) {
        if (keys[p] != wanted)
            return keys[p] < wanted;
        return !keyHoldsText && UnitsBelow(HeadwordAt(ids[p], simplified), Text);
    };
    int lo = 1;
    int hi = Last;
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (below(mid))
            lo = mid + 1;
        else
            hi = mid;
    }
    // Behind the last headword, the position after it.
    if (lo == Entries.Count && below(lo))
        ++lo;
    Position = lo;
    return true;
}

int TDictionary::FindHeadwordPositions(const QString& Text, int Order, TChinWordIDArray& Positions)
{
    Positions.clear();
    ForEachEntryOfHeadword(Text, Order == soTraditional ? soTraditional : soSimplified, [&](int p, int) {
        Positions.append(p);
        return true;
    });
    return int(Positions.size());
}

void TDictionary::ForEachHeadwordPosition(const QString& Text, int Order, int First,
                                          const std::function<bool(int, int)>& Visit)
{
    const int last = SearchableLength(Order);
    for (int p = First; p <= last; ++p) {
        const int entry = LiveEntryAt(Order, p);
        if (!entry)
            continue;
        if (!HeadwordAtEquals(Order, p, Text))
            return;
        if (!Visit(p, entry))
            return;
    }
}

bool TDictionary::ForEachEntryOfHeadword(const QString& Headword, int Order,
                                         const std::function<bool(int, int)>& Visit)
{
    int first = 0;
    if (!FindHeadword(Headword, Order, first))
        return false;
    ForEachHeadwordPosition(Headword, Order, first, Visit);
    return true;
}

QByteArrayView TDictionary::StoredReading(int Entry, bool Pinyin) const
{
    return Pinyin ? GetPinyinView(Entry) : GetCantoneseView(Entry);
}

bool TDictionary::FindHeadwordWithReading(const QString& Headword, const QString& Reading, bool Simplified,
                                          bool ReadingIsPinyin, int& Position)
{
    Position = -1;
    const QByteArray reading = Reading.toUtf8();
    ForEachEntryOfHeadword(Headword, Simplified ? soSimplified : soTraditional, [&](int p, int entry) {
        if (StoredReading(entry, ReadingIsPinyin) != reading)
            return true;
        Position = p;
        return false;
    });
    return Position > 0;
}

int TDictionary::FindEntryByForms(const QString& Headword, const QString& OtherForm, const QString& Reading,
                                  bool Simplified, bool ReadingIsPinyin, const QString& PartOfSpeech,
                                  bool RequireCapital)
{
    const QByteArray reading = Reading.toUtf8();
    int remembered = -2;
    int result = -2;
    ForEachEntryOfHeadword(Headword, Simplified ? soSimplified : soTraditional, [&](int, int entry) {
        if (!OtherForm.isEmpty() && GetHeadwordView(entry, !Simplified) != OtherForm)
            return true;
        const QByteArrayView stored = StoredReading(entry, ReadingIsPinyin);
        if (!Reading.isEmpty() && stored != reading)
            return true;
        const bool partOk = PartOfSpeech.isEmpty() || HasPartOfSpeech(entry, PartOfSpeech);
        if (partOk && (!RequireCapital || StartsWithAsciiCapital(stored))) {
            result = entry;
            return false;
        }
        if (remembered < 0)
            remembered = entry;
        return true;
    });
    return result > 0 ? result : remembered;
}

bool TDictionary::HasPartOfSpeech(int Entry, const QString& Name)
{
    if (!IsValidEntry(Entry))
        return false;
    const int id = LabelIdByText(Name, PartsOfSpeech, false);
    if (id <= 0)
        return false;
    for (const TExistingDefRec& def : ListEntryDefinitions(Entry))
        if (DefPartOfSpeechAt(def.Offset) == id)
            return true;
    return false;
}

int TDictionary::FirstEntryOfHeadword(const QString& Text, quint8 CharSet)
{
    int entry = 0;
    ForEachEntryOfHeadword(Text, SortOrderForCharSet(CharSet), [&](int, int e) {
        entry = e;
        return false;
    });
    return entry;
}

bool TDictionary::IsCapitalizedWord(const QString& Text, quint8 CharSet)
{
    const int entry = FirstEntryOfHeadword(Text, CharSet);
    return entry > 0 && StartsWithAsciiCapital(GetPinyinView(entry));
}

bool TDictionary::HasVerbalSuffixMark(const QString& Text, quint8 CharSet)
{
    const int entry = FirstEntryOfHeadword(Text, CharSet);
    return entry > 0 && GetSegType(entry) == segCanSuffix;
}

bool TDictionary::CanHaveVerbalSuffix(const QString& Text, quint8 CharSet)
{
    const int entry = FirstEntryOfHeadword(Text, CharSet);
    return entry > 0 && (GetSegType(entry) == segCanSuffix || HasPartOfSpeech(entry, QStringLiteral("v")));
}

int TDictionary::LowestRankOfHeadword(const QString& Text, bool Traditional)
{
    int cut = 0;
    while (cut < Text.size() && Text[cut] != u' ' && Text[cut] != u'\t')
        ++cut;
    if (cut == 0 || cut == Text.size())
        return 0;
    int lowest = 0;
    ForEachEntryOfHeadword(Text.left(cut), Traditional ? soTraditional : soSimplified, [&](int, int entry) {
        const qint32 rank = GetRank(entry);
        if (rank > 0 && (lowest == 0 || rank < lowest))
            lowest = rank;
        return true;
    });
    return lowest;
}
