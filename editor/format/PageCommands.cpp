// The "Layout" page's notes, paper, orientation, margins and links, the
// output options menu, and the openers of the page and link dialogs.
#include <QAction>
#include <QMenu>

#include "document/model/EditScope.h"
#include "editor/DocViewForm.h"
#include "editor/dialogs/DocLinkForm.h"
#include "editor/dialogs/DocPageSetupForm.h"
#include "editor/format/FormatSelection.h"
#include "foundation/desktop/MessageHelpers.h"
#include "platform/text/Translation.h"
#include "platform/widgets/BlankableSpin.h"

namespace {

// Values for ParagraphType; 0 is the ordinary paragraph that the note toggles and the reset go
// back to.
constexpr quint8 ParaNoteType = 1;
constexpr quint8 FootnoteType = 2;

// The paragraph type of word Index's paragraph, through its own override.
void SetParagraphType(TBWDocument& Doc, int Index, quint8 Type)
{
    // Has to come before the pointer is fetched, so that the write lands in a record belonging to
    // this paragraph.
    Doc.EnsureParOverride(Index);
    Doc.GetWordParStylePtr(Index)->ParagraphType = Type;
    // The type is written straight into the record, past any setter of the document, so both flags
    // are set by hand.
    Doc.SetLayoutDirty(true);
    Doc.SetSaved(false);
}

}  // namespace

// With words 3 to 6 selected, only word 6 has its mark flipped; without a selection no edit is
// opened.
void TfrmDocViewer::btnFNSourceClick()
{
    TBWDocument& doc = *GetCurrentDocument();
    const TFormatSelection sel = GetFormatSelection(doc);
    if (!sel.Valid)
        return;
    TEditScope edit(*GetCurrentDocument());
    TBWWord& word = *doc.Words[sel.Last];
    word.SetFootnoteSource(!word.Data.FootnoteSource);
}

namespace {

// The note buttons: Type when Down, else 0, for the paragraphs of the
// selection, when it differs from the first one's. A paragraph is read
// and changed through its end word, as the Paragraph Style dialog does.
bool ToggleNoteParagraph(TBWDocument& Doc, bool Down, quint8 Type)
{
    const TFormatSelection sel = GetFormatSelection(Doc);
    if (sel.Pars.isEmpty())
        return false;
    // The first paragraph speaks for the whole selection: if it already has the wanted state,
    // later paragraphs of another type stay as they are.
    const quint8 current = Doc.GoverningParStyle(*Doc.Words[sel.Pars.first()]).ParagraphType;
    // With Type 2 and the first paragraph at 2, Down gives true == true and nothing happens;
    // released, it goes on and writes 0. With the first paragraph at 1, released gives false ==
    // false and stops, leaving the other kind of note in place.
    if ((current == Type) == Down)
        return false;
    for (int key : sel.Pars)
        SetParagraphType(Doc, key, Down ? Type : 0);
    // Only the changed words are laid out again.
    Doc.LayoutDocument(false, -1, msLayout, nullptr, 1.0f, true, false);
    // Set once more after the layout call, so the document leaves here marked dirty whatever that
    // call did to the flag.
    Doc.SetLayoutDirty(true);
    return true;
}

}  // namespace

void TfrmDocViewer::btnIsFootnoteClick()
{
    TEditScope edit(*GetCurrentDocument());
    // The scope is open before it is known whether anything will change, so a false result, from
    // no paragraphs or an unchanged type, has to cancel it.
    if (!ToggleNoteParagraph(*GetCurrentDocument(), actIsFootnote->isChecked(), FootnoteType))
        edit.Cancel();
}

void TfrmDocViewer::btnIsParanoteClick()
{
    TEditScope edit(*GetCurrentDocument());
    if (!ToggleNoteParagraph(*GetCurrentDocument(), actIsParanote->isChecked(), ParaNoteType))
        edit.Cancel();
}

void TfrmDocViewer::pmiNotesAtPageBottomClick()
{
    TEditScope edit(*GetCurrentDocument());
    TBWDocument& doc = *GetCurrentDocument();
    ToggleDocumentFlag(doc, &TBWDocument::NotesAtPageBottom, &TBWDocument::SetNotesAtPageBottom);
    doc.SetLayoutDirty(true);
}

void TfrmDocViewer::ResetNotesClick(QAction* Item)
{
    TBWDocument& doc = *GetCurrentDocument();
    const TFormatSelection sel = GetFormatSelection(doc);
    if (!sel.Valid)
        return;
    // Asked before the edit scope opens, so declining leaves the document untouched.
    if (ShowMessageBox(this, _("Notes in selection will be returned to main text"), _("Reset Notes"),
                       mbOkCancel | mbIconQuestion) != idOk)
        return;
    TEditScope edit(*GetCurrentDocument());
    // Each flag is turned off only by the item for the other kind, so any third item, such as the
    // one for all notes, resets both.
    const bool sources = Item != pmiResetParaNotes;
    const bool paragraphs = Item != pmiResetFootnotes;
    for (int i = sel.First; sources && i <= sel.Last; ++i) {
        TBWWord& word = *doc.Words[i];
        word.SetFootnoteSource(false);
        word.SetParanote(false);
    }
    // Each paragraph once, through its end word.
    for (int p = 0; paragraphs && p < sel.Pars.size(); ++p)
        SetParagraphType(doc, sel.Pars[p], 0);
    LayOutAll();
}

