// Inserting the selected result row: which insertion each setting makes,
// the texts it passes, the one-off commands, Insert As Suffix, and the
// state the window is left in.
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include "document/BWDocuments.h"
#include "shell/insert/CustomizeFieldForm.h"
#include "tests/shell/insert/CustomizeFieldAnswer.h"
#include "tests/shell/insert/InsertFixture.h"

namespace {

// There is no value for "neither", in line with the options' rule that characters and reading are
// not both off. TheSettingMatrix turns a value into two switches: characters are on unless it is
// ReadingOnly, the reading is on unless it is CharsOnly.
enum TParts { CharsOnly, ReadingOnly, Annotated };

}  // namespace

// Every target setting, every part setting, with and without definitions:
// the one insertion that reaches the target. Definitions are in effect for
// Word and the own editor only; the own editor takes the word itself.
TEST_F(InsertTest, TheSettingMatrix)
{
    struct TCase {
        int Target;
        TParts Parts;
        bool Definitions;
        QString Insert;   // empty: the own document took the word
    };
    const QString text = u"InsertText(打,Chin0)"_qs;
    const QString reading = QStringLiteral("InsertReading(da3,Rom0,true)");
    // The flags at the front say which of characters, reading and definition are inserted; the
    // empty text after da3 is the unused definition. %1 is the phonetic-guide flag, true for
    // Writer.
    const QString both = u"InsertAnnotatedWord(true,true,false,打,da3,,Chin0,Rom0,Def0,%1,true)"_qs;
    // %1 and %2 are the flags for characters and reading, %3 and %4 their texts. A part that is
    // off is passed as false and an empty text: for characters alone the call reads
    // InsertAnnotatedWord(true,false,true,打,,to hit,...). All three fonts are passed in any case.
    const QString withDefs = u"InsertAnnotatedWord(%1,%2,true,%3,%4,to hit,Chin0,Rom0,Def0,false,true)"_qs;
    // Definitions turn a plain InsertText or InsertReading into an annotated word for target 1
    // alone; targets 0 and 2 give the same call with and without them. For target 3 every expected
    // text is empty, since the word goes into the own document.
    const TCase cases[] = {
        {0, CharsOnly, false, text},
        {0, ReadingOnly, false, reading},
        {0, Annotated, false, both.arg("false")},
        {0, CharsOnly, true, text},
        {0, ReadingOnly, true, reading},
        {0, Annotated, true, both.arg("false")},
        {1, CharsOnly, false, text},
        {1, ReadingOnly, false, reading},
        {1, Annotated, false, both.arg("false")},
        {1, CharsOnly, true, withDefs.arg("true", "false", u"打"_qs, QString())},
        {1, ReadingOnly, true, withDefs.arg("false", "true", QString(), QStringLiteral("da3"))},
        {1, Annotated, true, withDefs.arg("true", "true", u"打"_qs, QStringLiteral("da3"))},
        // Writer always takes the phonetic-guide form.
        {2, CharsOnly, false, text},
        {2, ReadingOnly, false, reading},
        {2, Annotated, false, both.arg("true")},
        {2, CharsOnly, true, text},
        {2, ReadingOnly, true, reading},
        {2, Annotated, true, both.arg("true")},
        {3, CharsOnly, false, QString()},
        {3, ReadingOnly, false, QString()},
        {3, Annotated, false, QString()},
        {3, CharsOnly, true, QString()},
        {3, Annotated, true, QString()},
    };
    for (const TCase& c : cases) {
        // Names the failing combination, because all cases share the same expectation lines.
        SCOPED_TRACE(QStringLiteral("target %1 parts %2 definitions %3").arg(c.Target).arg(c.Parts).arg(c.Definitions)
                         .toStdString());
        TMainForm& form = StartWithTarget(c.Target);
        // Taken before the insertion, so it serves twice: as the count to compare with, and as the
        // index of the word that the own editor appends.
        const int words = GetCurrentDocument()->Words.Count();
        SetParts(c.Parts != ReadingOnly, c.Parts != CharsOnly, c.Definitions);
        SelectRow(form);
        form.InsertSelectedWord();
        // The own editor must leave the recording target without an insertion and append the entry
        // with id 1, the id that SelectRow gives by default. Any other target must leave the
        // document as it was and have its line break rules applied once.
        if (c.Insert.isEmpty()) {
            EXPECT_TRUE(Inserts().isEmpty());
            ASSERT_EQ(GetCurrentDocument()->Words.Count(), words + 1);
            EXPECT_EQ(GetCurrentDocument()->Words[words]->Data.EntryID, 1);
        } else {
            EXPECT_EQ(Inserts(), QStringList{c.Insert});
            EXPECT_EQ(GetCurrentDocument()->Words.Count(), words);
            EXPECT_EQ(m_target->CallsTo(QStringLiteral("ApplyLineBreakRules")).size(), 1);
        }
        // The window goes first and the shared objects after it, so that the next case starts anew
        // with its own target setting. The window owns the recording target, so m_target must not
        // be read between here and the next StartWithTarget.
        m_form.reset();
        FreeSingleObjects();
    }
}

