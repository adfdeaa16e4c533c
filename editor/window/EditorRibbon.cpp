// The editor's ribbon: the application menu at its left, the pages and
// their groups from one table, the help button at its right. Each button
// runs an action of the window (found by its object name), so that the
// action list's update callbacks keep the buttons' states. The captions
// are translated with the form's (FormCreate).
#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QHash>
#include <QIcon>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>

#include "editor/DocViewForm.h"
#include "editor/view/BookmarkCombo.h"
#include "platform/widgets/RibbonBar.h"

namespace {

struct TRibbonPageRow {
    const char* Name;
    const char* Caption;
};

// "Review" is never shown.
constexpr TRibbonPageRow RibbonPages[] = {
    {"tbpHome", "&Home"},
    {"tbpLayout", "&Layout"},
    {"tbpView", "&View"},
};
constexpr int HomePage = 0;
constexpr int LayoutPage = 1;
constexpr int ViewPage = 2;

struct TRibbonGroupRow {
    int Page;
    const char* Name;
    const char* Caption;
    // The menu of the group's option button; nullptr: no option button.
    const char* OptionMenu = nullptr;
    // An option button that runs the window's handler (editor/format/).
    bool OptionButton = false;
};

constexpr TRibbonGroupRow RibbonGroups[] = {
    {HomePage, "grpClipboard", "Clipboard"},
    {HomePage, "grpEditWords", "Edit Words"},
    {HomePage, "tlbWordFormat", "Word", nullptr, true},
    {HomePage, "tlbParagraphFormat", "Paragraph", nullptr, true},
    {HomePage, "grpUndo", "Undo", "pmUndoOptions"},
    {HomePage, "grpWindow", "Window"},
    {HomePage, "grpEditing", "Editing"},
    {HomePage, "grpGoTo", "Go To", nullptr, true},
    {LayoutPage, "tlbLayoutParagraph", "Paragraph", nullptr, true},
    {LayoutPage, "tlbFootnotes", "Footnotes", "pmFootnotes"},
    {LayoutPage, "tlbPageLayout", "Paper", nullptr, true},
    {LayoutPage, "tlbMargins", "Page Margins", nullptr, true},
    {LayoutPage, "tlbLinks", "Links", nullptr, true},
    {ViewPage, "tlbOutput", "Output", nullptr, true},
    {ViewPage, "grpDocumentViews", "Document Views"},
    {ViewPage, "grpZoom", "Zoom"},
    {ViewPage, "tlbInfo", "Information"},
};

// A button of a group: the action it runs and, for a split button, the
// menu on its arrow; a drop-down button opens its menu on a click. A row
// without an action places the window's widget of that name (a selector)
// in a small row.
struct TRibbonButtonRow {
    const char* Group;
    const char* Name;
    const char* Action;
    const char* Menu;
    TRibbonButtonSize Size;
    bool DropDown = false;
};

constexpr TRibbonButtonRow RibbonButtons[] = {
    {"grpClipboard", "btnPaste", "actPasteAuto", "pmPaste", rbsLarge},
    {"grpClipboard", "btnCut", "actCutWords", nullptr, rbsSmall},
    {"grpClipboard", "btnCopy", "actCopyWords", "pmCopy", rbsSmall},
    {"grpEditWords", "btnInsertWord", "actInsertWord", nullptr, rbsSmall},
    {"grpEditWords", "btnDeleteWords", "actDeleteWords", nullptr, rbsSmall},
    {"grpEditWords", "btnMergeWords", "actMergeWords", "pmMergeWords", rbsSmall},
    {"grpEditWords", "btnSplitWord", "actSplitWord", "pmSplitWord", rbsSmall},
    {"grpEditWords", "selInsertPunct", nullptr, nullptr, rbsSmall},
    {"tlbWordFormat", "btnBold", "actBold", nullptr, rbsIcon},
    {"tlbWordFormat", "btnItalic", "actItalic", nullptr, rbsIcon},
    {"tlbWordFormat", "btnInsertCR", "actInsertCR", nullptr, rbsIcon},
    {"tlbWordFormat", "btnSuperscript", "actSuperscript", nullptr, rbsSmall},
    {"tlbWordFormat", "btnCapitalization", "actCapitalization", "pmAutoCaps", rbsSmall},
    {"tlbParagraphFormat", "btnAlignLeft", "actAlignLeft", nullptr, rbsSmall},
    {"tlbParagraphFormat", "btnAlignCenter", "actAlignCenter", nullptr, rbsSmall},
    {"tlbParagraphFormat", "btnAlignRight", "actAlignRight", nullptr, rbsSmall},
    {"tlbParagraphFormat", "btnAlignJustify", "actAlignJustify", nullptr, rbsSmall},
    {"tlbParagraphFormat", "btnBorders", "actBorders", "pmBorders", rbsSmall},
    {"tlbFootnotes", "btnFNSource", "actFNSource", nullptr, rbsSmall},
    {"tlbFootnotes", "btnIsFootnote", "actIsFootnote", nullptr, rbsSmall},
    {"tlbFootnotes", "btnIsParanote", "actIsParanote", nullptr, rbsSmall},
    {"tlbPageLayout", "btnPaperSize", "actPaperSize", "pmPaperSize", rbsSmall, true},
    {"tlbPageLayout", "btnOrientation", "actOrientation", "pmPaperOrientation", rbsSmall, true},
    {"tlbLinks", "btnAutoRefreshLinks", "actAutoRefreshLinks", nullptr, rbsSmall},
    {"tlbLinks", "btnExportLinks", "actExportLinks", nullptr, rbsSmall},
    {"tlbLinks", "btnLinkBorder", "actLinkBorder", nullptr, rbsSmall},
    {"tlbLinks", "btnLinksBold", "actLinksBold", nullptr, rbsSmall},
    {"tlbLinks", "btnLinksItalic", "actLinksItalic", nullptr, rbsSmall},
    {"tlbOutput", "btn3Line", "act3Line", "pmLineContent", rbsLarge},
    {"tlbOutput", "btn2Line", "act2Line", "pmLineContent", rbsLarge},
    {"tlbOutput", "btn1Line", "act1Line", "pmLineContent", rbsLarge},
    {"tlbOutput", "btnOutputTrad", "actOutputTrad", nullptr, rbsSmall},
    {"tlbOutput", "btnOverrideColors", "actOverrideColors", "pmOverrideColors", rbsSmall},
    {"grpUndo", "btnUndo", "actUndo", nullptr, rbsSmall},
    {"grpUndo", "btnRedo", "actRedo", nullptr, rbsSmall},
    {"grpWindow", "btnSwitchToMain", "actSwitchToMain", "pmArrangeWindows", rbsLarge},
    {"grpEditing", "btnSelect", "actSelect", "pmSelect", rbsLarge, true},
    {"grpDocumentViews", "btnPrintView", "actViewPrintView", nullptr, rbsLarge},
    {"grpDocumentViews", "btnDraftView", "actViewDraftView", nullptr, rbsLarge},
    {"grpZoom", "btnZoom", "actZoom", "pmZoom", rbsLarge, true},
    {"grpZoom", "btnPageWidth", "actZoomPageWidth", nullptr, rbsSmall},
    {"grpZoom", "btnZoomIn", "actZoomIn", nullptr, rbsSmall},
    {"grpZoom", "btnZoomOut", "actZoomOut", nullptr, rbsSmall},
    {"tlbInfo", "btnShowLineNums", "actShowLineNums", nullptr, rbsSmall},
    {"tlbInfo", "btnShowWordNums", "actShowWordNums", nullptr, rbsSmall},
    {"tlbInfo", "btnShowCharNums", "actShowCharNums", nullptr, rbsSmall},
    {"tlbInfo", "btnShowWordLocks", "actShowWordLocks", nullptr, rbsLarge},
};

// A widget of the window (a combo box) in a group, with its label.
struct TRibbonWidgetRow {
    const char* Group;
    const char* Widget;
    const char* Label;
};

constexpr TRibbonWidgetRow RibbonWidgets[] = {
    {"tlbParagraphFormat", "cboParStyle", "Style:"},
    {"tlbParagraphFormat", "selBorderWidth", "Width:"},
    {"grpGoTo", "cbxGotoBookmark", "Bookmark:"},
    {"tlbLayoutParagraph", "spnIndentLeft", "Indent left:"},
    {"tlbLayoutParagraph", "spnIndentRight", "Indent right:"},
    {"tlbLayoutParagraph", "spnSpaceAbove", "Space above:"},
    {"tlbLayoutParagraph", "spnSpaceBelow", "Space below:"},
    {"tlbMargins", "spnMarginTop", "Top:"},
    {"tlbMargins", "spnMarginBottom", "Bottom:"},
    {"tlbMargins", "spnMarginLeft", "Left:"},
    {"tlbMargins", "spnMarginRight", "Right:"},
};

// The "Paragraph" group's picture in its compact form (its buttons have
// none): the lines of a paragraph, the first one indented.
QIcon ParagraphPicture()
{
    QPixmap picture(32, 32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x2c, 0x5a, 0xa0), 2.5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(12, 7, 28, 7);
    for (const int y : {13, 19})
        painter.drawLine(4, y, 28, y);
    painter.drawLine(4, 25, 20, 25);
    return QIcon(picture);
}

}  // namespace

