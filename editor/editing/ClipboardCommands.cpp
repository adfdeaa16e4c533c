// Copy, cut and paste in the editor: which copy kind and which paste
// placement each command asks of the document model, with which words,
// and how each command ends (refresh, snapshot, a word to the user when
// the clipboard refused the words).
#include "editor/editing/ClipboardCommands.h"

#include "document/model/EditScope.h"

#include <QAction>
#include <QMenu>
#include <algorithm>

#include "document/BWDocuments.h"
#include "document/clipboard/LastCopiedText.h"
#include "document/export/RtfCopy.h"
#include "editor/DocViewForm.h"
#include "foundation/Global.h"
#include "foundation/desktop/MessageHelpers.h"
#include "foundation/romanization/RomanizationSchemes.h"
#include "platform/desktop/Clipboard.h"
#include "platform/text/Translation.h"
#include "platform/widgets/RibbonBar.h"

bool HasWholeWordsSelected(const TBWDocument& Doc)
{
    return Doc.HasSelection() && Doc.GetCaretMode() == 0;
}

bool CanCopyKind(const TBWDocument& Doc, int Kind)
{
    switch (Kind) {
    case KindAsShown: return HasWholeWordsSelected(Doc);
    case KindSimplified:
    case KindSegmentedSimplified: return Doc.HasSelection() && Doc.HasScript(1);
    case KindTraditional:
    case KindSegmentedTraditional: return Doc.HasSelection() && Doc.HasScript(2);
    case KindMandarin: return Doc.HasSelection() && Doc.HasMandarinRom();
    case KindCantonese: return Doc.HasSelection() && Doc.HasCantoneseRom();
    default: return false;
    }
}

int CopyCommandKind(const TBWDocument& Doc)
{
    if (Doc.GetOutputLineCount() != 1 || Doc.OutputChars != 0 || Doc.OutputRom == 0)
        return KindAsShown;
    return IsCantoneseScheme(Doc.OutputRom) ? KindCantonese : KindMandarin;
}

TPastePlacement PastePlacementAtCaret(quint8 CaretMode)
{
    switch (CaretMode) {
    case 1: return ppBefore;
    case 2: return ppAfter;
    default: return ppOver;
    }
}

namespace {

// The page view and the ribbon take no input while a paste runs: the
// progress window of a long import lets events run. The page view gets
// its focus back afterwards.
class TPasteInProgress {
public:
    explicit TPasteInProgress(TfrmDocViewer& Form)
        : m_form(Form), m_viewHadFocus(Form.lstPreview->hasFocus())
    {
        m_form.lstPreview->setEnabled(false);
        m_form.tbcMain->setEnabled(false);
    }
    ~TPasteInProgress()
    {
        m_form.tbcMain->setEnabled(true);
        m_form.lstPreview->setEnabled(true);
        if (m_viewHadFocus)
            m_form.lstPreview->setFocus();
    }
    TPasteInProgress(const TPasteInProgress&) = delete;
    TPasteInProgress& operator=(const TPasteInProgress&) = delete;

private:
    TfrmDocViewer& m_form;
    bool m_viewHadFocus;
};

void ShowClipboardRefused(QWidget* Owner, bool Cutting)
{
    QString text = _("The selected words could not be put on the clipboard. Another program may be using it; "
                     "please try again.");
    if (Cutting)
        text += QStringLiteral("\n\n") + _("Nothing was cut.");
    ShowMessageBox(Owner, text, Cutting ? _("Cut") : _("Copy"), mbOk | mbIconError);
}

}  // namespace

// ---- Copy and cut ----

bool TfrmDocViewer::CopySelection(int Kind)
{
    TBWDocument* doc = GetCurrentDocument();
    if (!CanCopyKind(*doc, Kind))
        return false;
    // The copy puts the words into the internal clipboard as well.
    if (!doc->CopyToClipboard(doc->GetSelFirstWord(), doc->GetSelLastWord(), Kind)) {
        ShowClipboardRefused(this, false);
        return false;
    }
    // Nothing of the document changed; Paste may have become possible.
    UpdateActionStates();
    return true;
}

void TfrmDocViewer::actCopyWordsExecute()
{
    const int kind = CopyCommandKind(*GetCurrentDocument());
    if (kind == KindAsShown)
        actCopyChinese();
    else
        CopySelection(kind);
}

void TfrmDocViewer::actCopyChinese()
{
    CopySelection(KindAsShown);
}

void TfrmDocViewer::pmiCopySimpClick()
{
    CopySelection(KindSimplified);
}

void TfrmDocViewer::pmiCopyTradClick()
{
    CopySelection(KindTraditional);
}

void TfrmDocViewer::pmiCopyMandarinClick()
{
    CopySelection(KindMandarin);
}

void TfrmDocViewer::pmiCopyCantoneseClick()
{
    CopySelection(KindCantonese);
}

