// Filling the entry editor's definitions grid, through a grid that records
// what it is asked to do.
#include <QStringList>
#include <gtest/gtest.h>

#include "dictionary/DictionaryClass.h"
#include "dictionary/store/DefinitionGrid.h"
#include "tests/support/DictionaryFixture.h"
#include "tests/support/QtPrinters.h"

namespace {

// Keeps the rows as lines "heading:<language>:<name>" and
// "<group>:<language>:<text>|<pos>|<cat>|<level>|<freq>|<rank>|<notes>|<flags>",
// and every call in Calls.
class TRecordingGrid : public TDefinitionGrid {
public:
    QStringList Rows;
    QStringList Calls;
    // Shares its index with Expanded: both get one element per heading, and the number returned by
    // AddHeadingRow is the position in them.
    QList<int> ChildCounts;
    QList<bool> Expanded;

    void BeginGridUpdate() override { Calls << "begin"; }
    void EndGridUpdate() override { Calls << "end"; }
    // Calls is kept, so the log still shows what came before the clearing. A test that reuses the
    // grid has to empty Calls itself.
    void ClearGrid() override
    {
        Calls << "clear";
        Rows.clear();
        ChildCounts.clear();
        Expanded.clear();
    }
    int AddHeadingRow(quint8 Language, const QString& Name) override
    {
        Rows << QStringLiteral("heading:%1:%2").arg(Language).arg(Name);
        ChildCounts << 0;
        Expanded << false;
        return int(ChildCounts.size()) - 1;
    }
    // Group must be a number returned by AddHeadingRow since the last ClearGrid, because it
    // indexes ChildCounts without a check. The texts must not contain markers such as %6, since
    // the later arg() calls search the string already filled in.
    void AddChildRow(int Group, const TDefinitionCells& c) override
    {
        ++ChildCounts[Group];
        Rows << QStringLiteral("%1:%2:%3|%4|%5|%6|%7|%8|%9|%10")
                    .arg(Group)
                    .arg(c.Language)
                    .arg(c.Text, c.PartOfSpeech, c.Category)
                    .arg(c.Level)
                    .arg(c.Frequency)
                    .arg(c.Rank)
                    .arg(c.Notes)
                    .arg(c.Flags);
    }
    // Leaves Rows and ChildCounts alone, so rows added from a text can be seen in Calls only.
    void AddDefinitionRow(const QString& Text, int NearRow) override
    {
        Calls << QStringLiteral("add:%1@%2").arg(Text).arg(NearRow);
    }
    // value() yields 0 for a group that does not exist, whereas SetGroupExpanded needs an existing
    // one.
    int GroupChildCount(int Group) const override { return ChildCounts.value(Group); }
    void SetGroupExpanded(int Group, bool Open) override
    {
        Calls << QStringLiteral("%1:%2").arg(Open ? "open" : "close").arg(Group);
        Expanded[Group] = Open;
    }
};

// Level, frequency, rank and note get different values that are not defaults, so a cell filled
// from the wrong field changes the recorded line.
TDefsData FullDef(const QString& text, quint8 language, quint8 pos, quint8 category, quint8 flags)
{
    TDefsData def = Def(text, language, QStringLiteral("a note"));
    def.PartOfSpeech = pos;
    def.Category = category;
    def.DefFlags = flags;
    def.Level = 3;
    def.Frequency = 1234;
    def.Rank = 7;
    return def;
}

class DefinitionGridFill : public ::testing::Test {
protected:
    void SetUp() override
    {
        dict = MakeDictionary({});
        // The list order, not the numbers, orders the headings; 5 and a
        // line without a number have none.
        dict->Languages = {u"German=2"_qs, u"English=1"_qs, u"Klingon=5"_qs, u"Broken"_qs, u"French=3"_qs};
        dict->PartsOfSpeech = {u"- (-)=0"_qs, u"noun (n)=1"_qs, u"verb (v)=2"_qs};
        dict->Categories = {u"- (-)=0"_qs, u"biology (bio)=4"_qs};
        // 好 becomes entry 1 and 人 entry 2. The definition in language 5 has no heading to go
        // under, so it must not turn up in any group.
        AddWords(*dict, {
            {u"好"_qs, u"好"_qs, u"hao3"_qs, u"hou2"_qs,
             {FullDef(u"good"_qs, 1, 2, 4, dfUserFlag1), Def(u"gut"_qs, 2), Def(u"well"_qs, 1), Def(u"bon"_qs, 3),
              Def(u"qapla"_qs, 5)}},
            {u"人"_qs, u"人"_qs, u"ren2"_qs, u"jan4"_qs, {Def(u"Mensch"_qs, 2), Def(u"person"_qs, 1)}},
        });
    }

