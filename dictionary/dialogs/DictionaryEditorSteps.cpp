// The Dictionary Editor: keeping the forms in step as the user types and
// edits, the buttons beside the boxes, the reading menu, word flags and
// segmentation.
#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "dictionary/chardata/RomanizationConversion.h"
#include "dictionary/chardata/RomanizationParsing.h"
#include "dictionary/dialogs/ChinWordForm.h"
#include "dictionary/dialogs/CharInputForm.h"
#include "dictionary/dialogs/DictionaryEditor.h"
#include "dictionary/dialogs/EntryDefsGrid.h"
#include "foundation/settings/Options.h"
#include "foundation/text/CharClasses.h"
#include "foundation/desktop/MessageHelpers.h"

// Both character boxes end up here. Text in the typed box is passed to Forms, which works out the
// rest; text in the derived box replaces the derived candidates. The boxes are then shown again
// from Forms.
void TfrmDictionary::CharacterBoxChanged(QLineEdit* Box)
{
    if (IgnoreChanges)
        return;
    // ShowDerivedForms sets the text of boxes, whose change handlers would otherwise come back
    // here and treat program output as input.
    const TScopedFlag guard(IgnoreChanges);
    if (Box == TypedBox()) {
        UpdateOkButton();
        Forms.TypedChanged(Box->text());
        if (Forms.CharCount > 0) {
            sgDefs->setEnabled(true);
            Grid->btnDefAdd->setEnabled(true);
        }
    } else {
        // The program (a character editor, a double click) set the form.
        TEntryForms::ReadChars(Box->text(), Forms.DerivedCandidates());
        Forms.DerivedFormSetByProgram();
    }
    ShowDerivedForms();
    UpdateOkButton();
}

void TfrmDictionary::edtChinSimpChange()
{
    CharacterBoxChanged(edtChinSimp);
}

void TfrmDictionary::edtChinTradChange()
{
    CharacterBoxChanged(edtChinTrad);
}

void TfrmDictionary::edtChinTradDblClick()
{
    // In the other views the traditional box is the typed one, and there is nothing to derive it
    // from.
    if (View != evMandarinSimplified)
        return;
    // The derived form back, as the characters' first candidates give it.
    Forms.TradCandidates = {};
    Forms.TraditionalStep();
    edtChinTrad->setText(Forms.Chars(Forms.TradCandidates));
    // setText gives no change signal when the text stays the same, so the handler is called
    // directly as well.
    edtChinTradChange();
}

void TfrmDictionary::PickIntoTypedBox()
{
    QChar ch;
    TPickedReading reading;
    const TCharacterSet charSet = View == evMandarinSimplified ? 1 : 2;
    // False means that nothing was picked; the box and the forms then stay as they are.
    if (!PickCharacter(ch, charSet, GetOptions()->RomanizationScheme, &reading))
        return;
    QLineEdit* box = TypedBox();
    // Inserted before the guard below is set, so the box's change handler can still pass the new
    // character to Forms. ReadingChosen then finds it in place.
    box->insert(QString(ch));   // replaces the selection; the caret moves past it
    // The character was looked for under a reading: that is its reading
    // here, not the first one the character tables give it.
    const TScopedFlag guard(IgnoreChanges);
    // The caret stands after the new character, so its index is one less: inserted at the start,
    // the caret is at 1 and the index is 0.
    Forms.ReadingChosen(box->cursorPosition() - 1, reading.SyllableId, IsCantoneseScheme(reading.Scheme));
    ShowDerivedForms();
    UpdateOkButton();
}

bool TfrmDictionary::EditDerivedCharacters()
{
    TWordCharCandidates& derived = Forms.DerivedCandidates();
    if (!EditWordCharacters(derived, Forms.TypedCandidates(), View == evMandarinSimplified))
        return false;
    // Set without the guard, so that the change goes through the derived branch of
    // CharacterBoxChanged and Forms learns of the new form.
    DerivedBox()->setText(Forms.Chars(derived));
    return true;
}

// Which button picks a character and which edits candidates depends on the view: the typed form
// takes picks, the derived one a choice among candidates. btnEditTradClick is the mirror of this.
void TfrmDictionary::btnEditSimpClick()
{
    if (View == evMandarinSimplified)
        PickIntoTypedBox();
    else
        EditDerivedCharacters();
}

