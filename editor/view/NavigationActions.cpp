// The navigation and selection actions of the editor from two tables:
// the caret commands of the page view (aclPreviewTree: their keys work
// only while the view has the focus), and the window-wide ones of
// aclDocViewForm (Find next, the Select commands). The word-wise Extend
// commands' second keys (Shift+Left, Shift+Right) are window-wide actions
// of their own that even a cell editor leaves to the window, while Ctrl+A
// there still selects the cell's text. The line-wise ones (Shift+Up,
// Shift+Down) are second keys of the page view alone: in the word grid
// they are the grid's, one row a key. Also the Home page's "Select" menu
// and the "Go To" group's bookmark list.
#include <QAction>
#include <QIcon>
#include <QMenu>

#include "document/BWDocuments.h"
#include "editor/DocViewForm.h"
#include "editor/view/BookmarkCombo.h"
#include "editor/view/WindowWideKeys.h"
#include "editor/window/WindowParts.h"
#include "platform/widgets/RibbonBar.h"

namespace {

using TViewerCommand = void (TfrmDocViewer::*)();

struct TCaretActionRow {
    const char* Name;
    const char* Caption;
    const char* Keys;
    TViewerCommand Handler;
    // A second key, window-wide: a second action runs the same handler.
    const char* WindowKey;
    // A second key of the page view alone.
    const char* PageKey = nullptr;
};

constexpr TCaretActionRow CaretActions[] = {
    {"actPrevGoLeft", "Go Left", "Left", &TfrmDocViewer::actPrevGoLeftExecute, nullptr},
    {"actPrevGoRight", "Go Right", "Right", &TfrmDocViewer::actPrevGoRightExecute, nullptr},
    {"actPrevGoUp", "Go Up", "Up", &TfrmDocViewer::actPrevGoUpExecute, nullptr},
    {"actPrevGoDown", "Go Down", "Down", &TfrmDocViewer::actPrevGoDownExecute, nullptr},
    {"actPrevGoLineStart", "Line Start", "Home", &TfrmDocViewer::actPrevGoLineStartExecute, nullptr},
    {"actPrevGoLineEnd", "Line End", "End", &TfrmDocViewer::actPrevGoLineEndExecute, nullptr},
    {"actPrevGoHome", "Document Start", "Ctrl+Home", &TfrmDocViewer::actPrevGoHomeExecute, nullptr},
    {"actPrevGoEnd", "Document End", "Ctrl+End", &TfrmDocViewer::actPrevGoEndExecute, nullptr},
    {"actPrevWordLeft", "Word Left", "Ctrl+Left", &TfrmDocViewer::actPrevWordLeftExecute, nullptr},
    {"actPrevWordRight", "Word Right", "Ctrl+Right", &TfrmDocViewer::actPrevWordRightExecute, nullptr},
    {"actPrevWordUp", "Word Up", "Ctrl+Up", &TfrmDocViewer::actPrevWordUpExecute, nullptr},
    {"actPrevWordDown", "Word Down", "Ctrl+Down", &TfrmDocViewer::actPrevWordDownExecute, nullptr},
    {"actPrevExtendLeft", "Extend Left", "Ctrl+Shift+Left", &TfrmDocViewer::actPrevExtendLeftExecute, "Shift+Left"},
    {"actPrevExtendRight", "Extend Right", "Ctrl+Shift+Right", &TfrmDocViewer::actPrevExtendRightExecute,
     "Shift+Right"},
    {"actPrevExtendUp", "Extend Up", "Ctrl+Shift+Up", &TfrmDocViewer::actPrevExtendUpExecute, nullptr, "Shift+Up"},
    {"actPrevExtendDown", "Extend Down", "Ctrl+Shift+Down", &TfrmDocViewer::actPrevExtendDownExecute, nullptr,
     "Shift+Down"},
    {"actPrevExtendLineStart", "Extend to Line Start", "Shift+Home", &TfrmDocViewer::actPrevExtendLineStartExecute,
     nullptr},
    {"actPrevExtendLineEnd", "Extend to Line End", "Shift+End", &TfrmDocViewer::actPrevExtendLineEndExecute, nullptr},
    {"actPrevExtendHome", "Extend to Document Start", "Ctrl+Shift+Home", &TfrmDocViewer::actPrevExtendHomeExecute,
     nullptr},
    {"actPrevExtendEnd", "Extend to Document End", "Ctrl+Shift+End", &TfrmDocViewer::actPrevExtendEndExecute,
     nullptr},
};

struct TSelectActionRow {
    QAction* TfrmDocViewer::*Member;
    const char* Name;
    const char* Caption;
    const char* Hint;
    const char* Keys;
    TViewerCommand Handler;
    bool NeedsWords;
};

constexpr TSelectActionRow SelectActions[] = {
    {&TfrmDocViewer::actSelectAll, "actSelectAll", "Select all", "Select every word of the document", "Ctrl+A",
     &TfrmDocViewer::actSelectAllExecute, true},
    {&TfrmDocViewer::actSelectNone, "actSelectNone", "Select none",
     "Leave the caret before the first selected word", "Ctrl+Shift+A", &TfrmDocViewer::actSelectNoneExecute, true},
    {&TfrmDocViewer::actSelectPar, "actSelectPar", "Select whole paragraph(s)",
     "Widen the selection to whole paragraphs", "Ctrl+Q", &TfrmDocViewer::actSelectParExecute, true},
    {&TfrmDocViewer::actFindNext, "actFindNext", "Find Next", "Select the next marker word", "F3",
     &TfrmDocViewer::actFindNextExecute, false},
    {&TfrmDocViewer::actSelectNextUnchecked, "actSelectNextUnchecked", "Select Next Unchecked Word",
     "Select the next word that is not checked", nullptr, &TfrmDocViewer::actSelectNextUncheckedExecute, false},
};

}  // namespace

