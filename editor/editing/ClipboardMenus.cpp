// The clipboard's commands as the window offers them: the actions with
// their handlers and states, the Copy and Paste buttons' drop-down menus
// (pmCopy, pmPaste) and the items of the page view's context menu. The
// ribbon's "Clipboard" group finds the actions and menus by their object
// names (EditorRibbon.cpp). The captions are translated with the form's
// (FormCreate).
#include <QAction>
#include <QIcon>
#include <QMenu>

#include "editor/DocViewForm.h"
#include "editor/window/WindowParts.h"

namespace {

using TMember = QAction* TfrmDocViewer::*;
using TViewerCommand = void (TfrmDocViewer::*)();
using TUpdate = void (TfrmDocViewer::*)(QAction*);

struct TClipboardCommandRow {
    TMember Action;
    const char* Name;
    const char* Caption;
    const char* Hint;
    // A shortcut of the page view (only while it has the focus), or none.
    const char* ViewKeys;
    TViewerCommand Execute;
    TUpdate Update;
};

// Paste Special's and the copy items' states are set as their menus open.
const TClipboardCommandRow ClipboardCommands[] = {
    {&TfrmDocViewer::actCopyWords, "actCopyWords", "Copy", "Copy selected words", "Ctrl+C",
     &TfrmDocViewer::actCopyWordsExecute, &TfrmDocViewer::CutCopyUpdate},
    {&TfrmDocViewer::actCopyChin, "actCopyChin", "Copy Words", "Copy the selected words with all their fields",
     "Ctrl+Shift+C", &TfrmDocViewer::actCopyChinese, &TfrmDocViewer::CutCopyUpdate},
    {&TfrmDocViewer::actCutWords, "actCutWords", "Cut", "Cut selected words", "Ctrl+X",
     &TfrmDocViewer::actCutWordsExecute, &TfrmDocViewer::CutCopyUpdate},
    {&TfrmDocViewer::actPasteAuto, "actPasteAuto", "Paste", "Paste into document", "Ctrl+V",
     &TfrmDocViewer::actPasteAutoExecute, &TfrmDocViewer::PasteUpdate},
    {&TfrmDocViewer::actPasteWordsBefore, "actPasteWordsBefore", "Paste before selection",
     "Paste the words before the selection", nullptr,
     &TfrmDocViewer::actPasteWordsBeforeExecute, &TfrmDocViewer::PasteUpdate},
    {&TfrmDocViewer::actPasteWordsAfter, "actPasteWordsAfter", "Paste after selection",
     "Paste the words after the selection", nullptr, &TfrmDocViewer::actPasteWordsAfterExecute,
     &TfrmDocViewer::PasteUpdate},
    {&TfrmDocViewer::actPasteWordsOver, "actPasteWordsOver", "Paste over selection",
     "Paste the words in place of the selection", nullptr, &TfrmDocViewer::actPasteWordsOverExecute,
     &TfrmDocViewer::PasteUpdate},
    {&TfrmDocViewer::actPasteFormat, "actPasteFormat", "Paste format only",
     "Give the selected words the format of the copied words", "Ctrl+Shift+V",
     &TfrmDocViewer::actPasteFormatExecute, &TfrmDocViewer::actPasteFormatUpdate},
    {&TfrmDocViewer::pmiCopySimp, "pmiCopySimp", "Copy Simplified Chinese", nullptr, nullptr,
     &TfrmDocViewer::pmiCopySimpClick, nullptr},
    {&TfrmDocViewer::pmiCopyTrad, "pmiCopyTrad", "Copy Traditional Chinese", nullptr, nullptr,
     &TfrmDocViewer::pmiCopyTradClick, nullptr},
    {&TfrmDocViewer::pmiCopyMandarin, "pmiCopyMandarin", "Copy Mandarin pinyin", nullptr, nullptr,
     &TfrmDocViewer::pmiCopyMandarinClick, nullptr},
    {&TfrmDocViewer::pmiCopyCantonese, "pmiCopyCantonese", "Copy Cantonese romanization", nullptr, nullptr,
     &TfrmDocViewer::pmiCopyCantoneseClick, nullptr},
    {&TfrmDocViewer::pmiCopySimpSeg, "pmiCopySimpSeg", "Copy Simplified Chinese (segmented)", nullptr, nullptr,
     &TfrmDocViewer::pmiCopySimpSegClick, nullptr},
    {&TfrmDocViewer::pmiCopyTradSeg, "pmiCopyTradSeg", "Copy Traditional Chinese (segmented)", nullptr, nullptr,
     &TfrmDocViewer::pmiCopyTradSegClick, nullptr},
    {&TfrmDocViewer::pmiPasteSpecial, "pmiPasteSpecial", "Paste Special...", nullptr, nullptr,
     &TfrmDocViewer::pmiPasteSpecialClick, nullptr},
    {&TfrmDocViewer::pmiClearClipboard, "pmiClearClipboard", "Clear clipboard", nullptr, nullptr,
     &TfrmDocViewer::pmiClearClipboardClick, nullptr},
};

}  // namespace

