// The ribbon's state for the current selection, by the page shown: which
// controls are enabled, pressed or filled. The spins' values are set
// under RibbonUpdating, so that they count as no edits.
#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QScopedValueRollback>
#include <QToolButton>

#include "editor/DocViewForm.h"
#include "editor/format/FormatSelection.h"
#include "editor/view/BookmarkCombo.h"
#include "foundation/desktop/MainFormServices.h"
#include "platform/widgets/BlankableSpin.h"
#include "platform/widgets/RibbonBar.h"

namespace {

enum { HomePage, LayoutPage, ViewPage };

// The named-style index all selected paragraphs share; -1 when they
// differ, without paragraphs, or outside the list.
int CommonStyleIndex(const TBWDocument& Doc, const TBWParKeyWords& Pars, int StyleCount)
{
    if (Pars.isEmpty())
        return -1;
    const int index = Doc.Words[Pars.first()]->GetParStyleIndex();
    for (int key : Pars)
        if (Doc.Words[key]->GetParStyleIndex() != index)
            return -1;
    return index < StyleCount ? index : -1;
}

// The width all sides of all selected paragraphs share (-1: they differ)
// and whether any side has a border.
void CommonBorderWidth(const TBWDocument& Doc, const TBWParKeyWords& Pars, int& Common, bool& Any)
{
    Any = false;
    Common = -1;
    for (int i = 0; i < Pars.size(); ++i) {
        TBWParStyle s;
        Doc.GetWordParStyle(Pars[i], s);
        if (i == 0)
            Common = s.BorderWidthTop;
        for (int side : {s.BorderWidthTop, s.BorderWidthBottom, s.BorderWidthLeft, s.BorderWidthRight}) {
            if (side != Common)
                Common = -1;
            Any = Any || side > 0;
        }
    }
}

// Shows P1's value; a later paragraph that differs blanks the spin.
void ShowParagraphValue(TBlankableDoubleSpin* Spin, const TBWDocument& Doc, const TBWParKeyWords& Pars,
                        float TBWParStyle::*Field)
{
    TBWParStyle style;
    Doc.GetWordParStyle(Pars.first(), style);
    const float first = style.*Field;
    Spin->SetValue(first);
    for (int key : Pars) {
        Doc.GetWordParStyle(key, style);
        if (style.*Field != first) {
            Spin->Blank();
            return;
        }
    }
}

}  // namespace

void TfrmDocViewer::UpdateRibbon()
{
    if (MainFormServices().Closing() || !tbcMain)
        return;
    const QScopedValueRollback<bool> updating(RibbonUpdating, true);
    switch (tbcMain->CurrentPage()) {
    case HomePage:
        UpdateHomePage();
        break;
    case LayoutPage:
        UpdateLayoutPage();
        break;
    case ViewPage:
        UpdateViewPage();
        break;
    default:
        break;
    }
}

void TfrmDocViewer::tlbParagraphFormatCompactShow()
{
    cboParStyle->setEnabled(false);
}

void TfrmDocViewer::grpGoToCompactShow()
{
    cbxGotoBookmark->setEnabled(false);
}

void TfrmDocViewer::UpdateHomePage()
{
    const TBWDocument& doc = *GetCurrentDocument();
    const TFormatSelection sel = GetFormatSelection(doc);
    for (QAction* action : {actBold, actItalic, actSuperscript, actCapitalization, actAlignLeft, actAlignCenter,
                            actAlignRight, actAlignJustify, actBorders})
        action->setEnabled(sel.Valid);
    UpdateWordFormatButtons();
    cboParStyle->setEnabled(sel.Valid);
    selBorderWidth->setEnabled(sel.Valid);
    if (cboParStyle->count() != doc.GetParStyleCount())
        FillParStyleCombo();
    cboParStyle->setCurrentIndex(CommonStyleIndex(doc, sel.Pars, cboParStyle->count()));
    ParAlignUpdate();

    // The border button and the width shown; the width for new borders
    // (the selector's Tag) stays.
    int common = -1;
    bool any = false;
    CommonBorderWidth(doc, sel.Pars, common, any);
    actBorders->setChecked(any);
    const QList<QAction*> widths = pmBorderWidth->actions();
    int shown = -1;
    if (!sel.Pars.isEmpty())
        for (int i = 0; i < widths.size(); ++i)
            if (widths[i]->property("Tag").toInt() == (common == 0 ? 1 : common))
                shown = i;
    selBorderWidth->setProperty("ItemIndex", shown);
    selBorderWidth->setText(shown >= 0 ? widths[shown]->text() : QString());
    for (int i = 0; i < widths.size(); ++i)
        widths[i]->setChecked(i == shown);

    findChild<QAction*>(QStringLiteral("actSelect"))->setEnabled(sel.Valid);
    // The bookmark list shows the first selected word's bookmark; it stays
    // off while the ribbon is collapsed.
    cbxGotoBookmark->setEnabled(tbcMain->IsExpanded());
    const TBWWord* first = sel.Valid ? doc.Words[sel.First] : nullptr;
    const QString name = first && first->Range->HasBookmark() ? first->Range->BookmarkName : QString();
    int index = name.isEmpty() ? -1 : cbxGotoBookmark->findText(name);
    if (!name.isEmpty() && index < 0) {
        cbxGotoBookmark->Refill();
        index = cbxGotoBookmark->findText(name);
    }
    const bool blocked = cbxGotoBookmark->blockSignals(true);
    cbxGotoBookmark->setCurrentIndex(index);
    cbxGotoBookmark->blockSignals(blocked);
}