void TfrmDocViewer::SetUpNavigation()
{
    SetUpDispatcher(aclPreviewTree);
    QList<QAction*> windowWide;
    for (const TCaretActionRow& row : CaretActions) {
        const TViewerCommand handler = row.Handler;
        QAction* action = NewAction(this, QLatin1String(row.Name), row.Caption, row.Keys);
        if (row.PageKey)
            action->setShortcuts({action->shortcut(), QKeySequence(QLatin1String(row.PageKey))});
        aclPreviewTree.Add(action, [this, handler] { (this->*handler)(); }, {}, lstPreview);
        if (!row.WindowKey)
            continue;
        QAction* second = NewAction(this, QLatin1String(row.Name) + QStringLiteral("Anywhere"), row.Caption,
                                    row.WindowKey);
        aclDocViewForm.Add(second, [this, handler] { (this->*handler)(); });
        addAction(second);
        windowWide.append(second);
    }

    pmSelect = new QMenu(this);
    pmSelect->setObjectName(QStringLiteral("pmSelect"));
    for (const TSelectActionRow& row : SelectActions) {
        const TViewerCommand handler = row.Handler;
        QAction* action = NewAction(this, QLatin1String(row.Name), row.Caption, row.Keys);
        action->setToolTip(QLatin1String(row.Hint));
        this->*row.Member = action;
        if (row.NeedsWords)
            pmSelect->addAction(action);
        TActionList::TUpdate update;
        if (row.NeedsWords)
            update = [this](QAction* a) { EnableIfWordsPresent(a); };
        aclDocViewForm.Add(action, [this, handler] { (this->*handler)(); }, update);
        addAction(action);
    }
    // The "Select" button shows this action's caption and picture and
    // opens pmSelect; the action itself runs nothing.
    QAction* select = NewAction(this, QStringLiteral("actSelect"), "Select", nullptr);
    select->setToolTip(QStringLiteral("Select all, none or whole paragraphs"));
    select->setIcon(QIcon(QStringLiteral(":/editor/icons/select.svg")));

    cbxGotoBookmark = new TBookmarkCombo([] { return BookmarkNames(*GetCurrentDocument()); }, this);
    cbxGotoBookmark->setObjectName(QStringLiteral("cbxGotoBookmark"));
    cbxGotoBookmark->setToolTip(QStringLiteral("Goto bookmark"));
    cbxGotoBookmark->setMinimumContentsLength(16);
    connect(cbxGotoBookmark, &TBookmarkCombo::BookmarkChosen, this, &TfrmDocViewer::GotoBookmark);

    m_windowWideKeys = std::make_unique<TWindowWideKeys>(*this, windowWide);
}

void TfrmDocViewer::EnableIfWordsPresent(QAction* Action)
{
    Action->setEnabled(GetCurrentDocument()->Words.Count() > 0);
}
