/*
 * Checks the sort keys cut out of dictionary definitions, which lose bracketed notes, leading
 * words such as "to be a" and some outer punctuation. A table of cases fixes what
 * DefinitionSortKey returns. That function then serves as the reference for
 * AsciiDefinitionSortKey, which is compared with it on random texts and has to refuse bytes
 * outside ASCII. A null text is checked on its own.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include <random>

#include "dictionary/orders/DefinitionSortKey.h"

namespace {

struct TKeyCase {
    const char* Def;
    bool LowerCase;
    quint8 Kind;
    // Goes behind the key when the text left after the leading words starts with a capital: "abbr.
    // for PRC" with an asterisk gives "prc*". With 0 nothing is added.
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

// Leading words depend on the language, so "jemanden" goes for German and stays for English.
// Literals are split after a hex escape, since the escape would otherwise take in a following hex
// digit such as the C of "COLE".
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

// The key cut out of ASCII bytes is the lowered key of the text; other
// texts are left to the general form.
TEST(AsciiDefinitionKey, IsTheLoweredKey)
{
    static const char* const pieces[] = {"(", ")", "[", "]", "<", ">", "{", "}", "to ", "To ", "the ", "be ",
                                         "a ", "abbr. ", "for ", "jemanden ", "die ", " ", "  ", ".", "!", ":",
                                         "x", "Paris", "house", "\t", "-", "'", "$", "1"};
    // The fixed seed repeats the same texts on each run, so a failure can be reproduced.
    std::mt19937 random(3);
    QStringList defs = {QString(), QStringLiteral("Ab")};
    for (int i = 0; i < 3000; ++i) {
        QString def;
        for (int k = 0, n = int(random() % 8); k < n; ++k)
            def += QLatin1String(pieces[random() % std::size(pieces)]);
        defs.append(def);
    }
    for (const QString& def : defs)
        for (quint8 kind : {lkOther, lkEnglish, lkGerman})
            for (char marker : {'\0', ' '}) {
                const QByteArray bytes = def.toLatin1();
                // Old content must be replaced, even when the new key is empty.
                QByteArray key("stale");
                ASSERT_TRUE(AsciiDefinitionSortKey(bytes, kind, marker, key));
                EXPECT_EQ(QString::fromLatin1(key), DefinitionSortKey(bytes, true, kind, QChar::fromLatin1(marker)))
                    << bytes.constData();
            }
    // Refused input leaves the caller's key as it was.
    QByteArray key("kept");
    EXPECT_FALSE(AsciiDefinitionSortKey("\xC3\x89" "cole", lkOther, ' ', key));
    EXPECT_EQ(key, "kept");
}

TEST(DefinitionKeyNull, IsEmpty)
{
    EXPECT_TRUE(DefinitionSortKey(nullptr, true, lkEnglish, u' ').isEmpty());
}

} // namespace
