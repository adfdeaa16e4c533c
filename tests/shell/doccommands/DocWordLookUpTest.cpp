// Showing the entry of the document word at the target's cursor: which
// row is selected, Initial Capitals from the reading, and the document's
// definitions marked in the row.
#include "document/BWDocuments.h"
#include "foundation/romanization/RomanizationSchemes.h"
#include "shell/doccommands/DocDefinitionMarks.h"
#include "tests/shell/doccommands/DocCommandsFixture.h"
#include "tests/support/CharDataFixture.h"
#include "tests/support/DefLinkMarks.h"

namespace {

TWordInfo DocWord(const QString& chars, const QString& reading, const QString& definition)
{
    TWordInfo info;
    info.Items[0].Text = chars;
    info.Items[1].Text = reading;
    info.Items[2].Text = definition;
    return info;
}

}  // namespace

// Two entries share their characters and differ in reading; readings in
// Pinyin with digits, as the document below spells them. The sample
// character data, through which a word the dictionary lacks is cut up.
class DocWordLookUpTest : public DocCommandsTest {
protected:
    void SetUp() override
    {
        DocCommandsTest::SetUp();
        WriteDictionary({
            {u"好"_qs, u"好"_qs, QStringLiteral("hao3"), QStringLiteral("hou2"), {Def("good"), Def("well")}},
            {u"好"_qs, u"好"_qs, QStringLiteral("hao4"), QStringLiteral("hou3"),
             {Def("to like"), Def("to be fond of")}},
            {u"中国"_qs, u"中國"_qs, QStringLiteral("Zhong1 guo2"), QStringLiteral("jung1 gwok3"), {Def("China")}},
        });
        QString error;
        ASSERT_TRUE(WriteCharDataFixture(m_shared, SampleCharDataSources(), error)) << error.toStdString();
    }

    TMainForm& StartLookUp(int kind)
    {
        TMainForm& form = StartWithTarget(kind);
        GetOptions()->SetRomanizationScheme(rsPinyinDigits);
        form.UpdateDisplay();
        return form;
    }

    const TResultRow* Selected(TMainForm& form) const { return form.SelectedResult(); }
};

TEST_F(DocWordLookUpTest, TheRowOfTheDocumentWord)
{
    struct TCase {
        QString Chars, Reading, Definition;
        bool Definitions;   // InsertDef1
        QString Row;        // the selected row's reading
        bool InitialCaps;
        QList<int> Marks;   // the marked links; checked only with Definitions
    };
    const TCase cases[] = {
        // The second entry by its reading; its second definition marked.
        {u"好"_qs, QStringLiteral("hao4"), QStringLiteral("to be fond of"), true, QStringLiteral("hao4"), false,
         {2}},
        // A capital in the document: Initial Capitals, and the definitions
        // still found whatever their case, each part in turn.
        {u"好"_qs, QStringLiteral("Hao3"), QStringLiteral("Well/good"), true, QStringLiteral("hao3"), true,
         {1, 2}},
        // A reading no row has: the first row stays selected; a definition
        // the entry lacks marks nothing.
        {u"好"_qs, QStringLiteral("hao5"), QStringLiteral("fine"), true, QStringLiteral("hao3"), false,
         {}},
        // One entry: its row, whatever the reading (the list joins the
        // syllables).
        {u"中国"_qs, QStringLiteral("Zhong1 guo2"), QStringLiteral("China"), true, QStringLiteral("Zhong1-guo2"),
         true, {1}},
        {u"好"_qs, QStringLiteral("hao4"), QStringLiteral("to like"), false, QStringLiteral("hao4"), false, {}},
    };
    TMainForm& form = StartLookUp(tkMSWord);
    for (const TCase& c : cases) {
        SCOPED_TRACE((c.Chars + u' ' + c.Reading).toStdString());
        GetOptions()->SetInsertDef1(c.Definitions);
        InitCap(form)->setChecked(!c.InitialCaps);
        Target()->HasCurrentWord = true;
        Target()->CurrentWord = DocWord(c.Chars, c.Reading, c.Definition);
        form.LookUpCurrentDocWord();
        ASSERT_NE(Selected(form), nullptr);
        EXPECT_EQ(Selected(form)->Rom, c.Row);
        EXPECT_EQ(InitCap(form)->isChecked(), c.InitialCaps);
        if (c.Definitions)
            EXPECT_EQ(MarkedDefLinks(Selected(form)->Main), c.Marks);
    }
}

