// Which stored field each role of a word reads under the document's
// scripts and schemes, and the file forms of the readings.
#include <gtest/gtest.h>

#include "tests/document/DocumentFixture.h"

// A word stores both scripts and both languages, and the document decides which of them is main,
// secondary, first or second romanization. These tests change the document's settings and check
// that the getters and setters of a role reach the matching field. The rest covers how a reading
// and its alternative share one text field, how a suffix is cut from the stem, and which style
// indexes are accepted.
TEST_F(DocumentTest, RolesFollowTheDocumentsScriptsAndSchemes)
{
    struct TCase {
        quint8 main, sub, rom1, rom2;
        const char16_t *mainText, *subText;
        const char *rom1Text, *rom2Text;
    } cases[] = {
        {1, 0, rsPinyinMarks, 0, u"国", u"", "guo2", ""},
        {2, 1, rsPinyinDigits, rsJyutping, u"國", u"国", "guo2", "gwok3"},
        {1, 2, rsYaleMarks, rsPinyinMarks, u"国", u"國", "gwok3", "guo2"},
        {2, 0, 0, 0, u"國", u"", "", ""},
    };
    // One word serves all cases and only the document changes, so the roles must be worked out at
    // each read.
    TBWWord* word = AddWord(u"国"_qs, u"國"_qs, "guo2", "gwok3");
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.main) << int(c.sub) << int(c.rom1) << int(c.rom2));
        TBWDocument& doc = Doc();
        doc.ChineseMain = c.main;
        doc.ChineseSub = c.sub;
        doc.Romanization1 = c.rom1;
        doc.Romanization2 = c.rom2;
        EXPECT_EQ(word->GetMainText(), QString::fromUtf16(c.mainText));
        EXPECT_EQ(word->GetSubText(), QString::fromUtf16(c.subText));
        EXPECT_EQ(word->GetRom1Text(), QString::fromLatin1(c.rom1Text));
        EXPECT_EQ(word->GetRom2Text(), QString::fromLatin1(c.rom2Text));
        EXPECT_EQ(word->GetMainTextPtr(), c.main == 2 ? u"國"_qs : u"国"_qs);
    }
}

// ChineseSub is not assigned here, and SetSubText still writes Simplified, the script opposite to
// the main one. For display the Yale reading stays as stored, while guo2 becomes guó.
TEST_F(DocumentTest, RoleSettersWriteTheFieldOfTheRole)
{
    TBWDocument& doc = Doc();
    doc.ChineseMain = 2;
    doc.Romanization1 = rsYaleDigits;
    doc.Romanization2 = rsPinyinMarks;
    TBWWord* word = AddWord(QString());
    word->SetMainText(u"國"_qs);
    word->SetSubText(u"国"_qs);
    word->SetRom1Text("gwok3");
    word->SetRom2Text("guo2");
    EXPECT_EQ(word->Data.Traditional, u"國"_qs);
    EXPECT_EQ(word->Data.Simplified, u"国"_qs);
    EXPECT_EQ(word->Data.CantoneseReading, "gwok3");
    EXPECT_EQ(word->Data.MandarinReading, "guo2");
    EXPECT_EQ(word->GetRom1Display(), u"gwok3"_qs);
    EXPECT_EQ(word->GetRom2Display(), u"guó"_qs);
}

TEST_F(DocumentTest, ReadingFieldForms)
{
    TBWWord* word = AddWord("x");
    struct TCase {
        // An alternative follows the reading after an ampersand. When it equals the reading, the
        // ampersand stands alone.
        const char *reading, *alt, *field;
    } written[] = {{"xing2", "", "xing2"}, {"xing2", "hang2", "xing2&hang2"}, {"xing2", "xing2", "xing2&"}};
    for (const TCase& c : written) {
        word->Data.MandarinReading = c.reading;
        word->Data.MandarinAlt = c.alt;
        EXPECT_EQ(word->GetMandarinField(), c.field);
    }
    struct TParse {
        // Only the first ampersand divides the field, so a&b&c keeps b&c as the alternative.
        // Nothing after it means that the alternative equals the reading.
        const char *field, *reading, *alt;
    } parsed[] = {{"a", "a", ""}, {"a&", "a", "a"}, {"a&b&c", "a", "b&c"}, {"&b", "", "b"}};
    for (const TParse& c : parsed) {
        word->SetCantoneseField(c.field);
        EXPECT_EQ(word->Data.CantoneseReading, c.reading) << c.field;
        EXPECT_EQ(word->Data.CantoneseAlt, c.alt) << c.field;
    }
}

TEST_F(DocumentTest, SuffixStemsAndStyleIndex)
{
    TBWWord* word = AddWord(u"走了"_qs, u"走了"_qs);
    // Written directly to Data, because SetSuffixLength would cut the lengths 2 and 5 used below
    // down to fit the text.
    word->Data.SuffixLength = 1;
    EXPECT_EQ(word->GetMainStem(), u"走"_qs);
    EXPECT_TRUE(word->GetSubStem().isEmpty());   // no secondary script
    Doc().ChineseSub = 2;
    EXPECT_EQ(word->GetSubStem(), u"走"_qs);
    word->Data.SuffixLength = 2;                  // whole text: no stem
    EXPECT_EQ(word->GetMainStem(), u"走了"_qs);
    word->Data.SuffixLength = 5;                  // beyond the text
    EXPECT_EQ(word->GetSuffixLength(), 0);

    // 8 is the highest index kept; 9 and -1 both read back as 0.
    word->StoreParStyleIndex(8);
    EXPECT_EQ(word->GetParStyleIndex(), 8);
    word->StoreParStyleIndex(9);
    EXPECT_EQ(word->GetParStyleIndex(), 0);
    word->StoreParStyleIndex(-1);
    EXPECT_EQ(word->GetParStyleIndex(), 0);

    word->SetLeadingText("(");
    word->SetTrailingText(u"）。"_qs);
    // One leading character, two of main text and two trailing ones.
    EXPECT_EQ(word->GetTotalLength(), 5);
}