TEST_F(InsertTest, TheTextsTakenFromTheRow)
{
    struct TCase {
        QString Chars;
        QString Reading;
        bool Definitions;
        bool InitialCaps;
        QString Insert;
    };
    // Both definitions marked as chosen. The cases without definitions use the same row and must
    // still pass an empty definition text.
    const QString rendered = Rendered(true, true);
    const TCase cases[] = {
        // Only the first script; a comma becomes a Chinese comma in the
        // characters and a space in the reading.
        {u"打［打］"_qs, QStringLiteral("da3"), false, false,
         u"InsertAnnotatedWord(true,true,false,打,da3,,Chin0,Rom0,Def0,false,true)"_qs},
        {u"一,二［一,二］"_qs, QStringLiteral("yi1,er4"), false, false,
         u"InsertAnnotatedWord(true,true,false,一，二,yi1 er4,,Chin0,Rom0,Def0,false,true)"_qs},
        // Initial Capitals on the reading and the definition; the chosen
        // definitions joined by "/".
        {u"打"_qs, QStringLiteral("da3 ren2"), true, true,
         u"InsertAnnotatedWord(true,true,true,打,Da3 ren2,To hit/to beat,Chin0,Rom0,Def0,false,true)"_qs},
    };
    // One window serves all the cases, so the recorded calls are cleared before each insertion;
    // otherwise Inserts() would also return those of earlier cases.
    TMainForm& form = StartWithTarget(tkMSWord);
    for (const TCase& c : cases) {
        SetParts(true, true, c.Definitions);
        SelectRow(form, c.Chars, c.Reading, rendered);
        // Set anew for every case after the row is selected. With it on, the capital goes to the
        // start of each whole text and not to each word: "da3 ren2" becomes "Da3 ren2", and "to
        // hit/to beat" becomes "To hit/to beat".
        InitCap(form)->setChecked(c.InitialCaps);
        m_target->Calls.clear();
        form.InsertSelectedWord();
        EXPECT_EQ(Inserts(), QStringList{c.Insert}) << c.Chars.toStdString();
    }
    // A reading alone with Initial Capitals.
    SetParts(false, true, false);
    SelectRow(form, u"打"_qs, QStringLiteral("da3"));
    InitCap(form)->setChecked(true);
    m_target->Calls.clear();
    form.InsertSelectedWord();
    // The reading goes through InsertReading here and must get its capital on that path as well.
    // The final true asks for a leading space; Insert As Suffix passes false.
    EXPECT_EQ(Inserts(), QStringList{QStringLiteral("InsertReading(Da3,Rom0,true)")});
}

