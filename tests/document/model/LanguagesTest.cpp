// Scripts, romanization schemes and definition-language slots.
#include <gtest/gtest.h>

#include "tests/document/DocumentFixture.h"

// Exercises the language side of a document: ten numbered definition slots, a main and a second
// script, and a primary and a secondary romanization. Slots count from 1 while the DefLanguages
// array counts from 0. The setters keep each pair distinct by dropping, moving or refusing a
// value, and carry word data such as font overrides or readings along when a second script or
// scheme appears. Several tests write the fields directly to get a known start, then go through
// the setters.
TEST_F(DocumentTest, DefinitionLanguageSlots)
{
    TBWDocument& doc = Doc();
    doc.DefLanguages.fill(QString());
    // Spaces around the name are trimmed before it is stored, and the result is the slot number;
    // -1 stands for an empty name, a duplicate or a full table.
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
    // Removing a language also wipes each word's definition in that slot. The later slots do not
    // move up, otherwise "four" would end up under another language.
    doc.RemoveDefLanguage("L3");
    EXPECT_FALSE(doc.IsDefLanguageUsed(3));
    EXPECT_TRUE(word->GetDefinition(3).isEmpty());
    EXPECT_EQ(word->GetDefinition(4), "four");
    EXPECT_EQ(doc.FindDefLanguage("L4"), 4);   // slots keep their numbers
    // The lowest free slot is reused, here the one L3 left.
    EXPECT_EQ(doc.AddDefLanguage("German"), 3);

    // Slots run from 1 to 10, so these lie just outside at both ends, plus the -1 that a failed
    // search returns.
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
    // Array index 3 is slot 4, and index 6 is slot 7.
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
    // Script 2 was the second script; as it cannot fill both places, the second becomes 0, meaning
    // none.
    doc.SetChineseMain(2);
    EXPECT_EQ(doc.ChineseSub, 0);
    // There is no script 3, so the main script stays as it is.
    doc.SetChineseMain(3);
    EXPECT_EQ(doc.ChineseMain, 2);
    doc.SetChineseSub(2);   // the main script
    EXPECT_EQ(doc.ChineseSub, 0);
    TBWWord* word = AddWord("x");
    word->Data.FontTrad.Edit([](TBWFont& f) { f.Name = "Ming"; });
    // A second script that newly appears takes over the main script's font override, so "Ming" is
    // copied to the simplified side.
    doc.SetChineseSub(1);
    EXPECT_EQ(doc.ChineseSub, 1);
    EXPECT_EQ(word->Data.FontSimp->Name, "Ming");
    EXPECT_TRUE(doc.HasScript(1) && doc.HasScript(2));

    doc.Romanization1 = rsPinyinMarks;
    doc.Romanization2 = rsYaleMarks;
    // Jyutping is Cantonese like the old secondary, Yale. The former primary, Pinyin, therefore
    // moves into second place, which keeps one scheme per language.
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

    // With no Mandarin scheme active, the word has only this blank Cantonese reading; turning
    // Pinyin on carries the blank over to the Mandarin side.
    word->SetCantoneseReading(" ");
    doc.SetRomanization2(rsPinyinDigits);
    EXPECT_EQ(word->Data.MandarinReading, " ");
}

// Both scripts set at once: a swap keeps each word's two overrides, a
// second script that appears takes the main script's, and the override
// copy reads the new main script.
TEST_F(DocumentTest, SetChineseScriptsKeepsOrCopiesTheFontOverrides)
{
    // Each row gives the scripts before, the scripts asked for, the font names expected on the
    // word and the scripts expected afterwards.
    const struct {
        quint8 FromMain, FromSub, Main, Sub;
        const char *Simp, *Trad;   // the word's overrides afterwards
        quint8 WantMain, WantSub;
    } cases[] = {
        {1, 2, 2, 1, "Song", "Ming", 2, 1},   // swapped: both kept
        {1, 0, 1, 2, "Song", "Song", 1, 2},   // second appears: main copied
        {1, 0, 2, 1, "Ming", "Ming", 2, 1},   // new main's copied
        {1, 2, 1, 0, "Song", "Ming", 1, 0},   // second removed: kept
        {1, 2, 2, 2, "Song", "Ming", 2, 0},   // the same script twice: none
        {1, 2, 3, 1, "Song", "Ming", 1, 2},   // no such main script: nothing
    };
    for (const auto& c : cases) {
        TBWDocument& doc = Doc();
        doc.Words.Clear();
        TBWWord* word = AddWord("x");
        word->Data.FontSimp.Edit([](TBWFont& f) { f.Name = "Song"; });
        word->Data.FontTrad.Edit([](TBWFont& f) { f.Name = "Ming"; });
        // The start state is written to the fields directly, as the setters would already copy or
        // drop something.
        doc.ChineseMain = c.FromMain;
        doc.ChineseSub = c.FromSub;
        doc.MeasureAll = false;
        doc.SetChineseScripts(c.Main, c.Sub);
        SCOPED_TRACE(testing::Message() << int(c.Main) << "/" << int(c.Sub));
        EXPECT_EQ(doc.ChineseMain, c.WantMain);
        EXPECT_EQ(doc.ChineseSub, c.WantSub);
        EXPECT_EQ(word->Data.FontSimp->Name, c.Simp);
        EXPECT_EQ(word->Data.FontTrad->Name, c.Trad);
        // Remeasuring is requested only if a script really changed: 1/2 to 2/2 ends as 2/0 and
        // sets the flag, while the refused 3/1 leaves 1/2 and the flag off.
        EXPECT_EQ(doc.MeasureAll, c.WantMain != c.FromMain || c.WantSub != c.FromSub);
    }
}

TEST_F(DocumentTest, SaveDefaultLanguagesWritesTheSettings)
{
    TBWDocument& doc = Doc();
    doc.SetChineseMain(2);
    doc.SetChineseSub(1);
    doc.Romanization1 = rsYaleMarks;
    doc.Romanization2 = rsPinyinMarks;
    doc.DefLanguages.fill(QString());
    // Indexes 1 and 4 are slots 2 and 5. They come back as slots 1 and 2 below, because the gaps
    // are not saved.
    doc.DefLanguages[1] = "English";
    doc.DefLanguages[4] = "German";
    AppInitialized = true;
    doc.SaveDefaultLanguages();
    AppInitialized = false;

    // Documents and options are both dropped before the settings are loaded, so the values checked
    // can only come from what was saved.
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
