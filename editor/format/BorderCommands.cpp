// The border button, its pattern menu and the border-width selector.
#include <QAction>
#include <QMenu>
#include <QToolButton>
#include <algorithm>

#include "document/model/EditScope.h"
#include "editor/DocViewForm.h"
#include "editor/format/BorderPatterns.h"
#include "editor/format/FormatSelection.h"

namespace {

int ImageIndex(const QObject* Object)
{
    return Object->property("ImageIndex").toInt();
}

// "All Borders" first moves the paragraphs' indents out to the first
// paragraph's space from the text, where they are less. Indents already
// count from the page margins, and a first line's from the left indent:
// the first line is moved so that it starts no nearer the margin than
// the other lines must.
void RaiseIndentsForBox(TBWDocument& Doc, const TBWParKeyWords& Pars)
{
    TBWParStyle first;
    Doc.GetWordParStyle(Pars.first(), first);
    const float space = first.BorderSpaceFromText;
    for (int key : Pars) {
        TBWParStyle style;
        Doc.GetWordParStyle(key, style);
        const float left = std::max(style.IndentLeft, space);
        const float firstLine = std::max(style.IndentFirstLine, space - left);
        const float right = std::max(style.IndentRight, space);
        if (left == style.IndentLeft && firstLine == style.IndentFirstLine && right == style.IndentRight)
            continue;
        Doc.EnsureParOverride(key);
        TBWParStyle& own = *Doc.GetWordParStylePtr(key);
        own.IndentLeft = left;
        own.IndentFirstLine = firstLine;
        own.IndentRight = right;
    }
}

}  // namespace

void TfrmDocViewer::btnBordersClick()
{
    TBWDocument& doc = *GetCurrentDocument();
    const TFormatSelection sel = GetFormatSelection(doc);
    if (sel.Pars.isEmpty())
        return;
    TEditScope edit(*GetCurrentDocument());
    const int pattern = ImageIndex(actBorders);
    const int width = actBorders->isChecked() ? selBorderWidth->property("Tag").toInt() : 0;
    if (pattern == bpAll)
        RaiseIndentsForBox(doc, sel.Pars);
    for (int i = 0; i < sel.Pars.size(); ++i) {
        const TBorderSides sides = BorderPatternSides(pattern, width, i, sel.Pars.size());
        doc.SetParBorders(sel.Pars[i], sides.Top, sides.Bottom, sides.Left, sides.Right, -1.0f, ColorUnset);
    }
    doc.SetLayoutDirty(true);
    doc.SetSaved(false);
}

void TfrmDocViewer::OnBorderPMIClick(QAction* Item)
{
    // The item has toggled its own check: it was checked when it is not now.
    actBorders->setProperty("ImageIndex", ImageIndex(Item));
    actBorders->setChecked(Item->isChecked());
    btnBordersClick();
}

void TfrmDocViewer::pmBordersPopup()
{
    for (QAction* item : pmBorders->actions())
        item->setChecked(ParagraphsHaveBorders(ImageIndex(item)));
}

bool TfrmDocViewer::ParagraphsHaveBorders(int ImageIndex)
{
    const TBWDocument& doc = *GetCurrentDocument();
    const TFormatSelection sel = GetFormatSelection(doc);
    if (sel.Pars.isEmpty())
        return false;
    for (int key : sel.Pars) {
        TBWParStyle style;
        doc.GetWordParStyle(key, style);
        if (!StyleShowsBorders(style, ImageIndex))
            return false;
    }
    return true;
}

void TfrmDocViewer::selBorderWidthSelect(QAction* Item)
{
    selBorderWidth->setProperty("Tag", Item->property("Tag"));
    selBorderWidth->setProperty("ItemIndex", pmBorderWidth->actions().indexOf(Item));
    selBorderWidth->setText(Item->text());
    for (QAction* item : pmBorderWidth->actions())
        item->setChecked(item == Item);
}
