/*
 * Decides whether a combination can serve as the hot key by splitting its combined value into key
 * and modifiers.
 */
#include "foundation/settings/HotKeyRule.h"

#include <QKeyCombination>

bool IsModifierKey(Qt::Key key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
        return true;
    default:
        return false;
    }
}

bool IsUsableHotKey(TShortCut shortCut)
{
    const QKeyCombination chord = QKeyCombination::fromCombined(shortCut);
    const Qt::Key key = chord.key();
    // Tested before the modifiers, since Ctrl pressed together with Shift would otherwise pass as
    // a combination with Ctrl.
    if (shortCut == 0 || key == Qt::Key_unknown || IsModifierKey(key))
        return false;
    if (key >= Qt::Key_F1 && key <= Qt::Key_F35)
        return true;
    // Shift does not count, because it belongs to ordinary typing: Shift+A is refused,
    // Ctrl+Shift+A accepted.
    return chord.keyboardModifiers().testAnyFlags(Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
}
