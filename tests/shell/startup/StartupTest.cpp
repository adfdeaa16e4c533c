/*
 * Starts the main window under different settings, command lines and surroundings, and checks what
 * start-up leaves behind: options, dictionary, target application, message boxes shown and calls
 * made to the document editor. Settings, a fake office, scripted answers and a target factory have
 * to be in place before Start, since start-up is what uses them. Tests that start more than once
 * free the window and then the single objects in between, so that the next start reads its
 * settings anew. A few tests at the level of one function, for the dummy target and the moving of
 * the settings file, need no window.
 */
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <stdexcept>

#include "document/BWDocuments.h"
#include "foundation/settings/DataFolders.h"
#include "shell/lookup/IdleIndexBuilds.h"
#include "shell/startup/DataMigration.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/FakeOffice.h"
#include "tests/support/RecordingTarget.h"

TEST_F(ShellTest, StartUpReadsTheSettingsOfTheUserFolderAndLoadsTheDictionary)
{
    SeedSettings({QStringLiteral("[Main Form]"), QStringLiteral("Width=701")});
    // With the options object gone, start-up has to read the seeded file, so the width of 701
    // below can only come from there.
    FreeOptions();
    TMainForm& form = Start();

    EXPECT_TRUE(AppInitialized);
    EXPECT_EQ(UserFolder, m_user);
    EXPECT_EQ(SharedFolder, m_shared);
    EXPECT_EQ(GetOptions()->GetMainFormWidth(), 701);   // the settings came from the user folder
    EXPECT_EQ(GetDictionary()->GetEntryCount(), 2);
    // The headword order the window opens on; the reading order follows
    // once the window is drawn.
    EXPECT_TRUE(GetDictionary()->SortIndexes[soSimplified].Built);
    form.show();
    // The index builds run from the event loop, so the wait has to keep it turning. It ends as
    // soon as nothing is pending; ten seconds is only the limit.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !IdleIndexBuildsPending(form); }, 10000));
    EXPECT_TRUE(GetDictionary()->SortIndexes[soPinyin].Built);
    EXPECT_TRUE(form.MainFormActive);
    EXPECT_FALSE(form.Closing);
    EXPECT_EQ(form.CopiedEntry, -1);
    EXPECT_TRUE(form.ClipWatchSuspended);
    ASSERT_NE(form.TargetApp, nullptr);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Brushwell"));
    EXPECT_NE(form.findChild<QLineEdit*>(QStringLiteral("edtSearchText")), nullptr);
}

// The Document menu and the first start's question call the word processor
// by the name its installation states, the same in both places.
TEST_F(ShellTest, TheMenuAndTheFirstQuestionNameTheInstalledOffice)
{
    const struct {
        const char* ProductKey;   // nullptr: no bootstraprc
        QString Writer;
    } cases[] = {
        {"LibreOffice 7.4", QStringLiteral("LibreOffice Writer")},
        {"OpenOffice.org 3.3", QStringLiteral("OpenOffice.org Writer")},
        {nullptr, QStringLiteral("LibreOffice Writer")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Writer.toStdString());
        const TFakeOffice office(true, ":0", c.ProductKey);
        SeedSettings({QStringLiteral("[Target Application]"), QStringLiteral("TargetAppPrompted=0"),
                      QStringLiteral("Application=3")});
        TScopedMessageBoxScript script({idCancel});
        TMainForm& form = Start();
        EXPECT_EQ(form.actDocOOo->text(), "&" + c.Writer);
        ASSERT_EQ(script.Script().Shown().size(), 1);
        EXPECT_EQ(script.Script().Shown()[0].Caption, QStringLiteral("Use %1?").arg(c.Writer));
        EXPECT_TRUE(script.Script().Shown()[0].Text.startsWith(
            QStringLiteral("Would you like Brushwell to use %1 when inserting").arg(c.Writer)));
        // The window goes first, then the objects it works on. Without this the next round would
        // still have the options of this one and not the newly seeded ones.
        m_form.reset();
        FreeSingleObjects();
    }
}

// Without languages saved by the user, a new document gets the
// dictionary's first definition language: its grid has that column and
// pasted text gets definitions.
TEST_F(ShellTest, NewDocumentsTakeTheDictionarysFirstDefinitionLanguage)
{
    // The document is made on its own, outside the window; Start is here to load the dictionary
    // whose language it takes.
    Start();
    TBWDocument document;
    document.ResetToNew();
    EXPECT_EQ(document.GetDefLanguageName(1), QStringLiteral("English"));
    EXPECT_EQ(document.GetDefLanguageCount(), 1);
}