void TfrmDocViewer::SetUpClipboardCommands()
{
    for (const TClipboardCommandRow& row : ClipboardCommands) {
        QAction* action = NewAction(this, QLatin1String(row.Name), row.Caption, row.ViewKeys);
        if (row.Hint)
            action->setToolTip(QLatin1String(row.Hint));
        this->*row.Action = action;
    }
    actCopyWords->setIcon(QIcon(QStringLiteral(":/editor/icons/copy.svg")));
    actCutWords->setIcon(QIcon(QStringLiteral(":/editor/icons/cut.svg")));
    actPasteAuto->setIcon(QIcon(QStringLiteral(":/editor/icons/paste.svg")));

    pmCopy = NewMenu(this, "pmCopy");
    pmCopy->addAction(actCopyChin);
    pmCopy->addSeparator();
    pmCopy->addActions({pmiCopySimp, pmiCopyTrad, pmiCopyMandarin, pmiCopyCantonese});
    QMenu* other = pmCopy->addMenu(QStringLiteral("Other"));
    other->setObjectName(QStringLiteral("mnuCopyOther"));
    other->addActions({pmiCopySimpSeg, pmiCopyTradSeg});
    connect(pmCopy, &QMenu::aboutToShow, this, [this] { pmCopyPopup(); });

    pmPaste = NewMenu(this, "pmPaste");
    pmPaste->addActions({actPasteWordsBefore, actPasteWordsAfter, actPasteWordsOver});
    pmPaste->addSeparator();
    pmPaste->addActions({actPasteFormat, pmiPasteSpecial});
    pmPaste->addSeparator();
    pmPaste->addAction(pmiClearClipboard);
    connect(pmPaste, &QMenu::aboutToShow, this, [this] { pmPastePopup(); });

    // The action lists update the states before these menus show, then
    // the popups above set the rest. A page view's key belongs to its own
    // list, whose shortcuts work only while it has the focus.
    for (const TClipboardCommandRow& row : ClipboardCommands) {
        QAction* action = this->*row.Action;
        const TViewerCommand execute = row.Execute;
        const TUpdate update = row.Update;
        TActionList& list = row.ViewKeys ? aclPreviewTree : aclDocViewForm;
        list.Add(
            action, [this, execute] { (this->*execute)(); },
            update ? TActionList::TUpdate([this, update](QAction* a) { (this->*update)(a); }) : TActionList::TUpdate(),
            row.ViewKeys ? lstPreview : nullptr);
    }
}

void TfrmDocViewer::AddClipboardItemsToPreviewMenu()
{
    pmPreview->addActions({actCutWords, actCopyWords, actPasteAuto});
    pmPreview->addSeparator();
    aclPreviewTree.UpdateBeforeShowing(pmPreview);
}
