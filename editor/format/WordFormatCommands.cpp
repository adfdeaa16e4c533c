// The "Word" group: bold, italic, superscript and capitalisation of the
// selected words, the buttons' states, and the Word Format dialog.
#include <QAction>
#include <QMenu>
#include <functional>

#include "document/model/EditScope.h"
#include "editor/DocViewForm.h"
#include "editor/dialogs/DocWordForm.h"
#include "editor/format/FormatSelection.h"
#include "foundation/vocabulary/DocFormat.h"

namespace {

// Runs Change on every selected word; false without a selection.
bool ForSelectedWords(TBWDocument& Doc, const std::function<void(TBWWord&)>& Change)
{
    int first = 0;
    int last = -1;
    if (!GetSelectedWords(Doc, first, last))
        return false;
    for (int i = first; i <= last; ++i)
        Change(*Doc.Words[i]);
    return true;
}

// Whether Test holds for every selected word (false without a selection).
bool AllSelected(const TBWDocument& Doc, const std::function<bool(const TBWWord&)>& Test)
{
    int first = 0;
    int last = -1;
    if (!GetSelectedWords(Doc, first, last))
        return false;
    for (int i = first; i <= last; ++i)
        if (!Test(*Doc.Words[i]))
            return false;
    return true;
}

// "Initial capitals" and "Do not apply capitals".
constexpr quint8 CapsInitial = 1;
constexpr quint8 CapsNone = 4;

}  // namespace

void TfrmDocViewer::LayOutAll()
{
    // The page view's refresh lays the document out and paginates it when
    // the layout is dirty; measuring every word there, not here, keeps it
    // to one pass.
    GetCurrentDocument()->MarkMeasureAll();
}

void TfrmDocViewer::WordBoldExecute()
{
    TEditScope edit(*GetCurrentDocument());
    const bool on = actBold->isChecked();
    if (!ForSelectedWords(*GetCurrentDocument(), [on](TBWWord& w) { w.SetBold(on); }))
        edit.Cancel();
}

void TfrmDocViewer::WordItalicExecute()
{
    TEditScope edit(*GetCurrentDocument());
    const bool on = actItalic->isChecked();
    if (!ForSelectedWords(*GetCurrentDocument(), [on](TBWWord& w) { w.SetItalic(on); }))
        edit.Cancel();
}

void TfrmDocViewer::WordSuperscriptExecute()
{
    TEditScope edit(*GetCurrentDocument());
    const bool on = actSuperscript->isChecked();
    if (!ForSelectedWords(*GetCurrentDocument(), [on](TBWWord& w) { w.SetSuperscript(on); }))
        edit.Cancel();
}

void TfrmDocViewer::WordAutoCapExecute()
{
    const quint8 mode = actCapitalization->isChecked() ? CapsInitial : CapsNone;
    TEditScope edit(*GetCurrentDocument());
    if (!ForSelectedWords(*GetCurrentDocument(), [mode](TBWWord& w) { w.SetCapitalization(mode); })) {
        edit.Cancel();
        return;
    }
    UpdateWordFormatButtons();
}

void TfrmDocViewer::AutoCapsClick(QAction* Item)
{
    const quint8 mode = quint8(Item->property("Tag").toInt());
    TEditScope edit(*GetCurrentDocument());
    if (!ForSelectedWords(*GetCurrentDocument(), [mode](TBWWord& w) { w.SetCapitalization(mode); })) {
        edit.Cancel();
        return;
    }
    UpdateWordFormatButtons();
}

void TfrmDocViewer::pmAutoCapsPopup()
{
    const TBWDocument& doc = *GetCurrentDocument();
    int first = 0;
    int last = -1;
    int mode = 0;
    if (GetSelectedWords(doc, first, last)) {
        mode = doc.Words[first]->Data.Capitalization;
        for (int i = first + 1; i <= last; ++i)
            if (doc.Words[i]->Data.Capitalization != mode)
                return;   // mixed: the checks stay as they were
    }
    for (QAction* item : pmAutoCaps->actions())
        item->setChecked(item->property("Tag").toInt() == mode);
}

void TfrmDocViewer::UpdateWordFormatButtons()
{
    const TBWDocument& doc = *GetCurrentDocument();
    actBold->setChecked(AllSelected(doc, [](const TBWWord& w) { return w.Data.Bold; }));
    actItalic->setChecked(AllSelected(doc, [](const TBWWord& w) { return w.Data.Italic; }));
    actSuperscript->setChecked(AllSelected(doc, [](const TBWWord& w) { return w.Data.Superscript; }));
    actInsertCR->setChecked(AllSelected(doc, [](const TBWWord& w) { return w.Data.EndParagraph; }));
    actCapitalization->setChecked(AllSelected(doc, [](const TBWWord& w) { return w.IsCapitalized(); }));
}

void TfrmDocViewer::EditWordFormat()
{
    const TFormatSelection sel = GetFormatSelection(*GetCurrentDocument());
    if (!sel.Valid)
        return;
    TEditScope edit(*GetCurrentDocument());
    TBWWordIDArray words;
    if (!GetVisibleSelectedWords(words, sel.First, sel.Last) || !EditWordFormatDialog(words))
        edit.Cancel();
}