// Yes stores Writer (2) and No the own editor (3), and both mark the question as asked. Cancel
// leaves the mark unset and the seeded 3 in place, so only the mark tells No and Cancel apart
// here.
TEST_F(ShellTest, TheFirstStartAsksForTheTargetApplication)
{
    struct TCase {
        int Answer;
        bool Prompted;
        int Target;
    };
    const TFakeOffice office(true, ":0");
    for (const TCase c : {TCase{idYes, true, 2}, TCase{idNo, true, 3}, TCase{idCancel, false, 3}}) {
        SCOPED_TRACE(c.Answer);
        SeedSettings({QStringLiteral("[Target Application]"), QStringLiteral("TargetAppPrompted=0"),
                      QStringLiteral("Application=3")});
        TScopedMessageBoxScript script({c.Answer});
        Start();
        ASSERT_EQ(script.Script().Shown().size(), 1);
        EXPECT_EQ(script.Script().Shown()[0].Caption, QStringLiteral("Use LibreOffice Writer?"));
        EXPECT_EQ(script.Script().Shown()[0].Flags & 0xFFFF, 35);   // and topmost
        EXPECT_TRUE(script.Script().Shown()[0].Text.startsWith(
            QStringLiteral("Would you like Brushwell to use LibreOffice Writer when inserting into documents?\r\r")));
        // Who looks for Word learns why it is not offered.
        EXPECT_TRUE(script.Script().Shown()[0].Text.endsWith(
            QStringLiteral("main menu.\r\rMicrosoft Word cannot be driven on Linux.")));
        EXPECT_EQ(GetOptions()->TargetAppPrompted, c.Prompted);
        EXPECT_EQ(GetOptions()->TargetApplication, c.Target);
        m_form.reset();
        FreeSingleObjects();
    }
}

// Without a word processor that can connect nothing is asked: the own
// editor is chosen, once.
TEST_F(ShellTest, WithoutAnOfficeTheFirstStartChoosesTheOwnEditor)
{
    // Start-up finds an office through PATH, so a folder that does not exist hides one installed
    // on the test machine. The variable belongs to the whole process and is put back right after
    // Start, before the checks. The seeded target is 2, so the 3 expected below is a real change.
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", "/nonexistent");
    SeedSettings({QStringLiteral("[Target Application]"), QStringLiteral("TargetAppPrompted=0"),
                  QStringLiteral("Application=2")});
    TScopedMessageBoxScript script;
    Start();
    qputenv("PATH", path);
    EXPECT_TRUE(script.Script().Shown().isEmpty());
    EXPECT_TRUE(GetOptions()->TargetAppPrompted);
    EXPECT_EQ(GetOptions()->TargetApplication, 3);
}

