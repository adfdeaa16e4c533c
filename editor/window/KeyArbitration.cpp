/*
 * Keeps the main window's services told whether a key is down in the editor. An application-wide
 * filter watches key events bound for widgets of the editor's window and calls FormKeyDown or
 * FormKeyUp before the widget gets them. Activating the editor clears the flags, so the next key
 * pressed there sets its own.
 */
#include "editor/window/KeyArbitration.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

#include "editor/DocViewForm.h"
#include "foundation/desktop/MainFormServices.h"

TDocViewerKeyPreview::TDocViewerKeyPreview(TfrmDocViewer& Form) : m_form(Form)
{
    QCoreApplication::instance()->installEventFilter(this);
}

TDocViewerKeyPreview::~TDocViewerKeyPreview()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
}

bool TDocViewerKeyPreview::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride && type != QEvent::KeyRelease)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != &m_form)
        return false;
    if (type != QEvent::KeyRelease)
        m_form.FormKeyDown();
    else if (!static_cast<QKeyEvent*>(event)->isAutoRepeat())
        m_form.FormKeyUp();
    return false;
}

void TfrmDocViewer::FormActivate()
{
    TMainFormServices& main = MainFormServices();
    main.SetMainFormActive(false);
    main.SetDocViewerKeyActive(false);
    main.SetMainKeyActive(false);
    lstPreview->viewport()->update();
    UpdateCaret();
}

void TfrmDocViewer::FormDeactivate()
{
    EndGridCellEdit();
}

void TfrmDocViewer::FormKeyDown()
{
    MainFormServices().SetMainFormActive(false);
    MainFormServices().SetDocViewerKeyActive(true);
}

void TfrmDocViewer::FormKeyUp()
{
    MainFormServices().SetDocViewerKeyActive(false);
}