TEST_F(InsertTest, TheFontsFollowTheVariant)
{
    TMainForm& form = StartWithTarget(tkMSWord);
    // All three parts are on so that the one call shows the font of each.
    SetParts(true, true, true);
    SelectRow(form);
    form.actDocFmtBold->trigger();
    EXPECT_EQ(GetOptions()->InsertFontStyle, 1);
    form.InsertSelectedWord();
    // StartWithTarget names the faces by their index, so style 1 must give Chin1, Rom1 and Def1
    // together.
    EXPECT_EQ(Inserts(), QStringList{u"InsertAnnotatedWord(true,true,true,打,da3,to hit,Chin1,Rom1,Def1,false,true)"_qs});
    // The style is one number, so the choices replace each other: italic after bold gives 2, not a
    // mixture. Triggering italic again returns to 0, and so does Normal after bold.
    form.actDocFmtItalic->trigger();
    EXPECT_EQ(GetOptions()->InsertFontStyle, 2);
    form.actDocFmtItalic->trigger();
    EXPECT_EQ(GetOptions()->InsertFontStyle, 0);
    form.actDocFmtBold->trigger();
    form.actDocFmtNormal->trigger();
    EXPECT_EQ(GetOptions()->InsertFontStyle, 0);
}

// Whatever happened at the target, the window is ready for the next word;
// an error of the target becomes one error box.
TEST_F(InsertTest, TheEndStateOnEveryPath)
{
    // Each round builds its own window and target: first an insertion that succeeds, then one
    // where the target throws. Apart from the error box, both must end in the same state.
    for (const bool raises : {false, true}) {
        TMainForm& form = StartWithTarget(tkMSWord);
        // Clipboard watching is on so that the insertion has something to suspend; the check on
        // ClipWatchSuspended then shows that it was resumed.
        GetOptions()->SetWatchClipboard(true);
        // Makes the insertion freeze the redrawing at the target, which the last expectation of
        // the round depends on.
        GetOptions()->SetSpeedUpMSWord(true);
        SetParts(true, true, false);
        SelectRow(form);
        // The search text and the Initial Capitals tick are put in place so that their clearing
        // can be seen.
        SetSearchText(form, QStringLiteral("da"));
        InitCap(form)->setChecked(true);
        m_target->Throw = raises;
        // Supplies the OK for the error box. In the round without an error the script stays
        // unused, which the count of 0 confirms.
        TScopedMessageBoxScript script({idOk});
        Run(form, form.actDocInsSelected);
        EXPECT_EQ(script.Script().Shown().size(), raises ? 1 : 0);
        // The row is given up even when the target raised; it is not kept for a second attempt.
        EXPECT_EQ(form.ResultCount(), 0);
        EXPECT_TRUE(form.edtSearchText->text().isEmpty());
        EXPECT_FALSE(InitCap(form)->isChecked());
        EXPECT_FALSE(form.ClipWatchSuspended);
        // Compares the whole list, so the redrawing must be switched off once and on again once,
        // in that order, also when the insertion between them throws.
        EXPECT_EQ(m_target->CallsTo(QStringLiteral("SetScreenUpdating")),
                  (QStringList{QStringLiteral("SetScreenUpdating(false)"), QStringLiteral("SetScreenUpdating(true)")}));
        m_form.reset();
        FreeSingleObjects();
    }
}

// A target that does not connect, or no selected row: nothing happens and
// nothing is lost.
TEST_F(InsertTest, NoConnectionOrNoRowEndsQuietly)
{
    TMainForm& form = StartWithTarget(tkMSWord);
    SetParts(true, true, false);
    SelectRow(form);
    SetSearchText(form, QStringLiteral("da"));
    // Changed after the start, so the window already has its target and the refusal comes from the
    // connection made for each command.
    m_target->Connected = false;
    // New Paragraph needs no selected row but does need the connection, so it is tried along with
    // the inserting commands. The row must still be there after all of them.
    for (QAction* action : {form.actDocInsSelected, form.actDocInsCustom, form.actDocInsChinOnly,
                            form.actDocInsAsSuffix, form.actDocInsNewPar})
        Run(form, action);
    EXPECT_TRUE(Inserts().isEmpty());
    EXPECT_TRUE(m_target->CallsTo(QStringLiteral("BreakParagraph")).isEmpty());
    EXPECT_EQ(form.ResultCount(), 1);
    // The second half turns it round: the target connects, but there is no row. The search text
    // still reads "da", so neither the refused commands nor this call cleared it, as a completed
    // insertion would have done.
    m_target->Connected = true;
    form.ClearResults();
    form.InsertSelectedWord();
    EXPECT_TRUE(Inserts().isEmpty());
    EXPECT_EQ(form.edtSearchText->text(), QStringLiteral("da"));
}

