/*
 * Exercises the target application that writes into the program's own document editor: connecting,
 * inserting, undoing, moving, reading the current word and encoding coloured RTF. The fixture puts
 * a recording editor in place of the real one, then makes the target through the factory. Calls on
 * the target either change the document, which the tests read back as a dumped string, or reach
 * the editor, which records them as text. Document, options and recorder are shared by the cases
 * of a table, so the loops reset what the next case depends on.
 */
#include <gtest/gtest.h>

#include "foundation/settings/Options.h"
#include "targets/owneditor/BWDocApp.h"
#include "tests/document/DocumentFixture.h"
#include "tests/support/RecordingDocEditor.h"
#include "tests/support/ScriptedMessageBox.h"

namespace {

class BWDocAppTest : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        // The editor services are installed before the target is made, and they point at a member
        // of this fixture, so TearDown has to take them out again.
        SetDocEditorServices(&m_editor);
        // With an empty factory set, CreateTargetApp gives the real TBWDocApp, which the first
        // test confirms.
        SetTargetAppFactory({});
        m_target = CreateTargetApp(tkOwnEditor);
    }
    void TearDown() override
    {
        // Reverse order of SetUp: the target goes while the editor services are still installed,
        // and the pointer to m_editor is cleared before that member is destroyed.
        m_target.reset();
        SetDocEditorServices(nullptr);
        DocumentTest::TearDown();
    }

    // Each word as leading|main|trailing, a paragraph end as "¶".
    QString DumpWords()
    {
        QStringList words;
        for (int i = 0; i < Doc().Words.Count(); ++i) {
            const TBWWord& w = *Doc().Words.GetItem(i);
            words.append(w.Data.LeadingText.Text() + u'|' + w.GetMainText() + u'|' + w.Data.TrailingText.Text() +
                         (w.Data.EndParagraph ? u"¶"_s : QString()));
        }
        return words.join(u' ');
    }
    // The words and the selection.
    QString Dump()
    {
        // Word indexes count from 0 and are -1 without a selection, so an empty document dumps as
        // " sel -1--1".
        return DumpWords() + QStringLiteral(" sel %1-%2").arg(Doc().GetSelFirstWord()).arg(Doc().GetSelLastWord());
    }

    TRecordingDocEditor m_editor;
    std::unique_ptr<TTargetApp> m_target;
};

TEST_F(BWDocAppTest, TheFactoryMakesItForTheOwnEditorOnly)
{
    EXPECT_NE(dynamic_cast<TBWDocApp*>(m_target.get()), nullptr);
    EXPECT_EQ(m_target->TargetKind(), tkOwnEditor);
}

TEST_F(BWDocAppTest, ConnectTargetShowsTheEditorOrAsksForANewDocument)
{
    struct TCase {
        bool Exists;
        bool Showing;
        bool AskUser;
        QList<int> Answers;   // the one box, when it is asked
        bool Result;
        QStringList Calls;
    };
    // An existing editor connects without a box, and is shown only if it was hidden. Without one,
    // AskUser false fails silently, and of the three answers only Yes connects.
    const TCase cases[] = {
        {true, true, true, {}, true, {}},
        // Shown without taking the focus from the main window.
        {true, false, false, {}, true, {QStringLiteral("ShowInactive")}},
        {false, false, false, {}, false, {}},
        {false, false, true, {idYes}, true, {QStringLiteral("ShowInactive")}},
        {false, false, true, {idNo}, false, {}},
        {false, false, true, {idCancel}, false, {}},
    };
    for (const TCase& c : cases) {
        m_editor.Exists = c.Exists;
        m_editor.Showing = c.Showing;
        m_editor.Calls.clear();
        TScopedMessageBoxScript script(c.Answers);
        EXPECT_EQ(m_target->ConnectTarget(c.AskUser), c.Result) << c.Exists << c.AskUser;
        EXPECT_EQ(m_editor.Calls, c.Calls) << c.Exists << c.AskUser;
        // One box per scripted answer, so an empty list also proves that nothing was asked. It is
        // an ASSERT because first() below needs a box to be there.
        ASSERT_EQ(script.Script().Shown().size(), c.Answers.size());
        if (!c.Answers.isEmpty()) {
            const auto& box = script.Script().Shown().first();
            EXPECT_EQ(box.Caption, QStringLiteral("New Document"));
            EXPECT_EQ(box.Text, QStringLiteral("A Brushwell document is not currently open.\n"
                                               "Would you like to open a new document?"));
            // Only the low four bits, which hold the choice of buttons, are compared; other flags
            // do not affect the check.
            EXPECT_EQ(box.Flags & 0xF, mbYesNoCancel);
        }
    }
}

