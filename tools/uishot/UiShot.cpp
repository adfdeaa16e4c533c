/*
 * Brings the editor window into a requested state and saves a picture of it. TakeUiShot opens the
 * document, shows the window, sets up view, actions and grid, then takes one kind of shot. Menus
 * and lists stay open while control returns, so they are grabbed afterwards; modal dialogs block
 * their caller, so their grab is queued on a timer beforehand. Helpers that can fail return false
 * with the reason in Error, which ends the request. Pauses that keep handling events separate the
 * steps, so each must have been painted before the next.
 */
#include "tools/uishot/UiShot.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QImage>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QPixmap>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QTableView>
#include <QToolButton>

#include "document/BWDocuments.h"
#include "editor/DocViewForm.h"
#include "editor/grid/DocGridDelegate.h"
#include "editor/import/EpubHTMLForm.h"
#include "editor/view/PageViewSizes.h"
#include "platform/text/Mnemonics.h"
#include "platform/desktop/MessageBox.h"
#include "platform/widgets/RibbonBar.h"

namespace {

// Lets the window system show what changed: events for a while, since an
// X server paints a new window only after a few round trips.
void Settle(int Milliseconds)
{
    // Waits out the full time even when no events are left, because replies from the window system
    // may still be on their way. The short sleep keeps the loop from using a whole processor.
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < Milliseconds) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
}

QImage GrabScreen()
{
    // Window id 0 means the whole screen, so menus, lists and dialogs with windows of their own
    // are in the picture.
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage();
}

bool TriggerActions(TfrmDocViewer& Editor, const QStringList& Names, QString& Error)
{
    // Each name is looked up only when its turn comes, so it may belong to an action that an
    // earlier one created. When a name is missing, the actions before it have already run.
    for (const QString& name : Names) {
        QAction* action = Editor.findChild<QAction*>(name);
        if (!action) {
            Error = QStringLiteral("no action %1").arg(name);
            return false;
        }
        action->trigger();
        Settle(200);
    }
    return true;
}

// Under the button that opens the menu, as a click would show it; else at
// the window's top left.
QPoint MenuPlace(TfrmDocViewer& Editor, QMenu& Menu)
{
    for (QToolButton* button : Editor.findChildren<QToolButton*>()) {
        if (button->menu() == &Menu && button->isVisible())
            return button->mapToGlobal(QPoint(0, button->height()));
    }
    return Editor.mapToGlobal(QPoint(4, 4));
}

bool PopUpMenu(TfrmDocViewer& Editor, const QString& Name, const QString& SubName, QString& Error)
{
    auto* menu = Editor.findChild<QMenu*>(Name);
    auto* sub = SubName.isEmpty() ? nullptr : Editor.findChild<QMenu*>(SubName);
    // Both names are checked before anything opens. The message names the one that is missing: the
    // sub-menu if the menu itself was found.
    if (!menu || (!SubName.isEmpty() && !sub)) {
        Error = QStringLiteral("no menu %1").arg(menu ? SubName : Name);
        return false;
    }
    // popup() returns at once, unlike exec(), so the caller can grab the screen while the menu is
    // open.
    menu->popup(MenuPlace(Editor, *menu));
    Settle(300);
    if (sub) {
        // The highlighted sub-menu opens at once.
        menu->setActiveAction(sub->menuAction());
        Settle(400);
    }
    return true;
}

bool OpenComboList(TfrmDocViewer& Editor, const QString& Name, QString& Error)
{
    auto* combo = Editor.findChild<QComboBox*>(Name);
    if (!combo) {
        Error = QStringLiteral("no combo box %1").arg(Name);
        return false;
    }
    combo->showPopup();
    Settle(400);
    return true;
}

// Triggers the action whose dialog runs modally; the grab waits in the
// event loop the dialog runs, then the dialog is closed.
bool GrabDialog(TfrmDocViewer& Editor, const QString& Name, QImage& Image, QString& Error)
{
    QAction* action = Editor.findChild<QAction*>(Name);
    if (!action) {
        Error = QStringLiteral("no action %1").arg(Name);
        return false;
    }
    // Must be queued before the trigger: a modal dialog keeps trigger() from returning until it is
    // closed, and this timer is what closes it. The picture is taken first, while the dialog is
    // still up.
    QTimer::singleShot(800, &Editor, [&Image] {
        Image = GrabScreen();
        if (QWidget* dialog = QApplication::activeModalWidget())
            dialog->close();
    });
    action->trigger();
    // Image has to come in null. It still is when the action returned before the timer could fire,
    // as one without a dialog does.
    if (Image.isNull()) {
        Error = QStringLiteral("%1 showed no dialog").arg(Name);
        return false;
    }
    return true;
}