    std::unique_ptr<TDictionary> dict;
    TRecordingGrid grid;
};

}  // namespace

TEST_F(DefinitionGridFill, HeadingsInListOrderAndDefinitionsPerLanguageInStoreOrder)
{
    dict->FillDefinitionGrid(1, -1, QString(), grid);
    // Groups are numbered by the language list, German being 0, but rows arrive in store order,
    // which has both English definitions first. That is why the ranks run 2, 3, 4 for "well",
    // "gut" and "bon", while "good" keeps the 7 it was given.
    EXPECT_EQ(grid.Rows, (QStringList{
                             u"heading:2:German"_qs,
                             u"heading:1:English"_qs,
                             u"heading:3:French"_qs,
                             u"1:1:good|v|bio|3|1234|7|a note|64"_qs,
                             u"1:1:well|-|-|0|0|2||0"_qs,
                             u"0:2:gut|-|-|0|0|3||0"_qs,
                             u"2:3:bon|-|-|0|0|4||0"_qs,
                         }));
    // One update around the filling; the first group open, the later ones
    // with rows closed.
    EXPECT_EQ(grid.Calls, (QStringList{u"begin"_qs, u"clear"_qs, u"end"_qs, u"open:0"_qs, u"close:1"_qs,
                                       u"close:2"_qs}));
}

TEST_F(DefinitionGridFill, APastedEntrysDefinitionsFollowTheEntrysOwn)
{
    dict->FillDefinitionGrid(2, 1, QString(), grid);
    QStringList english;
    for (const QString& row : grid.Rows) {
        // Picks group 1 and language 1, the English rows. For "1:1:person|-|..." the first
        // section() drops the two numbers and the second cuts at the bar, leaving "person".
        if (row.startsWith(u"1:1:"))
            english << row.section(u':', 2).section(u'|', 0, 0);
    }
    EXPECT_EQ(english, (QStringList{u"person"_qs, u"good"_qs, u"well"_qs}));
    // German has "Mensch" and "gut", English "person", "good" and "well", French just the pasted
    // "bon".
    EXPECT_EQ(grid.ChildCounts, (QList<int>{2, 3, 1}));
}

// A slash and a line break both separate parts, so the first text yields three rows. The row
// number passed along starts at 0, the first heading, and grows by one per part, which keeps the
// parts in their order. Entry 0 counts as no entry, just like -1.
TEST_F(DefinitionGridFill, TextCaseAddsOneRowPerPartIntoTheFirstGroup)
{
    const struct {
        int Entry;
        QString Text;
        QStringList Adds;
    } cases[] = {
        {-1, u"to eat/food\r\nmeal"_qs, {u"add:to eat@0"_qs, u"add:food@1"_qs, u"add:meal@2"_qs}},
        {0, u"one"_qs, {u"add:one@0"_qs}},
        {-1, QString(), {}},
        // An existing entry ignores the text.
        {1, u"ignored"_qs, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text.toStdString());
        // The grid is shared by the cases, and ClearGrid does not empty this log.
        grid.Calls.clear();
        dict->FillDefinitionGrid(c.Entry, 2, c.Text, grid);
        QStringList adds;
        for (const QString& call : grid.Calls) {
            if (call.startsWith(u"add:"))
                adds << call;
        }
        EXPECT_EQ(adds, c.Adds);
        // The rows are added inside the update.
        for (const QString& add : adds)
            EXPECT_LT(grid.Calls.indexOf(add), grid.Calls.indexOf(u"end"_qs));
    }
    // Without an entry no stored definition is shown, not even the pasted
    // entry's.
    dict->FillDefinitionGrid(-1, 2, QString(), grid);
    // The three headings are still made, but stay without children although entry 2 is passed as
    // the pasted one.
    EXPECT_EQ(grid.ChildCounts, (QList<int>{0, 0, 0}));
}
