// The dictionary's, the editor's and the shared dialogs, the result list's
// popup, the tray menu and the editor's ribbon by Alt+letter: every tab,
// button, check box and labelled input carries a mnemonic of its own, and
// the letters reach them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QTabBar>
#include <QTest>
#include <functional>
#include <memory>

#include "editor/window/EditorServices.h"
#include "platform/widgets/RibbonBar.h"
#include "tests/program/ProgramDialogs.h"
#include "tests/shell/results/ResultsFixture.h"
#include "tests/support/MnemonicCheck.h"
#include "tests/support/WaitFor.h"

namespace {

class DialogMnemonicsTest : public ResultsTest {
protected:
    void TearDown() override
    {
        FreeDocEditor();
        ResultsTest::TearDown();
    }
};

// Every caption has a mnemonic; only a crowded dialog repeats a letter.
TEST_F(DialogMnemonicsTest, EveryDialogHasItsOwnLetters)
{
    StartResults();
    for (const DialogRow& row : ProgramDialogs) {
        std::unique_ptr<QWidget> dialog(row.Make());
        QStringList faults = DialogMnemonicFaults(dialog.get(), QLatin1String(row.Name));
        if (row.Crowded)
            faults.removeIf([](const QString& fault) { return fault.contains(QLatin1String("\" repeats ")); });
        EXPECT_EQ(faults, QStringList()) << row.Name;
    }
}

TEST_F(DialogMnemonicsTest, ThePopupTheTrayMenuAndTheRibbonHaveTheirOwnLetters)
{
    TMainForm& form = StartResults();
    EXPECT_EQ(MenuMnemonicFaults(form.pmDictTable, QStringLiteral("result popup")), QStringList());
    EXPECT_EQ(MenuMnemonicFaults(form.pmSysTray, QStringLiteral("tray menu")), QStringList());
    InstallDocEditorServices();
    TRibbonBar* ribbon = GetDocEditor()->tbcMain;
    QStringList captions{ribbon->findChild<QToolButton*>(QStringLiteral("btnApplicationMenu"))->text()};
    for (int page = 0; page < ribbon->PageCount(); ++page)
        captions.append(ribbon->PageCaption(page));
    EXPECT_EQ(MnemonicFaults(QStringLiteral("ribbon"), captions), QStringList());

    // Alt+L opens the "Layout" page.
    TfrmDocViewer* editor = GetDocEditor();
    editor->show();
    editor->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor));
    ASSERT_EQ(ribbon->CurrentPage(), 0);
    QTest::keyClick(editor, Qt::Key_L, Qt::AltModifier);
    EXPECT_TRUE(WaitFor([&] { return ribbon->CurrentPage() == 1; }, 2000));
}

struct KeyRow {
    const char* Name;
    MakeDialog Make;
    Qt::Key Key;
    const char* Reached;
};

// Alt and a label's letter move the focus to its input.
TEST_F(DialogMnemonicsTest, AltAndTheLetterReachTheInput)
{
    StartResults();
    const KeyRow rows[] = {
        {"Font Details", Make<TfrmChooseFont>(), Qt::Key_S, "cboFontSize"},
        {"Import", Make<TfrmImport>(), Qt::Key_L, "cboDefLanguage"},
        {"Page Setup", Make<TfrmDocPageSetup>(), Qt::Key_B, "spnMarginBottom"},
    };
    for (const KeyRow& row : rows) {
        std::unique_ptr<QWidget> dialog(row.Make());
        dialog->show();
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get())) << row.Name;
        QTest::keyClick(dialog.get(), row.Key, Qt::AltModifier);
        const auto focused = [] {
            return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
        };
        EXPECT_TRUE(WaitFor([&] { return focused() == QLatin1String(row.Reached); }, 2000))
            << row.Name << ": " << focused().toStdString();
    }
}

struct TabKeyRow {
    const char* Name;
    MakeDialog Make;
    const char* TabBar;
    Qt::Key Key;
    int Tab;
};

// The tab bars that crowded dialogs make in code share their letters: Alt
// and the letter, pressed again, reach the tab.
TEST_F(DialogMnemonicsTest, AltAndTheLetterPressedAgainReachATabOfACrowdedDialog)
{
    StartResults();
    const TabKeyRow rows[] = {
        {"Paragraph Style", Make<TfrmDocParStyle>(), "tsDefaultFonts", Qt::Key_Y, 2},
        {"Page Setup", Make<TfrmDocPageSetup>(), "tsHFPages", Qt::Key_D, 2},
    };
    for (const TabKeyRow& row : rows) {
        std::unique_ptr<QWidget> dialog(row.Make());
        dialog->show();
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get())) << row.Name;
        auto* tabs = dialog->findChild<QTabBar*>(QLatin1String(row.TabBar));
        ASSERT_NE(tabs, nullptr) << row.Name;
        ASSERT_NE(tabs->currentIndex(), row.Tab) << row.Name;
        for (int press = 0; press < 3 && tabs->currentIndex() != row.Tab; ++press) {
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : dialog.get(), row.Key,
                            Qt::AltModifier);
            QApplication::processEvents();
        }
        EXPECT_EQ(tabs->currentIndex(), row.Tab) << row.Name;
    }
}

}  // namespace
