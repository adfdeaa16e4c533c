// The search box: wildcard mode, page switches, direct punctuation, keys,
// the Clear command and the box's text commands.
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QTest>

#include "platform/fonts/FontSubstitutes.h"
#include "shell/lookup/CharacterPicking.h"
#include "shell/lookup/IndexPages.h"
#include "tests/shell/lookup/LookupFixture.h"
#include "tests/support/RecordingTarget.h"

namespace {

// Commits text to the box as an input method does (Chinese cannot be typed
// through QTest's Latin-1 key clicks).
void Commit(QLineEdit* box, const QString& text)
{
    QInputMethodEvent event;
    event.setCommitString(text);
    QCoreApplication::sendEvent(box, &event);
}

}  // namespace

TEST_F(LookupTest, WildcardModeShowsTheButtonAndWaitsForEnter)
{
    TMainForm& form = StartLookup();
    form.show();
    QTest::keyClicks(form.edtSearchText, QStringLiteral("n"));
    EXPECT_TRUE(form.btnSearch->isHidden());
    // "n" switched to the romanization page.
    EXPECT_EQ(form.pgcWordLists->currentIndex(), pgRom);
    QTest::keyClicks(form.edtSearchText, QStringLiteral("i"));
    EXPECT_EQ(SelectedTexts(form.sgRomList).size(), 2);   // ní, nǐ
    QTest::keyClicks(form.edtSearchText, QStringLiteral("*"));
    EXPECT_FALSE(form.btnSearch->isHidden());
    EXPECT_EQ(SelectedTexts(form.sgRomList).size(), 2);   // nothing searched yet
    QTest::keyClick(form.edtSearchText, Qt::Key_Enter);
    EXPECT_EQ(SelectedTexts(form.sgRomList).size(), 4);
    // Without a wildcard the button goes and typing searches again.
    QTest::keyClick(form.edtSearchText, Qt::Key_Backspace);
    EXPECT_TRUE(form.btnSearch->isHidden());
    EXPECT_EQ(SelectedTexts(form.sgRomList).size(), 2);
    // A lone '*' searches nothing.
    form.actSearchClearExecute(nullptr);
    form.edtSearchText->setText(QStringLiteral("*"));
    EXPECT_TRUE(form.btnSearch->isHidden());
    EXPECT_TRUE(SelectedTexts(form.sgRomList).isEmpty());
    EXPECT_EQ(form.edtSearchText->text(), QStringLiteral("*"));
}

TEST_F(LookupTest, ThePageFollowsTheScriptTyped)
{
    TMainForm& form = StartLookup();
    form.show();
    form.pgcWordLists->setCurrentIndex(pgRom);
    Commit(form.edtSearchText, u"中"_qs);
    EXPECT_EQ(form.pgcWordLists->currentIndex(), pgChar);
    EXPECT_EQ(form.edtSearchText->text(), u"中"_qs);
    EXPECT_EQ(SelectedTexts(form.sgCharList), QStringList{u"中"_qs});
    EXPECT_EQ(form.edtSearchText->font().family(), QFont(SubstituteFaceName(QStringLiteral("SimSun"))).family());

    form.actSearchClearExecute(nullptr);
    QTest::keyClicks(form.edtSearchText, QStringLiteral("ma3"));
    EXPECT_EQ(form.pgcWordLists->currentIndex(), pgRom);
    EXPECT_EQ(form.edtSearchText->text(), QStringLiteral("ma3"));
    EXPECT_EQ(form.edtSearchText->cursorPosition(), 3);
    EXPECT_EQ(form.edtSearchText->font().pixelSize(), 19);
    // The definition page keeps Latin text.
    form.actSearchClearExecute(nullptr);
    form.pgcWordLists->setCurrentIndex(pgDef);
    QTest::keyClicks(form.edtSearchText, QStringLiteral("road"));
    EXPECT_EQ(form.pgcWordLists->currentIndex(), pgDef);
    EXPECT_EQ(SelectedTexts(form.sgDefList), QStringList{QStringLiteral("road")});
    EXPECT_EQ(ResultHeadwords(form), QStringList{u"路"_qs});
}