// The one-off commands give the three settings back, whatever they were,
// and the setters' "never both off" rule does not leave a part switched on.
TEST_F(InsertTest, OneOffCommandsRestoreTheSettings)
{
    struct TStart {
        bool Chinese, Romanization, Definitions;
    };
    TMainForm& form = StartWithTarget(tkMSWord);
    // The expected insertion belongs to the command and not to the starting settings. Starting
    // with all three parts on, Insert Characters Only must still give InsertText(打,Chin0), and the
    // annotated form must carry no definition even when definitions were on.
    struct TCommand {
        QAction* Action;
        QString Insert;
    };
    const TCommand commands[] = {
        {form.actDocInsChinOnly, u"InsertText(打,Chin0)"_qs},
        {form.actDocInsRomOnly, QStringLiteral("InsertReading(da3,Rom0,true)")},
        {form.actDocInsChinPlusRom, u"InsertAnnotatedWord(true,true,false,打,da3,,Chin0,Rom0,Def0,false,true)"_qs},
    };
    // The starts include characters alone and reading alone, so some commands have to turn both
    // switches round and back again. From {false, true, true}, for example, the characters command
    // works with characters on and reading off, and must then leave false, true, true.
    for (const TStart s : {TStart{true, false, false}, TStart{false, true, true}, TStart{true, true, true},
                           TStart{false, true, false}}) {
        for (const TCommand& c : commands) {
            SetParts(s.Chinese, s.Romanization, s.Definitions);
            // The row has to be selected again each time, because an insertion empties the result
            // list.
            SelectRow(form);
            m_target->Calls.clear();
            Run(form, c.Action);
            EXPECT_EQ(Inserts(), QStringList{c.Insert}) << c.Action->objectName().toStdString();
            EXPECT_EQ(GetOptions()->InsertChinese, s.Chinese);
            EXPECT_EQ(GetOptions()->InsertRomanization, s.Romanization);
            EXPECT_EQ(GetOptions()->InsertDef1, s.Definitions);
        }
    }
    // Also when the target raised.
    SetParts(false, true, true);
    SelectRow(form);
    m_target->Throw = true;
    TScopedMessageBoxScript script({idOk});
    Run(form, form.actDocInsChinOnly);
    EXPECT_EQ(script.Script().Shown().size(), 1);
    EXPECT_FALSE(GetOptions()->InsertChinese);
    EXPECT_TRUE(GetOptions()->InsertRomanization);
    EXPECT_TRUE(GetOptions()->InsertDef1);
}

