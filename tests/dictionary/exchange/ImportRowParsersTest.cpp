// Reading CEDICT lines and own-format rows into word records and their
// definitions: headwords, readings, numbers, segmentation codes,
// attributes and notes, the needs-checking marks and rejected rows.
#include <gtest/gtest.h>

#include "dictionary/DictionaryClass.h"
#include "dictionary/exchange/ImportFormat.h"
#include "dictionary/exchange/ImportRowParsers.h"
#include "tests/dictionary/chardata/CharDataTables.h"
#include "tests/dictionary/exchange/DefinitionTexts.h"
#include "tests/support/QtPrinters.h"

using namespace Qt::StringLiterals;

namespace {

// Tests how one line of an import file becomes a word record and a list of definitions. CEDICT
// lines have a fixed layout, while tabbed rows are read through the column codes that this helper
// gets from a header line. The small splitters for notes, slashes and attributes are tested by
// themselves and again as parts of whole rows. Many tests parse several rows into the same record,
// so a parser must reset what the previous row left. Definitions come out as written, with inner
// empty ones kept.
TDictTextColumns Columns(const QString& header)
{
    TDictTextColumns columns;
    // The result is not looked at here, so a header that is rejected shows only in the checks of
    // the rows read with it.
    ParseImportHeader(header, columns);
    return columns;
}

} // namespace

