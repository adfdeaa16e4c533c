// The word list commands over small documents: insert a blank word at each
// caret state, end a paragraph, Delete and Backspace in their fixed orders,
// punctuation into leading or trailing text, lock and check with their
// questions, and refreshing a word's fields.
#include <gtest/gtest.h>

#include "tests/editor/editing/EditingFixture.h"

namespace {

struct TSelectionCase {
    int First, Last;
    quint8 Mode;
    const char16_t* Words;
    const char16_t* Selection;
    TCommandOutcome Outcome;
};

class WordListTest : public WordCommandsTest {
protected:
    // Each case on the words 甲。 乙 丙 (First 9: no selection).
    void RunCases(std::initializer_list<TSelectionCase> Cases, TCommandOutcome (TWordCommands::*Command)())
    {
        for (const TSelectionCase& c : Cases) {
            Doc().Words.Clear();
            Add(QString(), u"甲"_s, u"。"_s);
            AddWords({u"乙"_s, u"丙"_s});
            Select(c.First, c.Last, c.Mode);
            TWordCommands commands = Commands();
            EXPECT_EQ((commands.*Command)(), c.Outcome) << c.First << "-" << c.Last << "/" << int(c.Mode);
            EXPECT_EQ(Render(), QString::fromUtf16(c.Words)) << c.First << "-" << c.Last << "/" << int(c.Mode);
            EXPECT_EQ(Selection(), QString::fromUtf16(c.Selection)) << c.First << "-" << c.Last << "/" << int(c.Mode);
        }
    }
};

TEST_F(WordListTest, InsertBlankWordAtEachCaretState)
{
    RunCases({
                 {9, 9, 0, u"[甲]。 [乙] [丙] []", u"3-3/0", coChanged},   // no selection: appended
                 {0, 0, 1, u"[] [甲]。 [乙] [丙]", u"0-0/0", coChanged},   // caret before 甲
                 {1, 1, 1, u"[甲]。 [] [乙] [丙]", u"1-1/0", coChanged},
                 {1, 1, 2, u"[甲]。 [乙] [] [丙]", u"2-2/0", coChanged},   // caret after 乙
                 {2, 2, 2, u"[甲]。 [乙] [丙] []", u"3-3/0", coChanged},   // after the last word
                 {1, 2, 0, u"[甲]。 [] [乙] [丙]", u"1-1/0", coChanged},   // whole words: before them
             },
             &TWordCommands::InsertBlankWord);
    // An empty document gets its first word.
    Doc().Words.Clear();
    Select(0, 0, 0);
    Commands().InsertBlankWord();
    EXPECT_EQ(Render(), u"[]"_s);
    EXPECT_EQ(Selection(), u"0-0/0"_s);
}

TEST_F(WordCommandsTest, TheBlankWordKeepsTheFormatOfItsTemplateAndNothingElse)
{
    TBWWord* last = Add(u"《"_s, u"你好"_s, u"》"_s);
    last->SetBold(true);
    last->SetFontSizeRatio(150);
    last->SetParStyleIndex(1);
    last->SetChecked(true);
    last->SetLocked(true);
    last->SetEndParagraph(true);
    last->SetTabsBefore(2);
    last->SetMandarinReading(u"ni3 hao3"_s);
    last->SetDefinition(1, u"hello"_s);
    Select(0, 0, 2);
    Commands().InsertBlankWord();
    ASSERT_EQ(Doc().Words.Count(), 2);
    const TBWWord* blank = Doc().Words.GetItem(1);
    EXPECT_EQ(Render(), u"→→《[你好]》¶ []"_s);
    EXPECT_TRUE(blank->Data.Bold);
    EXPECT_EQ(blank->Data.SizePercent, 150);
    EXPECT_EQ(blank->GetParStyleIndex(), 1);
    EXPECT_TRUE(blank->Data.Checked);
    EXPECT_FALSE(blank->Data.Locked);
    EXPECT_TRUE(blank->MandarinReading().isEmpty());
    EXPECT_TRUE(blank->GetDefinition(1).isEmpty());
    EXPECT_FALSE(Doc().Saved);
}

TEST_F(WordCommandsTest, EndOfParagraphClearsOneEndingWordElseBreaksTheParagraph)
{
    AddWords({u"甲"_s, u"乙"_s, u"丙"_s});
    Doc().Words.GetItem(1)->SetEndParagraph(true);
    // One whole word that ends a paragraph: the end goes.
    Select(1, 1, 0);
    EXPECT_EQ(Commands().ToggleParagraphEnd(), coChanged);
    EXPECT_EQ(Render(), u"[甲] [乙] [丙]"_s);
    // The caret after a word: Enter, which ends the paragraph there.
    Select(0, 0, 2);
    Commands().ToggleParagraphEnd();
    EXPECT_EQ(Render(), u"[甲]¶ [乙] [丙]¶"_s);
    EXPECT_EQ(Selection(), u"1-1/1"_s);
    // Two whole words: Enter before them.
    Select(1, 2, 0);
    Commands().ToggleParagraphEnd();
    EXPECT_EQ(Render(), u"[甲]¶ []¶ [乙] [丙]¶"_s);
}

TEST_F(WordListTest, DeleteAtEachCaretState)
{
    RunCases({
                 {1, 1, 0, u"[甲]。 [丙]", u"1-1/1", coChanged},       // the caret before the word after
                 {0, 0, 2, u"[甲]。 [丙]", u"1-1/1", coChanged},       // after a word: the next one goes
                 {2, 2, 2, u"[甲]。 [乙] [丙]", u"2-2/2", coUnchanged},   // after the last word: nothing
                 {2, 2, 0, u"[甲]。 [乙]", u"1-1/2", coChanged},       // the last word: after the new last
                 {2, 2, 1, u"[甲]。 [乙]", u"1-1/2", coChanged},
                 {1, 2, 0, u"[甲]。", u"none", coChanged},             // to the end: no word follows
                 {0, 2, 0, u"", u"none", coChanged},
                 {9, 9, 0, u"[甲]。 [乙] [丙]", u"none", coNothing},
             },
             &TWordCommands::DeleteWords);
    // The only word.
    Doc().Words.Clear();
    AddWords({u"甲"_s});
    Select(0, 0, 0);
    Commands().DeleteWords();
    EXPECT_EQ(Doc().Words.Count(), 0);
    EXPECT_EQ(Selection(), u"none"_s);
}

TEST_F(WordListTest, BackspaceAtEachCaretState)
{
    RunCases({
                 {0, 0, 1, u"[甲]。 [乙] [丙]", u"0-0/1", coNothing},   // before word 0
                 {9, 9, 0, u"[甲]。 [乙] [丙]", u"none", coNothing},
                 {1, 1, 1, u"[甲] [乙] [丙]", u"0-0/2", coChanged},    // before 乙: the 。 of 甲
                 {0, 0, 2, u"[甲] [乙] [丙]", u"0-0/2", coChanged},
                 {1, 1, 2, u"[甲]。 [丙]", u"0-0/2", coChanged},      // no marks: the word goes
                 {2, 2, 2, u"[甲]。 [乙]", u"1-1/2", coChanged},
                 {1, 2, 0, u"[甲]。", u"0-0/2", coChanged},           // whole words go
                 {0, 0, 0, u"[乙] [丙]", u"0-0/2", coChanged},
             },
             &TWordCommands::Backspace);
}

TEST_F(WordCommandsTest, BackspaceTakesOneMarkAPressInTheFixedOrder)
{
    TBWWord* word = Add(QString(), u"甲"_s, u"。"_s);
    word->SetPageBreak(true);
    word->SetEndParagraph(true);
    word->SetNewLine(true);
    word->SetTabsBefore(2);
    word->SetInvisibleStop(true);
    AddWords({u"乙"_s});
    Select(0, 0, 2);
    const QString steps[] = {
        u"→→[甲]。↵·¶ [乙]"_s, u"→→[甲]。↵· [乙]"_s, u"→→[甲]。· [乙]"_s, u"→[甲]。· [乙]"_s,
        u"[甲]。· [乙]"_s,     u"[甲]。 [乙]"_s,     u"[甲] [乙]"_s,      u"[乙]"_s,
    };
    for (const QString& step : steps) {
        EXPECT_EQ(Commands().Backspace(), coChanged);
        EXPECT_EQ(Render(), step);
    }
    EXPECT_EQ(Selection(), u"0-0/2"_s);
}

TEST_F(WordCommandsTest, BackspaceNeverTakesTheLastWordsParagraphEnd)
{
    Add(QString(), u"甲"_s);
    Add(QString(), u"乙"_s, u"！"_s)->SetEndParagraph(true);
    Select(1, 1, 2);
    Commands().Backspace();
    EXPECT_EQ(Render(), u"[甲] [乙]¶"_s);
    // Only the paragraph end left: the word goes.
    Commands().Backspace();
    EXPECT_EQ(Render(), u"[甲]"_s);
    EXPECT_EQ(Selection(), u"0-0/2"_s);
}

TEST_F(WordCommandsTest, PunctuationGoesIntoLeadingOrTrailingText)
{
    struct TCase {
        QChar Char;
        const char16_t* Words;
    } const cases[] = {
        {QChar(0x300A), u"[甲] 《[乙] [丙]"},   // opening: before the first selected word
        {QChar(0x300B), u"[甲] [乙] [丙]》"},   // any other: after the last
        {QChar(0xFF08), u"[甲] （[乙] [丙]"},
        {QChar(0x3002), u"[甲] [乙] [丙]。"},
        {QChar(u'('), u"[甲] [乙] [丙]("},      // not in the opening list
    };
    for (const TCase& c : cases) {
        Doc().Words.Clear();
        AddWords({u"甲"_s, u"乙"_s, u"丙"_s});
        Select(1, 2, 0);
        EXPECT_EQ(Commands().InsertPunctuation(c.Char), coChanged);
        EXPECT_EQ(Render(), QString::fromUtf16(c.Words));
    }
    // Without a selection a blank word carries it.
    Select(9, 9, 0);
    Commands().InsertPunctuation(QChar(0x3002));
    EXPECT_EQ(Render(), u"[甲] [乙] [丙]( []。"_s);
    EXPECT_EQ(Selection(), u"3-3/0"_s);
}

TEST_F(WordCommandsTest, LockingSeveralWordsAsksFirst)
{
    AddWords({u"甲"_s, u"乙"_s, u"丙"_s});
    {
        // One word: no question.
        TScopedMessageBoxScript box;
        Select(0, 0, 0);
        EXPECT_EQ(Commands().SetWordsLocked(true), coChanged);
        EXPECT_EQ(Flags(&TBWWordData::Locked), u"100"_s);
    }
    struct TCase {
        bool Locked;
        int Answer;
        const char* Text;
        const char* Caption;
        TCommandOutcome Outcome;
        const char16_t* Locks;
    } const cases[] = {
        {true, idCancel, "The selected words will be locked", "Lock Selected Words", coNothing, u"100"},
        {true, idOk, "The selected words will be locked", "Lock Selected Words", coChanged, u"111"},
        {false, idCancel, "The selected words will be unlocked", "Unlock Selected Words", coNothing, u"111"},
        {false, idOk, "The selected words will be unlocked", "Unlock Selected Words", coChanged, u"000"},
    };
    for (const TCase& c : cases) {
        TScopedMessageBoxScript box({c.Answer});
        Select(0, 2, 0);
        EXPECT_EQ(Commands().SetWordsLocked(c.Locked), c.Outcome);
        ASSERT_EQ(box.Script().Shown().size(), 1);
        EXPECT_EQ(box.Script().Shown()[0].Text, QString::fromLatin1(c.Text));
        EXPECT_EQ(box.Script().Shown()[0].Caption, QString::fromLatin1(c.Caption));
        EXPECT_EQ(box.Script().Shown()[0].Flags & 0xFFF, int(mbOkCancel));
        EXPECT_EQ(Flags(&TBWWordData::Locked), QString::fromUtf16(c.Locks));
    }
    // Checking asks nothing; without a selection nothing happens.
    TScopedMessageBoxScript box;
    EXPECT_EQ(Commands().SetWordsChecked(true), coChanged);
    EXPECT_EQ(Flags(&TBWWordData::Checked), u"111"_s);
    Select(1, 1, 0);
    Commands().SetWordsChecked(false);
    EXPECT_EQ(Flags(&TBWWordData::Checked), u"101"_s);
    Select(9, 9, 0);
    EXPECT_EQ(Commands().SetWordsChecked(false), coNothing);
    EXPECT_EQ(Commands().SetWordsLocked(true), coNothing);
}

TEST_F(WordCommandsTest, RefreshWordFieldsOfOneWordOrOfSeveralAfterTheQuestion)
{
    FillDictionary({{u"中文"_s, u"中文"_s, u"zhong1 wen2"_s, u""_s, {Def(u"Chinese"_s)}}});
    // One word: unlocked, and its twin earlier in the text gives the fields.
    TBWWord* twin = AddWord(u"中文"_s, u"中文"_s, u"Zhong1 wen2"_s);
    twin->SetDefinition(1, u"the Chinese language"_s);
    TBWWord* word = AddWord(u"中文"_s, u"中文"_s);
    word->SetLocked(true);
    Select(1, 1, 0);
    EXPECT_EQ(Commands().RefreshWordFields(), coChanged);
    EXPECT_FALSE(word->Data.Locked);
    EXPECT_EQ(word->MandarinReading(), u"Zhong1 wen2"_s);
    EXPECT_EQ(word->GetDefinition(1), u"the Chinese language"_s);
    // Without a twin the dictionary gives them.
    Select(0, 0, 0);
    twin->SetMandarinReading(u"x"_s);
    twin->SetTraditional(QString());
    Commands().RefreshWordFields();
    EXPECT_EQ(twin->MandarinReading(), u"zhong1 wen2"_s);
    EXPECT_EQ(twin->GetDefinition(1), u"Chinese"_s);

    // Several: only after OK; locked words keep their fields.
    for (int answer : {int(idCancel), int(idOk)}) {
        twin->SetMandarinReading(u"x"_s);
        word->SetMandarinReading(u"y"_s);
        word->SetLocked(true);
        TScopedMessageBoxScript box({answer});
        Select(0, 1, 0);
        EXPECT_EQ(Commands().RefreshWordFields(), answer == idOk ? coChanged : coUnchanged);
        ASSERT_EQ(box.Script().Shown().size(), 1);
        EXPECT_EQ(box.Script().Shown()[0].Text, u"Unlocked words in the selection will be refreshed"_s);
        EXPECT_EQ(box.Script().Shown()[0].Caption, u"Refresh Selected Words"_s);
        EXPECT_EQ(twin->MandarinReading(), answer == idOk ? u"zhong1 wen2"_s : u"x"_s);
        EXPECT_EQ(word->MandarinReading(), u"y"_s);
    }
}

}  // namespace