// A word the dictionary lacks is listed as the document has it, selected,
// and followed by the dictionary words it is made of.
TEST_F(DocWordLookUpTest, AWordTheDictionaryLacks)
{
    TMainForm& form = StartLookUp(tkMSWord);
    GetOptions()->SetInsertDef1(true);
    Target()->HasCurrentWord = true;
    Target()->CurrentWord = DocWord(u"中国好"_qs, QStringLiteral("Zhong1 guo2 hao3"), QStringLiteral("fine China"));
    form.LookUpCurrentDocWord();
    QStringList rows;
    for (int row = 0; row < form.ResultCount(); ++row)
        rows.append(form.ResultRows->Row(row)->Chars);
    EXPECT_EQ(rows, (QStringList{u"中国好"_qs, u"中国"_qs, u"好"_qs}));
    EXPECT_EQ(form.ResultRows->Row(0)->Id, -1);
    ASSERT_EQ(form.SelectedResultRow(), 0);
    EXPECT_EQ(Selected(form)->Rom, QStringLiteral("Zhong1 guo2 hao3"));
    EXPECT_TRUE(InitCap(form)->isChecked());
}

// Without a word at the cursor the search is cleared and nothing listed.
TEST_F(DocWordLookUpTest, NoWordAtTheCursor)
{
    TMainForm& form = StartLookUp(tkMSWord);
    SeedRow(form);
    InitCap(form)->setChecked(true);
    form.LookUpCurrentDocWord();
    EXPECT_EQ(form.ResultCount(), 0);
    EXPECT_TRUE(InitCap(form)->isChecked());
}

// Next Word in the own editor: the caret moves, the entry of the word it
// reached is listed with the document's definition marked, and the editor
// shows the word.
TEST_F(DocWordLookUpTest, NextWordInTheOwnEditor)
{
    TMainForm& form = StartLookUp(tkOwnEditor);
    GetOptions()->SetInsertDef1(true);
    Target()->HasCurrentWord = true;
    Target()->CurrentWord = DocWord(u"好"_qs, QStringLiteral("hao4"), QStringLiteral("to like"));
    Trigger(form, form.actDocNext);
    EXPECT_EQ(Target()->CallsTo(QStringLiteral("Goto")), QStringList{QStringLiteral("GotoNextWord()")});
    ASSERT_NE(Selected(form), nullptr);
    EXPECT_EQ(Selected(form)->Rom, QStringLiteral("hao4"));
    EXPECT_EQ(MarkedDefLinks(Selected(form)->Main), QList<int>{1});
    EXPECT_EQ(m_editor.Refreshes,
              QStringList{QStringLiteral("Refresh(%1,false,false)").arg(GetCurrentDocument()->GetSelFirstWord())});
}

TEST(DocDefinitionMarks, EachPartChoosesTheFirstUnchosenSenseOfItsText)
{
    const TResultSenses row = {{1, QStringLiteral("to hit"), true},
                               {2, QStringLiteral("to beat"), false},
                               {3, QStringLiteral("to hit"), false},
                               {4, QStringLiteral("Straße"), true},
                               {5, QStringLiteral("R&D"), false}};
    struct TCase {
        QString Definition;
        QList<int> Chosen;   // places, from 1
    };
    const TCase cases[] = {
        {QStringLiteral("to beat"), {2}},
        // The same text twice takes the next sense of that text.
        {QStringLiteral("To Hit/to hit"), {1, 3}},
        {QStringLiteral("to hit/to hit/to hit"), {1, 3}},
        // Whole texts only; the old choices go.
        {QStringLiteral("to hi/hit"), {}},
        {QString(), {}},
        // Only ASCII letters match without regard to case.
        {QStringLiteral("STRASSE/STRAẞE"), {}},
        {QStringLiteral("STRAßE"), {4}},
        // The texts are the dictionary's, not the row's HTML.
        {QStringLiteral("r&d"), {5}},
    };
    for (const TCase& c : cases) {
        TResultSenses senses = row;
        ChooseDocumentDefinitions(senses, c.Definition);
        QList<int> chosen;
        for (int n = 1; n <= senses.size(); ++n)
            if (senses[n - 1].Chosen)
                chosen << n;
        EXPECT_EQ(chosen, c.Chosen) << c.Definition.toStdString();
    }
}

TEST(DocDefinitionMarks, AsciiLettersOnlyIgnoreCase)
{
    EXPECT_TRUE(SameTextIgnoringAsciiCase(QStringLiteral("To Beat"), QStringLiteral("tO bEAT")));
    EXPECT_FALSE(SameTextIgnoringAsciiCase(QStringLiteral("Émigré"), QStringLiteral("émigré")));
    EXPECT_FALSE(SameTextIgnoringAsciiCase(QStringLiteral("to beat"), QStringLiteral("to beat ")));
    EXPECT_FALSE(SameTextIgnoringAsciiCase(QStringLiteral("a@"), QStringLiteral("A`")));
}