void TfrmDocViewer::pmFootnotesPopup()
{
    const TBWDocument& doc = *GetCurrentDocument();
    const TFormatSelection sel = GetFormatSelection(doc);
    bool sources = false;
    bool paragraphs = false;
    // Valid must be tested here: without a selection First and Last are both -1, so the range test
    // alone would pass once and read word -1.
    for (int i = sel.First; sel.Valid && i <= sel.Last; ++i) {
        const TBWWord& word = *doc.Words[i];
        sources = sources || word.Data.FootnoteSource || word.Paranote;
        const quint8 type = doc.GoverningParStyle(word).ParagraphType;
        paragraphs = paragraphs || type == ParaNoteType || type == FootnoteType;
    }
    pmiNotesAtPageBottom->setChecked(doc.NotesAtPageBottom);
    // Each item is offered just when the selection holds what ResetNotesClick would clear for it:
    // marks on words here, paragraph types in the next line.
    pmiResetFootnotes->setEnabled(sources);
    pmiResetParaNotes->setEnabled(paragraphs);
    pmiResetAllNotes->setEnabled(sources || paragraphs);
}

void TfrmDocViewer::PaperSizeClick(QAction* Item)
{
    TEditScope edit(*GetCurrentDocument());
    // The tag is narrowed to eight bits, so a menu item's Tag has to lie within 0 to 255 to match
    // again in pmPaperSizePopup.
    GetCurrentDocument()->SetPaperSize(quint8(Item->property("Tag").toInt()));
    LayOutAll();
}

void TfrmDocViewer::pmPaperSizePopup()
{
    const int code = GetCurrentDocument()->PageLayout.PaperSize;
    for (QAction* item : pmPaperSize->actions())
        item->setChecked(item->property("Tag").toInt() == code);
}

void TfrmDocViewer::OrientationClick(QAction* Item)
{
    TEditScope edit(*GetCurrentDocument());
    GetCurrentDocument()->SetPortrait(Item == pmiPortrait);
    LayOutAll();
}

void TfrmDocViewer::pmPaperOrientationPopup()
{
    const bool portrait = GetCurrentDocument()->PageLayout.Portrait;
    pmiPortrait->setChecked(portrait);
    pmiLandscape->setChecked(!portrait);
}

void TfrmDocViewer::spnMarginChange(TBlankableDoubleSpin* Spin)
{
    // Without these tests, a value change during a ribbon update would be taken as an edit, and a
    // blank spin would write a margin.
    if (RibbonUpdating || Spin->IsBlank())
        return;
    TEditScope edit(*GetCurrentDocument());
    TBWDocument& doc = *GetCurrentDocument();
    const float value = float(Spin->value());
    // A spin that is none of the first three falls through to the bottom margin.
    if (Spin == spnMarginTop)
        doc.SetMarginTop(value);
    else if (Spin == spnMarginLeft)
        doc.SetMarginLeft(value);
    else if (Spin == spnMarginRight)
        doc.SetMarginRight(value);
    else
        doc.SetMarginBottom(value);
    doc.SetSaved(false);
    LayOutAll();
}

void TfrmDocViewer::OpenPageForm()
{
    // A false return ends the command with no edit opened and no layout.
    if (!PageSetupDialog())
        return;
    TEditScope edit(*GetCurrentDocument());
    LayOutAll();
}

void TfrmDocViewer::tlbLinksOptionClick()
{
    if (!EditLinkDialog(GetCurrentDocument()->GetSelFirstWord()))
        return;
    TEditScope edit(*GetCurrentDocument());
    LayOutAll();
}

void TfrmDocViewer::btnAutoRefreshLinksClick()
{
    TBWDocument& doc = *GetCurrentDocument();
    // Only the ribbon shows it.
    TEditScope edit(doc, {.Update = vuNone});
    ToggleDocumentFlag(doc, &TBWDocument::AutoRefreshLinks, &TBWDocument::SetAutoRefreshLinks);
    UpdateRibbon();
}

void TfrmDocViewer::btnExportLinksClick()
{
    TBWDocument& doc = *GetCurrentDocument();
    // Only the ribbon shows it.
    TEditScope edit(doc, {.Update = vuNone});
    ToggleDocumentFlag(doc, &TBWDocument::ExportLinks, &TBWDocument::SetExportLinks);
    UpdateRibbon();
}

void TfrmDocViewer::btnLinksBoldClick()
{
    TEditScope edit(*GetCurrentDocument());
    ToggleDocumentFlag(*GetCurrentDocument(), &TBWDocument::ReferencesBold, &TBWDocument::SetReferencesBold);
    LayOutAll();
}

void TfrmDocViewer::btnLinksItalicClick()
{
    TEditScope edit(*GetCurrentDocument());
    ToggleDocumentFlag(*GetCurrentDocument(), &TBWDocument::ReferencesItalic, &TBWDocument::SetReferencesItalic);
    LayOutAll();
}

void TfrmDocViewer::btnLinkBorderClick()
{
    ToggleDocumentFlag(*GetCurrentDocument(), &TBWDocument::LinkBorder, &TBWDocument::SetLinkBorder);
}

// Nothing is refreshed here; pmOutputOptionsPopup reads the flag afresh for the item's check.
void TfrmDocViewer::pmiDualPagePDFClick()
{
    ToggleDocumentFlag(*GetCurrentDocument(), &TBWDocument::DualPDFOutput, &TBWDocument::SetDualPDFOutput);
}

void TfrmDocViewer::pmiAutoFormatClick()
{
    TEditScope edit(*GetCurrentDocument());
    GetCurrentDocument()->AutoFormat(0);
    LayOutAll();
}

void TfrmDocViewer::pmiAutonumberParsClick()
{
    // An undo step of its own: the bookmarks come and go with it.
    TEditScope edit(*GetCurrentDocument());
    GetCurrentDocument()->AutoNumberParagraphs(true);
}

void TfrmDocViewer::pmOutputOptionsPopup()
{
    pmiDualPagePDF->setChecked(GetCurrentDocument()->DualPDFOutput);
}