TEST(ImportRowParsers, CedictRows)
{
    const struct {
        QString Line;
        bool Accepted;
        QString Traditional, Simplified, Pinyin;
        QStringList Definitions;
    } cases[] = {
        {u"中國 中国 [Zhong1 guo2] /China/Middle Kingdom/"_s, true, u"中國"_s, u"中国"_s, u"Zhong1 guo2"_s,
         {u"China"_s, u"Middle Kingdom"_s}},
        {u"X X [x1] /a//b/"_s, true, u"X"_s, u"X"_s, u"x1"_s, {u"a"_s, u""_s, u"b"_s}},
        {u"X X [x1] /a/b"_s, true, u"X"_s, u"X"_s, u"x1"_s, {u"a"_s, u"b"_s}},   // no final '/'
        {u"綠 绿 [lu:4] /green/"_s, true, u"綠"_s, u"绿"_s, u"lv4"_s, {u"green"_s}},
        {u"X X [x1] no definitions"_s, false, u"X"_s, u"X"_s, u"x1"_s, {}},
        {u"X X [] /a/"_s, false, {}, {}, {}, {}},                                  // no reading
        {u"XY [x1] /a/"_s, false, {}, {}, {}, {}},                                 // no separating space
        {u"一二三四五六七八九十一 一二三四五六七八九十一 [x] /a/"_s, false, {}, {}, {}, {}},   // 11 characters
        {u"# 中國 中国 [Zhong1 guo2] /China/"_s, false, {}, {}, {}, {}},
        {u"𠀀 𠀀 [x1] /a/"_s, false, {}, {}, {}, {}},   // outside the BMP: no half characters, no row
        // Blanks at the line's end are no definition.
        {u"新詞丙 新词丙 [xin1 ci2 bing3] /new word C/ "_s, true, u"新詞丙"_s, u"新词丙"_s, u"xin1 ci2 bing3"_s,
         {u"new word C"_s}},
        {u"X X [x1] /a/b \u00A0 "_s, true, u"X"_s, u"X"_s, u"x1"_s, {u"a"_s, u"b"_s}},
        // Braces are text: CC-CEDICT writes no notes.
        {u"假座 假座 [jia3 zuo4] /to use as a venue (e.g. use {a restaurant} as the venue {for a farewell party})/"_s,
         true, u"假座"_s, u"假座"_s, u"jia3 zuo4"_s,
         {u"to use as a venue (e.g. use {a restaurant} as the venue {for a farewell party})"_s}},
        {u"花括號 花括号 [hua1 kuo4 hao4] /braces/curly brackets { }/"_s, true, u"花括號"_s, u"花括号"_s,
         u"hua1 kuo4 hao4"_s, {u"braces"_s, u"curly brackets { }"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Line.toStdString());
        TChinWordData word;
        TDefsDataArray defs;
        // The columns are left at their defaults because a CEDICT line has its layout built in.
        // The 2 is the language that each definition has to carry.
        EXPECT_EQ(ParseCedictRow(c.Line, word, defs, TDictTextColumns(), 2), c.Accepted);
        // A null headword in the table, written {}, means the record is not checked after a
        // rejection. The "no definitions" row gives its headwords, so there the record is compared
        // although the row is refused: the word is filled in before the definitions are found
        // missing.
        if (!c.Accepted && c.Traditional.isNull())
            continue;
        EXPECT_EQ(word.Traditional, c.Traditional);
        EXPECT_EQ(word.Simplified, c.Simplified);
        EXPECT_EQ(word.Pinyin, c.Pinyin);
        EXPECT_EQ(DefinitionTexts(defs), c.Definitions);
        for (const TDefsData& def : defs)
            EXPECT_EQ(def.Notes, QString());
        // -1 stands for a number the row did not give. It differs from 0, which a tabbed row gets
        // from an empty or unreadable number field.
        EXPECT_EQ(word.Rank, -1);
        EXPECT_EQ(word.Frequency, -1);
        for (const TDefsData& def : defs)
            EXPECT_EQ(def.Language, 2);
    }
}

TEST(ImportRowParsers, CedictCheckMarks)
{
    TChinWordData word;
    TDefsDataArray defs;
    ASSERT_TRUE(ParseCedictRow(u"中國? 中国? [Zhong1 guo2] /China/"_s, word, defs, TDictTextColumns(), 1));
    // The export's mark is read as the flag; the texts are whole.
    EXPECT_EQ(word.Traditional, u"中國"_s);
    EXPECT_EQ(word.Simplified, u"中国"_s);
    // An exact comparison: the reading has no '?', so its own needs-check flag must stay clear.
    EXPECT_EQ(word.WordFlags, wfTradNeedsCheck | wfSimpNeedsCheck);
    EXPECT_EQ(DefinitionTexts(defs), QStringList{u"China"_s});
}

TEST(ImportRowParsers, SplitNotes)
{
    // Notes are taken only when the text ends in '}'. The opening brace is found by counting back
    // from the end, so "text {a} {b}" gives up only "b", while the nested "{b}" in the second case
    // stays inside its note.
    const struct {
        QString Text, ExpectedText, Notes;
    } cases[] = {
        {u"text {notes}"_s, u"text"_s, u"notes"_s},
        {u"text { a {b} c }"_s, u"text"_s, u"a {b} c"_s},
        {u"text {a} {b}"_s, u"text {a}"_s, u"b"_s},
        {u"text a} b}"_s, u"text a} b}"_s, u""_s},      // no '{' at all
        {u"text {a b}}"_s, u"text"_s, u"a b}"_s},       // unmatched: the leftmost nested '{'
        {u"{notes}"_s, u""_s, u"notes"_s},
        {u"text {notes} more"_s, u"text {notes} more"_s, u""_s},
    };
    for (const auto& c : cases) {
        QString text = c.Text;
        // Filled beforehand to show that a text without notes empties the variable rather than
        // leaving the old value.
        QString notes = u"old"_s;
        SplitNotes(text, notes);
        EXPECT_EQ(text, c.ExpectedText) << c.Text.toStdString();
        EXPECT_EQ(notes, c.Notes) << c.Text.toStdString();
    }
}

TEST(ImportRowParsers, SplitDefinitionsCountsAllButAFinalSlash)
{
    QString text = u"/a//b/"_s;
    // The split works in place, turning each '/' into a NUL. The result counts slashes other than
    // a final one: "/a//b/" has four, so it is 3.
    EXPECT_EQ(SplitDefinitions(text.data(), int(text.size())), 3);
    // The string keeps its length of six because only characters are replaced. The literal carries
    // its own length, so its NULs take part in the comparison.
    EXPECT_EQ(text, QString(u"\0a\0\0b\0"_s));
    text = u"a/b"_s;
    // One slash counts as 1 although it separates two texts, so the result is not the number of
    // definitions.
    EXPECT_EQ(SplitDefinitions(text.data(), int(text.size())), 1);
}

TEST(ImportRowParsers, AttributeValue)
{
    // The key includes the blank before it and the '=' after it, and the value runs up to the next
    // blank. A key with nothing after it and a missing key both give an empty value.
    const struct {
        QString Key, Block, Value;
    } cases[] = {
        {u" R="_s, u"< P=n R=12 X= >"_s, u"12"_s},
        {u" X="_s, u"< P=n R=12 X= >"_s, u""_s},
        {u" Q="_s, u"< P=n R=12 X= >"_s, u""_s},
        {u" R="_s, u"< R=5>"_s, u""_s},   // no space after the value
    };
    for (const auto& c : cases) {
        // Starts non-empty so that a key which is not found must clear it.
        QString value = u"old"_s;
        AttributeValue(c.Key, c.Block, value);
        EXPECT_EQ(value, c.Value) << c.Block.toStdString();
    }
}

class TabbedRows : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The parser looks up part-of-speech and category labels in the process's dictionary, so
        // the labels are set before each test. "Food" is left out on purpose: a later test checks
        // that reading it adds it.
        dict = GetDictionary();
        dict->PartsOfSpeech = QStringList{u"- (-)=0"_s, u"noun (n)=1"_s};
        dict->Categories = QStringList{u"- (-)=0"_s};
    }
    // Frees the shared dictionary so that labels added by one test do not reach the next.
    void TearDown() override { FreeDictionary(); }

    TDictionary* dict = nullptr;
};

