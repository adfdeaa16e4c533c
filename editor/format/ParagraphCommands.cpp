// The "Paragraph" groups: the named style, the alignment, the indent and
// spacing spins, the Paragraph Style dialog, and the alignment buttons'
// and the style list's states.
#include <QAction>
#include <QComboBox>

#include "document/model/EditScope.h"
#include "editor/DocViewForm.h"
#include "editor/dialogs/DocParStyleForm.h"
#include "editor/format/FormatSelection.h"
#include "platform/widgets/BlankableSpin.h"

namespace {

// Each selected paragraph gets its own override record, and Change edits
// it; false when the selection touches no paragraph. A changed paragraph
// format is seen by the view only through a dirty layout.
template <typename TChange>
bool ChangeSelectedParagraphs(TBWDocument& Doc, TChange Change)
{
    const TFormatSelection sel = GetFormatSelection(Doc);
    if (sel.Pars.isEmpty())
        return false;
    for (int key : sel.Pars) {
        Doc.EnsureParOverride(key);
        Change(*Doc.GetWordParStylePtr(key));
    }
    Doc.NormalizeParagraphs();
    Doc.SetLayoutDirty(true);
    Doc.SetSaved(false);
    return true;
}

}  // namespace

void TfrmDocViewer::cboParStyleChange()
{
    TBWDocument& doc = *GetCurrentDocument();
    const TFormatSelection sel = GetFormatSelection(doc);
    const int index = cboParStyle->currentIndex();
    if (!sel.Valid || index < 0 || index >= doc.GetParStyleCount())
        return;
    // The page view and the ribbon refresh here, the rest not at all.
    TEditScope edit(doc, {.Update = vuNone});
    doc.ApplyParStyle(sel.First, sel.Last, index, -1, true);
    // A style brings its own fonts.
    doc.MarkMeasureAll();
    RefreshPreview(-1);
    UpdateRibbon();
}

void TfrmDocViewer::ParAlignClick(int Alignment)
{
    // Mended: the view shows the new alignment at once (the layout is
    // marked dirty), where writing through the record alone did not.
    TEditScope edit(*GetCurrentDocument());
    if (!ChangeSelectedParagraphs(*GetCurrentDocument(),
                                  [Alignment](TBWParStyle& s) { s.Alignment = quint8(Alignment); })) {
        edit.Cancel();
        ParAlignUpdate();   // the button's own toggle undone
    }
}

void TfrmDocViewer::spnIndentChange(TBlankableDoubleSpin* Spin)
{
    if (RibbonUpdating || Spin->IsBlank())
        return;
    const float value = float(Spin->value());
    float TBWParStyle::*field = Spin == spnIndentLeft    ? &TBWParStyle::IndentLeft
                                : Spin == spnIndentRight ? &TBWParStyle::IndentRight
                                : Spin == spnSpaceAbove  ? &TBWParStyle::SpaceAbove
                                                         : &TBWParStyle::SpaceBelow;
    TBWDocument& doc = *GetCurrentDocument();
    // The page view, its caret and the status bar refresh here.
    TEditScope edit(doc, {.Update = vuNone});
    if (!ChangeSelectedParagraphs(doc, [field, value](TBWParStyle& s) { s.*field = value; })) {
        edit.Cancel();
        return;
    }
    LayOutAll();
    RefreshPreview(-1);
    UpdateCaret();
    RefreshStatusbar();
}

void TfrmDocViewer::EditParStyle()
{
    if (!GetCurrentDocument()->HasSelection())
        return;
    TEditScope edit(*GetCurrentDocument());
    // Whatever the dialog reports, its styles may have changed.
    EditParStyleDialog();
    LayOutAll();
    FillParStyleCombo();
}

void TfrmDocViewer::ParAlignUpdate()
{
    const TBWDocument& doc = *GetCurrentDocument();
    const TFormatSelection sel = GetFormatSelection(doc);
    int common = -1;
    if (sel.Valid) {
        TBWParStyle style;
        doc.GetWordParStyle(sel.First, style);
        common = style.Alignment;
        // The words of a paragraph share its record: one look per paragraph.
        for (int key : sel.Pars)
            if (doc.GoverningParStyle(*doc.Words[key]).Alignment != common)
                common = -1;
    }
    QAction* const buttons[] = {actAlignLeft, actAlignCenter, actAlignRight, actAlignJustify};
    for (int a = 0; a < 4; ++a)
        buttons[a]->setChecked(a == common);
}

void TfrmDocViewer::FillParStyleCombo()
{
    const TBWDocument& doc = *GetCurrentDocument();
    const int index = cboParStyle->currentIndex();
    QStringList names;
    for (int i = 0; i < doc.GetParStyleCount(); ++i) {
        TBWParStyle style;
        doc.GetParStyle(i, style);
        names.append(style.StyleName);
    }
    const bool blocked = cboParStyle->blockSignals(true);
    cboParStyle->clear();
    cboParStyle->addItems(names);
    cboParStyle->setCurrentIndex(index < names.size() ? index : -1);
    cboParStyle->blockSignals(blocked);
}
