#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTimer>

#include "tests/shell/ShellFixture.h"

namespace {

const QString kSaveQuestion = QStringLiteral("Do you wish to save the dictionary?");

}  // namespace

TEST_F(ShellTest, ClosingWithUnsavedChangesFollowsTheAnswer)
{
    struct TCase {
        int Answer;
        bool Closes;
        bool Saved;
    };
    for (const TCase c : {TCase{idCancel, false, false}, TCase{idNo, true, false}, TCase{idYes, true, true}}) {
        SCOPED_TRACE(c.Answer);
        SeedSettings({});
        const QString before = SettingsText();
        TMainForm& form = Start();
        GetDictionary()->Saved = false;
        TScopedMessageBoxScript script({c.Answer});
        EXPECT_EQ(form.close(), c.Closes);
        ASSERT_EQ(script.Script().Shown().size(), 1);
        EXPECT_EQ(script.Script().Shown()[0].Text, kSaveQuestion);
        EXPECT_EQ(script.Script().Shown()[0].Caption, QStringLiteral("Save Dictionary"));
        EXPECT_EQ(script.Script().Shown()[0].Flags & 0xFFFF, 35);   // and topmost
        EXPECT_EQ(GetDictionary()->Saved, c.Saved);
        EXPECT_EQ(form.Closing, c.Closes);
        if (c.Closes)
            EXPECT_TRUE(SettingsText().contains(QStringLiteral("[Main Form]")));   // written by the close
        else
            EXPECT_EQ(SettingsText(), before);
        m_form.reset();
        AppInitialized = false;   // no final write from the settings object
        FreeSingleObjects();
    }
}

TEST_F(ShellTest, AFailedSaveKeepsTheProgramRunning)
{
    TMainForm& form = Start();
    GetDictionary()->Saved = false;
    // A folder where the save writes its temporary file makes the save fail.
    QDir(m_user).mkpath(QStringLiteral("MainDict.tmp/x"));
    const QString before = SettingsText();
    TScopedMessageBoxScript script({idYes, idOk, idOk, idOk});
    EXPECT_FALSE(form.close());
    EXPECT_FALSE(form.Closing);
    EXPECT_EQ(script.Script().Shown()[0].Text, kSaveQuestion);
    EXPECT_GE(script.Script().Shown().size(), 2);   // the save reports its failure
    EXPECT_EQ(SettingsText(), before);
}

TEST_F(ShellTest, AnEditorThatRefusesToCloseKeepsTheProgramRunning)
{
    TMainForm& form = Start();
    m_editor.Exists = true;
    m_editor.AgreesToClose = false;
    EXPECT_FALSE(form.close());
    EXPECT_EQ(m_editor.Calls, QStringList{QStringLiteral("Close")});
    EXPECT_FALSE(form.Closing);

    m_editor.AgreesToClose = true;
    EXPECT_TRUE(form.close());
    EXPECT_TRUE(form.Closing);
}

TEST_F(ShellTest, ShutdownWritesTheSettingsOnceMoreAfterTheWindowIsGone)
{
    TMainForm& form = Start();
    EXPECT_TRUE(form.close());
    QFile::remove(SettingsFile());
    m_form.reset();
    EXPECT_FALSE(QFile::exists(SettingsFile()));
    FreeSingleObjects();
    EXPECT_TRUE(QFile::exists(SettingsFile()));
}

TEST_F(ShellTest, CloseStoresTheNormalGeometryAndWhetherTheWindowIsMaximized)
{
    TMainForm& form = Start();
    form.setGeometry(40, 50, 500, 300);
    form.show();
    form.showMaximized();
    EXPECT_TRUE(form.close());
    EXPECT_TRUE(GetOptions()->GetMaximized());
    EXPECT_EQ(GetOptions()->GetMainFormWidth(), 500);
    EXPECT_EQ(GetOptions()->GetMainFormHeight(), 300);
}

TEST_F(ShellTest, TerminateApplicationEndsWithoutTheCloseSteps)
{
    TMainForm& form = Start();
    GetDictionary()->Saved = false;
    const QString before = SettingsText();
    // The program's loop runs, as it does when a command ends the program:
    // QCoreApplication::exit() without a loop running would make every
    // later dialog of this test program return at once.
    QTimer::singleShot(0, &form, [&form] { form.TerminateApplication(); });
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_TRUE(form.close());   // no question: the script has no answers
    EXPECT_FALSE(form.Closing);
    EXPECT_EQ(SettingsText(), before);
}