// Writer is offered only where its office can show its windows: a user
// interface in the office's program folder and a display for it. Where
// not, the own editor is chosen and the status bar and the Writer item's
// tip say why.
TEST_F(ShellTest, WriterIsOfferedOnlyWhereItsOfficeCanShowItsWindows)
{
    const struct {
        const char* Name;
        bool UserInterface;
        const char* Display;
        const char* Reason;
    } cases[] = {
        {"an office with its windows", true, ":0", nullptr},
        {"an office without a user interface", false, ":0", "The installed LibreOffice has no user interface"},
        {"no display", true, "", "There is no display to show LibreOffice Writer on."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const TFakeOffice office(c.UserInterface, c.Display);
        SeedSettings({QStringLiteral("[Target Application]"), QStringLiteral("TargetAppPrompted=0"),
                      QStringLiteral("Application=3")});
        TScopedMessageBoxScript script({idNo});
        TMainForm& form = Start();
        // Brings the menu items up to date by hand, since the event loop does not run before their
        // state and tip are checked.
        form.UpdateActions();
        EXPECT_EQ(script.Script().Shown().size(), c.Reason ? 0 : 1);
        EXPECT_TRUE(GetOptions()->TargetAppPrompted);
        // The own editor is the result in all three cases, for two reasons: with Writer on offer
        // the scripted No chooses it, and otherwise start-up does so without a question.
        EXPECT_EQ(GetOptions()->TargetApplication, tkOwnEditor);
        EXPECT_EQ(form.actDocOOo->isEnabled(), !c.Reason);
        if (c.Reason) {
            const QString reason = QString::fromLatin1(c.Reason);
            EXPECT_TRUE(form.actDocOOo->toolTip().contains(reason)) << form.actDocOOo->toolTip().toStdString();
            EXPECT_TRUE(form.StatusText().contains(reason)) << form.StatusText().toStdString();
        }
        m_form.reset();
        FreeSingleObjects();
    }
}

TEST_F(ShellTest, AfterCancelTheQuestionComesAgainAtTheNextStart)
{
    const TFakeOffice office(true, ":0");
    // Seeded once only: the second start must see what the first one left in the settings. The
    // first run has a block of its own so that its message box script is gone before the next one
    // is set.
    SeedSettings({QStringLiteral("[Target Application]"), QStringLiteral("TargetAppPrompted=0")});
    {
        TScopedMessageBoxScript script({idCancel});
        TMainForm& form = Start();
        form.close();
        m_form.reset();
        FreeSingleObjects();
    }
    TScopedMessageBoxScript again({idNo});
    Start();
    EXPECT_EQ(again.Script().Shown().size(), 1);
}

TEST_F(ShellTest, TheCommandLineOpensTheFirstExistingBwdocFile)
{
    // The files are really written, because an argument counts only if its file exists and has the
    // document suffix in either case. For missing.bwdoc, b.BWDOC, a.bwdoc the first is passed over
    // and b.BWDOC is taken; with no argument that fits, the result is empty.
    const QStringList files =
        WriteRootFiles({QStringLiteral("a.bwdoc"), QStringLiteral("b.BWDOC"), QStringLiteral("c.bwdoc")});
    const QString& doc = files[0];
    const QString& capitals = files[1];
    const QString& second = files[2];
    const QString missing = m_root.filePath(QStringLiteral("missing.bwdoc"));

    struct TCase {
        QStringList Arguments;
        QString Expected;
    };
    const QList<TCase> cases = {
        {{missing, doc, capitals, second}, doc},
        // The suffix in capitals is a document too, as the desktop's file
        // type takes it.
        {{missing, capitals, doc}, capitals},
        {{QStringLiteral("notes.txt"), capitals}, capitals},
        {{QStringLiteral("--flag"), second}, second},
        {{}, QString()},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Arguments.join(' ').toStdString());
        EXPECT_EQ(FirstDocumentArgument(c.Arguments), c.Expected);
    }

    Start({missing, capitals, doc, second});
    EXPECT_EQ(m_editor.Calls, (QStringList{QStringLiteral("Show"), QStringLiteral("Load(%1,true)").arg(capitals)}));
}

TEST_F(ShellTest, AnErrorInAStartUpStepEndsStartUpWithABoxAndCloseAsksNothing)
{
    SetTargetAppFactory([](int) -> std::unique_ptr<TTargetApp> { throw std::runtime_error("no target here"); });
    const QString before = SettingsText();
    {
        TScopedMessageBoxScript script({idOk});
        TMainForm& form = Start();
        ASSERT_EQ(script.Script().Shown().size(), 1);
        EXPECT_EQ(script.Script().Shown()[0].Text, QStringLiteral("no target here"));
        EXPECT_FALSE(AppInitialized);
        GetDictionary()->Saved = false;   // even unsaved changes are not asked about
        // An existing editor and an unsaved dictionary would each give an ordinary close something
        // to do; after a failed start the window must close without touching either.
        m_editor.Exists = true;
        EXPECT_TRUE(form.close());
        EXPECT_TRUE(m_editor.Calls.isEmpty());
    }
    // The settings are compared only after everything is freed, so that a write made while taking
    // things down would show too.
    m_form.reset();
    FreeSingleObjects();
    EXPECT_EQ(SettingsText(), before);
}

// The list of kinds made shows when a target is built. Start-up makes kind 3; asking for 3 again
// keeps the same object and adds nothing, and asking for 0 makes the second, so the list ends as
// 3, 0.
TEST_F(ShellTest, SetTargetAppKeepsTheSameKindAndStoresANewOne)
{
    QList<int> made;
    SetTargetAppFactory([&made](int kind) {
        made.append(kind);
        return std::make_unique<TRecordingTarget>(kind);
    });
    TMainForm& form = Start();
    ASSERT_EQ(made, QList<int>{3});
    TTargetApp* first = form.TargetApp.get();
    form.SetTargetApp(3);
    EXPECT_EQ(form.TargetApp.get(), first);
    form.SetTargetApp(0);
    EXPECT_EQ(made, (QList<int>{3, 0}));
    EXPECT_EQ(GetOptions()->TargetApplication, 0);
}

