#include "foundation/text/ListHelpers.h"

#include <QLocale>
#include <gtest/gtest.h>

#include "tests/support/QtPrinters.h"

using namespace Qt::Literals::StringLiterals;

namespace {

struct TRow {
    QString text;
    qint64 object;
};

TStringList MakeList(std::initializer_list<TRow> rows)
{
    TStringList list;
    for (const TRow& row : rows)
        list.Add(row.text, row.object);
    return list;
}

// The texts after sorting the rows with CompareImportRows.
QStringList SortedImportRows(std::initializer_list<TRow> rows, QChar separator)
{
    TStringList list = MakeList(rows);
    list.CustomSort([separator](const TStringList& l, int i, int j) { return CompareImportRows(l, i, j, separator); });
    return list.Texts();
}

TEST(ListHelpers, ImportRowsSortByRankThenFirstFieldThenLetterCase)
{
    // Ranked rows first, ascending; unranked rows after them.
    EXPECT_EQ(SortedImportRows({{u"a"_s, 0}, {u"b"_s, 5}, {u"c"_s, 2}}, u'\t'),
              QStringList({u"c"_s, u"b"_s, u"a"_s}));
    // Equal ranks: the first fields decide by code unit, so Ni before ni.
    EXPECT_EQ(SortedImportRows({{u"ni\tyou"_s, 1}, {u"Ni\tNi"_s, 1}}, u'\t'),
              QStringList({u"Ni\tNi"_s, u"ni\tyou"_s}));
    // The same first field: the row whose first Latin letter is lower case first.
    EXPECT_EQ(SortedImportRows({{u"好 Z"_s, 1}, {u"好 z"_s, 1}}, u' '), QStringList({u"好 z"_s, u"好 Z"_s}));
    // A first field that ends first sorts first, whatever follows the separator.
    EXPECT_EQ(SortedImportRows({{u"abc|a"_s, 0}, {u"ab|z"_s, 0}}, u'|'), QStringList({u"ab|z"_s, u"abc|a"_s}));
    // Everything else equal: the whole rows, ordinally.
    EXPECT_EQ(SortedImportRows({{u"ni\tb"_s, 1}, {u"ni\ta"_s, 1}}, u'\t'), QStringList({u"ni\ta"_s, u"ni\tb"_s}));
}

TEST(ListHelpers, UnrankedRowsWithDifferentObjectsRankAlike)
{
    const TStringList list = MakeList({{u"b"_s, 0}, {u"a"_s, -1}, {u"b"_s, -4}});
    EXPECT_EQ(CompareImportRows(list, 0, 1, u'\t'), 1);
    EXPECT_EQ(CompareImportRows(list, 1, 0, u'\t'), -1);
    EXPECT_EQ(CompareImportRows(list, 0, 2, u'\t'), 0);
    EXPECT_EQ(CompareImportRows(list, 1, 1, u'\t'), 0);
}

TEST(ListHelpers, FieldAndLetterCaseComparisons)
{
    EXPECT_EQ(CompareUpToSeparator(u"ab|x"_s, u"ab|y"_s, u'|'), 0);
    EXPECT_EQ(CompareUpToSeparator(u"ab"_s, u"ab|y"_s, u'|'), 0);
    EXPECT_EQ(CompareUpToSeparator(u"ab"_s, u"abc"_s, u'|'), -1);
    EXPECT_EQ(CompareUpToSeparator(u"b"_s, u"a"_s, u'|'), 1);
    EXPECT_LT(CompareFirstLetterCase(u"中文 abc"_s, u"中文 Abc"_s), 0);
    EXPECT_LT(CompareFirstLetterCase(u"中文"_s, u"中文 A"_s), 0);   // no letter counts as lower case
    EXPECT_EQ(CompareFirstLetterCase(u"1a"_s, u"2b"_s), 0);
}

class LocaleListTest : public ::testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void TearDown() override { QLocale::setDefault(m_saved); }
    QLocale m_saved;
};

TEST_F(LocaleListTest, ByObjectThenText)
{
    const TStringList list = MakeList({{u"b"_s, 2}, {u"a"_s, 1}, {u"apple"_s, 1}, {u"Banana"_s, 1}});
    EXPECT_GT(CompareByObjectThenText(list, 0, 1), 0);
    EXPECT_LT(CompareByObjectThenText(list, 1, 0), 0);
    EXPECT_LT(CompareByObjectThenText(list, 2, 3), 0);   // the language's order, not code units
    EXPECT_EQ(CompareByObjectThenText(list, 2, 2), 0);
}

TEST(ListHelpers, IndexSuffixesAreWrittenAndReadBack)
{
    TStringList list = MakeList({{u"file.bwdoc"_s, 3}, {u"other.bwdoc"_s, 0}, {u"neg.bwdoc"_s, -2}, {QString(), 4}});
    AppendIndexSuffixes(list, u"("_s, u")"_s);
    EXPECT_EQ(list.Texts(), QStringList({u"file.bwdoc(3)"_s, u"other.bwdoc"_s, u"neg.bwdoc"_s, QString()}));

    StripIndexSuffixes(list);
    EXPECT_EQ(list.Strings(0), u"file.bwdoc"_s);
    EXPECT_EQ(list.Objects(0), 3);
    EXPECT_EQ(list.Strings(1), u"other.bwdoc"_s);
}

TEST(ListHelpers, StripIndexSuffixesReadsWhatItFinds)
{
    TStringList list;
    list.SetTexts({u"a(b)"_s, u"x(12345)"_s, u"noparen)"_s, u"plain"_s, u"()"_s});
    StripIndexSuffixes(list);
    EXPECT_EQ(list.Texts(), QStringList({u"a"_s, u"x"_s, u"noparen)"_s, u"plain"_s, QString()}));
    EXPECT_EQ(list.Objects(0), 0);   // not a number
    EXPECT_EQ(list.Objects(1), 12345);
}

// The recent-file list writes its entries with AppendIndexSuffixes, stores
// the texts alone and reads them back with StripIndexSuffixes: names that
// end in a parenthesis themselves must come back whole, with their number.
TEST(ListHelpers, IndexSuffixesRoundTripNamesEndingInParentheses)
{
    const TRow rows[] = {
        {u"file.bwdoc"_s, 3},    {u"file.bwdoc"_s, 0},     {u"Report(2)"_s, 3},  {u"Report(2)"_s, 0},
        {u"notes (draft)"_s, 7}, {u"notes (draft)"_s, 0}, {u"x)"_s, 0},         {u"(1)"_s, 1},
        {u"a(b)(c)"_s, 2},
    };
    for (const TRow& row : rows) {
        TStringList written = MakeList({row});
        AppendIndexSuffixes(written, u"("_s, u")"_s);

        TStringList read;
        read.SetTexts(written.Texts());   // only the texts are stored
        StripIndexSuffixes(read);
        EXPECT_EQ(read.Strings(0), row.text) << "stored as " << written.Strings(0).toStdString();
        EXPECT_EQ(read.Objects(0), row.object) << row.text.toStdString();
    }
}

TEST(ListHelpers, SuffixOperationsKeepTheSortedState)
{
    TStringList list = MakeList({{u"b"_s, 1}, {u"a"_s, 2}});
    list.SetSorted(true);
    AppendIndexSuffixes(list, u"("_s, u")"_s);
    EXPECT_TRUE(list.Sorted());
    StripIndexSuffixes(list);
    EXPECT_TRUE(list.Sorted());
    EXPECT_EQ(list.Texts(), QStringList({u"a"_s, u"b"_s}));
}

} // namespace