TEST_F(TabbedRows, ValuesByColumn)
{
    const TDictTextColumns columns = Columns(
        u"Traditional\tSimplified\tMandarin_0\tCantonese_0\tLevel\tRank\tFrequency\tDefinitions"_s);
    TChinWordData word;
    TDefsDataArray defs;
    // The '?' marks at the end of the traditional form and of the Pinyin are taken off and become
    // the two flags checked below.
    ASSERT_TRUE(ParseTabbedRow(u"中國?\t中国\tZhong1 guo2?\tJung1 gwok3\t3\t250000000\t１２\tChina/"_s, word, defs,
                               columns, 1));
    EXPECT_EQ(word.Traditional, u"中國"_s);
    EXPECT_EQ(word.Simplified, u"中国"_s);
    EXPECT_EQ(word.Pinyin, u"Zhong1 guo2"_s);
    EXPECT_EQ(word.Cantonese, u"Jung1 gwok3"_s);
    EXPECT_EQ(word.WordFlags, wfTradNeedsCheck | wfMandNeedsCheck);
    EXPECT_EQ(word.Level, 3);
    EXPECT_EQ(word.Rank, 200000000);   // clamped
    EXPECT_EQ(word.Frequency, 12);     // full-width digits
    // Here a final '/' does leave an empty definition after it, unlike in a CEDICT line, where it
    // closes the last one.
    EXPECT_EQ(DefinitionTexts(defs), (QStringList{u"China"_s, u""_s}));

    // An exported row of an entry without Cantonese keeps its empty field.
    ASSERT_TRUE(ParseTabbedRow(u"中國\t中国\tzhong1 guo2\t\t7\tx\t\t"_s, word, defs, columns, 1));
    // The record still held "Jung1 gwok3" from the row before, so the empty field has to overwrite
    // it.
    EXPECT_EQ(word.Cantonese, u""_s);
    EXPECT_EQ(word.Level, 7);
    // "x" is no number and gives 0, as does the empty frequency field. Both columns were present,
    // so neither value is -1.
    EXPECT_EQ(word.Rank, 0);
    EXPECT_EQ(word.Frequency, 0);
    EXPECT_TRUE(defs.isEmpty());

    // A lone '?' is the reading of a character without one, not a mark.
    ASSERT_TRUE(ParseTabbedRow(u"罓\t罓\twang3\t?"_s, word, defs, columns, 1));
    EXPECT_EQ(word.Cantonese, u"?"_s);
    EXPECT_EQ(word.WordFlags, 0);

    // A short row ends the walk; no headword rejects it.
    ASSERT_TRUE(ParseTabbedRow(u"中國"_s, word, defs, columns, 1));
    // Columns the row does not reach go back to their defaults: Rank is -1 again, not the 0 read
    // into this record earlier.
    EXPECT_EQ(word.Rank, -1);
    // Both headword fields are empty, and a reading alone does not make a word.
    EXPECT_FALSE(ParseTabbedRow(u"\t\tzhong1"_s, word, defs, columns, 1));
    EXPECT_FALSE(ParseTabbedRow(u"𠀀\t𠀀\tx1"_s, word, defs, columns, 1));
}