void TfrmDocViewer::pmiCopySimpSegClick()
{
    CopySelection(KindSegmentedSimplified);
}

void TfrmDocViewer::pmiCopyTradSegClick()
{
    CopySelection(KindSegmentedTraditional);
}

void TfrmDocViewer::actCutWordsExecute()
{
    TBWDocument* doc = GetCurrentDocument();
    if (!HasWholeWordsSelected(*doc))
        return;
    const int first = doc->GetSelFirstWord();
    const int last = doc->GetSelLastWord();
    // Words go only once their copy is on the clipboard.
    if (!doc->CopyToClipboard(first, last, KindAsShown)) {
        ShowClipboardRefused(this, true);
        return;
    }
    TEditScope edit(*doc);
    doc->CutWords(first, last);
    // The caret before the word that followed the cut words, or before the
    // new last word; an emptied document has no selection.
    doc->SelectWord(std::min(first, doc->Words.Count() - 1), false);
    doc->SetCaretMode(1);
    doc->SetLayoutDirty(true);
}

// ---- Paste ----

bool TfrmDocViewer::RunPaste(int Placement, quint8 Source, bool AutoFormat)
{
    TBWDocument* doc = GetCurrentDocument();
    bool pasted = false;
    // Only the import of a long text may set it again.
    ProgressCancelled = false;
    {
        const TPasteInProgress busy(*this);
        switch (Placement) {
        case ppBefore: pasted = doc->PasteBefore(Source, AutoFormat); break;
        case ppAfter: pasted = doc->PasteAfter(Source, AutoFormat); break;
        default: pasted = doc->PasteOver(Source, AutoFormat); break;
        }
    }
    if (pasted || !ProgressCancelled)
        return true;
    // The document is as it was: nothing to refresh or to undo.
    ShowStatusMessage(_("Paste cancelled."), 5000);
    return false;
}

void TfrmDocViewer::PasteWords(int Placement, quint8 Source, bool AutoFormat)
{
    TBWDocument* doc = GetCurrentDocument();
    TEditScope edit(*doc);
    if (!RunPaste(Placement, Source, AutoFormat)) {
        edit.Cancel();
        return;
    }
    // Also a paste of nothing ends so.
    edit.ShowWord(Placement == ppBefore ? doc->GetSelLastWord() : -1);
}

void TfrmDocViewer::actPasteAutoExecute()
{
    PasteWords(PastePlacementAtCaret(GetCurrentDocument()->GetCaretMode()), 0, false);
}

void TfrmDocViewer::actPasteWordsBeforeExecute()
{
    PasteWords(ppBefore, 0, false);
}

void TfrmDocViewer::actPasteWordsAfterExecute()
{
    PasteWords(ppAfter, 0, false);
}

void TfrmDocViewer::actPasteWordsOverExecute()
{
    PasteWords(ppOver, 0, false);
}

void TfrmDocViewer::actPasteFormatExecute()
{
    TBWDocument* doc = GetCurrentDocument();
    TEditScope edit(*doc);
    doc->PasteFormat();
}

void TfrmDocViewer::pmiClearClipboardClick()
{
    Clipboard().Clear();
    GetClipboardDocument()->Words.Clear();
    LastCopiedText.clear();
    // Nothing of the document changed; only Paste's state did.
    UpdateActionStates();
}

// ---- States ----

void TfrmDocViewer::CutCopyUpdate(QAction* Action)
{
    Action->setEnabled(HasWholeWordsSelected(*GetCurrentDocument()));
}

void TfrmDocViewer::PasteUpdate(QAction* Action)
{
    Action->setEnabled(GetClipboardDocument()->Words.Count() > 0 || ClipboardHasText());
}

void TfrmDocViewer::actPasteFormatUpdate(QAction* Action)
{
    Action->setEnabled(GetClipboardDocument()->Words.Count() > 0);
}

void TfrmDocViewer::pmCopyPopup()
{
    const TBWDocument& doc = *GetCurrentDocument();
    const std::pair<QAction*, int> items[] = {
        {pmiCopySimp, KindSimplified},       {pmiCopyTrad, KindTraditional},
        {pmiCopyMandarin, KindMandarin},     {pmiCopyCantonese, KindCantonese},
        {pmiCopySimpSeg, KindSegmentedSimplified}, {pmiCopyTradSeg, KindSegmentedTraditional},
    };
    for (const auto& [item, kind] : items)
        item->setVisible(CanCopyKind(doc, kind));
    // "Other" holds only the segmented twins.
    if (auto* other = pmCopy->findChild<QMenu*>(QStringLiteral("mnuCopyOther")))
        other->menuAction()->setVisible(pmiCopySimpSeg->isVisible() || pmiCopyTradSeg->isVisible());
}

void TfrmDocViewer::pmPastePopup()
{
    pmiPasteSpecial->setEnabled(ClipboardHasText());
    actPasteFormat->setEnabled(GetClipboardDocument()->Words.Count() > 0);
}