// The kind of character decides its place. With 中国 selected, "（" opens a new word as its leading
// text and the selection moves to it (1-1), while "。" joins the trailing text of 中国 and the
// selection stays 0-0. Ignored input changes nothing at all: even the paragraph end that an
// insertion adds is absent.
TEST_F(BWDocAppTest, InsertTextPlacesOnePunctuationCharacter)
{
    struct TCase {
        const char16_t* Name;
        bool WithWord;   // one word 中国 with its trailing text below, selected
        const char16_t* Trailing;
        const char16_t* Text;
        const char16_t* Expected;
    };
    // An insertion ends the document's last paragraph, as the page shows it.
    const TCase cases[] = {
        {u"opening bracket after characters starts a new word", true, u"", u"（", u"|中国| （||¶ sel 1-1"},
        {u"opening bracket after trailing text starts a new word", true, u"，", u"「", u"|中国|， 「||¶ sel 1-1"},
        {u"closing punctuation into an empty document", false, u"", u"，", u"||，¶ sel 0-0"},
        {u"other punctuation into an empty word leads", false, u"", u"…", u"…||¶ sel 0-0"},
        {u"opening bracket into an empty document", false, u"", u"《", u"《||¶ sel 0-0"},
        {u"full stop after characters trails", true, u"", u"。", u"|中国|。¶ sel 0-0"},
        {u"other punctuation after characters trails", true, u"", u"…", u"|中国|…¶ sel 0-0"},
        {u"two characters are ignored", true, u"", u"。。", u"|中国| sel 0-0"},
        {u"a letter is ignored", true, u"", u"a", u"|中国| sel 0-0"},
        {u"nothing is ignored", false, u"", u"", u" sel -1--1"},
    };
    for (const TCase& c : cases) {
        Doc().ResetToNew();
        if (c.WithWord) {
            AddWord(u"中国"_s)->SetTrailingText(QString::fromUtf16(c.Trailing));
            Doc().SetSelFirstWord(0);
            Doc().SetSelLastWord(0);
        }
        m_editor.Refreshes.clear();
        m_target->InsertText(QString::fromUtf16(c.Text), TBWFont());
        EXPECT_EQ(Dump(), QString::fromUtf16(c.Expected)) << QString::fromUtf16(c.Name).toStdString();
    }
}

// Each change is one undo step of its own, taken after the change.
TEST_F(BWDocAppTest, InsertTextAndBreakParagraphAreUndoneAndRedoneOneStepEach)
{
    Doc().ResetToNew();
    AddWord(u"中国"_s);
    AddWord(u"人"_s);
    Doc().SetSelFirstWord(0);
    Doc().SetSelLastWord(0);
    Doc().SetCaretMode(2);
    // Changes take their restore point afterwards, so the starting state needs one of its own, or
    // undo could not get back to it.
    Doc().AddRestorePoint();
    const QString before = DumpWords();
    m_target->InsertText(u"，"_s, TBWFont());
    const QString afterComma = DumpWords();
    EXPECT_EQ(afterComma, u"|中国|， |人|¶"_s);
    // Comparing the whole list also proves that the insertion refreshed the editor exactly once.
    EXPECT_EQ(m_editor.Refreshes, QStringList{QStringLiteral("Refresh(-1,false,false)")});
    m_target->BreakParagraph();
    const QString afterBreak = DumpWords();
    // The document ends its last paragraph too.
    EXPECT_EQ(afterBreak, u"|中国|，¶ |人|¶"_s);

    // Undo steps back one change at a time; redo brings each back.
    const int current = Doc().RestorePoints.CurrentIndex();
    const QString states[] = {before, afterComma, afterBreak};
    // The last three restore points match the three states: current - 2 is before, current - 1 the
    // comma, current the break. The steps 1, 0, 1, 2 therefore undo twice and then redo twice.
    for (const int step : {1, 0, 1, 2}) {
        ASSERT_TRUE(Doc().GotoRestorePoint(current - 2 + step));
        EXPECT_EQ(DumpWords(), states[step]) << step;
    }
}

