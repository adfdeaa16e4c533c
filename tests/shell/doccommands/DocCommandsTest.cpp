// The document commands against a recording target: choosing the target,
// what each setting enables, the walk through the words, the edits with
// the target frozen, Pick Up Formatting and the conversions' message.
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include "document/BWDocuments.h"
#include "foundation/romanization/RomanizationSchemes.h"
#include "targets/ConversionForm.h"
#include "tests/support/DialogAnswer.h"
#include "tests/shell/doccommands/DocCommandsFixture.h"

namespace {

using TActionField = QAction* TMainForm::*;

// The order counts: the tests find the action of a kind at TargetChoices[kind - 1], so Word,
// Writer and the own editor must stay in this order. These lists hold member pointers rather than
// actions because several tests build a new form for each case and apply them with form.*.
const TActionField TargetChoices[] = {&TMainForm::actDocWord, &TMainForm::actDocOOo, &TMainForm::actDocBWDoc};
// Commands that are enabled for Word and Writer and disabled for the own editor.
const TActionField EditingCommands[] = {&TMainForm::actDocDelete, &TMainForm::actDocMerge, &TMainForm::actDocSplit};
// Commands that are enabled for Word alone. A command moved to another group changes what
// WhatEachTargetSettingEnables expects of it.
const TActionField WordOnlyCommands[] = {&TMainForm::actDocPickFormat, &TMainForm::actDocAddRom,
                                         &TMainForm::actDocTo3Line, &TMainForm::actDocSegment,
                                         &TMainForm::actDocAdvancedConv};
// The Word commands without Pick Up Formatting: these explain in a box why they could not run, so
// they have a test of their own.
const TActionField Conversions[] = {&TMainForm::actDocAddRom, &TMainForm::actDocTo3Line, &TMainForm::actDocSegment,
                                    &TMainForm::actDocAdvancedConv};

// Builds the expected call lists. Texts are read as Latin-1, which suits call names but not
// Chinese words.
QStringList Strings(std::initializer_list<const char*> texts)
{
    QStringList list;
    for (const char* text : texts)
        list.append(QString::fromLatin1(text));
    return list;
}

}  // namespace

// Choosing the kind the target already is keeps the object and its
// connection; another kind replaces it and becomes the setting. The ticks
// follow the setting at once, whatever the click did to them.
TEST_F(DocCommandsTest, ChoosingTheTarget)
{
    // Kept tells whether the target object survives the command; Editor lists the calls the
    // document editor must receive.
    struct TCase {
        TActionField Action;
        int Kind;
        bool Kept;
        QStringList Editor;
    };
    // Each case starts from Word. The last two both end at the own editor, but only
    // actShowBWDocEditor also shows its window.
    const TCase cases[] = {
        {&TMainForm::actDocWord, tkMSWord, true, {}},
        {&TMainForm::actDocOOo, tkWriter, false, {}},
        {&TMainForm::actDocBWDoc, tkOwnEditor, false, {}},
        {&TMainForm::actShowBWDocEditor, tkOwnEditor, false, Strings({"Show"})},
    };
    for (const TCase& c : cases) {
        TMainForm& form = StartWithTarget(tkMSWord);
        SCOPED_TRACE((form.*c.Action)->objectName().toStdString());
        // Taken after the start, which has already run the factory once for the stored setting, so
        // the difference below belongs to the command.
        const int made = m_made;
        Target()->Calls.clear();
        Trigger(form, form.*c.Action);
        EXPECT_EQ(m_made, made + (c.Kept ? 0 : 1));
        // Checked for a kept target only, since a replaced one is a new object with a list of its
        // own. The single question for the kind shows that no new connection was tried.
        if (c.Kept)
            EXPECT_EQ(Target()->Calls, Strings({"TargetKind()"}));
        // Must follow the check of Calls, because asking for the kind is itself recorded there.
        EXPECT_EQ(form.TargetApp->TargetKind(), c.Kind);
        EXPECT_EQ(GetOptions()->TargetApplication, c.Kind);
        // With kind 2, for example, index 1 is expected to be ticked and the other two are not.
        for (const TActionField choice : TargetChoices)
            EXPECT_EQ((form.*choice)->isChecked(), choice == TargetChoices[c.Kind - 1]);
        EXPECT_EQ(m_editor.Calls, c.Editor);
        // m_editor belongs to the fixture and outlives the form, so its record is emptied by hand
        // between cases.
        m_editor.Calls.clear();
        // The form and the shared objects both go, so that the next StartWithTarget loads its
        // seeded settings anew. The reference form is dead from here on.
        m_form.reset();
        FreeSingleObjects();
    }
    // Open runs the editor's own Open command and leaves the target alone.
    TMainForm& form = StartWithTarget(tkMSWord);
    Trigger(form, form.actFileOpen);
    EXPECT_EQ(m_editor.Calls, Strings({"Open"}));
    EXPECT_EQ(GetOptions()->TargetApplication, tkMSWord);
}

