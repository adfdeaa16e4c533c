/*
 * Turns a column and a word index into what the cell shows, the face it is drawn in and the way it
 * is edited. The functions first ask the state for the column's kind and then read the matching
 * part of the word. Text, blankness, font and choices are read without a look-up; GridEditorKind
 * and GridComboItems may look the word up, which is why they take a document they can change. The
 * choices a word reports depend on that look-up, so it has to come first.
 */
#include "editor/grid/GridCells.h"

#include "document/BWDocuments.h"

namespace {

// The two strings run in parallel: the bracket at a position in one closes or opens the one at the
// same position in the other.
constexpr QStringView LeadingBrackets = u"(\u300A<[{\u201C\u2018";
constexpr QStringView TrailingBrackets = u")\u300B>]}\u201D\u2019";

int LengthColumn(const TDocGridState& State)
{
    // Both bounds are strict, so sorting by the number or the extra column itself measures the
    // main script.
    const int sorted = State.GridSortColumn;
    return sorted > State.GridColNumber && sorted < State.GridColExtra ? sorted : State.GridColMain;
}

QString ExtraText(const TBWDocument& Doc, const TDocGridState& State, const TBWWord& Word, int Index)
{
    switch (State.GridSortStyle) {
    case gssTextLength:
        // LengthColumn passes over a sort on the extra column, which keeps this call from coming
        // back here without end. The size counts UTF-16 units, so a character outside the basic
        // plane counts as two.
        return QString::number(GridCellText(Doc, State, LengthColumn(State), Index, false).size());
    case gssFrequency:
        return QString::number(Word.Data.Frequency);
    default:
        // An unlocked word gives an empty text rather than "0", so GridCellIsBlank takes its cell
        // for blank.
        return State.GridShowLocks && Word.Data.Locked ? QStringLiteral("1") : QString();
    }
}

QStringList Brackets(QStringView Characters)
{
    QStringList items;
    for (QChar c : Characters)
        items.append(QString(c));
    return items;
}

}  // namespace

QString GridCellText(const TBWDocument& Doc, const TDocGridState& State, int Column, int Word, bool Raw)
{
    const TBWWord* word = Doc.Words.GetItem(Word);
    if (!word)
        return QString();
    // The slot matters only to the definition case, where it picks one of the word's definitions.
    int slot = 0;
    switch (State.GridColumnKind(Column, &slot)) {
    case gckNumber:
        // Words are indexed from 0 but numbered from 1: index 0 shows "1".
        return QString::number(Word + 1);
    case gckLeading:
        return word->Data.LeadingText.Text();
    case gckMain:
        return word->GetMainText();
    case gckTrailing:
        return word->Data.TrailingText.Text();
    case gckSub:
        return word->GetSubText();
    case gckRom1:
        return Raw ? word->GetRom1Text() : word->GetRom1Display();
    case gckRom2:
        return Raw ? word->GetRom2Text() : word->GetRom2Display();
    case gckDefinition:
        return word->GetDefinition(slot);
    case gckExtra:
        return ExtraText(Doc, State, *word, Word);
    case gckNone:
        break;
    }
    return QString();
}

bool GridCellIsBlank(const TBWDocument& Doc, const TDocGridState& State, int Column, int Word)
{
    const TBWWord* word = Doc.Words.GetItem(Word);
    if (!word)
        return true;
    // A reading shows as soon as one is stored.
    if (Column == State.GridColRom1)
        return word->GetRom1Text().isEmpty();
    if (Column == State.GridColRom2)
        return word->GetRom2Text().isEmpty();
    // Raw makes a difference only to the two readings, which are dealt with above. The number cell
    // of an existing word is never blank.
    return GridCellText(Doc, State, Column, Word, true).isEmpty();
}

QString GridCellFontFace(const TBWDocument& Doc, const TDocGridState& State, int Column, int Word)
{
    TBWFont font;
    switch (State.GridColumnKind(Column)) {
    case gckLeading:
    case gckMain:
    case gckTrailing:
        // The flag is true for script 1, the one titled "CHS". The second script below tests its
        // own setting, so the two columns of one word can ask for different fonts.
        Doc.GetWordChineseFont(Word, Doc.ChineseMain == 1, font);
        break;
    case gckSub:
        Doc.GetWordChineseFont(Word, Doc.ChineseSub == 1, font);
        break;
    case gckRom1:
    case gckRom2:
        Doc.GetWordRomFont(Word, font);
        break;
    case gckDefinition:
        Doc.GetWordDefFont(Word, font);
        break;
    default:
        break;
    }
    return font.Name;
}

bool GridCellHasChoices(const TBWDocument& Doc, const TDocGridState& State, int Column, int Word)
{
    const TBWWord* word = Doc.Words.GetItem(Word);
    if (!word)
        return false;
    int slot = 0;
    // Leading and trailing punctuation fall to the default and give false, though GridEditorKind
    // gives them a drop-down list.
    switch (State.GridColumnKind(Column, &slot)) {
    case gckSub:
        return word->HasSubTextChoice();
    case gckRom1:
        return word->HasRom1Choice();
    case gckRom2:
        return word->HasRom2Choice();
    case gckDefinition:
        return word->HasDefinitionChoice(slot);
    default:
        return false;
    }
}

TGridEditorKind GridEditorKind(TBWDocument& Doc, const TDocGridState& State, int Column, int Word)
{
    const TGridColumnKind kind = State.GridColumnKind(Column);
    // Cells that cannot be edited, and the punctuation columns below, return before the look-up
    // and so leave the word untouched.
    if (!Doc.Words.GetItem(Word) || kind == gckNone || kind == gckNumber || kind == gckExtra)
        return gekNone;
    if (kind == gckLeading || kind == gckTrailing)
        return gekCombo;
    // GridCellHasChoices only reports what the word already holds, so asking it before the look-up
    // could answer from an outdated entry.
    Doc.LookupWordEntry(Word, true);
    return GridCellHasChoices(Doc, State, Column, Word) ? gekCombo : gekText;
}

QStringList GridComboItems(TBWDocument& Doc, const TDocGridState& State, int Column, int Word)
{
    TBWWord* word = Doc.Words.GetItem(Word);
    if (!word)
        return {};
    int slot = 0;
    const TGridColumnKind kind = State.GridColumnKind(Column, &slot);
    if (kind == gckLeading)
        return Brackets(LeadingBrackets);
    if (kind == gckTrailing)
        return Brackets(TrailingBrackets);
    // A negative EntryID marks a word without an entry. One that has an entry is not looked up
    // again, unlike in GridEditorKind.
    if (word->Data.EntryID < 0)
        Doc.LookupWordEntry(Word, true);
    QStringList items;
    // The main script has no branch here, so its list stays empty.
    if (kind == gckSub)
        word->AddSubTextChoices(items);
    else if (kind == gckRom1 || kind == gckRom2)
        word->AddReadingChoices(items, kind == gckRom1);
    else if (kind == gckDefinition)
        word->AddDefinitionChoices(items, slot);
    return items;
}
