#include <gtest/gtest.h>

#include "dictionary/orders/DefinitionSortKey.h"

namespace {

struct TKeyCase {
    const char* Def;
    bool LowerCase;
    quint8 Kind;
    char16_t Marker;
    const char16_t* Expected;
};

class DefinitionKey : public ::testing::TestWithParam<TKeyCase> {};

TEST_P(DefinitionKey, IsBuilt)
{
    const TKeyCase& c = GetParam();
    EXPECT_EQ(DefinitionSortKey(c.Def, c.LowerCase, c.Kind, QChar(c.Marker)), QString::fromUtf16(c.Expected))
        << c.Def;
}

INSTANTIATE_TEST_SUITE_P(Cases, DefinitionKey, ::testing::Values(
    TKeyCase{"(coll.) to be a bit tired", true, lkEnglish, u' ', u"bit tired"},
    TKeyCase{"to the end", true, lkEnglish, u' ', u"to the end"},
    TKeyCase{"To And Fro", true, lkEnglish, 0, u"to and fro"},
    TKeyCase{"jemanden anrufen", true, lkGerman, u' ', u"anrufen"},
    TKeyCase{"jemanden anrufen", true, lkEnglish, u' ', u"jemanden anrufen"},
    TKeyCase{"the house", true, lkOther, u' ', u"the house"},
    TKeyCase{"Paris", true, lkEnglish, u' ', u"paris "},
    TKeyCase{"Paris", false, lkEnglish, 0, u"Paris"},
    TKeyCase{"  the (big) house [n.] ", true, lkEnglish, 0, u"house"},
    TKeyCase{"a (the) house", true, lkEnglish, 0, u"house"},
    TKeyCase{"to go!", true, lkEnglish, 0, u"go"},
    TKeyCase{"...and so on", true, lkEnglish, 0, u"and so on"},
    TKeyCase{"<lit.> {fig.} word", true, lkEnglish, 0, u"word"},
    TKeyCase{"word (a (nested) note)", true, lkEnglish, 0, u"word"},
    // A bracket that never closes is left in place.
    TKeyCase{"smile :)", true, lkEnglish, 0, u"smile :)"},
    TKeyCase{"(coll.)", true, lkEnglish, 0, u""},
    TKeyCase{"To Be A Star", true, lkEnglish, u' ', u"star "},
    TKeyCase{"abbr. for PRC", true, lkEnglish, u'*', u"prc*"},
    TKeyCase{"\xC3\x89" "COLE", true, lkOther, 0, u"\u00C9cole"},
    TKeyCase{"Ab\xC2\xB7" "c\xE2\x80\xB2" "d", true, lkEnglish, u' ', u"abcd "},
    TKeyCase{"   ", true, lkEnglish, u' ', u""},
    TKeyCase{"", true, lkEnglish, u' ', u""}));

TEST(DefinitionKeyNull, IsEmpty)
{
    EXPECT_TRUE(DefinitionSortKey(nullptr, true, lkEnglish, u' ').isEmpty());
}

} // namespace
