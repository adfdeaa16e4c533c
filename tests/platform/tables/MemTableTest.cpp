/*
 * Checks an in-memory table through a four-field fixture, where rows are appended first and then
 * read back through whichever index is selected. A record number is a row's place in order of
 * appending, from 0, and expected lists hold these numbers in index order: {3, 0, 2} means the row
 * added fourth comes first. Key walks use FindKey, then KeyEquals and Next; full scans use First
 * and Next.
 */
#include <gtest/gtest.h>

#include "platform/tables/MemTable.h"

namespace {

// A syllable-like table: id, text, a Boolean, a signed number.
class MemTableTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The order of these calls fixes the field numbers 0 to 3, which Row, the text cases and
        // the filter callbacks use as literals. A field put in between would shift them all.
        table.AddField("ID", ftWord);
        table.AddField("Text", ftWideString, 6);
        table.AddField("Flag", ftBoolean);
        table.AddField("Link", ftInteger);
    }

    int Row(int id, const QString& text, bool flag = true, int link = 0)
    {
        const int record = table.Append();
        table.SetFieldInteger(record, 0, id);
        table.SetFieldText(record, 1, text);
        table.SetFieldInteger(record, 2, flag);
        table.SetFieldInteger(record, 3, link);
        return record;
    }

    // Record numbers from the current position while the key holds.
    QList<int> Walk(const QVariantList& key)
    {
        QList<int> records;
        if (!table.FindKey(key))
            return records;
        // The loop ends only because KeyEquals turns false once Next leaves the key's rows, at a
        // different key or past the last row.
        while (table.KeyEquals(key)) {
            records.append(table.CurrentRecord());
            table.Next();
        }
        return records;
    }

    QList<int> All()
    {
        QList<int> records;
        // First and Next both tell whether a row is current, so a table with no visible row gives
        // an empty list.
        for (bool more = table.First(); more; more = table.Next())
            records.append(table.CurrentRecord());
        return records;
    }

    TMemTable table;
};

struct TextCase {
    int field;
    QString text;
    bool accepted;
    QString stored;   // as read back with FieldText
};

// Each case writes to a new record, so refused text must leave the field null. Empty text is
// accepted but also leaves null, and text over the field's 6 characters is cut, not refused:
// "abcdefgh" is stored as "abcdef".
TEST_F(MemTableTest, TextIsConvertedToTheFieldType)
{
    const TextCase cases[] = {
        {0, "65535", true, "65535"}, {0, "65536", false, ""}, {0, "-1", false, ""},
        {0, "12x", false, ""},       {0, "", true, ""},        {1, "abcdefgh", true, "abcdef"},
        {2, "True", true, "True"},   {2, "0", true, "False"},  {2, "yes", false, ""},
        {3, "-2147483648", true, "-2147483648"},               {3, "2147483648", false, ""},
    };
    for (const TextCase& c : cases) {
        const int record = table.Append();
        EXPECT_EQ(table.SetFieldText(record, c.field, c.text), c.accepted) << c.text.toStdString();
        EXPECT_EQ(table.FieldText(record, c.field), c.stored) << c.text.toStdString();
        EXPECT_EQ(table.FieldIsNull(record, c.field), c.stored.isEmpty());
    }
}

TEST_F(MemTableTest, BadRecordsAndFieldsReadEmptyAndAreIgnored)
{
    Row(1, "a");
    // Only record 0 exists here, so record 1 is just past the end, as field 9 is past the last
    // field.
    EXPECT_FALSE(table.SetFieldText(1, 0, "5"));
    EXPECT_FALSE(table.SetFieldText(0, 9, "5"));
    EXPECT_EQ(table.FieldText(-1, 0), "");
    EXPECT_EQ(table.FieldInteger(0, 9), 0);
    // Field names are matched without regard to case; an unknown name gives -1.
    EXPECT_EQ(table.FieldNo("text"), 1);
    EXPECT_EQ(table.FieldNo("nope"), -1);
    EXPECT_EQ(table.AsString("nope"), "");
}

TEST_F(MemTableTest, IndexOverTwoFieldsFindsAndWalksAKey)
{
    ASSERT_TRUE(table.AddIndex("idxLink", "Link;ID"));
    Row(5, "e", true, 2);   // 0
    Row(3, "c", true, 1);   // 1
    Row(9, "i", true, 2);   // 2
    Row(1, "a", true, 2);   // 3
    Row(4, "d", true, 3);   // 4
    ASSERT_TRUE(table.SetIndexName("idxLink"));
    // A key may give only the leading fields of the index. Link 2 matches records 3, 0 and 2,
    // which follow by ID: 1, 5, 9.
    EXPECT_EQ(Walk({2}), (QList<int>{3, 0, 2}));
    EXPECT_EQ(Walk({2, 9}), (QList<int>{2}));
    EXPECT_EQ(Walk({7}), QList<int>{});
    // The failed search for 7 just above leaves the table at its end with no current record.
    EXPECT_TRUE(table.Eof());
    EXPECT_EQ(table.CurrentRecord(), -1);
    EXPECT_EQ(All(), (QList<int>{1, 3, 0, 2, 4}));
}

TEST_F(MemTableTest, RowsAddedAfterUseAreIndexedOnNextUse)
{
    table.AddIndex("idxID", "ID", ixUnique);
    Row(2, "b");
    table.SetIndexName("idxID");
    // This lookup uses the index while it holds only ID 2. The row added next must be found
    // without selecting the index again.
    EXPECT_FALSE(table.FindKey({1}));
    Row(1, "a");
    ASSERT_TRUE(table.FindKey({1}));
    EXPECT_EQ(table.AsString("Text"), "a");
    table.EmptyTable();
    EXPECT_FALSE(table.First());
}