TEST_F(InsertTest, InsertAsSuffix)
{
    TMainForm& form = StartWithTarget(tkMSWord);
    // Off here so that the SetScreenUpdating calls checked below come from the merge and not from
    // the insertion itself.
    GetOptions()->SetSpeedUpMSWord(false);
    // A reading alone: no leading space and no merge.
    SetParts(false, true, false);
    SelectRow(form);
    Run(form, form.actDocInsAsSuffix);
    // The selection is collapsed before a suffix goes in, and this is expected even where no merge
    // follows.
    EXPECT_EQ(m_target->CallsTo(QStringLiteral("CollapseSelection")), QStringList{QStringLiteral("CollapseSelection(true)")});
    EXPECT_EQ(Inserts(), QStringList{QStringLiteral("InsertReading(da3,Rom0,false)")});
    EXPECT_TRUE(m_target->CallsTo(QStringLiteral("MergeSuffix")).isEmpty());
    // Both parts: the word joins the one before it, with the redrawing
    // frozen around the merge and back on even when the merge raises.
    const QRegularExpression mergeCalls(QStringLiteral("^(SetScreen|Merge)"));
    const QStringList merged = {QStringLiteral("SetScreenUpdating(false)"), QStringLiteral("MergeSuffix()"),
                                QStringLiteral("SetScreenUpdating(true)")};
    for (const bool raises : {false, true}) {
        SetParts(true, true, false);
        SelectRow(form);
        m_target->Calls.clear();
        // Makes the merge fail while the insertion itself succeeds. That is why one insertion is
        // expected in both rounds, and the second differs only by the error box.
        m_target->ThrowOnMerge = raises;
        TScopedMessageBoxScript script({idOk});
        Run(form, form.actDocInsAsSuffix);
        EXPECT_EQ(script.Script().Shown().size(), raises ? 1 : 0);
        EXPECT_EQ(m_target->Calls.filter(mergeCalls), merged);
        EXPECT_EQ(Inserts().size(), 1);
        EXPECT_TRUE(Inserts()[0].startsWith(QStringLiteral("InsertAnnotatedWord(true,true,false")));
    }
}

TEST_F(InsertTest, CustomizedTextsAreNotShortenedAndCancelInsertsNothing)
{
    TMainForm& form = StartWithTarget(tkMSWord);
    SetParts(true, true, true);
    for (const bool accept : {true, false}) {
        // The accepted round empties the result list, so the row is put back for the cancelled
        // one. Its count of 1 at the end then means that Cancel kept the row.
        SelectRow(form);
        m_target->Calls.clear();
        // Must be set before the command runs, since the dialog is open while Run is still under
        // way. The text is changed in both rounds, so the cancelled one also shows that an edited
        // text is dropped.
        WhenCustomizeFieldShown([accept](TfrmCustomizeField* dialog) {
            dialog->edtDefs->setText(QStringLiteral("to strike"));
            (accept ? dialog->btnOK : dialog->btnCancel)->click();
        });
        Run(form, form.actDocInsCustom);
        // The edited definition replaces "to hit", and the last argument is false where an
        // ordinary insertion of the selected word passes true: the texts from the dialog go in as
        // they were typed.
        if (accept) {
            EXPECT_EQ(Inserts(),
                      QStringList{u"InsertAnnotatedWord(true,true,true,打,da3,to strike,Chin0,Rom0,Def0,false,false)"_qs});
            EXPECT_EQ(form.ResultCount(), 0);
        } else {
            EXPECT_TRUE(Inserts().isEmpty());
            EXPECT_EQ(form.ResultCount(), 1);
        }
    }
}

TEST_F(InsertTest, ParagraphAndPunctuation)
{
    // No row is selected: these commands work without one. The filter keeps the connecting calls,
    // so the list also shows that each command connects before it writes. Punctuation goes in as
    // plain text with the characters' font, Chin0.
    TMainForm& form = StartWithTarget(tkWriter);
    Run(form, form.actDocInsNewPar);
    Run(form, form.actDocInsChinFullStop);
    Run(form, form.actDocInsDunHao);
    EXPECT_EQ(m_target->Calls.filter(QRegularExpression(QStringLiteral("^(Connect|Break|Insert)"))),
              (QStringList{QStringLiteral("ConnectTarget(true)"), QStringLiteral("BreakParagraph()"),
                           QStringLiteral("ConnectTarget(false)"), u"InsertText(。,Chin0)"_qs,
                           QStringLiteral("ConnectTarget(false)"), u"InsertText(、,Chin0)"_qs}));
}

