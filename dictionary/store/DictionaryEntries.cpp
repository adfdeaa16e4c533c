// Headword accessors and field setters; every read goes through the record
// index into the store, in place.
#include "dictionary/DictionaryClass.h"
#include "dictionary/store/EntryAccess.h"
#include "dictionary/store/RecordLayout.h"

using namespace RecordLayout;

namespace {

// Reads and changes the fields of headword records that lie as bytes in the store. An entry number
// is generally turned into a record offset by EntryOffset, or into an index item by MeasuredItem
// where the texts of varying length are wanted. Views and pointers look straight into the store,
// while the QString getters copy. A setter checks the entry, calls NoteContentChange, writes, and
// then clears Saved. Level, SegFrequency and SegType share one byte, which the masks here divide.
constexpr quint8 LevelBits = 0x0F;
// A code byte of 0x95 splits into level 5, SegFrequency 0x10 and SegType 0x80.
constexpr quint8 SegFrequencyBits = 0x30;
constexpr quint8 SegTypeBits = 0xC0;

} // namespace

int TDictionary::GetEntryCount() const
{
    return Entries.Count;
}

// Being in range is not enough: EntryOffset also asks LiveOffsetAt for the record's offset.
bool TDictionary::IsValidEntry(int Entry) const
{
    return EntryOffset(Entry) > 0;
}

qint32 TDictionary::GetRank(int Entry) const
{
    return Entry >= 1 && Entry <= Entries.Count ? RankAt(Entry) : -1;
}

qint32 TDictionary::GetFrequency(int Entry) const
{
    return Entry >= 1 && Entry <= Entries.Count ? FrequencyAt(Entry) : -1;
}

// A stored level lies between 0 and 15, so the 0xFF for an invalid entry cannot be mistaken for
// one.
quint8 TDictionary::GetLevel(int Entry) const
{
    const int off = EntryOffset(Entry);
    return off < 0 ? 0xFF : quint8(ByteAt(Store, StoreUsed, off + HwCodes, 0xFF) & LevelBits);
}

// The bits are returned in place, not shifted down: 0, 0x10, 0x20 or 0x30. SetSegFrequency takes
// them in the same form.
quint8 TDictionary::GetSegFrequency(int Entry) const
{
    const int off = EntryOffset(Entry);
    return off < 0 ? 0 : quint8(ByteAt(Store, StoreUsed, off + HwCodes, 0) & SegFrequencyBits);
}

// Also left in place, so that the result compares directly with segAlways and segNever.
quint8 TDictionary::GetSegType(int Entry) const
{
    const int off = EntryOffset(Entry);
    return off < 0 ? 0 : quint8(ByteAt(Store, StoreUsed, off + HwCodes, 0) & SegTypeBits);
}

// An invalid entry reads as 0xFF, every bit set, so the flag tests below answer true for it unless
// its validity is checked beforehand.
quint8 TDictionary::GetWordFlags(int Entry) const
{
    const int off = EntryOffset(Entry);
    return off < 0 ? 0xFF : quint8(ByteAt(Store, StoreUsed, off + HwFlags, 0xFF));
}

bool TDictionary::IsUserAmended(int Entry) const { return GetWordFlags(Entry) & wfUserAmended; }
bool TDictionary::IsImported(int Entry) const { return GetWordFlags(Entry) & wfImported; }
bool TDictionary::SimplifiedNeedsCheck(int Entry) const { return GetWordFlags(Entry) & wfSimpNeedsCheck; }
bool TDictionary::TraditionalNeedsCheck(int Entry) const { return GetWordFlags(Entry) & wfTradNeedsCheck; }
bool TDictionary::MandarinNeedsCheck(int Entry) const { return GetWordFlags(Entry) & wfMandNeedsCheck; }
bool TDictionary::CantoneseNeedsCheck(int Entry) const { return GetWordFlags(Entry) & wfCantNeedsCheck; }
bool TDictionary::IsMandarinOnly(int Entry) const { return GetWordFlags(Entry) & wfMandOnly; }
bool TDictionary::IsCantoneseOnly(int Entry) const { return GetWordFlags(Entry) & wfCantOnly; }

// The index item of a valid entry whose record could be measured.
const TChinIndexRec* TDictionary::MeasuredItem(int Entry) const
{
    // MeasureEntryRecord zeroes TradOffset and fills it in only after all four texts were
    // measured, so 0 marks a record whose text offsets mean nothing.
    if (EntryOffset(Entry) < 0 || Entries.Items[Entry].TradOffset == 0)
        return nullptr;
    return &Entries.Items[Entry];
}

