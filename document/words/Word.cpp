// A word's life cycle, its change marks and its setters.
#include <algorithm>

#include "document/BWDocuments.h"
#include "foundation/fonts/FontText.h"

void InitWordData(TBWWordData& Data)
{
    Data = TBWWordData();
}

void TDocRange::Clear()
{
    *this = TDocRange();
}

bool TDocRange::HasBookmark() const
{
    return !BookmarkName.isEmpty() && BookmarkName != QLatin1String("-");
}

namespace {

// The marks of a change that needs a new layout: the word's (for measuring
// and for the undo history), and its document's LayoutDirty and Saved. The
// same as MarkChanged(true) and MarkUnsaved(), inline for the setters (the
// public marks are not).
inline void MarkEdited(TBWWord& Word)
{
    Word.Changed = true;
    Word.Unrecorded = true;
    if (TBWDocument* doc = Word.Document()) {
        doc->LayoutDirty = true;
        doc->Saved = false;
    }
}

inline void MarkUnsavedOnly(TBWWord& Word)
{
    Word.Unrecorded = true;
    if (TBWDocument* doc = Word.Document())
        doc->Saved = false;
}

} // namespace

// A copy is built from the template's data directly: a paste copies whole
// documents word by word.
TBWWord::TBWWord(TBWWordList* List, const TBWWord* Template)
    : Owner(List), Data(Template ? TBWWordData(Template->Data) : TBWWordData()),
      Range(Template ? Template->Range : TSideRecord<TDocRange>())
{
    // Reset(true, false) of a word at its defaults changes no field but
    // YiBuPending; what remains of it are its marks.
    YiBuPending = true;
    MarkEdited(*this);
}

// The fields are those CopyWordFormat sets, with the values its setters
// leave on a word at the defaults (italic clears bold), and the marks those
// setters make: the word and its document's layout and save marks, and the
// links when the format carries the reference mark.
// The record is built in place.
TBWWord::TBWWord(const TBWWord& Source, TFormatOnly)
    : Owner(Source.Owner), YiBuPending(true), AutoCapital(Source.IsCapitalized()),
      Data{.ParStyle = Source.Data.ParStyle == 0 ? 0 : Source.GetParStyleIndex(),   // style 0 is always valid
           .ParOverride = Source.Data.ParOverride,
           .SizePercent = qint16(std::clamp(int(Source.Data.SizePercent), 10, 1000)),
           .Capitalization = Source.Data.Capitalization,
           .Bold = Source.Data.Bold && !Source.Data.Italic,
           .Italic = Source.Data.Italic,
           .Superscript = Source.Data.Superscript,
           .IsReference = Source.Data.IsReference,
           .Segmented = Source.Data.Segmented,
           .FontSimp = Source.Data.FontSimp,
           .FontTrad = Source.Data.FontTrad,
           .FontRom = Source.Data.FontRom,
           .FontDef = Source.Data.FontDef}
{
    MarkEdited(*this);
    if (Data.IsReference)
        MarkLinksDirty();
}

TBWWord* TBWWord::NewWithFormatOf(const TBWWord& Source)
{
    return new TBWWord(Source, TFormatOnly());
}

void TBWWord::Reset(bool clearTexts, bool keepFormat)
{
    if (clearTexts || keepFormat) {
        SetLeadingText(QString());
        SetSimplified(QString());
        SetTraditional(QString());
        SetTrailingText(QString());
    } else {
        SetSubText(QString());
    }
    SetMandarinReading(QString());
    SetCantoneseReading(QString());
    ClearDefinitions();
    SetEntryID(-1);
    SetEntryID2(-1);
    SetSuffixLength(0);
    SetTabsBefore(0);
    SetNewLine(false);
    SetInvisibleStop(false);
    SetPageBreak(false);
    SetEndParagraph(false);
    SetSegmented(false);
    SetNoSpaceAfter(false);
    SetKeepWithNext(false);
    SetIsReference(false);
    SetLocked(false);
    SetYiBuPending(true);
    SetSectionID(-1);
    SetChapterID(-1);
    SetItemID(-1);
    if (keepFormat)
        return;
    SetCapitalization(capAutomatic);
    for (TWordFont* font : {&Data.FontSimp, &Data.FontTrad, &Data.FontRom, &Data.FontDef}) {
        if (IsFontUnset(**font))
            continue;
        *font = TWordFont();
        MarkEdited(*this);
    }
}