TEST_F(DocCommandsTest, WhatEachTargetSettingEnables)
{
    struct TCase {
        int Setting;
        bool Editing;
        bool WordOnly;
    };
    // Word allows both groups, Writer the editing commands alone, and the own editor neither.
    for (const TCase& c : {TCase{tkMSWord, true, true}, TCase{tkWriter, true, false}, TCase{tkOwnEditor, false, false}}) {
        SCOPED_TRACE(c.Setting);
        TMainForm& form = StartWithTarget(c.Setting);
        form.UpdateActions();
        for (const TActionField action : EditingCommands)
            EXPECT_EQ((form.*action)->isEnabled(), c.Editing) << (form.*action)->objectName().toStdString();
        for (const TActionField action : WordOnlyCommands)
            EXPECT_EQ((form.*action)->isEnabled(), c.WordOnly) << (form.*action)->objectName().toStdString();
        // Choosing a target, opening a file and moving between words must stay possible under each
        // setting; otherwise a user could not get away from a target that disables the rest.
        for (QAction* always : {form.actDocWord, form.actDocOOo, form.actDocBWDoc, form.actShowBWDocEditor,
                                form.actFileOpen, form.actDocPrevious, form.actDocNext})
            EXPECT_TRUE(always->isEnabled()) << always->objectName().toStdString();
        for (const TActionField choice : TargetChoices)
            EXPECT_EQ((form.*choice)->isChecked(), choice == TargetChoices[c.Setting - 1]);
        m_form.reset();
        FreeSingleObjects();
    }
}

// Every command sits on the Document menu; "Pinyin" in a caption follows
// the scheme.
TEST_F(DocCommandsTest, TheDocumentMenu)
{
    TMainForm& form = StartWithTarget(tkMSWord);
    const QList<QAction*> items = form.findChild<QMenu*>(QStringLiteral("mmiDocument"))->actions();
    for (QAction* action :
         {form.actDocWord, form.actDocOOo, form.actDocBWDoc, form.actShowBWDocEditor, form.actFileOpen,
          form.actDocPrevious, form.actDocNext, form.actDocDelete, form.actDocMerge, form.actDocSplit,
          form.actDocPickFormat, form.actDocAddRom, form.actDocTo3Line, form.actDocSegment, form.actDocAdvancedConv})
        EXPECT_TRUE(items.contains(action)) << action->objectName().toStdString();
    // The Writer choice also appears in a second menu, which shares the same action and therefore
    // the same tick.
    EXPECT_TRUE(form.mmiDocInsert->actions().contains(form.actDocOOo));
    // A Yale scheme gives the general word and a Pinyin scheme its own name. The ampersand marks
    // the mnemonic and is part of the text compared.
    GetOptions()->SetRomanizationScheme(rsYaleMarks);
    form.UpdateActions();
    EXPECT_EQ(form.actDocAddRom->text(), QStringLiteral("&Add Romanization"));
    GetOptions()->SetRomanizationScheme(rsPinyinMarks);
    form.UpdateActions();
    EXPECT_EQ(form.actDocAddRom->text(), QStringLiteral("&Add Pinyin"));
}

