/*
 * Lets the user drag and widen the mini view's strip by its own surfaces, and keeps it on the
 * desktop and at the right height. A press caught by the event filter goes to the form, which
 * first asks the window system to carry out the move or resize. Only if that is refused does the
 * form call back to start a manual gesture, which the filter then follows from mouse move to
 * release. WMMove and OnResizeTopPanels correct the strip's place and height afterwards.
 */
#include "shell/views/StripGrips.h"

#include <QMouseEvent>
#include <QWindow>

#include "shell/Main.h"
#include "shell/views/FramePlace.h"
#include "shell/views/ViewGeometry.h"
#include "ui_TMainForm.h"

QRect VirtualDesktop();

TStripGrips::TStripGrips(TMainForm& form) : QObject(&form), m_form(form)
{
    const QList<QWidget*> surfaces = {form.ui->pnlMoveBW, form.ui->pnlResizeBW, form.ui->pnlClient,
                                      form.ui->pnlTop,    form.ui->pnlTopRight, form.ui->tlbInsert};
    // One filter serves every surface, so eventFilter tells them apart by the watched object.
    for (QWidget* surface : surfaces)
        surface->installEventFilter(this);
}

void TStripGrips::StartManualMove()
{
    // Later positions are computed from this starting frame and the press point, which eventFilter
    // records before this is called.
    m_gesture = gMove;
    m_start = QRect(FramePosition(m_form), FrameSize(m_form));
}

void TStripGrips::StartManualResize()
{
    m_gesture = gResize;
    // The client geometry, not the frame, because resize() takes the client size.
    m_start = m_form.geometry();
}

bool TStripGrips::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_form.IsMiniView)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        m_pressed = mouse->globalPosition().toPoint();
        if (watched == m_form.ui->pnlResizeBW) {
            m_form.pnlResizeBWMouseDown();
            return true;
        }
        // The hit test looks up children of the form, so the point must be in the form's
        // coordinates, not the surface's.
        const QPoint at = m_form.mapFromGlobal(mouse->globalPosition().toPoint());
        if (watched == m_form.ui->pnlMoveBW || m_form.WMNCHitTest(at)) {
            m_form.pnlMoveBWMouseDown();
            return true;
        }
        return false;
    }
    case QEvent::MouseMove: {
        if (m_gesture == gNone)
            return false;
        // Measured from the press, not from the last event, so rounding or a skipped event leaves
        // no drift: a frame starting at x 100, pressed at 500 and now at 530, goes to 130.
        const QPoint delta = static_cast<QMouseEvent*>(event)->globalPosition().toPoint() - m_pressed;
        // A resize changes the width alone and stops at the minimum: with a minimum of 100, a
        // start of 300 and a delta of -250 give 100, not 50.
        if (m_gesture == gMove)
            MoveFrameTo(m_form, m_start.topLeft() + delta);
        else
            m_form.resize(std::max(m_form.minimumWidth(), m_start.width() + delta.x()), m_form.height());
        return true;
    }
    case QEvent::MouseButtonRelease:
        if (m_gesture == gNone)
            return false;
        m_gesture = gNone;
        return true;
    default:
        return false;
    }
}

// ---- The main window's side ----

void TMainForm::pnlMoveBWMouseDown()
{
    QWindow* window = windowHandle();
    // When the system takes over the move, no gesture is started and the filter lets the mouse
    // moves pass.
    if (!window || !window->startSystemMove())
        m_grips->StartManualMove();
}

void TMainForm::pnlResizeBWMouseDown()
{
    QWindow* window = windowHandle();
    if (!window || !window->startSystemResize(Qt::RightEdge))
        m_grips->StartManualResize();
}

bool TMainForm::WMNCHitTest(const QPoint& at) const
{
    // Unfolded, the window is dragged by pnlMoveBW alone, which eventFilter accepts before asking
    // here.
    if (!IsMiniView || MiniViewExpanded)
        return false;
    // The strip's own surface: its panels and the toolbar's empty space,
    // never a control on them.
    const QWidget* hit = childAt(at);
    // No child at the point means the form's own background, which drags as well.
    return !hit || hit == ui->pnlClient || hit == ui->pnlTop || hit == ui->pnlTopRight || hit == ui->tlbInsert
           || hit == ui->pnlMoveBW;
}

void TMainForm::WMMove()
{
    NoteNormalFrame(*this);
    // The offset above is noted in either view, but clamping during a switch would interfere with
    // the geometry being restored.
    if (!IsMiniView || ViewChanging)
        return;
    const QPoint corner = FramePosition(*this);
    const QPoint clamped = ClampMiniViewPosition(corner, FrameSize(*this), VirtualDesktop());
    // Moving only on a difference ends the chain, since the correction itself brings another move.
    if (clamped != corner)
        MoveFrameTo(*this, clamped);
}

void TMainForm::OnResizeTopPanels()
{
    // The top row follows the toolbar: its buttons' height within the
    // row's own limits, as large icons or captions need.
    const QMargins margins = ui->layTop->contentsMargins();
    const int border = ui->pnlTop->frameWidth();
    const int wanted = std::max(ui->tlbInsert->sizeHint().height(), ui->pnlTopLeft->sizeHint().height())
                       + margins.top() + margins.bottom() + 2 * border;
    // A wanted height of 30 becomes 36, and 120 becomes 100.
    ui->pnlTop->setFixedHeight(std::clamp(wanted, 36, 100));
    // The folded strip's minimum and maximum height are equal, so both are released before the
    // resize and fixed again at the new height.
    if (IsMiniView && !MiniViewExpanded) {
        setMinimumHeight(0);
        setMaximumHeight(QWIDGETSIZE_MAX);
        resize(width(), FoldedClientHeight());
        setMinimumHeight(height());
        setMaximumHeight(height());
    }
}
