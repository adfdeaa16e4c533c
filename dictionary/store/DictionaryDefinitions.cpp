// Definition accessors: by definition number through the index (rebuilt
// first when a store operation left it stale), and by store offset.
#include <climits>

#include "dictionary/DictionaryClass.h"
#include "dictionary/store/DictionaryLinks.h"
#include "dictionary/store/RecordLayout.h"

using namespace RecordLayout;

namespace {

// Store position of a field of the definition record at Offset; -1 for an
// offset that cannot start a record (nor lie inside any store).
int FieldPos(int Offset, int Field)
{
    // A record follows its four-byte marker, so no offset is below 4. The upper limit keeps the
    // sum from overflowing an int.
    return Offset >= 4 && Offset <= INT_MAX - Field ? Offset + Field : -1;
}

} // namespace

// Language 0 asks for all definitions. Any other value is counted by reading the language byte of
// each record, since the index does not hold it.
int TDictionary::GetDefinitionCount(int Language)
{
    // The old counts serve only as a hint for how much room to reserve; the scan counts afresh.
    if (!Definitions.Valid)
        RebuildRecordIndex(Entries.Count, Definitions.Count);
    if (Language == 0)
        return Definitions.Count;
    int count = 0;
    // Numbers start at 1; item 0 is a filler. The fallback of -1 keeps an unreadable record from
    // counting as a language.
    for (int d = 1; d <= Definitions.Count; ++d) {
        if (ByteAt(Store, StoreUsed, FieldPos(Definitions.Items[d].Offset, DefLanguage), -1) == Language)
            ++count;
    }
    return count;
}

// DefOffset may rebuild a stale index first, which is why this and the other accessors by number
// are not const. A number out of range gives -1.
bool TDictionary::IsValidDefinition(int Def)
{
    return DefOffset(Def) > 0;
}

quint8 TDictionary::GetDefinitionLanguage(int Def)
{
    return quint8(ByteAt(Store, StoreUsed, FieldPos(DefOffset(Def), DefLanguage), 0));
}

qint32 TDictionary::GetDefinitionRank(int Def)
{
    return DefRankAt(DefOffset(Def));
}

quint8 TDictionary::GetDefinitionPartOfSpeech(int Def)
{
    return DefPartOfSpeechAt(DefOffset(Def));
}

quint8 TDictionary::GetDefinitionCategory(int Def)
{
    return DefCategoryAt(DefOffset(Def));
}

// Gives 0xFF, with every bit set, when the record cannot be read, so a caller has to test the
// number before it trusts a bit.
quint8 TDictionary::GetDefinitionFlags(int Def)
{
    return DefFlagsAt(DefOffset(Def));
}

bool TDictionary::HasUserFlag1(int Def)
{
    // Validity comes first because the flags of a missing definition read as 0xFF and would show
    // the bit as set.
    return IsValidDefinition(Def) && (GetDefinitionFlags(Def) & dfUserFlag1);
}

bool TDictionary::HasUserFlag2(int Def)
{
    return IsValidDefinition(Def) && (GetDefinitionFlags(Def) & dfUserFlag2);
}

// Points into the store just past the marker. The pointer must not be kept over a rebuild or a
// compaction, which can move the records.
const char* TDictionary::GetDefinitionPos(int Def)
{
    const int off = DefOffset(Def);
    return off < 4 ? nullptr : Store.constData() + off;
}

// The size includes the marker, hence the step back by 4. With offset 104 and the next marker at
// 160, the record runs from 100 to 160 and measures 60 bytes.
int TDictionary::GetDefinitionRecordSize(int Def)
{
    const int off = DefOffset(Def);
    return off < 4 ? 0 : RecordEnd(off - 4, false) - (off - 4);
}

void TDictionary::SetDefinitionRank(int Def, qint32 Value)
{
    const int pos = FieldPos(DefOffset(Def), DefRank);
    // All four bytes must lie inside the used store. Leaving here keeps a refused change from
    // being noted or marking the dictionary as unsaved.
    if (pos < 0 || pos + 4 > StoreUsed)
        return;
    NoteContentChange();
    SetInt32At(Store, StoreUsed, pos, Value);
    Saved = false;
}

// Field is the distance of the byte from the record's offset. The setters for flags, part of
// speech and category all write through here and so share its bounds check.
void TDictionary::SetDefinitionByte(int Def, int Field, quint8 Value)
{
    const int pos = FieldPos(DefOffset(Def), Field);
    if (pos < 0 || pos >= StoreUsed)
        return;
    NoteContentChange();
    SetByteAt(Store, StoreUsed, pos, Value);
    Saved = false;
}

// The mark of braces in the text goes with the text, whatever is set.
void TDictionary::SetDefinitionFlags(int Def, quint8 Value)
{
    // MeasureDefinitionRecord reads this bit to tell braces belonging to the text from old-style
    // notes. Losing it could get the text cut at its first brace when legacy notes are converted.
    const quint8 braces = GetDefinitionFlags(Def) & dfBracesInText;
    SetDefinitionByte(Def, DefFlags, quint8((Value & ~dfBracesInText) | braces));
}