void TfrmDictionary::btnEditTradClick()
{
    if (View == evMandarinSimplified)
        EditDerivedCharacters();
    else
        PickIntoTypedBox();
}

void TfrmDictionary::btnEditMandClick()
{
    // Mandarin readings are offered for the typed characters, in whichever form those are; the
    // Cantonese editor below works from the traditional ones in each view.
    if (!EditWordReadings(Forms.TypedCandidates(), MandarinScheme, Forms.TypedIsTraditional(),
                          Forms.MandCandidates))
        return;
    MandarinEdited();
}

void TfrmDictionary::btnEditCantClick()
{
    if (!EditWordReadings(Forms.TradCandidates, CantoneseScheme, true, Forms.CantCandidates))
        return;
    CantoneseEdited();
}

void TfrmDictionary::MandarinEdited()
{
    // Forms may change the characters and the other reading as well, and showing them must not
    // start the change handlers.
    const TScopedFlag guard(IgnoreChanges);
    Forms.MandarinEdited();
    ShowDerivedForms();
    UpdateOkButton();
}

void TfrmDictionary::CantoneseEdited()
{
    const TScopedFlag guard(IgnoreChanges);
    Forms.CantoneseEdited();
    ShowDerivedForms();
    UpdateOkButton();
}

namespace {

// Pinyin as typed, with tone marks or digits (the box's own Pinyin
// first), syllables apart or run together: its syllables, when they are
// Count.
bool TypedPinyinSyllables(const QString& Text, TRomanizationScheme Shown, int Count, TParsedSyllables& Syllables)
{
    const TRomanizationScheme other = Shown == rsPinyinDigits ? rsPinyinMarks : rsPinyinDigits;
    for (TRomanizationScheme scheme : {Shown, other}) {
        // A fresh copy for each try, because the conversion changes its argument even where the
        // first scheme does not fit.
        QString stored = Text;
        if (ConvertRomanization(stored, scheme, rsNone) && ParseRomanization(stored, Syllables, rsPinyinDigits, Count))
            return true;
    }
    return false;
}

}  // namespace

// Runs while the user types, so an unfinished reading is simply ignored. With two characters,
// "ni3" leaves everything alone and "ni3hao3" updates the other boxes.
void TfrmDictionary::edtMandEdited()
{
    TParsedSyllables syllables{};
    if (IgnoreChanges || Forms.CharCount == 0
        || !TypedPinyinSyllables(edtMand->text(), MandarinScheme, Forms.CharCount, syllables))
        return;
    const TScopedFlag guard(IgnoreChanges);
    Forms.MandCandidates.Syllables = syllables;
    Forms.MandarinEdited();
    // The other boxes follow; the one typed in keeps what is typed until
    // the user leaves it.
    DerivedBox()->setText(Forms.Chars(Forms.DerivedCandidates()));
    edtCant->setText(Forms.Render(Forms.CantCandidates, CantoneseScheme));
    // setText leaves the caret at the end; moving it back shows the start of a long reading.
    edtCant->setCursorPosition(0);
    UpdateOkButton();
}

void TfrmDictionary::edtMandExit()
{
    const TScopedFlag guard(IgnoreChanges);
    // Text that never made a full reading is replaced here by the last one Forms accepted.
    edtMand->setText(Forms.Render(Forms.MandCandidates, MandarinScheme));
}

// ---- the reading menu ----------------------------------------------------------

void TfrmDictionary::pmRomEditPopup()
{
    pmiPaste->setEnabled(PasteTarget && ClipboardHasText());
    const QString reading = View == evCantonese ? edtCant->text() : edtMand->text();
    pmiInitCap->setEnabled(!reading.isEmpty());
    pmiInitCap->setChecked(StartsWithCapital(reading));
    // A separator stands between two syllables, so a single character has no place for one.
    const bool twoChars = edtChinSimp->text().size() >= 2 || edtChinTrad->text().size() >= 2;
    pmiInsertSpace->setEnabled(twoChars);
    pmiInsertHyphen->setEnabled(twoChars && View != evCantonese);
}

void TfrmDictionary::pmiPasteClick()
{
    if (PasteTarget && !PasteTarget->isReadOnly())
        PasteTarget->paste();
}

