// The main window and the Options dialog by Alt+letter: every menu title,
// menu item, tab, button, check box and labelled input carries a mnemonic
// of its own, and the letters reach them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenuBar>
#include <QTest>

#include "shell/options/OptionsForm.h"
#include "tests/shell/ShellFixture.h"
#include "tests/shell/options/OptionsFixture.h"
#include "tests/support/MnemonicCheck.h"
#include "tests/support/WaitFor.h"

namespace {

class MainMenuMnemonicsTest : public ShellTest {};

// The menu bar and the insertion popup, with Mandarin and with Cantonese
// (whose captions say "Romanization").
TEST_F(MainMenuMnemonicsTest, EveryMenuItemHasAMnemonicOfItsOwn)
{
    TMainForm& form = Start();
    for (const char* language : {"actLangMand", "actLangCant"}) {
        form.findChild<QAction*>(QLatin1String(language))->trigger();
        form.mmiLangDefIDClick();
        form.UpdateActions();
        QStringList titles;
        QStringList faults;
        for (QAction* title : form.menuBar()->actions()) {
            titles.append(title->text());
            faults += MenuMnemonicFaults(title->menu(), title->text());
        }
        faults += MnemonicFaults(QStringLiteral("menu bar"), titles);
        faults += MenuMnemonicFaults(form.pmInsertOptions, QStringLiteral("insertion popup"));
        EXPECT_EQ(faults, QStringList()) << language;
    }
}

// Alt+W opens the Window menu; M there switches to the mini view.
TEST_F(MainMenuMnemonicsTest, AltAndTheLettersRunAMenuCommand)
{
    TMainForm& form = Start();
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(&form, Qt::Key_W, Qt::AltModifier);
    ASSERT_TRUE(WaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 2000));
    EXPECT_EQ(QApplication::activePopupWidget()->objectName(), "mmiWindow");
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_M);
    EXPECT_TRUE(WaitFor([&] { return form.IsMiniView; }, 2000));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

class OptionsMnemonicsTest : public OptionsDialogTest {};

TEST_F(OptionsMnemonicsTest, EveryPageHasItsOwnLetters)
{
    EXPECT_EQ(DialogMnemonicFaults(Open(), QStringLiteral("Options")), QStringList());
}

}  // namespace