// From the keyboard: Alt+F is also the File menu's mnemonic, and the
// command wins.
TEST_F(DocCommandsTest, ShortcutsReachTheCommands)
{
    TMainForm& form = StartWithTarget(tkMSWord);
    form.show();
    form.activateWindow();
    // Shortcuts reach the actions of the active window, so the keys must wait until the form is
    // active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    form.UpdateActions();
    // Pick Up Formatting ends with a box, which this OK answers.
    TScopedMessageBoxScript script({idOk});
    QTest::keyClick(form.edtSearchText, Qt::Key_F, Qt::AltModifier);
    EXPECT_EQ(Target()->CallsTo(QStringLiteral("PickFormat")).size(), 1);
    // An open popup here would mean that the File menu had taken the key.
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    QTest::keyClick(form.edtSearchText, Qt::Key_Right, Qt::AltModifier);
    // "Goto" covers both GotoNextWord and GotoPreviousWord, so a step in the wrong direction, or
    // one step too many, fails here.
    EXPECT_EQ(Target()->CallsTo(QStringLiteral("Goto")), Strings({"GotoNextWord()"}));
}

// Without a connection nothing moves and nothing is asked or shown; in the
// own editor the editor shows the word it moved to.
TEST_F(DocCommandsTest, PreviousAndNextWord)
{
    // Moves holds the expected steps; it is empty where there is no connection.
    struct TCase {
        int Kind;
        bool Connected;
        bool Forward;
        QStringList Moves;
    };
    const TCase cases[] = {
        {tkMSWord, true, true, Strings({"GotoNextWord()"})},
        {tkMSWord, true, false, Strings({"GotoPreviousWord()"})},
        {tkMSWord, false, true, {}},
        {tkOwnEditor, true, false, Strings({"GotoPreviousWord()"})},
        {tkOwnEditor, false, true, {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(QStringLiteral("kind %1 connected %2 forward %3").arg(c.Kind).arg(c.Connected).arg(c.Forward)
                         .toStdString());
        TMainForm& form = StartWithTarget(c.Kind, c.Connected);
        // This row tells whether a lookup began: a lookup clears the results and leaves 0 rows,
        // while a command that stops early leaves the 1.
        SeedRow(form);
        Target()->Calls.clear();
        TScopedMessageBoxScript script;
        Trigger(form, c.Forward ? form.actDocNext : form.actDocPrevious);
        EXPECT_EQ(Target()->CallsTo(QStringLiteral("Goto")), c.Moves);
        // Checks the argument of each attempt to connect, not how many attempts there are.
        for (const QString& call : Target()->CallsTo(QStringLiteral("ConnectTarget")))
            EXPECT_EQ(call, QStringLiteral("ConnectTarget(false)"));
        // The lookup begins with a cleared search.
        EXPECT_EQ(Target()->CallsTo(QStringLiteral("GetCurrentWord")).size(), c.Connected ? 1 : 0);
        EXPECT_EQ(form.ResultCount(), c.Connected ? 0 : 1);
        // Built after the command has run, so it names the first selected word of the current
        // document as the move left it.
        const QString refresh =
            QStringLiteral("Refresh(%1,false,false)").arg(GetCurrentDocument()->GetSelFirstWord());
        // Of the five cases only the connected own editor expects a refresh; for Word the list
        // must stay empty even after a successful move.
        EXPECT_EQ(m_editor.Refreshes,
                  c.Connected && c.Kind == tkOwnEditor ? QStringList{refresh} : QStringList());
        m_editor.Refreshes.clear();
        m_form.reset();
        FreeSingleObjects();
    }
}

// A stored setting no kind has gives the stand-in for no target; it stays
// stored, and every command through the target ends at the connection.
TEST_F(DocCommandsTest, AnUnknownStoredTargetDoesNothing)
{
    // Seeded and started by hand, since the factory set by StartWithTarget makes a
    // TRecordingTarget for whatever kind it is asked for. The kinds in use are 1 to 3, so 7
    // matches none.
    SeedSettings({QStringLiteral("[Target Application]"), QStringLiteral("TargetAppPrompted=1"),
                  QStringLiteral("Application=7")});
    TMainForm& form = Start();
    ASSERT_NE(dynamic_cast<TDummyApp*>(form.TargetApp.get()), nullptr);
    EXPECT_EQ(form.TargetApp->TargetKind(), tkNone);
    SeedRow(form);
    TBWOptions* options = GetOptions();
    // A copy, not a reference: Pick Up Formatting is among the commands below, and a reference
    // would follow any change it made.
    const TBWFontArray chinese = options->ChineseFonts;
    TScopedMessageBoxScript script;
    for (QAction* action : {form.actDocPrevious, form.actDocNext, form.actDocDelete, form.actDocMerge,
                            form.actDocSplit, form.actDocPickFormat, form.actDocAddRom, form.actDocTo3Line,
                            form.actDocSegment, form.actDocAdvancedConv})
        Trigger(form, action);
    // The seeded row is still there, so neither Previous nor Next began a lookup.
    EXPECT_EQ(form.ResultCount(), 1);
    EXPECT_EQ(options->ChineseFonts, chinese);
    EXPECT_EQ(options->TargetApplication, 7);
    EXPECT_TRUE(m_editor.Calls.isEmpty());
    EXPECT_TRUE(m_editor.Refreshes.isEmpty());
    for (const TActionField choice : TargetChoices)
        EXPECT_FALSE((form.*choice)->isChecked());
}

// Merging and splitting run with the target's redrawing frozen and the
// clipboard watch off; both come back also when the target raises, whose
// error becomes one box. Without a connection nothing is touched.
TEST_F(DocCommandsTest, EditsUnfreezeTheTargetOnEveryPath)
{
    // Raise names the target method that throws and is empty for none; Calls is the complete
    // sequence expected on the target.
    struct TCase {
        TActionField Action;
        QString Raise;
        bool Connected;
        QStringList Calls;
    };
    // The order is part of the check: connect first, freeze, edit, unfreeze. An edit outside the
    // frozen stretch would fail.
    const QStringList merge = Strings({"ConnectTarget(false)", "SetScreenUpdating(false)",
                                       "MergeAnnotatedWords(false)", "SetScreenUpdating(true)"});
    const QStringList split = Strings({"ConnectTarget(false)", "SetScreenUpdating(false)", "SplitAnnotatedWord()",
                                       "SetScreenUpdating(true)"});
    // The raising cases expect the same list as the plain ones, so SetScreenUpdating(true) must
    // still come last after an error. Deleting is a single call without freezing, and without a
    // connection the list ends after the first call.
    const TCase cases[] = {
        {&TMainForm::actDocMerge, {}, true, merge},
        {&TMainForm::actDocMerge, QStringLiteral("MergeAnnotatedWords"), true, merge},
        {&TMainForm::actDocSplit, {}, true, split},
        {&TMainForm::actDocSplit, QStringLiteral("SplitAnnotatedWord"), true, split},
        {&TMainForm::actDocDelete, {}, true, Strings({"ConnectTarget(false)", "DeleteSelection()"})},
        {&TMainForm::actDocMerge, {}, false, Strings({"ConnectTarget(false)"})},
        {&TMainForm::actDocSplit, {}, false, Strings({"ConnectTarget(false)"})},
        {&TMainForm::actDocDelete, {}, false, Strings({"ConnectTarget(false)"})},
    };
    TMainForm& form = StartWithTarget(tkMSWord);
    // With the watch switched on, the edits have something to suspend and to bring back.
    GetOptions()->SetWatchClipboard(true);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Calls.join(' ').toStdString());
        // One form and one target serve all cases, so the record, the connection and the error to
        // raise are set again each time; a Raise left over would break the next case.
        Target()->Calls.clear();
        Target()->Connected = c.Connected;
        Target()->RaiseIn = c.Raise;
        TScopedMessageBoxScript script({idOk});
        Trigger(form, form.*c.Action);
        EXPECT_EQ(Target()->Calls, c.Calls);
        // The OK in the script is used by the raising cases alone; the others must show no box,
        // also without a connection.
        EXPECT_EQ(script.Script().Shown().size(), c.Raise.isEmpty() ? 0 : 1);
        EXPECT_FALSE(form.ClipWatchSuspended);
    }
}