void TBWWord::ClearDefinitions()
{
    for (int slot = 1; slot <= DefSlotCount; ++slot)
        SetDefinition(slot, QString());
}

void TBWWord::ClearRuleMarks()
{
    WordClass = 0;
    ReadingFixed = 0;
}

void TBWWord::MarkChanged(bool relayout)
{
    Changed = true;
    Unrecorded = true;
    if (relayout)
        if (TBWDocument* doc = Document())
            doc->LayoutDirty = true;
}

void TBWWord::MarkUnsaved()
{
    Unrecorded = true;
    if (TBWDocument* doc = Document())
        doc->Saved = false;
}

void TBWWord::MarkLinksDirty()
{
    if (TBWDocument* doc = Document())
        doc->LinksDirty = true;
}

// ---- Marking setters ----

void TBWWord::StoreFlag(bool& Field, bool Value)
{
    if (Field == Value)
        return;
    Field = Value;
    MarkEdited(*this);
}

void TBWWord::StoreText(TWordText& Field, const QString& Text)
{
    Field = Text;
    MarkEdited(*this);
}

void TBWWord::StoreText(TWordText& Field, const TWordText& Text)
{
    Field = Text;
    MarkEdited(*this);
}

void TBWWord::SetBold(bool Value)
{
    if (Value == Data.Bold)
        return;
    Data.Bold = Value;
    if (Value)
        Data.Italic = false;
    MarkEdited(*this);
}

void TBWWord::SetItalic(bool Value)
{
    if (Value == Data.Italic)
        return;
    Data.Italic = Value;
    if (Value)
        Data.Bold = false;
    MarkEdited(*this);
}

void TBWWord::SetSuperscript(bool Value) { StoreFlag(Data.Superscript, Value); }
void TBWWord::SetEndParagraph(bool Value) { StoreFlag(Data.EndParagraph, Value); }
void TBWWord::SetFootnoteSource(bool Value) { StoreFlag(Data.FootnoteSource, Value); }
void TBWWord::SetNewLine(bool Value) { StoreFlag(Data.NewLine, Value); }
void TBWWord::SetInvisibleStop(bool Value) { StoreFlag(Data.InvisibleStop, Value); }
void TBWWord::SetKeepWithNext(bool Value) { StoreFlag(Data.KeepWithNext, Value); }
void TBWWord::SetNoSpaceAfter(bool Value) { StoreFlag(Data.NoSpaceAfter, Value); }

namespace {

template <typename T>
bool Differs(T& Field, T Value)
{
    if (Field == Value)
        return false;
    Field = Value;
    return true;
}

} // namespace

void TBWWord::SetTabsBefore(int Value)
{
    // Far beyond any line; the count keeps to its 16 bits.
    if (Differs(Data.TabsBefore, qint16(std::clamp(Value, -32768, 32767)))) {
        MarkEdited(*this);
    }
}

void TBWWord::SetCapitalization(quint8 Value)
{
    if (Differs(Data.Capitalization, Value)) {
        MarkEdited(*this);
    }
}

void TBWWord::SetParOverride(int Value)
{
    if (Differs(Data.ParOverride, qint32(Value))) {
        MarkEdited(*this);
    }
}

void TBWWord::SetIsReference(bool Value)
{
    if (Value == Data.IsReference)
        return;
    StoreFlag(Data.IsReference, Value);
    MarkLinksDirty();
}

void TBWWord::SetFontSizeRatio(int Percent)
{
    if (Differs(Data.SizePercent, qint16(std::clamp(Percent, 10, 1000)))) {
        MarkEdited(*this);
    }
}

void TBWWord::SetSuffixLength(int Value)
{
    // A suffix is a character or two; the length keeps to its 16 bits.
    const int highest = std::clamp(int(GetMainText().size()) - 1, 0, 32767);
    if (Differs(Data.SuffixLength, qint16(std::clamp(Value, 0, highest)))) {
        MarkEdited(*this);
    }
}

void TBWWord::SetParStyleIndex(int Index)
{
    // An unchanged index keeps a paragraph override that is set.
    if (Index == Data.ParStyle && Data.ParOverride != -1)
        return;
    Data.ParStyle = Index;
    Data.ParOverride = -1;
    MarkEdited(*this);
}

void TBWWord::SetLeadingText(const QString& Text)
{
    if (Text != Data.LeadingText)
        StoreText(Data.LeadingText, Text);
}

