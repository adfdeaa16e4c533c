// The dictionary's alternatives for a word, over two entries that share
// the simplified headword 发 (發 "send" and 髮 "hair").
#include <gtest/gtest.h>

#include "tests/document/DocumentFixture.h"

class WordChoicesTest : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        FillDictionary({{u"发"_qs, u"發"_qs, "fa1", "faat3", {Def("to send"), Def("senden", 2)}},
                        {u"发"_qs, u"髮"_qs, "fa4", "faat3", {Def("hair")}},
                        {u"书"_qs, u"書"_qs, "shu1", "syu1", {Def("book")}}});
        TBWDocument& doc = Doc();
        doc.ChineseMain = 1;
        doc.ChineseSub = 2;
        doc.Romanization1 = rsPinyinDigits;
        doc.Romanization2 = rsYaleDigits;
        word = AddWord(u"发"_qs, u"發"_qs, "fa1", "faat3");
    }

    TBWWord* word = nullptr;
};

TEST_F(WordChoicesTest, Indicators)
{
    EXPECT_TRUE(word->HasSubTextChoice());
    EXPECT_FALSE(word->HasRom1Choice());   // fa4 belongs to 髮, not to this word's 發
    EXPECT_FALSE(word->HasRom2Choice());
    word->SetTraditional(QString());
    EXPECT_TRUE(word->HasRom1Choice());
    word->SetCantoneseReading("fat1");
    EXPECT_TRUE(word->HasRom2Choice());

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
    word->AddReadingChoices(grid, true);
    EXPECT_EQ(grid, QStringList({"fa1"}));
    word->SetTraditional(QString());
    word->AddReadingChoices(grid, true);
    EXPECT_EQ(grid, QStringList({"fa1", "fa4"}));

    grid.clear();
    word->AddReadingChoices(grid, false);
    EXPECT_TRUE(grid.isEmpty());   // both entries read faat3, as the word does
    word->SetCantoneseReading("fat1");
    word->AddReadingChoices(grid, false);
    EXPECT_EQ(grid, QStringList({"faat3"}));
}