void TfrmDictionary::pmiInitCapClick()
{
    TParsedSyllable& mandarin = Forms.MandCandidates.Syllables[0];
    mandarin.Capital = mandarin.Capital ? 0 : 1;
    // Copied rather than toggled on its own, so the two readings agree afterwards even if they
    // differed before.
    Forms.CantCandidates.Syllables[0].Capital = mandarin.Capital;
    ShowDerivedForms();
    UpdateOkButton();
}

void TfrmDictionary::pmiInsertHyphenClick()
{
    if (View != evCantonese)
        ToggleSeparator(u'-');
}

void TfrmDictionary::pmiInsertSpaceClick()
{
    ToggleSeparator(u'_');
}

// Puts a separator after character c in both readings, or takes it out again. Here c counts the
// characters before the gap, from 1 to n - 1.
void TfrmDictionary::ToggleSeparator(QChar Separator)
{
    const int n = int(qMax(edtChinSimp->text().size(), edtChinTrad->text().size()));
    if (n <= 1)
        return;
    // Two characters have one gap, so the caret matters only from three on. A caret at either end
    // names no gap and the middle is used: for n = 5, c = 2.
    int c = 1;
    if (n > 2) {
        const QLineEdit* box = PasteTarget == edtChinTrad || View != evMandarinSimplified ? edtChinTrad : edtChinSimp;
        c = box->hasSelectedText() ? box->selectionEnd() : box->cursorPosition();
        if (c == 0 || c >= n)
            c = n / 2;
    }
    // Slot c is written below too, so c itself must be a valid index, not just c - 1.
    c = qMin(c, ParsedSyllableSlots - 1);
    TParsedSyllables& mandarin = Forms.MandCandidates.Syllables;
    TParsedSyllables& cantonese = Forms.CantCandidates.Syllables;
    // Slot c - 1 holds syllable c and the separator after it.
    if (mandarin[c - 1].Separator == Separator || cantonese[c - 1].Separator == Separator) {
        // One reading having the separator is enough to clear both, which brings them back in
        // step. The syllable after the gap loses its capital, as it no longer starts a part.
        mandarin[c - 1].Separator = QChar();
        cantonese[c - 1].Separator = QChar();
        if (c < n) {
            mandarin[c].Capital = 0;
            cantonese[c].Capital = 0;
        }
    } else {
        // Overwrites the other kind of separator if there is one. With c = 2, slot 1 gets the
        // separator and slot 2, the third syllable, becomes a capital if the word starts with one.
        mandarin[c - 1].Separator = Separator;
        cantonese[c - 1].Separator = Separator;
        if (mandarin[0].Capital || cantonese[0].Capital) {
            mandarin[c].Capital = 1;
            cantonese[c].Capital = 1;
        }
    }
    ShowDerivedForms();
    UpdateOkButton();
}

// ---- word flags and segmentation -----------------------------------------------

void TfrmDictionary::WordFlagClick(quint8 Flag)
{
    // These two flags record where an entry comes from, so a click leaves them alone.
    if (Flag == wfUserAmended || Flag == wfImported)
        return;
    WordFlags ^= Flag;
    UpdateOkButton();
}

void TfrmDictionary::SegmentationClick(QAction* Item)
{
    // An item outside mmiSeg, such as the suffix item, gives 6 and skips the radio branch.
    const int radio = int(std::find(std::begin(mmiSeg), std::end(mmiSeg), Item) - std::begin(mmiSeg));
    if (radio < 6) {
        // A radio item: only one is checked.
        for (QAction* other : mmiSeg)
            other->setChecked(other == Item);
        // WordFromFields tests Never and Always first, so a suffix mark left checked beside them
        // would have no effect.
        if (radio == segNeverItem || radio == segAlwaysItem)
            mmiSegCanSuffix->setChecked(false);
    } else if (Item == mmiSegCanSuffix && Item->isChecked()
               && (mmiSeg[segNeverItem]->isChecked() || mmiSeg[segAlwaysItem]->isChecked())) {
        for (QAction* other : mmiSeg)
            other->setChecked(other == mmiSeg[segNormalItem]);
    }
    // From now on NeedsVerbalSuffixMark leaves the word alone, even if the click chose what was
    // already set.
    SegmentationTouched = true;
    UpdateOkButton();
}