// Typing before the text that switches the page to the script typed: the
// caret stays after what was typed, so the next key goes there too.
TEST_F(LookupTest, TheCaretStaysWhereTheTypingLeftItWhenThePageFollowsTheScript)
{
    const struct {
        const char* Name;
        QString Start;
        int Page;
        QString Typed;
        QString Next;
        QString Expected;
    } cases[] = {
        // The box as a paste left it, on the definition page: a blank
        // typed before it, then taken back.
        {"Chinese text to the headword page", u"統ni3 hao3\n"_qs, pgDef, u" "_qs, u"\b"_qs, u"統ni3 hao3\n"_qs},
        {"letters to the romanization page", u"hao3"_qs, pgChar, u"n"_qs, u"i"_qs, u"nihao3"_qs},
        {"a character to the headword page", u"guo2"_qs, pgRom, u"中"_qs, u"国"_qs, u"中国guo2"_qs},
    };
    TMainForm& form = StartLookup();
    form.show();
    QLineEdit* box = form.edtSearchText;
    const auto type = [box](const QString& text) {
        if (text == u"\b")
            QTest::keyClick(box, Qt::Key_Backspace);
        else if (text.front().unicode() < 0x80)
            QTest::keyClicks(box, text);
        else
            Commit(box, text);
    };
    for (const auto& c : cases) {
        form.actSearchClearExecute(nullptr);
        box->setText(c.Start);
        form.pgcWordLists->setCurrentIndex(c.Page);
        QTest::keyClick(box, Qt::Key_Home);
        type(c.Typed);
        EXPECT_NE(form.pgcWordLists->currentIndex(), c.Page) << c.Name;
        EXPECT_EQ(box->cursorPosition(), c.Typed.size()) << c.Name;
        type(c.Next);
        EXPECT_EQ(box->text(), c.Expected) << c.Name;
    }
}

TEST_F(LookupTest, LonePunctuationGoesToTheTarget)
{
    auto* target = new TRecordingTarget(tkMSWord);
    SetTargetAppFactory([target](int) { return std::unique_ptr<TTargetApp>(target); });
    TMainForm& form = StartLookup();
    form.show();
    GetOptions()->SetTargetApplication(tkMSWord);
    struct TCase {
        QString Typed;
        bool Connected;
        bool InsertChinese;
        QString Call;        // the insertion, empty for none
        QString LeftInBox;
    };
    const QString chinese = GetOptions()->ChineseFonts[0].Name;
    const QString roman = GetOptions()->RomFonts[0].Name;
    const TCase cases[] = {
        {QStringLiteral("."), true, true, QStringLiteral("InsertText(。,%1)").arg(chinese), QString()},
        {u"．"_qs, true, true, QStringLiteral("InsertText(。,%1)").arg(chinese), QString()},
        {QStringLiteral(","), true, true, QStringLiteral("InsertText(,,%1)").arg(chinese), QString()},
        {QStringLiteral("."), true, false, QStringLiteral("InsertReading(.,%1,true)").arg(roman), QString()},
        {QStringLiteral("."), false, true, QString(), QStringLiteral(".")},
        {QStringLiteral("*"), true, true, QString(), QStringLiteral("*")},
        {u"？"_qs, true, true, QString(), u"？"_qs},
        {QStringLiteral("a"), true, true, QString(), QStringLiteral("a")},
    };
    for (const TCase& c : cases) {
        form.actSearchClearExecute(nullptr);
        target->Connected = c.Connected;
        GetOptions()->SetInsertChinese(c.InsertChinese);
        target->Calls.clear();
        QTest::sendKeyEvent(QTest::Click, form.edtSearchText, Qt::Key_unknown, c.Typed, Qt::NoModifier);
        QStringList inserted = target->Calls.filter(QStringLiteral("Insert"));
        EXPECT_EQ(inserted, c.Call.isEmpty() ? QStringList{} : QStringList{c.Call}) << c.Typed.toStdString();
        EXPECT_EQ(form.edtSearchText->text(), c.LeftInBox) << c.Typed.toStdString();
    }
    // Not into a box that already had text.
    form.actSearchClearExecute(nullptr);
    target->Connected = true;
    target->Calls.clear();
    QTest::keyClicks(form.edtSearchText, QStringLiteral("a."));
    EXPECT_TRUE(target->Calls.filter(QStringLiteral("Insert")).isEmpty());
    EXPECT_EQ(form.edtSearchText->text(), QStringLiteral("a."));
}

