// Microsoft Word cannot be driven on Linux: wherever it is offered it is
// shown unavailable with the reason in its tips, the commands that need it
// are disabled with the same reason, and a Word choice stored by another
// installation stays the setting while the words go into the own editor.
// No target factory is installed: the program's own targets answer.
#include <QLineEdit>
#include <QTest>

#include "platform/files/IniFile.h"
#include "tests/shell/ShellFixture.h"

namespace {

using TActionField = QAction* TMainForm::*;

const QString Reason = QStringLiteral("Microsoft Word cannot be driven on Linux.");

class WordUnavailableTest : public ShellTest {
protected:
    TMainForm& StartWithSetting(int setting)
    {
        SeedSettings({QStringLiteral("[Target Application]"), QStringLiteral("TargetAppPrompted=1"),
                      QStringLiteral("Application=%1").arg(setting)});
        TMainForm& form = Start();
        form.UpdateActions();
        return form;
    }
};

}  // namespace

TEST_F(WordUnavailableTest, WordAndTheCommandsThatNeedItSayWhyTheyAreDisabled)
{
    const struct {
        TActionField Action;
        const char* Hint;   // kept before the reason in the tool tip
    } needingWord[] = {
        {&TMainForm::actDocWord, "Use Microsoft Word for editing"},
        {&TMainForm::actDocPickFormat, "Get formatting from document selection"},
        {&TMainForm::actDocAddRom, "Add Pinyin to document selection"},
        {&TMainForm::actDocTo3Line, "Add Pinyin and definitions to document selection"},
        {&TMainForm::actDocSegment, nullptr},
        {&TMainForm::actDocAdvancedConv, nullptr},
    };
    for (const int setting : {tkMSWord, tkOwnEditor}) {
        SCOPED_TRACE(setting);
        TMainForm& form = StartWithSetting(setting);
        for (const auto& c : needingWord) {
            QAction* action = form.*c.Action;
            SCOPED_TRACE(action->objectName().toStdString());
            EXPECT_FALSE(action->isEnabled());
            EXPECT_EQ(action->toolTip(), c.Hint ? QString::fromLatin1(c.Hint) + u'\n' + Reason : Reason);
            EXPECT_EQ(action->statusTip(), Reason);
        }
        EXPECT_FALSE(form.actDocWord->isChecked());
        EXPECT_TRUE(form.actDocBWDoc->isChecked());
        EXPECT_TRUE(form.actDocBWDoc->isEnabled());
        // The other commands keep their hints alone.
        EXPECT_EQ(form.actDocNext->toolTip(), QStringLiteral("Go to next word in document"));
        m_form.reset();
        FreeSingleObjects();
    }
}

// The stored choice is kept for an installation where Word can work; here
// the words go into the own editor, the status bar says why when the
// window shows, and Alt+2 (Add Pinyin) asks for no Word document.
TEST_F(WordUnavailableTest, AStoredWordChoiceIsKeptWhileTheOwnEditorTakesTheWords)
{
    TScopedMessageBoxScript noBoxes;
    TMainForm& form = StartWithSetting(tkMSWord);
    ASSERT_NE(form.TargetApp, nullptr);
    EXPECT_EQ(form.TargetApp->TargetKind(), tkOwnEditor);
    EXPECT_EQ(GetOptions()->TargetApplication, tkMSWord);

    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    EXPECT_TRUE(form.StatusText().contains(Reason)) << form.StatusText().toStdString();
    auto* box = form.findChild<QLineEdit*>(QStringLiteral("edtSearchText"));
    ASSERT_NE(box, nullptr);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_2, Qt::AltModifier);
    EXPECT_TRUE(noBoxes.Script().Shown().isEmpty());

    ASSERT_TRUE(GetOptions()->SaveSettings());
    EXPECT_EQ(TBWIniFile(SettingsFile()).ReadString("Target Application", "Application", "-"), "1");

    // Choosing the own editor, already in use, makes it the setting.
    form.UpdateActions();
    form.actDocBWDoc->trigger();
    EXPECT_EQ(GetOptions()->TargetApplication, tkOwnEditor);
    EXPECT_EQ(form.TargetApp->TargetKind(), tkOwnEditor);
}
