/*
 * Translates between Qt's key and modifier values and those of X11 by range arithmetic, a small
 * table and bit masks. The functions keep no state, and a key that has no translation gives 0,
 * which the caller must treat as not usable.
 */
#include "shell/system/X11KeyCodes.h"

#include <X11/keysym.h>
#include <xcb/xproto.h>

#include <utility>

namespace {

// The keys outside Latin-1 that a hot key may use.
constexpr std::pair<int, quint32> kNamedKeys[] = {
    {Qt::Key_Escape, XK_Escape},   {Qt::Key_Tab, XK_Tab},         {Qt::Key_Backspace, XK_BackSpace},
    {Qt::Key_Return, XK_Return},   {Qt::Key_Enter, XK_KP_Enter},  {Qt::Key_Insert, XK_Insert},
    {Qt::Key_Delete, XK_Delete},   {Qt::Key_Pause, XK_Pause},     {Qt::Key_Print, XK_Print},
    {Qt::Key_Home, XK_Home},       {Qt::Key_End, XK_End},         {Qt::Key_Left, XK_Left},
    {Qt::Key_Up, XK_Up},           {Qt::Key_Right, XK_Right},     {Qt::Key_Down, XK_Down},
    {Qt::Key_PageUp, XK_Prior},    {Qt::Key_PageDown, XK_Next},
};

}  // namespace

quint32 X11KeysymOfQtKey(int qtKey)
{
    // Letters come first because the Latin-1 range below would return them in upper case:
    // Qt::Key_C is 0x43 and becomes 0x63.
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return quint32(qtKey - Qt::Key_A + XK_a);
    if (qtKey >= Qt::Key_Space && qtKey <= 0xff)
        return quint32(qtKey);
    // Both sides number the function keys without gaps, so F5 is XK_F1 + 4.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F35)
        return quint32(qtKey - Qt::Key_F1 + XK_F1);
    for (const auto& [key, keysym] : kNamedKeys)
        if (key == qtKey)
            return keysym;
    return 0;
}

quint16 X11ModifiersOfQt(Qt::KeyboardModifiers modifiers)
{
    quint16 mask = 0;
    if (modifiers & Qt::ShiftModifier)
        mask |= XCB_MOD_MASK_SHIFT;
    if (modifiers & Qt::ControlModifier)
        mask |= XCB_MOD_MASK_CONTROL;
    if (modifiers & Qt::AltModifier)
        mask |= XCB_MOD_MASK_1;
    if (modifiers & Qt::MetaModifier)
        mask |= XCB_MOD_MASK_4;
    // Other Qt modifiers, such as the keypad one, add nothing to the mask.
    return mask;
}

quint16 X11LockModifiers()
{
    return XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2;
}

quint16 X11GrabModifiers(quint16 state)
{
    // The state also carries the mouse buttons in higher bits. Shift with NumLock and the first
    // button held is 0x111, and only 0x01 is left.
    constexpr quint16 keyboardModifiers = XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_LOCK | XCB_MOD_MASK_CONTROL |
                                          XCB_MOD_MASK_1 | XCB_MOD_MASK_2 | XCB_MOD_MASK_3 | XCB_MOD_MASK_4 |
                                          XCB_MOD_MASK_5;
    return state & keyboardModifiers & ~X11LockModifiers();
}