TEST(TargetApp, TheDummyTargetIsNoTarget)
{
    SetTargetAppFactory({});
    const std::unique_ptr<TTargetApp> target = CreateTargetApp(tkNone);
    EXPECT_EQ(target->TargetKind(), tkNone);
    EXPECT_FALSE(target->ConnectTarget(true));
    target->InsertText(QStringLiteral("abc"), TBWFont());
    EXPECT_TRUE(target->Builder.PlainText.isEmpty());   // committed nowhere, buffer emptied
}

TEST(DataMigration, TheSettingsFileMovesFromTheProgramFolderUnlessTheUserHasOne)
{
    struct TCase {
        bool UserHasOne;
        bool Moved;
    };
    for (const TCase c : {TCase{false, true}, TCase{true, false}}) {
        QTemporaryDir program, user;
        // The folder names are shared by the whole process and have to be put back at the end of
        // each round. The checks in between are all EXPECT, which does not leave the function on
        // failure.
        const QStringList saved = {ProgramFolder, UserFolder};
        ProgramFolder = program.path() + '/';
        UserFolder = user.path() + '/';
        WriteTextFileLines(ProgramFolder + "Brushwell.ini", {QStringLiteral("[Old]")});
        if (c.UserHasOne)
            WriteTextFileLines(UserFolder + "Brushwell.ini", {QStringLiteral("[New]")});
        MigrateDataFiles();
        QStringList lines;
        ReadTextFileLines(UserFolder + "Brushwell.ini", lines);
        EXPECT_EQ(lines, QStringList{c.Moved ? QStringLiteral("[Old]") : QStringLiteral("[New]")});
        EXPECT_EQ(QFile::exists(ProgramFolder + "Brushwell.ini"), !c.Moved);
        ProgramFolder = saved[0];
        UserFolder = saved[1];
    }
}

TEST_F(ShellTest, AStoredKindWithoutItsClassGivesADummyAndStaysStored)
{
    // Marked as already asked, so start-up goes straight to making the stored kind. No class
    // exists for 7, and the number must survive both the start and an explicit SetTargetApp.
    SeedSettings({QStringLiteral("[Target Application]"), QStringLiteral("TargetAppPrompted=1"),
                  QStringLiteral("Application=7")});
    TMainForm& form = Start();
    ASSERT_NE(dynamic_cast<TDummyApp*>(form.TargetApp.get()), nullptr);
    form.SetTargetApp(7);
    EXPECT_NE(dynamic_cast<TDummyApp*>(form.TargetApp.get()), nullptr);
    EXPECT_EQ(GetOptions()->TargetApplication, 7);
    // Word and Writer have their classes.
    form.SetTargetApp(1);
    EXPECT_EQ(form.TargetApp->TargetKind(), 1);
    EXPECT_EQ(GetOptions()->TargetApplication, 1);
    form.SetTargetApp(2);
    EXPECT_EQ(form.TargetApp->TargetKind(), 2);
    EXPECT_EQ(GetOptions()->TargetApplication, 2);
}

namespace {

// Notes what the main window's field named when it was freed.
struct TWatchedTarget : TRecordingTarget {
    using TRecordingTarget::TRecordingTarget;
    // Without a main window it notes itself, which is not null, so the test cannot pass merely
    // because there was no field to look at. The note is static because it is read after the
    // object is gone.
    ~TWatchedTarget() override { FieldAtFree = MainForm ? MainForm->TargetApp.get() : this; }
    static inline TTargetApp* FieldAtFree = nullptr;
};

}  // namespace

// The old target is freed only after the field no longer names it, so that
// nothing reaches a target being destroyed.
TEST_F(ShellTest, SetTargetAppClearsTheFieldBeforeFreeingTheOldTarget)
{
    SetTargetAppFactory([](int kind) { return std::make_unique<TWatchedTarget>(kind); });
    TMainForm& form = Start();
    // Starts from a pointer that is not null, so the null expected below must come from the
    // destructor. Simply assigning the new unique_ptr would fail here: it stores the new pointer
    // before deleting the old target, and the field would already name the new one.
    TWatchedTarget::FieldAtFree = form.TargetApp.get();
    form.SetTargetApp(tkMSWord);
    EXPECT_EQ(TWatchedTarget::FieldAtFree, nullptr);
    EXPECT_EQ(form.TargetApp->TargetKind(), tkMSWord);
}