TEST_F(TabbedRows, PlusMarkedColumns)
{
    const TDictTextColumns columns = Columns(u"Traditional\t+Simplified\t+Mandarin_0\tCantonese_0"_s);
    TChinWordData word;
    TDefsDataArray defs;
    ASSERT_TRUE(ParseTabbedRow(u"中國\t中国\tzhong1 guo2\t"_s, word, defs, columns, 1));
    EXPECT_EQ(word.Traditional, u"中國"_s);
    // The column's '+' is put in front of the value itself, so the mark travels with the word
    // record after the columns are left behind.
    EXPECT_EQ(word.Simplified, u"+中国"_s);
    EXPECT_EQ(word.Pinyin, u"+zhong1 guo2"_s);
    EXPECT_EQ(word.Cantonese, u""_s);   // an empty value gets no mark
}

TEST_F(TabbedRows, SegmentationCodes)
{
    // Both columns write to SegType: codes 1 and 5 of Seg_Frequency set it, and so does a
    // Seg_Suffix of 1. Codes 2 to 4 set SegFrequency instead, and an unknown code such as 9 sets
    // neither.
    const TDictTextColumns columns = Columns(u"Traditional\tMandarin_0\tSeg_Frequency\tSeg_Suffix"_s);
    const struct {
        QString Frequency, Suffix;
        quint8 SegFrequency, SegType;
    } cases[] = {
        {u"0"_s, u"0"_s, 0, 0},
        {u"1"_s, u"0"_s, 0, segNever},   // the suffix "0" keeps segNever
        {u"2"_s, u"0"_s, sfRare, 0},
        {u"3"_s, u"0"_s, sfOften, 0},
        {u"4"_s, u"0"_s, sfVeryOften, 0},
        {u"5"_s, u"0"_s, 0, segAlways},
        {u"9"_s, u"0"_s, 0, 0},
        {u"0"_s, u"1"_s, 0, segCanSuffix},
        {u"4"_s, u"1"_s, sfVeryOften, segCanSuffix},
    };
    for (const auto& c : cases) {
        TChinWordData word;
        TDefsDataArray defs;
        ASSERT_TRUE(ParseTabbedRow(u"中\tzhong1\t"_s + c.Frequency + u'\t' + c.Suffix, word, defs, columns, 1));
        EXPECT_EQ(word.SegFrequency, c.SegFrequency) << c.Frequency.toStdString();
        EXPECT_EQ(word.SegType, c.SegType) << c.Frequency.toStdString();
    }
}

