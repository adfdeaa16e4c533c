/*
 * Checks the numbering that turns a syllable and tone into an id and back, and the parsers that
 * turn source spellings into the same ids. Ids run from 1 in list order, five tones to a Mandarin
 * syllable and six to a Cantonese one, and 0 stands for no syllable.
 */
#include <gtest/gtest.h>

#include "tests/support/QtPrinters.h"
#include "tools/chardata/SyllableIds.h"

TEST(SyllableIds, ListsGiveTheTableSizes)
{
    // That is 424 syllables of five tones, and below 695 of six. A syllable added inside a list
    // would shift the ids after it.
    EXPECT_EQ(MandarinSyllableCount(), 2120);
    EXPECT_EQ(CantoneseSyllableCount(), 4170);
}

TEST(SyllableIds, TonesOfOneSyllableAreConsecutiveWithTheNeutralToneLast)
{
    const int first = MandarinSyllableId("a", 1);
    EXPECT_EQ(first, 1);
    for (int tone = 1; tone <= 5; ++tone)
        EXPECT_EQ(MandarinSyllableId("zhong", tone), MandarinSyllableId("zhong", 1) + tone - 1);
    EXPECT_EQ(MandarinNumberedText(5), "a5");
    // Ids 1 to 5 are a1 to a5, so 6 opens the next syllable; with six Cantonese tones that step
    // comes at 7.
    EXPECT_EQ(MandarinNumberedText(6), "ai1");
    EXPECT_EQ(MandarinNumberedText(2120), "zuo5");
    EXPECT_EQ(CantoneseNumberedText(6), "a6");
    EXPECT_EQ(CantoneseNumberedText(7), "aai1");
    // 0 and the first id past the end give empty text.
    EXPECT_EQ(MandarinNumberedText(0), "");
    EXPECT_EQ(MandarinNumberedText(2121), "");
    EXPECT_EQ(CantoneseNumberedText(4171), "");
}

TEST(SyllableIds, NumberedPinyinWritesUmlautU)
{
    EXPECT_EQ(MandarinNumberedText(MandarinSyllableId("lv", 4)), QString::fromUtf8("lü4"));
}

TEST(SyllableIds, SourceSpellingsGiveIds)
{
    // A null syllable means the text must give 0; mandarin picks the list the expected id comes
    // from.
    struct Case { const char* text; int (*parse)(const QString&); const char* syllable; int tone; bool mandarin; };
    const Case cases[] = {
        {"zhōng", MandarinIdFromMarked, "zhong", 1, true},
        {"lǜ", MandarinIdFromMarked, "lv", 4, true},
        {"men", MandarinIdFromMarked, "men", 5, true},
        {"ḿ", MandarinIdFromMarked, "m", 2, true},
        {"ê̄", MandarinIdFromMarked, nullptr, 0, true},     // in neither list
        {"r", MandarinIdFromMarked, nullptr, 0, true},
        {"Zhong1", MandarinIdFromNumbered, "zhong", 1, true},
        {"lu:4", MandarinIdFromNumbered, "lv", 4, true},
        {"r5", MandarinIdFromNumbered, nullptr, 0, true},
        {"A", MandarinIdFromNumbered, nullptr, 0, true},
        {"zung1", CantoneseIdFromJyutping, "jung", 1, false},
        {"jyu4", CantoneseIdFromJyutping, "yu", 4, false},
        {"m4", CantoneseIdFromJyutping, "m", 4, false},
        {"gwu2", CantoneseIdFromJyutping, nullptr, 0, false},  // no Yale syllable
        {"yu4", CantoneseIdFromJyutping, nullptr, 0, false},   // Yale, not Jyutping
        {"zung7", CantoneseIdFromJyutping, nullptr, 0, false},
    };
    for (const Case& c : cases) {
        const int expected = c.syllable == nullptr ? 0
                             : c.mandarin       ? MandarinSyllableId(c.syllable, c.tone)
                                                : CantoneseSyllableId(c.syllable, c.tone);
        EXPECT_EQ(c.parse(QString::fromUtf8(c.text)), expected) << c.text;
        // Guards the table itself: if the expected id were 0, a parser that failed would agree
        // with it and the check above would prove nothing.
        if (c.syllable != nullptr)
            EXPECT_NE(expected, 0) << c.text;
    }
}
