#include "tools/uishot/UiShot.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QMenu>
#include <QPixmap>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QToolButton>

#include "document/BWDocuments.h"
#include "editor/DocViewForm.h"

namespace {

// Lets the window system show what changed: events for a while, since an
// X server paints a new window only after a few round trips.
void Settle(int Milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < Milliseconds) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
}

QImage GrabScreen()
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage();
}

bool TriggerActions(TfrmDocViewer& Editor, const QStringList& Names, QString& Error)
{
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
    if (!menu || (!SubName.isEmpty() && !sub)) {
        Error = QStringLiteral("no menu %1").arg(menu ? SubName : Name);
        return false;
    }
    menu->popup(MenuPlace(Editor, *menu));
    Settle(300);
    if (sub) {
        // The highlighted sub-menu opens at once.
        menu->setActiveAction(sub->menuAction());
        Settle(400);
    }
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
    QTimer::singleShot(800, &Editor, [&Image] {
        Image = GrabScreen();
        if (QWidget* dialog = QApplication::activeModalWidget())
            dialog->close();
    });
    action->trigger();
    if (Image.isNull()) {
        Error = QStringLiteral("%1 showed no dialog").arg(Name);
        return false;
    }
    return true;
}

}  // namespace

bool TakeUiShot(const TUiShotRequest& Request, QSize& Size, QString& Error)
{
    TfrmDocViewer& editor = *GetDocEditor();
    for (const QString& file : Request.RecentFiles)
        editor.AddRecentFile(file, 0);
    if (!Request.Document.isEmpty() && !editor.OpenDocumentFile(Request.Document)) {
        Error = QStringLiteral("%1 could not be opened").arg(Request.Document);
        return false;
    }
    if (Request.Size.isValid())
        editor.resize(Request.Size);
    if (Request.SelectFirst >= 0) {
        TBWDocument* doc = GetCurrentDocument();
        doc->SelectWord(Request.SelectFirst, false);
        doc->SelectWord(qMax(Request.SelectFirst, Request.SelectLast), true);
        doc->CaretMode = 0;
        editor.RefreshViews(Request.SelectFirst, false, false);
    }
    editor.show();
    editor.raise();
    editor.activateWindow();
    Settle(700);
    if (!TriggerActions(editor, Request.Triggers, Error))
        return false;
    QImage image;
    if (!Request.Dialog.isEmpty()) {
        if (!GrabDialog(editor, Request.Dialog, image, Error))
            return false;
    } else if (!Request.Menu.isEmpty()) {
        if (!PopUpMenu(editor, Request.Menu, Request.SubMenu, Error))
            return false;
        image = GrabScreen();
    } else {
        image = Request.Screen ? GrabScreen() : editor.grab().toImage();
    }
    Size = image.size();
    if (!image.save(Request.Output, "PNG")) {
        Error = QStringLiteral("cannot write %1").arg(Request.Output);
        return false;
    }
    return true;
}