TEST_F(BWDocAppTest, MovingAndPlacingGoThroughTheEditor)
{
    m_target->GotoNextWord();
    m_target->GotoPreviousWord();
    m_target->SetWindowBounds(10, 20, 300, 400, true);
    EXPECT_EQ(m_editor.Calls, (QStringList{QStringLiteral("GotoNextWord"), QStringLiteral("GotoPreviousWord"),
                                           QStringLiteral("Bounds(10,20,300,400,true)")}));
}

TEST_F(BWDocAppTest, GetCurrentWordFollowsTheCharacterSetAndTheScheme)
{
    FillDictionary({});
    TBWDocument& doc = Doc();
    struct TCase {
        quint8 Main, Sub, Rom1, Rom2;
        TCharacterSet CharSet;
        TRomanizationScheme Scheme;
        const char16_t* Chars;
        const char16_t* Reading;
    };
    // The asked script is used if the document shows it as main or sub; otherwise the one it has
    // is given, as when set 1 is asked of a document with only 2 and 國語 comes back. A reading is
    // converted from the line of the same language: "guo2 yu3" is given as guóyǔ or guo2-yu3, and
    // "gwok3 yu5" as gwok3-jyu5. Without such a line the reading is empty, but the call still
    // succeeds.
    const TCase cases[] = {
        {1, 2, rsPinyinMarks, rsJyutping, 0, rsPinyinMarks, u"国语", u"guóyǔ"},
        {1, 2, rsPinyinMarks, rsJyutping, 2, rsPinyinDigits, u"國語", u"guo2-yu3"},
        {1, 2, rsPinyinMarks, rsJyutping, 1, rsJyutping, u"国语", u"gwok3-jyu5"},
        // The document lacks the asked script or reading line.
        {2, 0, rsPinyinMarks, 0, 1, rsYaleDigits, u"國語", u""},
        {1, 0, 0, rsJyutping, 2, rsPinyinMarks, u"国语", u""},
    };
    for (const TCase& c : cases) {
        doc.ResetToNew();
        doc.SetChineseMain(c.Main);
        doc.SetChineseSub(c.Sub);
        doc.SetRomanization1(c.Rom1);
        doc.SetRomanization2(c.Rom2);
        AddWord(u"国语"_s, u"國語"_s, QStringLiteral("guo2 yu3"), QStringLiteral("gwok3 yu5"));
        doc.SetSelFirstWord(0);
        GetOptions()->SetCharacterSet(c.CharSet);
        GetOptions()->SetRomanizationScheme(c.Scheme);
        TWordInfo info;
        // Leftovers from an earlier call: the target must clear the items it does not fill, or old
        // text would show up with the new word.
        info.Items[4].Text = QStringLiteral("old");
        info.Items[4].Spare = 3;
        ASSERT_TRUE(m_target->GetCurrentWord(info));
        EXPECT_EQ(info.Items[0].Text, QString::fromUtf16(c.Chars)) << c.CharSet << " " << int(c.Scheme);
        EXPECT_EQ(info.Items[1].Text, QString::fromUtf16(c.Reading)) << c.CharSet << " " << int(c.Scheme);
        EXPECT_TRUE(info.Items[4].Text.isEmpty());
        EXPECT_EQ(info.Items[4].Spare, 0);
    }
}

