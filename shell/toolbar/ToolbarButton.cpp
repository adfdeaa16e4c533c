#include "shell/toolbar/ToolbarButton.h"

#include <QAction>
#include <QActionEvent>

TToolbarButton::TToolbarButton(const QString& name, QAction* action, const QString& caption, QWidget* parent)
    : QToolButton(parent), m_caption(caption)
{
    setObjectName(name);
    // As the buttons a QToolBar makes itself: flat until hovered, never
    // taking the focus from the search box.
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
    if (action)
        setDefaultAction(action);
    if (!m_caption.isEmpty())
        setText(m_caption);
}

QString TToolbarButton::Caption() const
{
    if (!m_caption.isEmpty() || !defaultAction())
        return m_caption;
    return defaultAction()->text();
}

void TToolbarButton::actionEvent(QActionEvent* event)
{
    QToolButton::actionEvent(event);
    if (event->type() == QEvent::ActionChanged && !m_caption.isEmpty())
        setText(m_caption);
}
