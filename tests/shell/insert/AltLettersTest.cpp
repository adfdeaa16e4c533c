// Every Alt+letter of the main window does what the screen shows: no
// command's own Alt+letter is also the underlined letter of a menu title.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenuBar>
#include <QTest>

#include "tests/shell/insert/CustomizeFieldAnswer.h"
#include "tests/shell/insert/InsertFixture.h"
#include "tests/support/MnemonicCheck.h"
#include "tests/support/WaitFor.h"

namespace {

class AltLettersTest : public InsertTest {};

// The letters of the enabled commands whose shortcut is Alt and a letter.
QMap<QChar, QString> CommandAltLetters(TMainForm& form)
{
    QMap<QChar, QString> letters;
    for (QAction* action : form.findChildren<QAction*>()) {
        if (!action->isEnabled() || action->menu())
            continue;
        for (const QKeySequence& keys : action->shortcuts()) {
            const QKeyCombination key = keys[0];
            if (keys.count() == 1 && key.keyboardModifiers() == Qt::AltModifier && key.key() >= Qt::Key_A
                && key.key() <= Qt::Key_Z)
                letters.insert(QChar(u'a' + (key.key() - Qt::Key_A)), action->objectName());
        }
    }
    return letters;
}

// With a result shown (which enables the insertions), under each target.
TEST_F(AltLettersTest, NoMenuTitleSharesItsLetterWithACommand)
{
    for (int target : {tkOwnEditor, tkWriter}) {
        TMainForm& form = StartWithTarget(target);
        SetParts(true, true, false);
        SelectRow(form);
        form.UpdateActions();
        const QMap<QChar, QString> commands = CommandAltLetters(form);
        if (target == tkWriter)
            ASSERT_TRUE(commands.contains(u't')) << "Insert Customized keeps Alt+T";
        for (QAction* title : form.menuBar()->actions()) {
            const QString key = MnemonicKey(title->text());
            const QChar letter = key.isEmpty() ? QChar() : key[0].toLower();
            EXPECT_FALSE(commands.contains(letter))
                << target << ": menu " << title->text().toStdString() << " and " << commands.value(letter).toStdString();
        }
        m_form.reset();
        FreeSingleObjects();
    }
}

// Alt+T opens Customize Field Details; the Tools menu comes up by its own
// underlined letter.
TEST_F(AltLettersTest, AltTCustomizesAndTheToolsMenuOpensByItsLetter)
{
    TMainForm& form = StartWithTarget(tkWriter);
    SetParts(true, true, false);
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    SelectRow(form);
    form.UpdateActions();
    bool customized = false;
    WhenCustomizeFieldShown([&](TfrmCustomizeField* dialog) {
        customized = true;
        dialog->reject();
    });
    QTest::keyClick(form.edtSearchText, Qt::Key_T, Qt::AltModifier);
    EXPECT_TRUE(WaitFor([&] { return customized; }, 2000));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    const QString tools = form.findChild<QMenu*>(QStringLiteral("mmiTools"))->title();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(&form, Qt::Key(MnemonicKey(tools).at(0).unicode()), Qt::AltModifier);
    ASSERT_TRUE(WaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 2000));
    EXPECT_EQ(QApplication::activePopupWidget()->objectName(), "mmiTools");
    QApplication::activePopupWidget()->close();
}

}  // namespace
