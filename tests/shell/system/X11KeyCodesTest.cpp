// Qt's keys and modifiers in X11's names, which the hot key grabs by.
#include <gtest/gtest.h>

#include "shell/system/X11KeyCodes.h"

TEST(X11KeyCodes, KeysMapToTheirKeysyms)
{
    const struct {
        int key;
        quint32 keysym;
    } cases[] = {
        {Qt::Key_Backslash, 0x5c}, {Qt::Key_A, 0x61},     {Qt::Key_Z, 0x7a},      {Qt::Key_0, 0x30},
        {Qt::Key_Space, 0x20},     {Qt::Key_F1, 0xffbe},  {Qt::Key_F12, 0xffc9},  {Qt::Key_PageDown, 0xff56},
        {Qt::Key_Insert, 0xff63},  {Qt::Key_Delete, 0xffff}, {Qt::Key_VolumeUp, 0}, {0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(X11KeysymOfQtKey(c.key), c.keysym) << std::hex << c.key;
}

TEST(X11KeyCodes, ModifiersMapAndLocksAreIgnoredInPresses)
{
    EXPECT_EQ(X11ModifiersOfQt(Qt::ControlModifier), 0x04);
    EXPECT_EQ(X11ModifiersOfQt(Qt::ShiftModifier | Qt::ControlModifier), 0x05);
    EXPECT_EQ(X11ModifiersOfQt(Qt::AltModifier | Qt::MetaModifier | Qt::KeypadModifier), 0x48);
    // A press with CapsLock, NumLock and a mouse button held is the grab's
    // Control.
    EXPECT_EQ(X11GrabModifiers(0x04 | 0x02 | 0x10 | 0x100), 0x04);
    EXPECT_EQ(X11GrabModifiers(0x01 | 0x04 | 0x08), 0x0d);
}
