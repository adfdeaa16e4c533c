/*
 * Both tests match readings as written in a text against the readings of the sample words.
 * DetectRomanization renders nothing for the caller but names the scheme that fits most words,
 * along with script and definition language; FindHeadwordWithRenderedReading goes the other way
 * and finds the entry whose reading, written in a known scheme, equals the text.
 */
#include <gtest/gtest.h>

#include "tests/dictionary/annotation/AnnotationFixture.h"
#include "tests/support/QtPrinters.h"

TEST_F(AnnotationTest, DetectRomanizationDecidesOnTheStrictlyMostMatchedScheme)
{
    struct {
        const char* Name;
        QList<TWordInfo> Words;
        int Count;
        bool Simplified;
        // The number of words the winning scheme matched, or 0 when no scheme wins.
        int Result;
        TRomanizationScheme Scheme;   // 9 = unchanged
        quint8 Script;
        quint8 Language;
    } const cases[] = {
        {"tone marks, with and without syllable marks",
         {Word(u"你好"_qs, u"nǐhǎo"_qs, u"hello"_qs), Word(u"一个"_qs, u"yī\x1fgè"_qs, u"(one); a."_qs)}, 2, true, 2,
         1, 1, 1},
        {"German definitions", {Word(u"你好"_qs, u"ni3-hao3"_qs, u"hallo"_qs)}, 1, false, 1, 2, 2, 2},
        {"no definition: language unchanged", {Word(u"你好"_qs, u"ni3-hao3"_qs)}, 1, true, 1, 2, 1, 7},
        {"Yale and Jyutping read alike here: undecided", {Word(u"你好"_qs, u"nei5-hou2"_qs)}, 1, true, 0, 9, 9, 7},
        {"one more decides", {Word(u"你好"_qs, u"nei5-hou2"_qs), Word(u"一个"_qs, u"jat1-go3"_qs)}, 2, true, 2,
         26, 1, 7},
        {"nothing found", {Word(u"你好"_qs, u"hello"_qs)}, 1, true, 0, 9, 9, 7},
        {"only the first Count words", {Word(u"你好"_qs, u"nei5-hou2"_qs), Word(u"一个"_qs, u"jat1-go3"_qs)}, 1,
         true, 0, 9, 9, 7},
        {"Count beyond the words", {Word(u"你好"_qs, u"ni3-hao3"_qs)}, 50, true, 1, 2, 1, 7},
    };
    // A tie shows the strict majority: nei5-hou2 fits Yale (22) and Jyutping (26) alike, so
    // nothing is decided. Adding jat1-go3, which Yale writes yat1-go3, gives Jyutping 2 against 1.
    for (const auto& c : cases) {
        TBWDocFormat format;
        // The values 9, 9 and 7 occur in no expected detection, so a field that was left alone can
        // be told from one that was set.
        format.Script = 9;
        format.RomanizationScheme = 9;
        format.DefinitionLanguage = 7;
        const int result = GetDictionary()->DetectRomanization(c.Words, format, c.Simplified, c.Count);
        EXPECT_EQ(result, c.Result) << c.Name;
        EXPECT_EQ(format.RomanizationScheme, c.Scheme) << c.Name;
        EXPECT_EQ(format.Script, c.Script) << c.Name;
        EXPECT_EQ(format.DefinitionLanguage, c.Language) << c.Name;
    }
}

TEST_F(AnnotationTest, HeadwordWithRenderedReading)
{
    TDictionary* dict = GetDictionary();
    int position = 0;
    // The position is an index into the sort order of the chosen script, not an entry number, so
    // EntryAtSortPosition must be asked with the matching order.
    EXPECT_TRUE(dict->FindHeadwordWithRenderedReading(u"行"_qs, u"háng"_qs, position, true, 1));
    EXPECT_EQ(dict->EntryAtSortPosition(position, soSimplified), 2);
    EXPECT_TRUE(dict->FindHeadwordWithRenderedReading(u"行"_qs, u"hang4"_qs, position, false, 22));
    EXPECT_EQ(dict->EntryAtSortPosition(position, soTraditional), 1);
    // The reading has to match completely: hang without its tone digit finds nothing in scheme 2,
    // and the position becomes -1.
    EXPECT_FALSE(dict->FindHeadwordWithRenderedReading(u"行"_qs, u"hang"_qs, position, true, 2));
    EXPECT_EQ(position, -1);
    EXPECT_FALSE(dict->FindHeadwordWithRenderedReading(u"行"_qs, QString(), position, true, 0));
}