TEST_F(MemTableTest, CaseSensitivityIsAPropertyOfTheIndex)
{
    table.AddIndex("idxExact", "Text");
    table.AddIndex("idxAnyCase", "Text", ixCaseInsensitive);
    for (const char* text : {"b", "A", "a", "B"})
        Row(1, text);
    table.SetIndexName("idxExact");
    EXPECT_EQ(Walk({"a"}), QList<int>{2});
    // The exact index puts capitals before small letters: A, B, a, b. Without case, the equal keys
    // A and a come in record order.
    EXPECT_EQ(All(), (QList<int>{1, 3, 2, 0}));
    table.SetIndexName("idxAnyCase");
    EXPECT_EQ(Walk({"a"}), (QList<int>{1, 2}));
}

TEST_F(MemTableTest, UniqueIndexKeepsTheFirstRowOfAKey)
{
    table.AddIndex("idxID", "ID", ixUnique);
    Row(7, "first");
    Row(7, "second");
    Row(6, "other");
    table.SetIndexName("idxID");
    // Record 1 repeats ID 7, so it is left out of the index; the append itself is not refused.
    EXPECT_EQ(All(), (QList<int>{2, 0}));
}

TEST_F(MemTableTest, EmptyNumbersSortBeforeZero)
{
    table.AddIndex("idxLink", "Link");
    Row(1, "zero", true, 0);
    // Appended without setting a field, so its Link is null rather than 0.
    const int empty = table.Append();
    table.SetIndexName("idxLink");
    EXPECT_EQ(All(), (QList<int>{empty, 0}));
    // Null and 0 are different keys: 0 does not find the empty row, and a null QVariant finds only
    // that one.
    EXPECT_EQ(Walk({0}), QList<int>{0});
    EXPECT_EQ(Walk({QVariant()}), QList<int>{empty});
}

TEST_F(MemTableTest, IndexFilterKeepsRowsOutOfOneIndexOnly)
{
    table.AddIndex("idxLinked", "Link;ID");
    table.AddIndex("idxID", "ID");
    // The filter belongs to idxLinked alone. Only record 1 has a Link above 0, while idxID still
    // lists every row.
    table.SetIndexFilter("idxLinked", [](const TMemTable& t, int record) { return t.FieldInteger(record, 3) > 0; });
    Row(1, "a", true, 0);
    Row(2, "b", true, 4);
    Row(3, "c", true, 0);
    table.SetIndexName("idxLinked");
    EXPECT_EQ(All(), QList<int>{1});
    table.SetIndexName("idxID");
    EXPECT_EQ(All(), (QList<int>{0, 1, 2}));
}

TEST_F(MemTableTest, RowFilterHidesRowsWhileFiltered)
{
    table.AddIndex("idxID", "ID");
    Row(1, "a", false);
    Row(1, "b", true);
    Row(2, "c", false);
    Row(3, "d", true);
    table.SetFilter([](const TMemTable& t, int record) { return t.FieldInteger(record, 2) != 0; });
    table.SetFiltered(true);
    table.SetIndexName("idxID");
    EXPECT_EQ(All(), (QList<int>{1, 3}));
    // ID 1 belongs to records 0 and 1, and the search must pass over the hidden record 0 to reach
    // 1. ID 2 has only a hidden row, so its search fails.
    EXPECT_EQ(Walk({1}), QList<int>{1});
    EXPECT_EQ(Walk({2}), QList<int>{});
    table.SetFiltered(false);
    EXPECT_EQ(Walk({1}), (QList<int>{0, 1}));
}

TEST_F(MemTableTest, FindNearestStartsAPrefixWalk)
{
    table.AddIndex("idxText", "Text");
    for (const char* text : {"*ab", "^x", "#1", "*a", "^", "b"})
        Row(1, text);
    table.SetIndexName("idxText");
    QStringList found;
    // FindNearest stops at the first row not below the key. KeyEquals would end the walk after
    // "^", since "^x" is another key, so the prefix is tested on the text; "b" ends it.
    for (bool more = table.FindNearest({"^"}); more && table.AsString("Text").startsWith(u'^'); more = table.Next())
        found.append(table.AsString("Text"));
    EXPECT_EQ(found, (QStringList{"^", "^x"}));
    EXPECT_FALSE(table.FindNearest({"c"}));
}

TEST_F(MemTableTest, IndexDefinitionsAreChecked)
{
    EXPECT_FALSE(table.AddIndex("idxBad", "ID;Nope"));
    EXPECT_TRUE(table.AddIndex("idxID", "ID"));
    // Index names are compared without case, so IDXID is already taken.
    EXPECT_FALSE(table.AddIndex("IDXID", "Text"));
    EXPECT_FALSE(table.SetIndexFilter("idxNone", nullptr));
    ASSERT_TRUE(table.SetIndexName("idxID"));
    // A refused name leaves the index selected before in force.
    EXPECT_FALSE(table.SetIndexName("idxNone"));
    EXPECT_EQ(table.IndexName(), "idxID");
    EXPECT_TRUE(table.SetIndexName(""));
    EXPECT_FALSE(table.FindKey({1}));   // no index: no key
}

}  // namespace
