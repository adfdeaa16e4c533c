// The dictionary's alternatives for a word, over two entries that share
// the simplified headword 发 (發 "send" and 髮 "hair").
#include <gtest/gtest.h>

#include "tests/document/DocumentFixture.h"

// Asks a small dictionary which other scripts, readings and definitions it offers for a word.
// SetUp fills in three entries, chooses the document's scripts, romanizations and languages, and
// adds a word with the forms of the first entry. The tests then change the word or the settings
// and check the choice flags, states and lists. Clearing the traditional form is the main lever:
// it widens the match from one entry to both that share 发.
class WordChoicesTest : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        // The order counts: the book's entry is third, and a test below refers to it as entry 3.
        FillDictionary({{u"发"_qs, u"發"_qs, "fa1", "faat3", {Def("to send"), Def("senden", 2)}},
                        {u"发"_qs, u"髮"_qs, "fa4", "faat3", {Def("hair")}},
                        {u"书"_qs, u"書"_qs, "shu1", "syu1", {Def("(coll.) book/Book/volume")}}});
        TBWDocument& doc = Doc();
        doc.ChineseMain = 1;
        doc.ChineseSub = 2;
        doc.Romanization1 = rsPinyinDigits;
        doc.Romanization2 = rsYaleDigits;
        doc.DefLanguages = {"English", "German", "French", "", "", "", "", "", "", ""};
        word = AddWord(u"发"_qs, u"發"_qs, "fa1", "faat3");
        // Each test starts with trimming off; those that need it turn it on themselves.
        GetOptions()->SetTrimDefinitions(false);
    }

    TBWWord* word = nullptr;
};

TEST_F(WordChoicesTest, Indicators)
{
    EXPECT_TRUE(word->HasSubTextChoice());
    EXPECT_FALSE(word->HasRom1Choice());   // fa4 belongs to 髮, not to this word's 發
    EXPECT_FALSE(word->HasRom2Choice());
    word->SetTraditional(QString());
    // Without a traditional form both 发 entries match, and fa4 differs from the word's fa1.
    EXPECT_TRUE(word->HasRom1Choice());
    word->SetCantoneseReading("fat1");
    // Both entries read faat3, which differs from the word's reading only now.
    EXPECT_TRUE(word->HasRom2Choice());

    // With the second script and romanization off there is nothing to choose, though the
    // dictionary still has alternatives.
    Doc().ChineseSub = 0;
    Doc().Romanization2 = 0;
    EXPECT_FALSE(word->HasSubTextChoice());
    EXPECT_FALSE(word->HasRom2Choice());

    TBWWord* unknown = AddWord(u"猫"_qs);
    EXPECT_FALSE(unknown->HasRom1Choice());
}

TEST_F(WordChoicesTest, ListsAddOnlyWhatTheyLack)
{
    QStringList grid{u"發"_qs};
    word->AddSubTextChoices(grid);
    EXPECT_EQ(grid, QStringList({u"發"_qs, u"髮"_qs}));

    grid.clear();
    // True asks for Mandarin readings, false for Cantonese. While 發 is set, fa4 stays out of the
    // list.
    word->AddReadingChoices(grid, true);
    EXPECT_EQ(grid, QStringList({"fa1"}));
    word->SetTraditional(QString());
    // The list is not cleared first, so fa1 is already there and only fa4 is added.
    word->AddReadingChoices(grid, true);
    EXPECT_EQ(grid, QStringList({"fa1", "fa4"}));

    grid.clear();
    word->AddReadingChoices(grid, false);
    EXPECT_TRUE(grid.isEmpty());   // both entries read faat3, as the word does
    word->SetCantoneseReading("fat1");
    word->AddReadingChoices(grid, false);
    EXPECT_EQ(grid, QStringList({"faat3"}));
}

TEST_F(WordChoicesTest, DefinitionChoiceStates)
{
    word->SetDefinition(1, "to send");
    // State 0 means no definitions to offer, 1 that the word already has the only one, and 2 that
    // there is something else to choose.
    EXPECT_EQ(word->GetDefinitionChoiceState(1), 2);   // 髮 "hair" differs
    EXPECT_TRUE(word->HasDefinitionChoice(1));
    EXPECT_EQ(word->GetDefinitionChoiceState(2), 2);   // "senden" differs from no definition
    word->SetDefinition(2, "senden");
    EXPECT_EQ(word->GetDefinitionChoiceState(2), 1);   // the one German definition is the word's
    EXPECT_FALSE(word->HasDefinitionChoice(2));
    EXPECT_EQ(word->GetDefinitionChoiceState(3), 0);   // French: not a dictionary language
    EXPECT_EQ(word->GetDefinitionChoiceState(4), 0);   // unused slot

    TBWWord* book = AddWord(u"书"_qs, u"書"_qs);
    book->SetDefinition(1, "(coll.) book/Book/volume");
    EXPECT_EQ(book->GetDefinitionChoiceState(1), 2);   // several definitions in one entry
    // Trimmed, the entry comes down to "book" and "volume", which are still two definitions, so
    // the state stays 2.
    GetOptions()->SetTrimDefinitions(true);
    book->SetDefinition(1, "book/volume");
    EXPECT_EQ(book->GetDefinitionChoiceState(1), 2);
}

TEST_F(WordChoicesTest, DefinitionChoicesOfTheWordsEntry)
{
    TBWWord* book = AddWord(u"书"_qs, u"書"_qs);
    QStringList grid;
    // Definitions are looked up by the word's entry number, not by its characters, so the list
    // stays empty until that is set.
    book->AddDefinitionChoices(grid, 1);
    EXPECT_TRUE(grid.isEmpty());   // no entry yet
    book->SetEntryID(3);
    book->AddDefinitionChoices(grid, 1);
    // The text is split at the slashes. Untrimmed, "(coll.) book" and "Book" differ and both stay;
    // trimmed, they differ only in case and the first is kept.
    EXPECT_EQ(grid, QStringList({"(coll.) book", "Book", "volume"}));
    grid.clear();
    GetOptions()->SetTrimDefinitions(true);
    book->AddDefinitionChoices(grid, 1);
    EXPECT_EQ(grid, QStringList({"book", "volume"}));
    grid.clear();
    book->AddDefinitionChoices(grid, 3);
    EXPECT_TRUE(grid.isEmpty());
}
