/*
 * Opens a tool button's arrow menu on Alt+Down: a filter on the button swallows that key press and
 * lets other events go on to it.
 */
#include "platform/widgets/SplitButtonKeys.h"

#include <QKeyEvent>
#include <QToolButton>

namespace {

class TSplitButtonKeyFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // Alt must be the one modifier held: Shift+Alt+Down goes on to the button.
        const bool altDown = key->key() == Qt::Key_Down && key->modifiers() == Qt::AltModifier;
        auto* button = qobject_cast<QToolButton*>(watched);
        if (!altDown || !button || !button->menu())
            return false;
        button->showMenu();
        return true;
    }
};

}  // namespace

void OpenArrowMenuByKeys(QToolButton* button)
{
    button->installEventFilter(new TSplitButtonKeyFilter(button));
}