void TDictionary::SetDefinitionPartOfSpeech(int Def, quint8 Value)
{
    SetDefinitionByte(Def, DefPartOfSpeech, Value);
}

void TDictionary::SetDefinitionCategory(int Def, quint8 Value)
{
    SetDefinitionByte(Def, DefCategory, Value);
}

void TDictionary::SetUserFlag1(int Def, bool On)
{
    // Without this test the update would start from the 0xFF that stands for unreadable flags.
    if (IsValidDefinition(Def)) {
        const quint8 flags = GetDefinitionFlags(Def);
        SetDefinitionFlags(Def, On ? (flags | dfUserFlag1) : (flags & ~dfUserFlag1));
    }
}

void TDictionary::SetUserFlag2(int Def, bool On)
{
    if (IsValidDefinition(Def)) {
        const quint8 flags = GetDefinitionFlags(Def);
        SetDefinitionFlags(Def, On ? (flags | dfUserFlag2) : (flags & ~dfUserFlag2));
    }
}

// The accessors by offset leave the index alone, so they also work while it is stale. Rank and
// frequency fall back to -1, level and flags to 0xFF, part of speech and category to 0.
qint32 TDictionary::DefRankAt(int Offset) const
{
    return Int32At(Store, StoreUsed, FieldPos(Offset, DefRank), -1);
}

qint32 TDictionary::DefFrequencyAt(int Offset) const
{
    return Int32At(Store, StoreUsed, FieldPos(Offset, DefFrequency), -1);
}

quint8 TDictionary::DefLevelAt(int Offset) const
{
    return quint8(ByteAt(Store, StoreUsed, FieldPos(Offset, DefLevel), 0xFF));
}

quint8 TDictionary::DefFlagsAt(int Offset) const
{
    return quint8(ByteAt(Store, StoreUsed, FieldPos(Offset, DefFlags), 0xFF));
}

quint8 TDictionary::DefPartOfSpeechAt(int Offset) const
{
    return quint8(ByteAt(Store, StoreUsed, FieldPos(Offset, DefPartOfSpeech), 0));
}

quint8 TDictionary::DefCategoryAt(int Offset) const
{
    return quint8(ByteAt(Store, StoreUsed, FieldPos(Offset, DefCategory), 0));
}

int TDictionary::DefTextLength(int Offset) const
{
    return ByteTextLength(Store, StoreUsed, FieldPos(Offset, DefText), MaxDefTextBytes + 1);
}

// The notes begin after the text and its closing zero, so the text has to be measured first. A
// text of 5 bytes puts them 6 bytes after its start.
int TDictionary::DefNotesLength(int Offset) const
{
    const int textLength = DefTextLength(Offset);
    if (textLength < 0)
        return -1;
    return ByteTextLength(Store, StoreUsed, Offset + DefText + textLength + 1, MaxNotesBytes);
}

QString TDictionary::DefTextAt(int Offset) const
{
    const int n = DefTextLength(Offset);
    // A text that is missing, empty or too long comes back as an empty string; it is not cut to
    // the limit.
    if (n < 1 || n > MaxDefTextBytes)
        return QString();
    return QString::fromUtf8(Store.constData() + Offset + DefText, n);
}

QString TDictionary::DefNotesAt(int Offset) const
{
    const int n = DefNotesLength(Offset);
    if (n < 1 || n > MaxNotesBytes)
        return QString();
    // A positive notes length means that the text was measured too, so DefTextLength cannot be
    // negative here.
    return QString::fromUtf8(Store.constData() + Offset + DefText + DefTextLength(Offset) + 1, n);
}

// An id that no line carries, 0 included, gets the abbreviation of the first label, or an empty
// string when the list is empty.
QString TDictionary::DefPartOfSpeechLabelAt(int Offset) const
{
    return GetLabelText(DefPartOfSpeechAt(Offset), PartsOfSpeech);
}

QString TDictionary::DefCategoryLabelAt(int Offset) const
{
    return GetLabelText(DefCategoryAt(Offset), Categories);
}

void TDictionary::DefFlagLettersAt(int Offset, bool ForExport, QString& Text) const
{
    Text = FormatDefFlagLetters(DefFlagsAt(Offset), ForExport);
}

// The letters keep this order whatever the flags. An imported definition with the second user flag
// gives "I2" for export; otherwise UserFlagChar supplies the sign in place of the digit.
QString FormatDefFlagLetters(quint8 Flags, bool ForExport)
{
    QString letters;
    if (Flags & dfUserAmended)
        letters += u'U';
    if (Flags & dfImported)
        letters += u'I';
    if (Flags & dfMandOnly)
        letters += u'M';
    if (Flags & dfCantOnly)
        letters += u'C';
    if (Flags & dfUserFlag1)
        letters += ForExport ? QChar(u'1') : UserFlagChar(1);
    if (Flags & dfUserFlag2)
        letters += ForExport ? QChar(u'2') : UserFlagChar(2);
    return letters;
}