TEST_F(TabbedRows, DefinitionAttributesAndNotes)
{
    const TDictTextColumns columns = Columns(u"Simplified\tMandarin_0\tDefinitions"_s);
    TChinWordData word;
    TDefsDataArray defs;
    // The four definitions cover a block followed by a note, a block with out-of-range numbers, a
    // block without its closing blank, and a block with no text before it.
    ASSERT_TRUE(ParseTabbedRow(u"中\tzhong1\ttext< R=5 Q=2 >{note}/middle< P=n C=Food L=12 X=UI12 R=999999999 >/"
                               "plain< R=5>/< R= >"_s,
                               word, defs, columns, 3));
    ASSERT_EQ(defs.size(), 4);
    EXPECT_EQ(defs[0].Text, u"text"_s);
    EXPECT_EQ(defs[0].Notes, u"note"_s);
    EXPECT_EQ(defs[0].Rank, 5);
    EXPECT_EQ(defs[0].Frequency, 2);
    EXPECT_EQ(defs[1].Text, u"middle"_s);
    // The "n" is matched to the abbreviation in "noun (n)=1", which gives the label's number, 1.
    EXPECT_EQ(defs[1].PartOfSpeech, 1);
    EXPECT_EQ(defs[1].Category, dict->LabelIdByText(u"Food"_s, dict->Categories, false));   // added
    // Needed beside the comparison above, which could also hold if both sides were 0, the number
    // of the "-" label.
    EXPECT_GT(defs[1].Category, 0);
    // 12 is cut to the highest level, 10.
    EXPECT_EQ(defs[1].Level, 10);
    // The limit for a definition's rank is 900000000, higher than the 200000000 at which a word's
    // rank is cut.
    EXPECT_EQ(defs[1].Rank, 900000000);
    // Each of the digits 1 and 2 sets its user flag. The comparison is exact, so the letters
    // before them must set no flag.
    EXPECT_EQ(defs[1].DefFlags, dfUserFlag1 | dfUserFlag2);
    EXPECT_EQ(defs[2].Text, u"plain"_s);
    // With no blank after the 5 the value reads as empty and the rank becomes 0, yet the block is
    // still removed from the text.
    EXPECT_EQ(defs[2].Rank, 0);
    // A definition made up of a block alone is kept with an empty text, so the positions of the
    // others do not shift.
    EXPECT_EQ(defs[3].Text, u""_s);
    EXPECT_EQ(defs[3].Language, 3);
}

TEST_F(TabbedRows, LeadingSlashLeavesTheFirstDefinitionEmpty)
{
    const TDictTextColumns columns = Columns(u"Simplified\tMandarin_0\tDefinitions"_s);
    TChinWordData word;
    TDefsDataArray defs;
    ASSERT_TRUE(ParseTabbedRow(u"中\tzhong1\t/a/b"_s, word, defs, columns, 1));
    // In this format a '/' only separates, so one at the start has an empty definition before it,
    // whereas in a CEDICT line it opens the list.
    EXPECT_EQ(DefinitionTexts(defs), (QStringList{u""_s, u"a"_s, u"b"_s}));
    // A field of blanks counts as having no definitions, not as one blank definition.
    ASSERT_TRUE(ParseTabbedRow(u"中\tzhong1\t   "_s, word, defs, columns, 1));
    EXPECT_TRUE(defs.isEmpty());
}

class TabbedReadings : public TSmallCharDataTest {};

TEST_F(TabbedReadings, ConvertedToTheStoredForm)
{
    const TDictTextColumns columns = Columns(u"Simplified\tMandarin_1\tCantonese_4"_s);
    TChinWordData word;
    TDefsDataArray defs;
    // Both readings are written without blanks: "nǐhǎo" is split into syllables and its tone marks
    // become digits, while "nei5hou2" only needs the blank put in.
    ASSERT_TRUE(ParseTabbedRow(u"你好\tnǐhǎo\tnei5hou2"_s, word, defs, columns, 1));
    EXPECT_EQ(word.Pinyin, u"ni3 hao3"_s);
    EXPECT_EQ(word.Cantonese, u"nei5 hou2"_s);
    // What is no reading of the column's scheme is left out.
    ASSERT_TRUE(ParseTabbedRow(u"你好\tqqq\tnei5hou2"_s, word, defs, columns, 1));
    // The unreadable reading leaves the field empty, without "ni3 hao3" from the row before, and
    // the row itself is still accepted.
    EXPECT_EQ(word.Pinyin, u""_s);
}
