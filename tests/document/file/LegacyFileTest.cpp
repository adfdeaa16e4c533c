// Legacy files: no document properties, script and scheme guessed from the
// words, readings converted to the stored form.
#include <gtest/gtest.h>

#include "tests/document/file/DocFileFixture.h"

TEST_F(LegacyFileTest, ScriptAndSchemeAreGuessedFromTheWords)
{
    // The text of a word stands after two tabs and its reading after two more. 们 is a simplified
    // character and gives script 1, 們 and 後 are traditional and give 2. 中 is the same in both,
    // which gives 1, and without a reading no scheme is found.
    struct TCase {
        QStringList words;
        quint8 script;
        bool hasScheme;
        QString firstReading;
    } cases[] = {
        {{u"\t\t们\t\tmen2\tplural"_s}, 1, true, "men2"},
        {{u"\t\t們\t\tMen2"_s, u"\t\t後\t\t"_s}, 2, true, "men2"},   // the first word's capital goes
        {{u"\t\t中\t\t"_s}, 1, false, ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.words.join(' ').toStdString());
        Doc().ResetToNew();
        // The scheme is cleared so that one found afterwards can only come from the words.
        Doc().SetRomanization1(0);
        Doc().LoadFromStrings(QStringList{"[Words]"} + c.words, true);
        EXPECT_EQ(Doc().ChineseMain, c.script);
        EXPECT_EQ(Doc().OutputChars, c.script);
        EXPECT_EQ(Doc().ChineseSub, 0);
        EXPECT_EQ(IsMandarinScheme(Doc().Romanization1), c.hasScheme);
        ASSERT_EQ(Doc().Words.Count(), c.words.size());
        if (c.hasScheme)
            EXPECT_EQ(Doc().Words[0]->Data.MandarinReading, c.firstReading);
    }
}

TEST_F(LegacyFileTest, AFileWithoutChineseKeepsTheDocumentsLanguages)
{
    // Script 2 is set because 1 is also the result for undecided words.
    Doc().SetChineseMain(2);
    Doc().LoadFromStrings({"[Words]", "\t\tabc\t\tx"}, true);
    EXPECT_EQ(Doc().ChineseMain, 2);
    EXPECT_EQ(Doc().Words.Count(), 1);
}