// Store position and byte length of a reading; -1 unless it has 1..79 bytes.
int TDictionary::ByteTextAt(int Entry, bool Cantonese, int& Length) const
{
    // Set before the first return, so the caller gets 0 along with every -1.
    Length = 0;
    const TChinIndexRec* item = MeasuredItem(Entry);
    if (!item)
        return -1;
    const int off = item->Offset;
    const int start = Cantonese ? item->CantOffset : item->PinyinOffset;
    // The pinyin length is not stored but follows from where the next text starts, less the
    // closing zero: offsets 20 and 27 leave 6 bytes. Nothing follows the Cantonese reading, so its
    // length is kept in the index.
    const int n = Cantonese ? item->CantLength : item->CantOffset - item->PinyinOffset - 1;
    // Measuring accepts readings of greater length, so the limit is applied here; a longer one
    // counts as absent rather than being cut.
    if (n < 1 || n > MaxReadingBytes || off + start + n > StoreUsed)
        return -1;
    Length = n;
    return off + start;
}

QStringView TDictionary::GetSimplifiedView(int Entry) const
{
    return GetHeadwordView(Entry, true);
}

QStringView TDictionary::GetTraditionalView(int Entry) const
{
    return GetHeadwordView(Entry, false);
}

QStringView TDictionary::GetHeadwordView(int Entry, bool Simplified) const
{
    return Entry >= 1 && Entry <= Entries.Count ? HeadwordAt(Entry, Simplified) : QStringView();
}

// The view owns no bytes and holds only until the store is changed or moved. GetPinyin gives a
// copy that can be kept.
QByteArrayView TDictionary::GetPinyinView(int Entry) const
{
    int n = 0;
    const int pos = ByteTextAt(Entry, false, n);
    return pos < 0 ? QByteArrayView() : QByteArrayView(Store.constData() + pos, n);
}

QByteArrayView TDictionary::GetCantoneseView(int Entry) const
{
    int n = 0;
    const int pos = ByteTextAt(Entry, true, n);
    return pos < 0 ? QByteArrayView() : QByteArrayView(Store.constData() + pos, n);
}

QString TDictionary::GetSimplified(int Entry) const { return GetSimplifiedView(Entry).toString(); }
QString TDictionary::GetTraditional(int Entry) const { return GetTraditionalView(Entry).toString(); }

QString TDictionary::GetHeadword(int Entry, bool Simplified) const
{
    return GetHeadwordView(Entry, Simplified).toString();
}

QString TDictionary::GetPinyin(int Entry) const { return QString::fromUtf8(GetPinyinView(Entry)); }
QString TDictionary::GetCantonese(int Entry) const { return QString::fromUtf8(GetCantoneseView(Entry)); }

int TDictionary::GetSimplifiedLength(int Entry) const
{
    const int off = EntryOffset(Entry);
    // Characters take two bytes each. A TradOffset of 18 gives 3 characters; the 0 of an
    // unmeasured record would give -6 and is raised to 0.
    return off < 0 ? 0 : qMax(0, (Entries.Items[Entry].TradOffset - 12) / 2);
}

int TDictionary::GetTraditionalLength(int Entry) const
{
    const int off = EntryOffset(Entry);
    if (off < 0)
        return 0;
    const TChinIndexRec& item = Entries.Items[Entry];
    // The 2 taken off is the closing zero character. Offsets 18 and 26 leave 6 bytes, so 3
    // characters; an unmeasured record comes out negative and is raised to 0.
    return qMax(0, (item.PinyinOffset - item.TradOffset - 2) / 2);
}

// The pointer carries no length, so it is to be paired with GetSimplifiedLength. It is null for an
// invalid or unmeasured entry and goes stale when the store moves.
const QChar* TDictionary::GetSimplifiedPtr(int Entry) const
{
    const TChinIndexRec* item = MeasuredItem(Entry);
    return item ? reinterpret_cast<const QChar*>(Store.constData() + item->Offset + HwSimplified) : nullptr;
}

const QChar* TDictionary::GetTraditionalPtr(int Entry) const
{
    const TChinIndexRec* item = MeasuredItem(Entry);
    return item ? reinterpret_cast<const QChar*>(Store.constData() + item->Offset + item->TradOffset) : nullptr;
}

const QChar* TDictionary::GetHeadwordPtr(int Entry, bool Simplified) const
{
    return Simplified ? GetSimplifiedPtr(Entry) : GetTraditionalPtr(Entry);
}

// Only 1 selects the simplified form; every other value gives the traditional one.
const QChar* TDictionary::GetHeadwordPtrForCharSet(int Entry, quint8 CharSet) const
{
    return GetHeadwordPtr(Entry, CharSet == 1);
}