// The picked fonts replace the current variant's; with AutoApplySizeAndColor
// their size, colours and raise also reach the other two variants, which
// keep their faces and styles.
TEST_F(DocCommandsTest, PickUpFormatting)
{
    struct TCase {
        bool Picked;
        bool AutoApply;
        QString Raise;
        QString Text;
        int Flags;
    };
    const QString set = QStringLiteral("Text formatting has been set.");
    const QString notSet =
        QStringLiteral("Sorry, text formatting could not be set. Please ensure a word field is selected.");
    // One case for each way out: fonts picked and spread, picked for one variant, nothing picked,
    // and an error. The first is the only one that may touch the other two variants.
    const TCase cases[] = {
        {true, true, {}, set, mbOk},
        {true, false, {}, set, mbOk},
        {false, true, {}, notSet, mbOk | mbIconWarning},
        {true, true, QStringLiteral("PickFormat"), QStringLiteral("PickFormat failed"), mbOk | mbIconError},
    };
    TBWFontArray picked;
    for (std::size_t kind = 0; kind < 3; ++kind) {
        // Name and size differ for each kind, with sizes 20, 21 and 22, so a font stored under the
        // wrong kind is noticed.
        picked[kind].Name = QStringLiteral("Picked%1").arg(kind);
        picked[kind].Size = 20 + float(kind);
        picked[kind].Style = fsItalic;
        picked[kind].Color = 0x0000FF;
        picked[kind].ToneColor = 0x00FF00;
        picked[kind].ToneNumsColoured = true;
        picked[kind].ToneNumsRaised = true;
        picked[kind].VerticalOffset = 3;
    }
    for (const TCase& c : cases) {
        SCOPED_TRACE(QStringLiteral("picked %1 auto %2 raise %3").arg(c.Picked).arg(c.AutoApply).arg(c.Raise)
                         .toStdString());
        TMainForm& form = StartWithTarget(tkMSWord);
        GetOptions()->SetWatchClipboard(true);
        GetOptions()->SetAutoApplySizeAndColor(c.AutoApply);
        // Makes variant 1 the current one, which is why the call below must carry Chin1, Rom1 and
        // Def1.
        GetOptions()->SetInsertFontStyle(1);
        Target()->Picked = c.Picked;
        // Supplied even when Picked is false, so that a command which ignored the answer and
        // stored the fonts anyway would be caught.
        Target()->PickedFonts = picked;
        Target()->RaiseIn = c.Raise;
        TBWOptions* options = GetOptions();
        // Pointers to the live settings in the order of picked: Chinese, romanization, first
        // definition. The copies in before keep the state the command starts from.
        TBWFontArray* kinds[] = {&options->ChineseFonts, &options->RomFonts, &options->Def1Fonts};
        std::array<TBWFontArray, 3> before;
        for (std::size_t kind = 0; kind < 3; ++kind)
            before[kind] = *kinds[kind];

        TScopedMessageBoxScript script({idOk});
        Trigger(form, form.actDocPickFormat);
        EXPECT_EQ(Target()->CallsTo(QStringLiteral("PickFormat")), Strings({"PickFormat(Chin1,Rom1,Def1)"}));
        ASSERT_EQ(script.Script().Shown().size(), 1);
        EXPECT_EQ(script.Script().Shown()[0].Text, c.Text);
        EXPECT_EQ(script.Script().Shown()[0].Flags & 0xFFFF, c.Flags);   // and topmost
        EXPECT_FALSE(form.ClipWatchSuspended);
        // True for the first case alone: nothing picked, the option switched off or an error each
        // rule out spreading.
        const bool spread = c.Picked && c.AutoApply && c.Raise.isEmpty();
        for (std::size_t kind = 0; kind < 3; ++kind) {
            const TBWFontArray& fonts = *kinds[kind];
            // The current variant takes the picked font whole, name and style included, or stays
            // exactly as it was.
            EXPECT_EQ(fonts[1], c.Picked && c.Raise.isEmpty() ? picked[kind] : before[kind][1]);
            for (const std::size_t other : {std::size_t(0), std::size_t(2)}) {
                // Starts from the variant's own old font, so name and style are expected
                // unchanged. For kind 1 and variant 0 with spreading, the name stays Rom0 while
                // the size becomes 21.
                TBWFont expected = before[kind][other];
                if (spread) {
                    expected.Size = picked[kind].Size;
                    expected.Color = picked[kind].Color;
                    expected.ToneColor = picked[kind].ToneColor;
                    expected.ToneNumsColoured = true;
                    expected.ToneNumsRaised = true;
                    expected.VerticalOffset = 3;
                }
                EXPECT_EQ(fonts[other], expected) << "kind " << kind << " variant " << other;
            }
        }
        // Left out for the raising case, whose box is checked by text and flags alone.
        if (c.Raise.isEmpty())
            EXPECT_EQ(script.Script().Shown()[0].Caption, QStringLiteral("Pick Up Formatting"));
        m_form.reset();
        FreeSingleObjects();
    }
}