TEST_F(InsertTest, ThePunctuationSubmenus)
{
    TMainForm& form = StartWithTarget(tkMSWord);
    for (QMenu* menu : {form.mmiInsertPunct, form.pmiInsertPunct}) {
        // Sent twice on purpose: opening the menu again must not add the marks a second time, so
        // the count below stays at 19.
        Q_EMIT menu->aboutToShow();
        Q_EMIT menu->aboutToShow();
        const QList<QAction*> items = menu->actions();
        // Asserted because a fixed index is used further down.
        ASSERT_EQ(items.size(), 19);
        EXPECT_EQ(items.first()->text(), u"。"_qs);
        EXPECT_EQ(items.last()->text(), u"〕"_qs);
        // The target is shared by both menus, so the calls of the first are removed before the
        // second is tried.
        m_target->Calls.clear();
        items[7]->trigger();
        EXPECT_EQ(m_target->Calls.filter(QRegularExpression(QStringLiteral("^(Connect|Insert)"))),
                  (QStringList{QStringLiteral("ConnectTarget(true)"), u"InsertText(…,Chin0)"_qs}));
    }
    // Both menus hold the punctuation submenu.
    EXPECT_TRUE(form.mmiDocInsert->actions().contains(form.mmiInsertPunct->menuAction()));
    EXPECT_TRUE(form.pmInsertOptions->actions().contains(form.pmiInsertPunct->menuAction()));
}

TEST_F(InsertTest, TheStyleSubmenu)
{
    TMainForm& form = StartWithTarget(tkMSWord);
    TBWOptions* options = GetOptions();
    // Written in the order Print, Alpha, while the menu is expected to list Alpha first, so the
    // order of writing does not decide. Both styles store the current settings, since the names
    // alone matter here.
    for (const char* name : {"Print", "Alpha"})
        options->WriteStyle(QString::fromLatin1(name), options->CharacterSet, options->RomanizationScheme,
                            options->ChineseFonts, options->RomFonts, options->Def1Fonts);
    options->SetStyleName(QStringLiteral("Alpha"));
    // The submenu is filled when its parent, the format menu, is about to open; the test sends
    // that signal in place of opening it.
    Q_EMIT form.mmiDocFormat->aboutToShow();
    QStringList captions;
    QStringList checked;
    for (QAction* item : form.mmiDocStyle->actions()) {
        captions.append(item->text());
        if (item->isChecked())
            checked.append(item->text());
    }
    EXPECT_EQ(captions, (QStringList{QStringLiteral("&Alpha"), QStringLiteral("&Print")}));
    EXPECT_EQ(checked, QStringList{QStringLiteral("&Alpha")});
    EXPECT_TRUE(form.mmiDocStyle->isEnabled());
    // Index 1 is Print in the order checked above. Choosing it must change the current style.
    form.mmiDocStyle->actions()[1]->trigger();
    EXPECT_EQ(options->StyleName, QStringLiteral("Print"));
    // Rebuilt on each opening.
    Q_EMIT form.mmiDocFormat->aboutToShow();
    // Still two entries, so the old ones were removed before refilling, and the tick has moved
    // from Alpha to Print.
    EXPECT_EQ(form.mmiDocStyle->actions().size(), 2);
    EXPECT_TRUE(form.mmiDocStyle->actions()[1]->isChecked());
}

