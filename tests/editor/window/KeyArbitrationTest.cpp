// The keyboard arbitration with the main window: the editor's keys and
// activation set the main window's flags, and the editor's actions stand
// back while the main window's keys are down.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>

#include "tests/editor/EditorFixture.h"

namespace {

class KeyArbitrationTest : public EditorTest {};

TEST_F(KeyArbitrationTest, AnActionIsDroppedWhileTheMainWindowsKeysAreActive)
{
    const QString path = WriteDocument("a.bwdoc", 3);
    Editor().OpenDocumentFile(path);
    m_main.KeyActive = true;
    Trigger("actFileNew");
    EXPECT_EQ(Doc().Words.Count(), 3);
    m_main.KeyActive = false;
    Trigger("actFileNew");
    EXPECT_EQ(Doc().Words.Count(), 0);
}

TEST_F(KeyArbitrationTest, KeysInTheEditorMarkItsKeysActive)
{
    QWidget* view = Editor().findChild<QWidget*>("lstPreview");
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QApplication::sendEvent(view, &press);
    EXPECT_TRUE(m_main.DocViewerKeyActive);
    EXPECT_TRUE(m_main.Calls.contains("MainFormActive(0)"));
    QKeyEvent repeat(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, "a", true);
    QApplication::sendEvent(view, &repeat);
    EXPECT_TRUE(m_main.DocViewerKeyActive);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, "a");
    QApplication::sendEvent(view, &release);
    EXPECT_FALSE(m_main.DocViewerKeyActive);
    // Keys of other windows are not the editor's.
    QWidget other;
    QApplication::sendEvent(&other, &press);
    EXPECT_FALSE(m_main.DocViewerKeyActive);
}

TEST_F(KeyArbitrationTest, ActivationClearsEveryFlag)
{
    Editor().FormActivate();
    EXPECT_EQ(m_main.Calls, QStringList({"MainFormActive(0)", "DocViewerKeyActive(0)", "MainKeyActive(0)"}));
}

}  // namespace