// Answers the import's closing message at once.
class TImportEndedAnswer : public TMessageBoxHandler {
public:
    // Returns OK without showing a window, so no message box holds up the import.
    int Show(QWidget*, const QString&, const QString&, int) override { return idOk; }
};

// Closes the modal widget on top once it shows.
void CloseNextModal(QObject* Context, int Delay)
{
    // The timer is bound to Context and is dropped if that object is destroyed first. Nothing
    // happens when no modal widget is up at that moment.
    QTimer::singleShot(Delay, Context, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
}

// Opens File through the editor's Open command; the grab is queued before
// the import dialog (or a bad file's message) shows.
bool GrabImport(TfrmDocViewer& Editor, const QString& File, const QString& Step, QImage& Image, QString& Error)
{
    TImportEndedAnswer answer;
    // Runs inside the event loop of whatever modal window OpenDocumentFile shows. With no step, or
    // when that window is not the import dialog, it is grabbed and closed; otherwise the import is
    // started from here.
    QTimer::singleShot(1200, &Editor, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* form = qobject_cast<TfrmEpubHTML*>(modal);
        if (Step.isEmpty() || !form) {
            Image = GrabScreen();
            if (modal)
                modal->close();
            CloseNextModal(&Editor, 600);   // the dialog after a bad file's message
            return;
        }
        form->SetAllChecks(true);
        // Has to be in place before OK is pressed, since the closing message would otherwise wait
        // for a person.
        SetMessageBoxHandler(&answer);
        // Queued before the click, because the grab must happen while the import started by
        // btnOKClick is handling events.
        if (Step == QLatin1String("progress"))
            QTimer::singleShot(300, form, [&Image] { Image = GrabScreen(); });
        form->btnOKClick();
    });
    Editor.OpenDocumentFile(File);
    // The handler is a local object, so it must be taken out before this function returns.
    SetMessageBoxHandler(nullptr);
    Settle(600);
    // Replaces any earlier picture and takes only the editor window, after the pause has let it
    // repaint.
    if (Step == QLatin1String("after"))
        Image = Editor.grab().toImage();
    if (Image.isNull())
        Error = QStringLiteral("%1 showed no import dialog").arg(File);
    return !Image.isNull();
}

bool SetZoom(TfrmDocViewer& Editor, const QString& Zoom, QString& Error)
{
    if (Zoom == QLatin1String("width")) {
        Editor.ZoomToWidth();
    } else if (Zoom == QLatin1String("page")) {
        Editor.pmiZoomPageClick();
    } else {
        // Anything but the two words must be a whole number: "150" sets a fixed zoom of 150, while
        // "150%" is refused with nothing changed.
        bool number = false;
        const int percent = Zoom.toInt(&number);
        if (!number) {
            Error = QStringLiteral("no zoom %1").arg(Zoom);
            return false;
        }
        Editor.SetZoomMode(zmFixed);
        GetCurrentDocument()->SetPreviewZoom(percent);
        Editor.ViewChanged();
    }
    return true;
}

bool ShowRibbonPage(TfrmDocViewer& Editor, const QString& Caption, QString& Error)
{
    for (int page = 0; page < Editor.tbcMain->PageCount(); ++page) {
        // The caption is compared without its mnemonic, but otherwise exactly, including upper and
        // lower case.
        if (WithoutMnemonic(Editor.tbcMain->PageCaption(page)) == Caption) {
            Editor.tbcMain->SetCurrentPage(page);
            return true;
        }
    }
    Error = QStringLiteral("no ribbon page %1").arg(Caption);
    return false;
}

// The ribbon page, the view, the zoom and the selection asked for, the view
// scrolled to the selection.
bool SetUpView(TfrmDocViewer& Editor, const TUiShotRequest& Request, QString& Error)
{
    if (!Request.Page.isEmpty() && !ShowRibbonPage(Editor, Request.Page, Error))
        return false;
    // The call flips the view, so it may run only when the current view differs from the one asked
    // for.
    if (Request.SimpleView != Editor.SimpleView)
        Editor.TogglePrintView();
    if (!Request.Zoom.isEmpty() && !SetZoom(Editor, Request.Zoom, Error))
        return false;
    // -1 leaves the document's own selection and caret alone.
    if (Request.SelFirst >= 0) {
        TBWDocument* doc = GetCurrentDocument();
        doc->SelectWord(Request.SelFirst, false);
        // The last word is never before the first: a request for 5 to 2, or with the last left at
        // -1, selects word 5 alone.
        doc->SetSelLastWord(qMax(Request.SelFirst, Request.SelLast));
        doc->SetCaretMode(quint8(Request.CaretMode));
        Editor.RefreshViews(Request.SelFirst, false, false);
    }
    Settle(300);
    return true;
}

