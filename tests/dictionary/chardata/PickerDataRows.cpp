/*
 * Extends the small character fixture with syllables that overflow one grid row and replaces its
 * radical tables with a larger set. The character strings are shared with the tests, which use
 * them as expected output, so their order is also the order of the rows built from them. Later
 * rows get higher ids, and lists rely on that order where sort numbers are equal.
 */
#include "tests/dictionary/chardata/PickerDataRows.h"

#include "dictionary/chardata/CharDataModule.h"
#include "dictionary/chardata/PickerLists.h"

namespace {

constexpr int Both = ctSimplified | ctTraditional | ctCantonese | ctChinese;
constexpr int SimpOnly = ctSimplified | ctChinese;
constexpr int TradOnly = ctTraditional | ctCantonese | ctChinese;

void AddRow(TTableRows& table, const QStringList& fields)
{
    table.append(TableRow(fields));
}

}  // namespace

QString RadicalFourStrokeChars()
{
    return QStringLiteral("仿伊伍伎伏伐休伙");
}

QString YiChars()
{
    return QStringLiteral("一衣医依伊壹揖漪噫猗铱咿");
}

QString ZhiForms()
{
    return QStringLiteral("乙乚乛乜九乞也习乡");
}

TCharDataRows PickerDataRows()
{
    TCharDataRows rows = SmallCharDataRows();
    rows.AddReading(u'厚', u'厚', "hou4", 1, 1, "hau5");
    rows.AddReading(u'候', u'候', "hou4", 1, 1, "hau6");
    rows.AddReading(QChar(), u'堠', "hou4", 1, 1);
    for (QChar ch : YiChars())
        rows.AddReading(ch, ch, "yi1", 1, 1);
    // Counts 1 to 9 over the forms, so the rows differ in tradSimpSort while simpTradSort stays 1.
    int sort = 0;
    for (QChar form : ZhiForms())
        rows.AddReading(u'之', form, "zhi1", 1, ++sort);
    // 干 reads gàn and gān as a simplified character, gān as a traditional one.
    rows.AddReading(u'干', u'幹', "gan4", 1, 1);
    rows.AddReading(u'干', u'干', "gan1", 2, 1);
    rows.AddCharInfo(u'干', 3, Both);
    rows.AddCantonese(u'候', "hau6", 1);
    // 后, 後 and 候 all have sort 1 for hau6, so 厚 with 2 comes last in the Cantonese list although
    // its reading row was added before that of 候.
    rows.AddCantonese(u'厚', "hau6", 2);

    const QString both = QString::number(Both);
    // The radicals of the small fixture would show up as extra entries in the expected lists, so
    // both radical tables start again with ids from 1.
    rows.Radicals.clear();
    int id = 0;
    // The last value is the radical code. Two forms may share it: 人 and 亻 both carry 9 and so lead
    // to the same characters.
    for (const auto& [strokes, type, ch, code] :
         {std::tuple{1, Both, QChar(u'一'), 1}, std::tuple{1, Both, QChar(u'丨'), 2},
          std::tuple{2, Both, QChar(u'人'), 9}, std::tuple{2, Both, QChar(u'亻'), 9},
          std::tuple{2, Both, QChar(u'儿'), 10}, std::tuple{2, Both, QChar(PlaceholderRadicalCode), 170},
          std::tuple{2, SimpOnly, QChar(u'讠'), 149}, std::tuple{7, TradOnly, QChar(u'言'), 149}}) {
        AddRow(rows.Radicals, {QString::number(++id), QString::number(strokes), QString::number(type), Code(ch),
                               QString::number(code)});
    }
    rows.RadChars.clear();
    id = 0;
    // id is captured by reference, so the numbering runs on into the row added by hand at the end,
    // which needs radical 149 instead of the fixed 9.
    auto addRadChar = [&](int further, int type, QChar ch) {
        AddRow(rows.RadChars, {QString::number(++id), QStringLiteral("9"), QString::number(further),
                               QString::number(type), Code(ch)});
    };
    // Not in further-stroke order: the index orders them.
    addRadChar(5, Both, u'你');
    addRadChar(3, SimpOnly, u'们');
    addRadChar(2, Both, u'今');
    addRadChar(3, Both, u'他');
    addRadChar(8, TradOnly, u'們');
    for (QChar ch : RadicalFourStrokeChars())
        addRadChar(4, Both, ch);
    AddRow(rows.RadChars, {QString::number(++id), QStringLiteral("149"), QStringLiteral("5"), both, Code(u'词')});
    return rows;
}
