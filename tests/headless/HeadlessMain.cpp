// The main of the headless test program: a QGuiApplication on the
// offscreen platform (fonts and the PDF writer need one) and no widget
// application; no window library is linked, so every seam keeps its
// windowless default. A message box fails the test that shows it.
#include <QGuiApplication>
#include <gtest/gtest.h>

#include "platform/fonts/FontSubstitutes.h"
#include "tests/support/ScriptedMessageBox.h"

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    InstallFontSubstitutes();   // documents name Windows faces
    ::testing::InitGoogleTest(&argc, argv);
    TScriptedMessageBox unexpectedBoxes;
    SetMessageBoxHandler(&unexpectedBoxes);
    const int result = RUN_ALL_TESTS();
    SetMessageBoxHandler(nullptr);
    return result;
}
