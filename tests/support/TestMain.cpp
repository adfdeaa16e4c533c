// The one main of every test program but the headless one: a QApplication
// on the offscreen platform (so widgets, fonts and the clipboard work
// without a display) with the widget implementations of the engine's seams
// installed, the program's font substitutes, and message-box and
// file-dialog handlers that fail any test that would block on a box or a
// dialog. A modal dialog of the program's own that no answer takes is
// rejected and fails its test (tests/support/DialogAnswer.h).
#include <QApplication>
#include <gtest/gtest.h>

#include "dictionary/dialogs/DictionaryUi.h"
#include "platform/fonts/FontSubstitutes.h"
#include "tests/support/DialogAnswer.h"
#include "tests/support/ScriptedFileDialog.h"
#include "tests/support/ScriptedMessageBox.h"

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    InstallDictionaryUi();
    InstallFontSubstitutes();   // forms name Windows faces
    ::testing::InitGoogleTest(&argc, argv);
    // The end of a test reaches the listeners last one first: answers left
    // over fail their test before the printer reports it.
    ::testing::UnitTest::GetInstance()->listeners().Append(new TDialogAnswersLeftOver);
    TScriptedMessageBox unexpectedBoxes;   // no answers: every box is a failure
    SetMessageBoxHandler(&unexpectedBoxes);
    TScriptedFileDialog unexpectedDialogs;   // no answers: every dialog is a failure
    SetFileDialogHandler(unexpectedDialogs.Handler());
    TUnansweredDialogWatch unansweredDialogs;   // a dialog nothing answers is rejected, its test failed
    const int result = RUN_ALL_TESTS();
    SetFileDialogHandler({});
    SetMessageBoxHandler(nullptr);
    return result;
}