TEST_F(BWDocAppTest, GetCurrentWordTakesTheDictionarysFirstLanguage)
{
    FillDictionary({});
    TBWDocument& doc = Doc();
    // German is added first on purpose: the result must be English, so the order of the document's
    // languages does not decide.
    doc.AddDefLanguage(QStringLiteral("German"));
    doc.AddDefLanguage(QStringLiteral("English"));
    TBWWord* word = AddWord(u"国语"_s);
    word->SetDefinition(doc.FindDefLanguage(QStringLiteral("German")), QStringLiteral("Landessprache"));
    word->SetDefinition(doc.FindDefLanguage(QStringLiteral("English")), QStringLiteral("national language"));
    doc.SetSelFirstWord(0);
    TWordInfo info;
    ASSERT_TRUE(m_target->GetCurrentWord(info));
    EXPECT_EQ(info.Items[2].Text, QStringLiteral("national language"));
}

// With short definitions, the chosen definitions go in shortened, but
// whole where shortening would leave nothing of them.
TEST_F(BWDocAppTest, AnInsertedWordKeepsADefinitionThatShorteningWouldEmpty)
{
    FillDictionary({{u"不"_s, u"不"_s, u"bu4"_s, u"bat1"_s, {Def(u"(negative prefix)"_s), Def(u"not"_s)}}});
    Doc().DefLanguages = {};
    Doc().AddDefLanguage(u"English"_s);
    GetOptions()->TrimDefinitions = true;
    // Shortening drops a part in brackets: "(coll.) not" becomes "not", but "(negative prefix)"
    // would become empty and so goes in whole.
    const struct {
        QString Chosen, Shown;
    } cases[] = {
        {u"(negative prefix)"_s, u"(negative prefix)"_s},
        {u"(coll.) not"_s, u"not"_s},
    };
    for (const auto& c : cases) {
        // Only the words are cleared, so the English line added above stays and remains definition
        // 1 for both cases.
        Doc().Words.Clear();
        ASSERT_TRUE(m_target->InsertDictionaryEntry(1, c.Chosen));
        ASSERT_EQ(Doc().Words.Count(), 1);
        EXPECT_EQ(Doc().Words[0]->GetDefinition(1), c.Shown) << c.Chosen.toStdString();
    }
}

TEST_F(BWDocAppTest, GetCurrentWordWithoutAChineseWordGivesNothing)
{
    TWordInfo info;
    info.Items[0].Text = QStringLiteral("stale");
    info.Items[1].Spare = 5;
    EXPECT_FALSE(m_target->GetCurrentWord(info));
    EXPECT_TRUE(info.Items[0].Text.isEmpty());
    EXPECT_EQ(info.Items[1].Spare, 0);
    // A word holding only punctuation has no characters to read, so it counts as no word even when
    // selected.
    AddWord(QString())->SetTrailingText(u"。"_s);
    Doc().SetSelFirstWord(0);
    EXPECT_FALSE(m_target->GetCurrentWord(info));
}

// Each character in the group of its tone's colour; a position without a
// digit keeps the last colour.
TEST_F(BWDocAppTest, EncodeRtfTextWrapsCharactersInTheirToneColours)
{
    Doc().SetRomanization1(rsPinyinMarks);
    Doc().ToneColorsMand[2] = 0x0000FF;
    QByteArray rtf;
    // The "2" colours a; the "x" has no tone, so b takes the same colour, yet in a group of its
    // own.
    m_target->EncodeRtfText(QStringLiteral("ab"), false, QStringLiteral("2x"), rtf);
    // The index is asked of the target, so the test does not depend on where the colour stands in
    // its table.
    const QByteArray group = "{\\cf" + QByteArray::number(m_target->ColorIndex(0x0000FF)) + ' ';
    EXPECT_EQ(rtf, group + "a}" + group + "b}");
    // The colours are read at each call.
    Doc().ToneColorsMand[2] = 0x00FF00;
    m_target->EncodeRtfText(QStringLiteral("a"), true, QStringLiteral("2"), rtf);
    // With true as the second argument the character is written as an RTF Unicode escape: a is
    // code 97, and "?" is the substitute for readers that cannot show it.
    EXPECT_EQ(rtf, "{\\cf" + QByteArray::number(m_target->ColorIndex(0x00FF00)) + " \\u97?}");
    // The buffer still holds the last result here, so an empty one proves that the call replaces
    // its content and does not append.
    m_target->EncodeRtfText(QString(), false, QString(), rtf);
    EXPECT_TRUE(rtf.isEmpty());
}

}  // namespace
