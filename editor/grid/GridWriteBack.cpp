#include "editor/grid/GridWriteBack.h"

#include "dictionary/chardata/RomanizationConversion.h"
#include "document/BWDocuments.h"

QString StoredReadingOfTyped(const QString& Text, quint8 Scheme)
{
    if (!Text.isEmpty() && QStringView(u"123456").contains(Text.back()) && !IsNumberedScheme(Scheme))
        return Text;
    QString stored = Text;
    ConvertRomanization(stored, Scheme, 0);
    return stored;
}

namespace {

void ClearReadingsAndDefinitions(TBWWord& Word, bool Primary, bool Secondary)
{
    if (Primary)
        Word.SetRom1Text(QString());
    if (Secondary)
        Word.SetRom2Text(QString());
    Word.ClearDefinitions();
}

// The word's entry found again for its new texts and its empty fields
// filled from it; the word ends locked, since the user chose this text.
void ReannotateAndLock(TBWDocument& Doc, TBWWord& Word, int Index)
{
    Doc.LookupWordEntry(Index, true);
    Doc.RefreshWordFields(Index, false, false);
    Word.SetLocked(true);
}

void StoreReading(TBWWord& Word, const QString& Stored, bool Primary)
{
    if (Primary)
        Word.SetRom1Text(Stored);
    else
        Word.SetRom2Text(Stored);
}

void ApplyMainText(TBWDocument& Doc, TBWWord& Word, int Index, const QString& Text)
{
    Word.SetMainText(Text);
    Word.SetSubText(QString());
    ClearReadingsAndDefinitions(Word, true, true);
    // Unlocked before the refresh, which leaves a locked word's fields
    // alone: a new main text takes the dictionary's readings and
    // definitions.
    Word.SetLocked(false);
    Doc.LookupWordEntry(Index, true);
    Doc.RefreshWordFields(Index, true, false);
}

void ApplySubText(TBWDocument& Doc, TBWWord& Word, int Index, const QString& Text)
{
    Word.SetSubText(Text);
    if (!Word.Data.Locked)
        ClearReadingsAndDefinitions(Word, true, true);
    ReannotateAndLock(Doc, Word, Index);
}

void ApplyReading(TBWDocument& Doc, TBWWord& Word, int Index, const QString& Text, bool Primary)
{
    const quint8 scheme = Primary ? Doc.Romanization1 : Doc.Romanization2;
    const QString stored = StoredReadingOfTyped(Text, scheme);
    StoreReading(Word, stored, Primary);
    if (Primary && !Word.Data.Locked)
        ClearReadingsAndDefinitions(Word, false, true);
    // The tone of 一 or 不 before this word depends on its reading.
    if (IsMandarinScheme(scheme) && Index > 0)
        Doc.Words.GetItem(Index - 1)->SetYiBuPending(true);
    ReannotateAndLock(Doc, Word, Index);
    // The refresh gives an unlocked word's secondary reading the entry's
    // again: the typed one stays.
    StoreReading(Word, stored, Primary);
}

}  // namespace

bool ApplyWordCellText(TBWDocument& Doc, const TDocGridState& State, int Column, int Word, const QString& Text)
{
    TBWWord* word = Doc.Words.GetItem(Word);
    int slot = 0;
    const TGridColumnKind kind = State.GridColumnKind(Column, &slot);
    if (!word || kind == gckNone || kind == gckNumber)
        return false;
    switch (kind) {
    case gckLeading:
        word->SetLeadingText(Text);
        break;
    case gckTrailing:
        word->SetTrailingText(Text);
        break;
    case gckMain:
        ApplyMainText(Doc, *word, Word, Text);
        break;
    case gckSub:
        ApplySubText(Doc, *word, Word, Text);
        break;
    case gckRom1:
    case gckRom2:
        ApplyReading(Doc, *word, Word, Text, kind == gckRom1);
        break;
    case gckDefinition:
        word->SetDefinition(slot, Text);
        word->SetLocked(true);
        break;
    default:
        break;
    }
    return true;
}
