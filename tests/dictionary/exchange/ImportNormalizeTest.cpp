// Tidying imported words and definitions: punctuation, variants, erhua,
// the yi/bu tones, cross references and the store's text limits.
#include <gtest/gtest.h>

#include "dictionary/exchange/ImportNormalize.h"
#include "dictionary/orders/DefinitionSortKey.h"
#include "tests/support/DictionaryFixture.h"
#include "tests/dictionary/exchange/DefinitionTexts.h"
#include "tests/support/QtPrinters.h"

using namespace Qt::StringLiterals;

namespace {

TDefsDataArray Defs(const QStringList& texts)
{
    TDefsDataArray defs;
    for (const QString& text : texts)
        defs.append(Def(text));
    return defs;
}

} // namespace

TEST(ImportNormalize, Punctuation)
{
    const struct {
        QString Text, Expected;
    } cases[] = {
        {u"a...b"_s, u"a…b"_s},   {u"a..b"_s, u"a…b"_s},   {u"a‐b"_s, u"a-b"_s},
        {u"a - b"_s, u"a-b"_s},   {u"a--b"_s, u"a-b"_s},   {u"a‥b"_s, u"a…b"_s},
        {u"a…. b"_s, u"a… b"_s},  {u"a… …b"_s, u"a…b"_s},  {u"a……b"_s, u"a…b"_s},
        {u"a.b"_s, u"a.b"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NormalizePunctuation(c.Text), c.Expected) << c.Text.toStdString();
}

TEST(ImportNormalize, YiBuTones)
{
    const struct {
        QString Pinyin, Chinese, Expected;
    } cases[] = {
        {u"yi2"_s, u"一"_s, u"yi1"_s},
        {u"bu2"_s, u"不"_s, u"bu4"_s},
        {u"bu2 dui4"_s, u"不对"_s, u"bu4 dui4"_s},
        {u"bu4"_s, u"不"_s, u"bu4"_s},
        {u"Yi4-ding4"_s, u"一定"_s, u"Yi1-ding4"_s},
        {u"yi2 yi2"_s, u"一二"_s, u"yi1 yi2"_s},   // the second syllable belongs to 二
        {u"yi4"_s, u"意"_s, u"yi4"_s},
        {u"yi2r5"_s, u"一"_s, u"yi2r5"_s},          // not a three-letter syllable
    };
    for (const auto& c : cases)
        EXPECT_EQ(ResetYiBuTones(c.Pinyin, c.Chinese), c.Expected) << c.Pinyin.toStdString();
}

TEST(ImportNormalize, Word)
{
    const struct {
        TChinWordData Word;
        TChinWordData Expected;
    } cases[] = {
        // Erhua: " er5" after a syllable of a word with 儿 is "r5".
        {WordData(u"哪儿"_s, u"哪兒"_s, u"na3 er5"_s, {}), WordData(u"哪儿"_s, u"哪兒"_s, u"na3 r5"_s, {})},
        {WordData(u"而"_s, u"而"_s, u"xx er5"_s, {}), WordData(u"而"_s, u"而"_s, u"xx er5"_s, {})},
        // Variants in the traditional form, some only where the simplified
        // form has the matching character.
        {WordData(u"着"_s, u"著"_s, {}, {}), WordData(u"着"_s, u"着"_s, {}, {})},
        {WordData(u"著"_s, u"著"_s, {}, {}), WordData(u"著"_s, u"著"_s, {}, {})},
        {WordData(u"凶"_s, u"兇"_s, {}, {}), WordData(u"凶"_s, u"凶"_s, {}, {})},
        {WordData(u"ㄦ"_s, u"兒"_s, {}, {}), WordData(u"儿"_s, u"兒"_s, {}, {})},
        // Full width and punctuation in the headwords.
        {WordData(u"Ａ・Ｂ"_s, u"Ａ…."_s, {}, {}), WordData(u"A·B"_s, u"A…"_s, {}, {})},
        // The yi/bu tones after the simplified form, else the traditional.
        {WordData({}, u"一"_s, u"yi2"_s, {}), WordData({}, u"一"_s, u"yi1"_s, {})},
    };
    for (const auto& c : cases) {
        TChinWordData word = c.Word;
        NormalizeImportWord(word);
        SCOPED_TRACE(c.Word.Simplified.toStdString() + " " + c.Word.Traditional.toStdString());
        EXPECT_EQ(word.Simplified, c.Expected.Simplified);
        EXPECT_EQ(word.Traditional, c.Expected.Traditional);
        EXPECT_EQ(word.Pinyin, c.Expected.Pinyin);
    }
}

TEST(ImportNormalize, CleanDefinitions)
{
    const struct {
        QStringList Texts;
        quint8 Kind;
        QStringList Expected;
    } cases[] = {
        {{u"a"_s, u""_s, u"b"_s}, lkEnglish, {u"a"_s, u"b"_s}},
        {{u"a"_s, u" "_s, u"b"_s, u" \u00A0"_s}, lkOther, {u"a"_s, u"b"_s}},   // blank is empty
        {{u""_s, u"b"_s}, lkEnglish, {u""_s, u"b"_s}},   // the first one stays
        {{u"a  b   c"_s}, lkOther, {u"a b c"_s}},
        {{u"See also 你好"_s, u"hello"_s}, lkEnglish, {u"hello"_s}},
        {{u"CL:個|个[ge4]"_s, u"variant of 着"_s, u"classifier for books"_s}, lkEnglish, {}},
        {{u"Lit. big"_s, u"fig. x"_s, u"Literal"_s}, lkEnglish, {u"(Lit.) big"_s, u"(fig.) x"_s, u"Literal"_s}},
        {{u"See also 你好"_s, u"Lit. big"_s}, lkGerman, {u"See also 你好"_s, u"Lit. big"_s}},
    };
    for (const auto& c : cases) {
        TDefsDataArray defs = Defs(c.Texts);
        CleanImportDefinitions(defs, c.Kind);
        EXPECT_EQ(DefinitionTexts(defs), c.Expected) << c.Texts.join(u'/').toStdString();
    }
}

TEST(ImportNormalize, TrailingNotesDefinitionMovesToTheOneBefore)
{
    TDefsDataArray defs = Defs({u"a"_s, u" "_s});
    defs[1].Notes = u"note"_s;
    CleanImportDefinitions(defs, lkEnglish);
    ASSERT_EQ(defs.size(), 1);
    EXPECT_EQ(defs[0].Notes, u"note"_s);

    defs = Defs({u"a"_s, u""_s});
    defs[0].Notes = u"own"_s;
    defs[1].Notes = u"note"_s;
    CleanImportDefinitions(defs, lkEnglish);
    ASSERT_EQ(defs.size(), 1);
    EXPECT_EQ(defs[0].Notes, u"own"_s);
}

TEST(ImportNormalize, DefinitionsCutToTheStoreLimitsAtACharacterBoundary)
{
    TDefsDataArray defs = Defs({u"  "_s + QString(150, u'中') + u"  "_s, QString(250, u'a')});
    defs[0].Notes = QString(400, u'字');
    LimitImportDefinitions(defs);
    EXPECT_EQ(defs[0].Text, QString(66, u'中'));   // 198 bytes
    EXPECT_EQ(defs[1].Text, QString(200, u'a'));
    EXPECT_EQ(defs[0].Notes, QString(333, u'字'));

    // A text cut after a blank does not end in it: its export reads back
    // to the same text.
    defs = Defs({QString(199, u'a') + u" b"_s});
    defs[0].Notes = QString(999, u'n') + u" n"_s;
    LimitImportDefinitions(defs);
    EXPECT_EQ(defs[0].Text, QString(199, u'a'));
    EXPECT_EQ(defs[0].Notes, QString(999, u'n'));
}
