// Scripts, romanization schemes and definition-language slots.
#include <gtest/gtest.h>

#include "tests/document/DocumentFixture.h"

TEST_F(DocumentTest, DefinitionLanguageSlots)
{
    TBWDocument& doc = Doc();
    doc.DefLanguages.fill(QString());
    EXPECT_EQ(doc.AddDefLanguage("  English "), 1);
    EXPECT_EQ(doc.GetDefLanguageName(1), "English");
    EXPECT_EQ(doc.AddDefLanguage("English"), -1);
    EXPECT_EQ(doc.AddDefLanguage(""), -1);
    EXPECT_EQ(doc.AddDefLanguage("   "), -1);
    EXPECT_EQ(doc.FindDefLanguage("english"), -1);   // case matters
    for (int i = 2; i <= 10; ++i)
        EXPECT_EQ(doc.AddDefLanguage(QString("L%1").arg(i)), i);
    EXPECT_EQ(doc.AddDefLanguage("Eleventh"), -1);
    EXPECT_EQ(doc.GetDefLanguageCount(), 10);

    TBWWord* word = AddWord("x");
    word->SetDefinition(3, "drei");
    word->SetDefinition(4, "four");
    doc.RemoveDefLanguage("L3");
    EXPECT_FALSE(doc.IsDefLanguageUsed(3));
    EXPECT_TRUE(word->GetDefinition(3).isEmpty());
    EXPECT_EQ(word->GetDefinition(4), "four");
    EXPECT_EQ(doc.FindDefLanguage("L4"), 4);   // slots keep their numbers
    EXPECT_EQ(doc.AddDefLanguage("German"), 3);

    for (int bad : {0, 11, -1}) {
        EXPECT_FALSE(doc.IsDefLanguageUsed(bad));
        EXPECT_TRUE(doc.GetDefLanguageName(bad).isEmpty());
    }
}

TEST_F(DocumentTest, FirstAndLastUsedSlots)
{
    TBWDocument& doc = Doc();
    doc.DefLanguages.fill(QString());
    EXPECT_EQ(doc.GetFirstDefLanguage(), -1);
    EXPECT_EQ(doc.GetLastDefLanguage(), -1);
    doc.DefLanguages[3] = "German";
    doc.DefLanguages[6] = "French";
    EXPECT_EQ(doc.GetFirstDefLanguage(), 4);
    EXPECT_EQ(doc.GetLastDefLanguage(), 7);
    EXPECT_EQ(doc.GetDefLanguageCount(), 2);
}

TEST_F(DocumentTest, ScriptsAndSchemes)
{
    TBWDocument& doc = Doc();
    doc.ChineseMain = 1;
    doc.ChineseSub = 2;
    doc.SetChineseMain(2);
    EXPECT_EQ(doc.ChineseSub, 0);
    doc.SetChineseMain(3);
    EXPECT_EQ(doc.ChineseMain, 2);
    doc.SetChineseSub(2);   // the main script
    EXPECT_EQ(doc.ChineseSub, 0);
    TBWWord* word = AddWord("x");
    word->Data.FontTrad.Edit([](TBWFont& f) { f.Name = "Ming"; });
    doc.SetChineseSub(1);
    EXPECT_EQ(doc.ChineseSub, 1);
    EXPECT_EQ(word->Data.FontSimp->Name, "Ming");
    EXPECT_TRUE(doc.HasScript(1) && doc.HasScript(2));

    doc.Romanization1 = rsPinyinMarks;
    doc.Romanization2 = rsYaleMarks;
    doc.SetRomanization1(rsJyutping);
    EXPECT_EQ(doc.Romanization1, rsJyutping);
    EXPECT_EQ(doc.Romanization2, rsPinyinMarks);
    doc.SetRomanization1(rsYaleDigits);   // same language: the secondary stays
    EXPECT_EQ(doc.Romanization2, rsPinyinMarks);
    doc.SetRomanization2(rsSidneyLau);    // same language as the primary: refused
    EXPECT_EQ(doc.Romanization2, rsPinyinMarks);
    EXPECT_TRUE(doc.HasMandarinRom() && doc.HasCantoneseRom());
    doc.SetRomanization2(0);
    EXPECT_FALSE(doc.HasMandarinRom());

    word->SetCantoneseReading(" ");
    doc.SetRomanization2(rsPinyinDigits);
    EXPECT_EQ(word->Data.MandarinReading, " ");
}

TEST_F(DocumentTest, SaveDefaultLanguagesWritesTheSettings)
{
    TBWDocument& doc = Doc();
    doc.SetChineseMain(2);
    doc.SetChineseSub(1);
    doc.Romanization1 = rsYaleMarks;
    doc.Romanization2 = rsPinyinMarks;
    doc.DefLanguages.fill(QString());
    doc.DefLanguages[1] = "English";
    doc.DefLanguages[4] = "German";
    AppInitialized = true;
    doc.SaveDefaultLanguages();
    AppInitialized = false;

    FreeDocuments();
    FreeOptions();
    LoadSettings();
    TBWDocument& fresh = Doc();
    EXPECT_EQ(fresh.ChineseMain, 2);
    EXPECT_EQ(fresh.ChineseSub, 1);
    EXPECT_EQ(fresh.Romanization1, rsYaleMarks);
    EXPECT_EQ(fresh.Romanization2, rsPinyinMarks);
    EXPECT_EQ(fresh.GetDefLanguageName(1), "English");
    EXPECT_EQ(fresh.GetDefLanguageName(2), "German");
}