// Unlike the other commands, the conversions tell why nothing happened.
// Connected, the quick ones ask for the selection's script and then for
// confirmation (cancelled here); the dialog asks for no script and opens
// on the target's documents (closed here).
TEST_F(DocCommandsTest, ConversionsWithoutARunningWord)
{
    TMainForm& form = StartWithTarget(tkMSWord, false);
    for (const TActionField action : Conversions) {
        SCOPED_TRACE((form.*action)->objectName().toStdString());
        // The same target serves all the commands, so each needs an empty record for the exact
        // comparison at its end.
        Target()->Calls.clear();
        TScopedMessageBoxScript script({idOk});
        Trigger(form, form.*action);
        ASSERT_EQ(script.Script().Shown().size(), 1);
        EXPECT_EQ(script.Script().Shown()[0].Text,
                  QStringLiteral("Microsoft Word is not currently running.\r"
                                 "Open a Microsoft Word document and then try again."));
        EXPECT_EQ(script.Script().Shown()[0].Caption, QStringLiteral("Conversion Aborted"));
        EXPECT_EQ(script.Script().Shown()[0].Flags & 0xFFFF, mbOk | mbIconError);
        // One attempt to connect and nothing after it: neither the script nor the documents may be
        // asked for.
        EXPECT_EQ(Target()->Calls, Strings({"ConnectTarget(false)"}));
    }
    // The form stays the same; each command connects anew and so sees the change.
    Target()->Connected = true;
    // The setting shows up again as the argument in DetectScript(2).
    GetOptions()->SetCharacterSet(2);
    for (const TActionField action : Conversions) {
        SCOPED_TRACE((form.*action)->objectName().toStdString());
        Target()->Calls.clear();
        const bool dialog = action == &TMainForm::actDocAdvancedConv;
        // The dialog gets no answers because it must open without a box before it; a quick
        // conversion gets one Cancel for its confirmation.
        TScopedMessageBoxScript script(dialog ? QList<int>() : QList<int>{idCancel});
        // Queued before the trigger, which does not return until the dialog is closed.
        if (dialog)
            AnswerNextDialog<TfrmConvert>([](TfrmConvert* convert) { convert->reject(); });
        Trigger(form, form.*action);
        EXPECT_EQ(script.Script().ShownCaptions(), dialog ? QStringList() : QStringList{QStringLiteral("Convert Document Selection")});
        // Both ways list the documents, but only the quick conversions detect the script, and they
        // do so first. Nothing may follow the cancel, so no call that converts text appears in
        // either list.
        EXPECT_EQ(Target()->Calls, dialog ? Strings({"ConnectTarget(false)", "ListDocuments()"})
                                          : Strings({"ConnectTarget(false)", "DetectScript(2)", "ListDocuments()"}));
    }
}