void TfrmDocViewer::SetUpRibbon()
{
    tbcMain = new TRibbonBar(this);
    tbcMain->setObjectName(QStringLiteral("tbcMain"));
    // The main window's button shows the program's picture.
    actSwitchToMain->setIcon(QIcon(QStringLiteral(":/editor/brushwell.svg")));
    actEditorHelp->setIcon(QIcon(QStringLiteral(":/editor/icons/help.svg")));
    tbcMain->SetApplicationMenu(mnuPreview, QStringLiteral("&File"));
    tbcMain->SetHelpAction(actEditorHelp);
    for (const TRibbonPageRow& page : RibbonPages)
        tbcMain->AddPage(QLatin1String(page.Name), QLatin1String(page.Caption));
    QHash<QString, TRibbonGroup*> groups;
    for (const TRibbonGroupRow& row : RibbonGroups) {
        TRibbonGroup* group = tbcMain->AddGroup(row.Page, QLatin1String(row.Name), QLatin1String(row.Caption),
                                                row.OptionMenu != nullptr || row.OptionButton);
        if (row.OptionMenu) {
            group->OptionButton()->setMenu(findChild<QMenu*>(QLatin1String(row.OptionMenu)));
            group->OptionButton()->setPopupMode(QToolButton::InstantPopup);
        }
        groups.insert(QLatin1String(row.Name), group);
    }
    for (const TRibbonButtonRow& row : RibbonButtons) {
        TRibbonGroup* group = groups.value(QLatin1String(row.Group));
        if (!row.Action) {
            group->AddWidget(findChild<QWidget*>(QLatin1String(row.Name)));
            continue;
        }
        auto* action = findChild<QAction*>(QLatin1String(row.Action));
        auto* menu = row.Menu ? findChild<QMenu*>(QLatin1String(row.Menu)) : nullptr;
        QToolButton* button = !menu        ? group->AddButton(action, row.Size)
                              : row.DropDown ? group->AddDropDownButton(action, menu, row.Size)
                                             : group->AddSplitButton(action, menu, row.Size);
        button->setObjectName(QLatin1String(row.Name));
    }
    const auto backToPage = [this] { lstPreview->setFocus(Qt::OtherFocusReason); };
    for (const TRibbonWidgetRow& row : RibbonWidgets) {
        auto* widget = findChild<QWidget*>(QLatin1String(row.Widget));
        groups.value(QLatin1String(row.Group))->AddWidget(widget, QLatin1String(row.Label));
        // A choice in a list, and Enter in a box, hand the keyboard back to
        // the page, as word processors do: kept by the list or the box, an
        // arrow key meant for the page chose the next item or stepped the
        // value, and changed the format unseen.
        if (auto* list = qobject_cast<QComboBox*>(widget))
            connect(list, &QComboBox::activated, this, backToPage);
        if (auto* box = qobject_cast<QAbstractSpinBox*>(widget))
            connect(box->findChild<QLineEdit*>(), &QLineEdit::returnPressed, this, backToPage);
    }
    // The bookmark list is not to be used from a collapsed ribbon, nor
    // from a compact group; neither is the style list.
    connect(tbcMain, &TRibbonBar::ExpandedChanged, cbxGotoBookmark, &QWidget::setEnabled);
    TRibbonGroup* paragraph = groups.value(QStringLiteral("tlbParagraphFormat"));
    paragraph->SetCompactIcon(ParagraphPicture());
    connect(paragraph, &TRibbonGroup::CompactChanged, this, [this](bool compact) {
        if (compact)
            tlbParagraphFormatCompactShow();
    });
    connect(groups.value(QStringLiteral("grpGoTo")), &TRibbonGroup::CompactChanged, this, [this](bool compact) {
        if (compact)
            grpGoToCompactShow();
    });
    ConnectFormatGroups();
    setMenuWidget(tbcMain);
    connect(tbcMain, &TRibbonBar::PageChanged, this, [this] { UpdateRibbon(); });
    connect(tbcMain, &TRibbonBar::ExpandedChanged, this, [this](bool expanded) {
        if (expanded)
            UpdateRibbon();
    });
}