void TfrmDocViewer::UpdateLayoutPage()
{
    const TBWDocument& doc = *GetCurrentDocument();
    const TFormatSelection sel = GetFormatSelection(doc);
    const TBWWord* word = sel.Single() ? doc.Words[sel.First] : nullptr;
    // The paragraph's type as its end word gives it, as the Paragraph Style
    // dialog shows it.
    const quint8 type = word ? doc.GoverningParStyle(*doc.Words[sel.Pars.first()]).ParagraphType : 0;
    actFNSource->setEnabled(word && type == 0);
    actFNSource->setChecked(word && type == 0 && word->Data.FootnoteSource);
    actIsFootnote->setEnabled(word != nullptr);
    actIsFootnote->setChecked(word && type == 2);
    actIsParanote->setEnabled(word != nullptr);
    actIsParanote->setChecked(word && type == 1);

    const TBWPageLayout& page = doc.PageLayout;
    spnMarginLeft->SetValue(page.MarginLeft);
    spnMarginRight->SetValue(page.MarginRight);
    spnMarginTop->SetValue(page.MarginTop);
    spnMarginBottom->SetValue(page.MarginBottom);

    const std::pair<TBlankableDoubleSpin*, float TBWParStyle::*> spins[] = {
        {spnIndentLeft, &TBWParStyle::IndentLeft},
        {spnIndentRight, &TBWParStyle::IndentRight},
        {spnSpaceAbove, &TBWParStyle::SpaceAbove},
        {spnSpaceBelow, &TBWParStyle::SpaceBelow},
    };
    for (const auto& [spin, field] : spins) {
        spin->setEnabled(!sel.Pars.isEmpty());
        if (!sel.Pars.isEmpty())
            ShowParagraphValue(spin, doc, sel.Pars, field);
    }

    actAutoRefreshLinks->setChecked(doc.AutoRefreshLinks);
    actExportLinks->setChecked(doc.ExportLinks);
    actLinksBold->setChecked(doc.ReferencesBold);
    actLinksItalic->setChecked(doc.ReferencesItalic);
    actLinkBorder->setChecked(doc.LinkBorder);
}

void TfrmDocViewer::UpdateViewPage()
{
    // The view and zoom buttons and "Show Word Locks" keep their states by
    // their own actions' update rules (editor/view/, editor/grid/).
    const TBWDocument& doc = *GetCurrentDocument();
    const bool languages = doc.GetDefLanguageCount() > 0;
    act3Line->setEnabled(doc.ChineseMain >= 1 && doc.Romanization1 >= 1 && languages);
    act2Line->setEnabled(doc.ChineseMain >= 1 && (doc.Romanization1 >= 1 || languages));
    act1Line->setEnabled(true);
    const int lines = doc.GetOutputLineCount();
    act1Line->setChecked(lines == 1);
    act2Line->setChecked(lines == 2);
    act3Line->setChecked(lines == 3);
    actOutputTrad->setChecked(doc.OutputChars == 2);
    actOutputTrad->setEnabled(doc.HasScript(2));
    actOverrideColors->setChecked(doc.HasColorOverrides());
    const std::pair<QAction*, bool> numbers[] = {
        {actShowLineNums, doc.ShowLineNumbers},
        {actShowWordNums, doc.ShowWordNumbers},
        {actShowCharNums, doc.ShowCharNumbers},
    };
    for (const auto& [button, on] : numbers) {
        button->setEnabled(!SimpleView);
        button->setChecked(on && !SimpleView);
    }
}