TEST_F(LookupTest, CtrlArrowsMoveTheIndexListAndArrowsTheResults)
{
    TMainForm& form = StartLookup();
    form.show();
    form.pgcWordLists->setCurrentIndex(pgRom);
    GetOptions()->SetRomanizationScheme(rsPinyinDigits);
    form.UpdateDisplay();
    QTest::keyClicks(form.edtSearchText, QStringLiteral("ni2"));
    ASSERT_EQ(SelectedTexts(form.sgRomList), QStringList{QStringLiteral("ni2")});
    QTest::keyClick(form.edtSearchText, Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(SelectedTexts(form.sgRomList), QStringList{QStringLiteral("ni3")});
    EXPECT_EQ(ResultHeadwords(form), QStringList{u"你"_qs});
    QTest::keyClick(form.edtSearchText, Qt::Key_Down, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(SelectedTexts(form.sgRomList), (QStringList{QStringLiteral("ni3"), QStringLiteral("ni3-hao3")}));
    EXPECT_EQ(form.edtSearchText->text(), QStringLiteral("ni2"));

    // Plain arrows move in the results.
    form.edtSearchText->setText(QStringLiteral("nihao"));
    ASSERT_EQ(form.ResultCount(), 2);
    QTest::keyClick(form.edtSearchText, Qt::Key_Down);
    EXPECT_EQ(form.sgChinWords->currentIndex().row(), 1);
    QTest::keyClick(form.edtSearchText, Qt::Key_Up);
    EXPECT_EQ(form.sgChinWords->currentIndex().row(), 0);
    EXPECT_EQ(SelectedTexts(form.sgRomList), (QStringList{QStringLiteral("ni3-hao3"), QStringLiteral("ni3-hao4")}));
    // Ctrl+End moves in the index list, End in the text.
    QTest::keyClick(form.edtSearchText, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(SelectedTexts(form.sgRomList), QStringList{Model(form.sgRomList).RowText(form.sgRomList->model()->rowCount() - 1)});
    form.edtSearchText->setCursorPosition(2);
    QTest::keyClick(form.edtSearchText, Qt::Key_End);
    EXPECT_EQ(form.edtSearchText->cursorPosition(), 5);
}

// With a word processor as the target Ctrl+A is Initial Capitals: in the
// search box it selects the text, as the box's other editing keys edit it,
// results or not; elsewhere in the window it runs the command. So do the
// box's other editing keys (Ctrl+Del, Ctrl+Shift+Z); other keys of the
// window's commands win over the box.
TEST_F(LookupTest, TheBoxKeepsItsEditingKeysAndTheCommandsTheRest)
{
    SetTargetAppFactory([](int kind) { return std::make_unique<TRecordingTarget>(kind); });
    TMainForm& form = StartLookup();
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    GetOptions()->SetTargetApplication(tkWriter);
    QAction* initCap = Action(form, "actDocFmtInitCap");
    QAction* insertChinese = Action(form, "actDocFmtInsertChin");
    form.UpdateActions();
    ASSERT_TRUE(initCap->isEnabled());
    initCap->setChecked(false);
    QLineEdit* box = form.edtSearchText;
    box->setFocus();

    const struct {
        const char* text;   // the box's text, typed; the cursor at its end
        QKeyCombination key;
        const char* after;   // the text then, the selection in brackets, | the cursor
    } cases[] = {
        {"nihao", Qt::ControlModifier | Qt::Key_A, "[nihao]"},
        {"nihao", Qt::Key_Home, "|nihao"},
        {"nihao", Qt::ShiftModifier | Qt::Key_Home, "[nihao]"},
        {"ni hao", Qt::ControlModifier | Qt::Key_Left, "ni |hao"},
        {"ni hao", Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_Left, "ni [hao]"},
        {"ni hao", Qt::ControlModifier | Qt::Key_Backspace, "ni |"},
        {"zz", Qt::ControlModifier | Qt::Key_A, "[zz]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QKeySequence(c.key).toString().toStdString() + " in " + c.text);
        box->clear();
        QTest::keyClicks(box, QString::fromLatin1(c.text));
        const int results = form.ResultCount();
        QTest::keyClick(box, c.key.key(), c.key.keyboardModifiers());
        QString shown = box->text();
        if (box->hasSelectedText()) {
            shown.insert(box->selectionEnd(), u']');
            shown.insert(box->selectionStart(), u'[');
        } else {
            shown.insert(box->cursorPosition(), u'|');
        }
        EXPECT_EQ(shown, QString::fromLatin1(c.after));
        EXPECT_FALSE(initCap->isChecked());
        if (QString::fromLatin1(c.text) == QStringLiteral("nihao"))
            EXPECT_EQ(results, 2);
    }
    // Typing replaces the text Ctrl+A selected.
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, QStringLiteral("lu"));
    EXPECT_EQ(box->text(), QStringLiteral("lu"));

    // Ctrl+Shift+Z is the box's Redo, not Insert Chinese; Ctrl+Del deletes
    // the next word, not the selected entry (whose question would fail the
    // test).
    const bool inserting = insertChinese->isChecked();
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(insertChinese->isChecked(), inserting);
    box->setText(QStringLiteral("ni hao"));
    QTest::keyClick(box, Qt::Key_Home);
    form.UpdateActions();
    ASSERT_TRUE(form.actDictDeleteWord->isEnabled());
    QTest::keyClick(box, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(box->text(), QStringLiteral("hao"));

    // Away from the box Ctrl+A is Initial Capitals.
    form.sgChinWords->setFocus();
    QTest::keyClick(form.sgChinWords, Qt::Key_A, Qt::ControlModifier);
    EXPECT_TRUE(initCap->isChecked());
    // Esc clears.
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_EQ(box->text(), QString());
}

TEST_F(LookupTest, ClearAndTheTextCommands)
{
    TMainForm& form = StartLookup();
    form.edtSearchText->setText(u"中国"_qs);
    ASSERT_EQ(form.ResultCount(), 1);
    form.UpdateActions();
    EXPECT_TRUE(Action(form, "actSearchClear")->isEnabled());
    Action(form, "actSearchClear")->trigger();
    EXPECT_EQ(form.edtSearchText->text(), QString());
    EXPECT_EQ(form.ResultCount(), 0);
    EXPECT_TRUE(SelectedTexts(form.sgCharList).isEmpty());
    form.UpdateActions();
    EXPECT_FALSE(Action(form, "actSearchClear")->isEnabled());
    EXPECT_FALSE(Action(form, "actSearchTextCut")->isEnabled());

    // Cut of part of the text searches what is left.
    form.edtSearchText->setText(u"中国"_qs);
    form.edtSearchText->setSelection(1, 1);
    form.UpdateActions();
    Action(form, "actSearchTextCut")->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"国"_qs);
    EXPECT_EQ(form.edtSearchText->text(), u"中"_qs);
    EXPECT_EQ(SelectedTexts(form.sgCharList), QStringList{u"中"_qs});
    // Copy without a selection copies the whole text.
    form.UpdateActions();
    Action(form, "actSearchTextCopy")->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"中"_qs);
    // Paste replaces the selection.
    QGuiApplication::clipboard()->setText(u"你好"_qs);
    form.edtSearchText->selectAll();
    form.UpdateActions();
    ASSERT_TRUE(Action(form, "actSearchTextPaste")->isEnabled());
    Action(form, "actSearchTextPaste")->trigger();
    EXPECT_EQ(form.edtSearchText->text(), u"你好"_qs);
    EXPECT_EQ(SelectedTexts(form.sgCharList), QStringList{u"你好"_qs});
    Action(form, "actSearchTextClear")->trigger();
    EXPECT_EQ(form.ResultCount(), 0);
    // At most 255 characters.
    form.edtSearchText->setText(QString(300, u'a'));
    EXPECT_EQ(form.edtSearchText->text().size(), 255);
}

TEST_F(LookupTest, FindChineseCharacterInsertsAtTheCaret)
{
    TMainForm& form = StartLookup();
    QChar next = u'国';
    SetCharacterPicker([&next](QChar& ch, TCharacterSet, TRomanizationScheme) {
        ch = next;
        return !next.isNull();
    });
    struct TCase {
        QString Old;
        int Caret;
        int SelectionLength;
        QString Result;
    };
    for (const TCase& c : {TCase{u""_qs, 0, 0, u"国"_qs}, TCase{u"中人"_qs, 1, 0, u"中国人"_qs},
                           TCase{u"中人"_qs, 1, 1, u"中国"_qs}, TCase{u"人"_qs, 0, 0, u"国人"_qs},
                           TCase{u"中人"_qs, 0, 2, u"国"_qs}}) {
        {
            const QSignalBlocker blocker(form.edtSearchText);
            form.edtSearchText->setText(c.Old);
            form.edtSearchText->setSelection(c.Caret, c.SelectionLength);
            if (c.SelectionLength == 0)
                form.edtSearchText->setCursorPosition(c.Caret);
        }
        form.UpdateActions();
        ASSERT_TRUE(Action(form, "actToolsCharInput")->isEnabled());
        Action(form, "actToolsCharInput")->trigger();
        EXPECT_EQ(form.edtSearchText->text(), c.Result) << c.Old.toStdString();
    }
    // Nothing picked: the box stays as it was.
    next = QChar();
    Action(form, "actToolsCharInput")->trigger();
    EXPECT_EQ(form.edtSearchText->text(), u"国"_qs);
    // Only on the headword page.
    form.pgcWordLists->setCurrentIndex(pgRom);
    form.UpdateActions();
    EXPECT_FALSE(Action(form, "actToolsCharInput")->isEnabled());
    SetCharacterPicker({});
}

TEST_F(LookupTest, HeadwordPatternSearchOfTheResultList)
{
    TMainForm& form = StartLookup();
    form.pgcWordLists->setCurrentIndex(pgRom);
    form.edtSearchText->setText(QStringLiteral("ni"));
    form.SearchCharsPattern(u"*好"_qs);
    EXPECT_EQ(form.pgcWordLists->currentIndex(), pgChar);
    EXPECT_EQ(form.edtSearchText->text(), u"*好"_qs);
    EXPECT_FALSE(form.btnSearch->isHidden());
    EXPECT_EQ(SelectedTexts(form.sgCharList), (QStringList{u"你好"_qs, u"拟好"_qs}));
    EXPECT_TRUE(SelectedTexts(form.sgRomList).isEmpty());
}

// What the box holds is looked up as the clipboard watch looks it up: the
// blanks and line end a pasted word brings are ignored, Pinyin with tone
// marks goes to the romanization index, and characters of the script not
// shown find their headword in the script shown.
TEST_F(LookupTest, PastedTextIsLookedUpAsTheClipboardWatchLooksItUp)
{
    TMainForm& form = StartLookup();
    form.show();
    form.activateWindow();
    const auto paste = [&](const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        form.edtSearchText->setFocus();
        QTest::keyClick(form.edtSearchText, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(form.edtSearchText, Qt::Key_V, Qt::ControlModifier);
    };
    for (const QString& pasted : {u"中国\n"_qs, u"中国\r\n"_qs, u" 中国 "_qs, u"\t中国"_qs, u"中国　"_qs}) {
        SCOPED_TRACE(pasted.toStdString());
        form.actSearchClearExecute(nullptr);
        paste(pasted);
        EXPECT_EQ(form.pgcWordLists->currentIndex(), pgChar);
        EXPECT_EQ(SelectedTexts(form.sgCharList), QStringList{u"中国"_qs});
        EXPECT_EQ(ResultHeadwords(form), QStringList{u"中国"_qs});
    }

    // After a look-up of characters, Pinyin as Copy Mandarin Pinyin gives it.
    for (const QString& pasted : {u"nǐhǎo"_qs, u"nǐhǎo\n"_qs, u"ni3hao3"_qs}) {
        SCOPED_TRACE(pasted.toStdString());
        form.actSearchClearExecute(nullptr);
        Commit(form.edtSearchText, u"中"_qs);
        ASSERT_EQ(form.pgcWordLists->currentIndex(), pgChar);
        paste(pasted);
        EXPECT_EQ(form.pgcWordLists->currentIndex(), pgRom);
        EXPECT_EQ(ResultHeadwords(form), QStringList{u"你好"_qs});
    }

    // Either script shown: the other script's characters find the entry.
    struct TCase {
        int CharacterSet;
        QString Typed;
        QString Shown;
    };
    for (const TCase& c : {TCase{2, u"中国"_qs, u"中國"_qs}, TCase{1, u"中國"_qs, u"中国"_qs}}) {
        SCOPED_TRACE(c.CharacterSet);
        Action(form, "actLangToggleCharset")->trigger();   // the other script shown
        ASSERT_EQ(GetOptions()->CharacterSet, c.CharacterSet);
        form.actSearchClearExecute(nullptr);
        Commit(form.edtSearchText, c.Typed);
        EXPECT_EQ(SelectedTexts(form.sgCharList), QStringList{c.Shown});
        EXPECT_EQ(ResultHeadwords(form), QStringList{u"中国"_qs});
    }
}