// Unlike GetPinyinView, this does not look at the length: an empty or overlong reading still gives
// a pointer.
const char* TDictionary::GetPinyinPtr(int Entry) const
{
    const TChinIndexRec* item = MeasuredItem(Entry);
    return item ? Store.constData() + item->Offset + item->PinyinOffset : nullptr;
}

const char* TDictionary::GetCantonesePtr(int Entry) const
{
    const TChinIndexRec* item = MeasuredItem(Entry);
    return item ? Store.constData() + item->Offset + item->CantOffset : nullptr;
}

const char* TDictionary::GetRankPtr(int Entry) const
{
    const int off = EntryOffset(Entry);
    // All four bytes of the field must lie in the used store, as the caller will read them without
    // a further check.
    return off < 0 || off + HwRank + 4 > StoreUsed ? nullptr : Store.constData() + off + HwRank;
}

const char* TDictionary::GetFrequencyPtr(int Entry) const
{
    const int off = EntryOffset(Entry);
    return off < 0 || off + HwFrequency + 4 > StoreUsed ? nullptr : Store.constData() + off + HwFrequency;
}

// Counts the marker, the headword fields and the definitions that follow, up to the next headword,
// a deleted word or the end of the store.
int TDictionary::GetEntryRecordSize(int Entry) const
{
    const int off = EntryOffset(Entry);
    return off < 4 ? 0 : RecordEnd(off - 4, true) - (off - 4);
}

QByteArrayView TDictionary::GetEntryRecordView(int Entry) const
{
    const int off = EntryOffset(Entry);
    return off < 4 ? QByteArrayView() : QByteArrayView(Store.constData() + off - 4, GetEntryRecordSize(Entry));
}

// Walks the record itself, so the result is right even while the definition index is stale.
int TDictionary::CountEntryDefinitions(int Entry) const
{
    return int(ListEntryDefinitions(Entry).size());
}

void TDictionary::SetFrequency(int Entry, qint32 Value)
{
    const int off = EntryOffset(Entry);
    // An invalid entry returns before anything is noted, so Saved keeps its value.
    if (off < 0)
        return;
    NoteContentChange();
    SetInt32At(Store, StoreUsed, off + HwFrequency, Value);
    Saved = false;
}

void TDictionary::SetRank(int Entry, qint32 Value)
{
    const int off = EntryOffset(Entry);
    if (off < 0)
        return;
    NoteContentChange();
    SetInt32At(Store, StoreUsed, off + HwRank, Value);
    Saved = false;
}

void TDictionary::IncrementFrequency(int Entry)
{
    if (IsValidEntry(Entry))
        SetFrequency(Entry, GetFrequency(Entry) + 1);
}

void TDictionary::SetSegFrequency(int Entry, quint8 Value)
{
    const int off = EntryOffset(Entry);
    // The value must already sit in its own bits: 0x20 is accepted, 0x02 is refused and changes
    // nothing.
    if (off < 0 || (Value & ~SegFrequencyBits) != 0)
        return;
    quint8 codes = quint8(ByteAt(Store, StoreUsed, off + HwCodes, 0));
    // The other fields of the byte are kept: 0x15 with a value of 0x20 becomes 0x25, still level
    // 5.
    codes = quint8((codes & ~SegFrequencyBits) | Value);
    const quint8 type = codes & SegTypeBits;
    // A SegFrequency other than 0 cannot stand beside segAlways or segNever, so such a type is
    // cleared. Setting 0 leaves the type alone.
    if (Value != 0 && (type == segAlways || type == segNever))
        codes = quint8(codes & ~SegTypeBits);
    NoteContentChange();
    SetByteAt(Store, StoreUsed, off + HwCodes, codes);
    Saved = false;
}

void TDictionary::SetSegType(int Entry, quint8 Value)
{
    const int off = EntryOffset(Entry);
    if (off < 0 || (Value & ~SegTypeBits) != 0)
        return;
    quint8 codes = quint8(ByteAt(Store, StoreUsed, off + HwCodes, 0));
    codes = quint8((codes & ~SegTypeBits) | Value);
    // The same rule from the other side: these two types clear the SegFrequency bits, while any
    // other type leaves them. Dropping either half would let the two setters store a pair that the
    // other one rules out.
    if (Value == segAlways || Value == segNever)
        codes = quint8(codes & ~SegFrequencyBits);
    NoteContentChange();
    SetByteAt(Store, StoreUsed, off + HwCodes, codes);
    Saved = false;
}
