#include "platform/widgets/ScreenPlace.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace {

// low wins where the range is empty: the frame's top left corner stays on
// the area.
int ClampLowWins(int value, int low, int high)
{
    return std::max(std::min(value, high), low);
}

QMargins OwnFrameMargins(const QWidget& window)
{
    const QWindow* native = window.windowHandle();
    return native && native->handle() ? native->frameMargins() : QMargins();
}

bool HasDrawnFrame(const QWidget* window)
{
    return window && window->isVisible() && !OwnFrameMargins(*window).isNull();
}

// The dialogs, and the framed tool windows (the progress window), which
// place themselves when they show.
bool PlacedWhenShown(const QWidget& window)
{
    if (!window.isWindow() || (window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        return false;
    if (qobject_cast<const QDialog*>(&window) || window.windowType() == Qt::Dialog)
        return true;
    return window.windowType() == Qt::Tool && !window.windowFlags().testFlag(Qt::FramelessWindowHint);
}

const char* const ScrolledContents = "bwScrolledContents";

// A dialog whose controls need more height than the screen holds (on a
// small laptop screen) shows them in a scroll area, so that none is out of
// reach; once, for the dialog's life. Returns the inside the dialog would
// need to show them all.
QSize ScrollContents(QWidget& window)
{
    QLayout* layout = window.layout();
    if (!layout || window.property(ScrolledContents).toBool())
        return window.size();
    const int bar = window.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &window);
    const QSize whole = window.size() + QSize(bar, bar);
    auto* contents = new QWidget;
    // Takes the layout, and the controls it holds, from the dialog.
    contents->setLayout(layout);
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("scrDialogContents"));
    // Tab goes on through the controls, which the area scrolls into view.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(contents);
    auto* outer = new QVBoxLayout(&window);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
    outer->activate();
    window.setProperty(ScrolledContents, true);
    return whole;
}

// Screens are short rather than narrow: a dialog too wide for its screen
// keeps its left edge, with the title bar, on it.
bool HeightFitsRoom(const QSize& size, const QSize& room)
{
    return size.height() <= room.height();
}

}  // namespace

QRect FrameWithinArea(const QRect& frame, const QRect& area, const QSize& minimum)
{
    QRect placed(frame.topLeft(), frame.size().boundedTo(area.size()).expandedTo(minimum));
    placed.moveLeft(ClampLowWins(placed.left(), area.left(), area.right() + 1 - placed.width()));
    placed.moveTop(ClampLowWins(placed.top(), area.top(), area.bottom() + 1 - placed.height()));
    return placed;
}

QMargins ExpectedFrameMargins(const QWidget& window)
{
    if (window.windowFlags().testFlag(Qt::FramelessWindowHint))
        return {};
    if (HasDrawnFrame(&window))
        return OwnFrameMargins(window);
    const QWidget* owner = window.parentWidget() ? window.parentWidget()->window() : nullptr;
    for (const QWidget* other : {owner, static_cast<const QWidget*>(QApplication::activeWindow())})
        if (other != &window && HasDrawnFrame(other))
            return OwnFrameMargins(*other);
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (const QWidget* other : windows)
        if (other != &window && HasDrawnFrame(other) && !other->windowFlags().testFlag(Qt::FramelessWindowHint))
            return OwnFrameMargins(*other);
    return {};
}

void PlaceWithinScreen(QWidget& window)
{
    const QMargins margins = ExpectedFrameMargins(window);
    const QSize edges(margins.left() + margins.right(), margins.top() + margins.bottom());
    // pos() is the frame's corner as Qt and the window meant it.
    const QRect frame(window.pos(), window.size() + edges);
    const QScreen* screen = QGuiApplication::screenAt(frame.center());
    if (!screen)
        screen = window.screen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    QSize size = window.size();
    if (!HeightFitsRoom(window.minimumSize() + edges, area.size()))
        size = ScrollContents(window);
    const QRect placed = FrameWithinArea(QRect(frame.topLeft(), size + edges), area, window.minimumSize() + edges);
    const QRect inside = placed.marginsRemoved(margins);
    if (inside == window.geometry() && HasDrawnFrame(&window))
        return;
    // Placed for this showing only: a dialog shown again is centred over
    // its owner again.
    const bool moved = window.testAttribute(Qt::WA_Moved);
    const bool resized = window.testAttribute(Qt::WA_Resized);
    window.setGeometry(inside);
    window.setAttribute(Qt::WA_Moved, moved);
    window.setAttribute(Qt::WA_Resized, resized);
}

// The platform window's show comes after the widget's own show event, in
// which QDialog and the program's dialogs place themselves, and before the
// window is mapped.
bool TDialogsOnScreen::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && watched->isWindowType()) {
        QWidget* window = QWidget::find(static_cast<QWindow*>(watched)->winId());
        if (window && PlacedWhenShown(*window))
            PlaceWithinScreen(*window);
    }
    return QObject::eventFilter(watched, event);
}