TEST_F(InsertTest, EnabledAndCheckedStates)
{
    struct TCase {
        int Target;
        bool Row;
        bool Chinese, Romanization, Definitions;
        // The expected states. In Word, characters alone leave Custom off; adding definitions
        // turns it on, while the same switches in Writer do not, as definitions are not in effect
        // there. Suffix stays off without a reading. Without a row the inserting commands go off
        // but the format commands stay on. The own editor keeps just Insert Selected.
        bool Selected, Suffix, Custom, OneOff, Bold, InsertDef, InsertDefChecked;
    };
    // The own editor's new document has a definition language: Insert
    // Definitions shows ticked there.
    const TCase cases[] = {
        {tkMSWord, true, true, true, false, true, true, true, true, true, true, false},
        {tkMSWord, false, true, true, false, false, false, false, false, true, true, false},
        {tkMSWord, true, true, false, false, true, false, false, true, true, true, false},
        {tkMSWord, true, true, false, true, true, false, true, true, true, true, true},
        {tkWriter, true, true, false, true, true, false, false, true, true, false, false},
        {tkOwnEditor, true, true, true, true, true, false, false, false, false, false, true},
    };
    for (const TCase& c : cases) {
        TMainForm& form = StartWithTarget(c.Target);
        SetParts(c.Chinese, c.Romanization, c.Definitions);
        if (c.Row)
            SelectRow(form);
        // Brings the actions up to date with the options and the selection just set; the
        // expectations below read the result.
        form.UpdateActions();
        SCOPED_TRACE(c.Target);
        EXPECT_EQ(form.actDocInsSelected->isEnabled(), c.Selected);
        EXPECT_EQ(form.actDocInsAsSuffix->isEnabled(), c.Suffix);
        EXPECT_EQ(form.actDocInsCustom->isEnabled(), c.Custom);
        EXPECT_EQ(form.actDocInsChinOnly->isEnabled(), c.OneOff);
        EXPECT_EQ(form.actDocFmtBold->isEnabled(), c.Bold);
        EXPECT_EQ(form.actDocFmtInsertDef->isEnabled(), c.InsertDef);
        // The own editor takes the word itself, so Initial Capitals is not offered there. New
        // Paragraph stays available in every case, even without a row.
        EXPECT_EQ(InitCap(form)->isEnabled(), c.Target != tkOwnEditor);
        EXPECT_TRUE(form.actDocInsNewPar->isEnabled());
        EXPECT_EQ(form.actDocFmtInsertChin->isChecked(), c.Chinese || c.Target == tkOwnEditor);
        EXPECT_EQ(form.actDocFmtInsertDef->isChecked(), c.InsertDefChecked);
        // The picture on Insert Selected follows the target: 2 for Word, 3 for Writer, 1 for the
        // own editor.
        EXPECT_EQ(form.actDocInsSelected->property("ImageIndex").toInt(),
                  c.Target == tkMSWord ? 2 : c.Target == tkWriter ? 3 : 1);
        m_form.reset();
        FreeSingleObjects();
    }
}

TEST_F(InsertTest, ThePartSwitchesAndTheirShortcuts)
{
    TMainForm& form = StartWithTarget(tkMSWord);
    SetParts(true, true, false);
    form.UpdateActions();
    // Allowed as it stands, because the reading is still on. The state is then characters off,
    // reading on, which sets up the next step.
    form.actDocFmtInsertChin->trigger();
    EXPECT_FALSE(GetOptions()->InsertChinese);
    form.UpdateActions();
    // Switching the reading off as well switches the characters back on.
    form.actDocFmtInsertRom->trigger();
    EXPECT_TRUE(GetOptions()->InsertChinese);
    EXPECT_FALSE(GetOptions()->InsertRomanization);
    EXPECT_EQ(form.actDocInsRomOnly->shortcuts(),
              (QList<QKeySequence>{QKeySequence(Qt::ALT | Qt::Key_P), QKeySequence(Qt::ALT | Qt::Key_R)}));
    EXPECT_EQ(form.actDocFmtInsertRom->shortcuts(),
              (QList<QKeySequence>{QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_P), QKeySequence(Qt::CTRL | Qt::Key_R)}));
    // The search button takes Enter away from Insert Selected Word.
    form.ShowSearchButton(true);
    // With the search button shown, Return must be free for searching, so the action loses its
    // shortcut altogether and gets it back when the button is hidden.
    EXPECT_TRUE(form.actDocInsSelected->shortcuts().isEmpty());
    form.ShowSearchButton(false);
    EXPECT_EQ(form.actDocInsSelected->shortcut(), QKeySequence(Qt::Key_Return));
}