// The word grid's panel, filters and caption clicks as asked.
bool SetUpGrid(TfrmDocViewer& Editor, const TUiShotRequest& Request, QString& Error)
{
    if (Request.GridHeight > 0)
        Editor.SetDocGridHeight(Request.GridHeight);
    for (const QString& filter : Request.GridFilters) {
        // Only the first equals sign divides, so the condition may hold more of them: "2=>=5" sets
        // column 2 to ">=5".
        const qsizetype equals = filter.indexOf(QLatin1Char('='));
        bool number = false;
        const int column = filter.left(equals).toInt(&number);
        // The test for a missing sign is needed because left(-1) returns the whole text, so a bare
        // "3" would pass as a column number.
        if (equals < 0 || !number) {
            Error = QStringLiteral("no grid filter %1").arg(filter);
            return false;
        }
        Editor.SetColumnFilterText(column, filter.mid(equals + 1));
    }
    // The clicks run in the order given; any word other than "dblclick" counts as a single click.
    for (const QString& click : Request.GridCaption) {
        if (click == QLatin1String("dblclick"))
            Editor.pnlDocGridCaptionDBlClick();
        else
            Editor.pnlDocGridCaptionClick();
    }
    Settle(300);
    return true;
}

// Opens the editor of a grid cell and, for a drop-down, its list.
bool OpenGridEditor(TfrmDocViewer& Editor, const QString& Cell, QString& Error)
{
    const QStringList parts = Cell.split(QLatin1Char(':'));
    // "2:5" is row 2, column 5. value() gives an empty text for a missing part, so a short request
    // gets as far as the size check below and is refused there.
    const QModelIndex index = Editor.grdDoc->model()->index(parts.value(0).toInt(), parts.value(1).toInt());
    if (parts.size() != 2 || !index.isValid()) {
        Error = QStringLiteral("no grid cell %1").arg(Cell);
        return false;
    }
    Editor.grdDoc->setFocus();
    Editor.grdDoc->setCurrentIndex(index);
    Editor.grdDoc->edit(index);
    Settle(300);
    // The cell's editor exists only after edit() has run. For an editor that is not a combo box
    // the cast gives null and no list is opened.
    if (auto* combo = qobject_cast<QComboBox*>(Editor.grdDocCells->OpenEditor()))
        combo->showPopup();
    Settle(400);
    return true;
}

}  // namespace

bool TakeUiShot(const TUiShotRequest& Request, QSize& Size, QString& Error)
{
    TfrmDocViewer& editor = *GetDocEditor();
    // Added before the document is opened, so opening it comes last.
    for (const QString& file : Request.RecentFiles)
        editor.AddRecentFile(file, 0);
    if (!Request.Document.isEmpty() && !editor.OpenDocumentFile(Request.Document)) {
        Error = QStringLiteral("%1 could not be opened").arg(Request.Document);
        return false;
    }
    // A size that was not given is invalid and leaves the window as it is.
    if (Request.Size.isValid())
        editor.resize(Request.Size);
    editor.show();
    editor.raise();
    editor.activateWindow();
    Settle(700);
    // The order matters: the actions run on the view already set up, and the grid is arranged
    // after them. The first failure skips the rest and leaves its reason in Error.
    if (!SetUpView(editor, Request, Error) || !TriggerActions(editor, Request.Triggers, Error)
        || !SetUpGrid(editor, Request, Error))
        return false;
    // Only one kind of shot is taken, the first one named in the order of these branches: a
    // request with both a dialog and a menu shows just the dialog.
    QImage image;
    if (!Request.Import.isEmpty()) {
        if (!GrabImport(editor, Request.Import, Request.ImportStep, image, Error))
            return false;
    } else if (!Request.GridEdit.isEmpty()) {
        if (!OpenGridEditor(editor, Request.GridEdit, Error))
            return false;
        image = GrabScreen();
    } else if (!Request.Dialog.isEmpty()) {
        if (!GrabDialog(editor, Request.Dialog, image, Error))
            return false;
    } else if (!Request.Menu.isEmpty()) {
        if (!PopUpMenu(editor, Request.Menu, Request.SubMenu, Error))
            return false;
        image = GrabScreen();
    } else if (!Request.Popup.isEmpty()) {
        if (!OpenComboList(editor, Request.Popup, Error))
            return false;
        image = GrabScreen();
    } else {
        // The window's own grab leaves out other windows, which is why the branches for menus,
        // lists and cell editors take the screen whatever Screen says.
        image = Request.Screen ? GrabScreen() : editor.grab().toImage();
    }
    // Set before saving, so the size is filled in even when the PNG cannot be written.
    Size = image.size();
    if (!image.save(Request.Output, "PNG")) {
        Error = QStringLiteral("cannot write %1").arg(Request.Output);
        return false;
    }
    return true;
}