void TBWWord::SetTrailingText(const QString& Text)
{
    if (Text == Data.TrailingText)
        return;
    StoreText(Data.TrailingText, Text);
    if (Text == QStringLiteral(u"\u00B7"))
        SetNoSpaceAfter(true);
}

void TBWWord::SetFontOverride(TWordFont TBWWordData::*Field, const TWordFont& Font)
{
    if (Data.*Field != Font) {
        Data.*Field = Font;
        MarkEdited(*this);
    }
}

TDocRange& TBWWord::EditRange()
{
    MarkUnsavedOnly(*this);
    return Range.Edit();
}

void TBWWord::ClearRange()
{
    if (Range.IsMade()) {
        Range.Clear();
        MarkUnsavedOnly(*this);
    }
}

void TBWWord::SetSimplified(const QString& Text) { StoreText(Data.Simplified, Text); }
void TBWWord::SetTraditional(const QString& Text) { StoreText(Data.Traditional, Text); }
void TBWWord::SetMandarinReading(const QString& Text) { StoreText(Data.MandarinReading, Text); }
void TBWWord::SetCantoneseReading(const QString& Text) { StoreText(Data.CantoneseReading, Text); }

void TBWWord::SetDefinition(int Slot, const QString& Text)
{
    if (!IsValidDefSlot(Slot))
        return;
    Data.Definitions.Set(Slot - 1, Text);
    MarkEdited(*this);
}

void TBWWord::SetDefinitions(const TWordDefArray& Texts)
{
    Data.Definitions = Texts;
    MarkEdited(*this);
}

template <typename Text>
void TBWWord::StoreMainText(const Text& Value)
{
    // Only a reference can be a reference number: most words are none.
    const bool wasNumber = Data.IsReference && IsReferenceNumber();
    StoreText(GetMainScript() == 2 ? Data.Traditional : Data.Simplified, Value);
    if (wasNumber || (Data.IsReference && IsReferenceNumber()))
        MarkLinksDirty();
}

void TBWWord::SetMainText(const QString& Text) { StoreMainText(Text); }
void TBWWord::ShareMainText(const TWordText& Text) { StoreMainText(Text); }

void TBWWord::SetSubText(const QString& Text)
{
    StoreText(GetMainScript() == 2 ? Data.Simplified : Data.Traditional, Text);
}

void TBWWord::ShareSubText(const TWordText& Text)
{
    StoreText(GetMainScript() == 2 ? Data.Simplified : Data.Traditional, Text);
}

void TBWWord::ShareMandarinReading(const TWordText& Text) { StoreText(Data.MandarinReading, Text); }
void TBWWord::ShareCantoneseReading(const TWordText& Text) { StoreText(Data.CantoneseReading, Text); }

void TBWWord::StoreReadingOfScheme(TRomanizationScheme Scheme, const QString& Text)
{
    if (IsMandarinScheme(Scheme))
        Data.MandarinReading = Text;
    else if (IsCantoneseScheme(Scheme))
        Data.CantoneseReading = Text;
    MarkEdited(*this);
}

void TBWWord::SetRom1Text(const QString& Text) { StoreReadingOfScheme(GetRom1Scheme(), Text); }
void TBWWord::SetRom2Text(const QString& Text) { StoreReadingOfScheme(GetRom2Scheme(), Text); }

// ---- Setters that only clear Saved ----

namespace {

void StoreUnsavedFlag(TBWWord& Word, bool& Field, bool Value)
{
    if (Field == Value)
        return;
    Field = Value;
    MarkUnsavedOnly(Word);
}

} // namespace

void TBWWord::SetChecked(bool Value)
{
    if (Data.Checked != Value && Owner)
        Owner->CheckedChanged();
    StoreUnsavedFlag(*this, Data.Checked, Value);
}
void TBWWord::SetLocked(bool Value) { StoreUnsavedFlag(*this, Data.Locked, Value); }
void TBWWord::SetSourceDivision(bool Value) { StoreUnsavedFlag(*this, Data.SourceDivision, Value); }
// A note's first word measures its note mark: a change measures it again.
void TBWWord::SetParanote(bool Value)
{
    if (Paranote != Value) {
        Paranote = Value;
        MarkEdited(*this);
    }
}

// The size the memory figures of a book rest on; a field added here costs
// every word of every document.
static_assert(sizeof(TBWWord) == 144);