// With the own editor as target (the real one, over an editor window that
// is open but not shown) the word goes into the current document with one
// restore point; the editor is shown once, and the main window stays the
// active one.
TEST_F(InsertTest, TheOwnDocumentGetsTheWordAndOneRestorePoint)
{
    TMainForm& form = StartWithTarget(tkOwnEditor);
    // Replaces the recording target, which the window owned and which is destroyed by this
    // assignment. m_target is therefore cleared, and helpers that read it, such as Inserts(),
    // cannot be used in the rest of the test.
    form.TargetApp = std::make_unique<TBWDocApp>();
    m_target = nullptr;
    m_editor.Exists = true;
    TBWDocument& document = *GetCurrentDocument();
    // Leaves English as the document's one definition language, so GetFirstDefLanguage below names
    // the language that the definition is stored under.
    document.DefLanguages = {};
    document.AddDefLanguage(QStringLiteral("English"));
    const int words = document.Words.Count();
    // Switched on before counting, so that the difference of one belongs to the insertion alone.
    GetCurrentDocument()->RestorePoints.SetEnabled(true);
    const int points = GetCurrentDocument()->RestorePoints.Count();
    SetParts(true, true, true);
    // Both definitions are chosen and the first reads "(coll.) to hit". Trimming drops the
    // bracketed note, and the two are joined to "to hit/to beat".
    GetOptions()->SetTrimDefinitions(true);
    SelectRow(form, u"打"_qs, QStringLiteral("da3"),
              Rendered(true, true, QStringLiteral("(coll.) to hit")), 1);
    Run(form, form.actDocInsSelected);
    // Asserted because the old count is used as the index of the new word in the lines that
    // follow.
    ASSERT_EQ(document.Words.Count(), words + 1);
    EXPECT_EQ(document.Words[words]->Data.EntryID, 1);
    EXPECT_EQ(document.Words[words]->GetDefinition(document.GetFirstDefLanguage()), QStringLiteral("to hit/to beat"));
    EXPECT_EQ(GetCurrentDocument()->RestorePoints.Count(), points + 1);
    // Shown once, behind the main window.
    EXPECT_EQ(m_editor.Calls, QStringList{QStringLiteral("ShowInactive")});
    EXPECT_TRUE(form.MainFormActive);
    EXPECT_EQ(form.ResultCount(), 0);
}

// The main road: Enter in the search box inserts the selected entry.
TEST_F(InsertTest, EnterInTheSearchBoxInsertsTheSelectedEntry)
{
    TMainForm& form = StartWithTarget(tkMSWord);
    SetParts(true, true, false);
    form.show();
    form.activateWindow();
    // A key press reaches an action's shortcut only in an active window, so the test stops here if
    // the window does not become active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    SelectRow(form);
    form.edtSearchText->setFocus();
    // Insert Selected Word must be enabled before the key is pressed, or its Return shortcut would
    // not fire.
    form.UpdateActions();
    QTest::keyClick(form.edtSearchText, Qt::Key_Return);
    EXPECT_EQ(Inserts(), QStringList{u"InsertAnnotatedWord(true,true,false,打,da3,,Chin0,Rom0,Def0,false,true)"_qs});
    // The target was asked about a space and given one annotation field.
    EXPECT_EQ(m_target->CallsTo(QStringLiteral("NeedsSpaceBefore")), QStringList{QStringLiteral("NeedsSpaceBefore(#0)")});
    // The form in which the word reaches the target: RTF with an EQ field that sets the reading
    // over the characters. Backslashes of the field code are doubled, as RTF requires. The plain
    // text handed over beside it holds the characters without the reading.
    ASSERT_EQ(m_target->Committed.size(), 1);
    EXPECT_TRUE(m_target->Committed[0].startsWith("{\\field{\\*\\fldinst EQ \\\\d\\\\fo0()\\\\o(")) << m_target->Committed[0].data();
    EXPECT_TRUE(m_target->Committed[0].contains("(da3)"));
    EXPECT_EQ(m_target->CommittedText, QStringList{u"打"_qs});
    EXPECT_EQ(form.ResultCount(), 0);
}
