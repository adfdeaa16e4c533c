/*
 * Builds character data files from readings authored as numbered syllables such as "hao3". A
 * syllable's id is computed from its position in the foundation's syllable lists, so character
 * rows and generated syllable tables agree on ids without a mapping kept between them. Character
 * rows must be complete before writing, because the last field of each syllable row tells whether
 * a character row uses that syllable. The folder class ties the written files to one object's life
 * and drops loaded character data at both ends of it.
 */
#include "tests/dictionary/chardata/CharDataTables.h"

#include "dictionary/chardata/CharDataModule.h"
#include "foundation/romanization/CantoneseRendering.h"
#include "foundation/romanization/MandarinRendering.h"
#include "foundation/romanization/SyllableTableData.h"
#include "foundation/settings/DataFolders.h"

#include <tuple>

namespace {

QStringList SyllableList(const char* list)
{
    // A doubled or trailing blank in the list must not yield an empty entry: ids are counted from
    // list positions, so one extra entry would shift the ids of the syllables after it.
    return QString::fromLatin1(list).split(u' ', Qt::SkipEmptyParts);
}

// The id of a stored syllable in a table of toneCount tones per syllable.
quint16 SyllableId(const QStringList& syllables, int toneCount, const QString& numbered)
{
    // The shortest stored syllable is one letter and a tone digit. This also keeps back() from
    // being called on an empty string.
    if (numbered.size() < 2)
        return 0;
    // digitValue() gives -1 when the last character is no digit, and the range check on the tone
    // below then turns that into id 0.
    const int tone = numbered.back().digitValue();
    const int index = int(syllables.indexOf(numbered.chopped(1)));
    if (index < 0 || tone < 1 || tone > toneCount)
        return 0;
    // With five tones, the syllable at index 2 with tone 3 gets 2 * 5 + 3 = 13. Tones start at 1,
    // so the first id is 1 and 0 stays free for "not in the list".
    return quint16(index * toneCount + tone);
}

const QStringList& PinyinList()
{
    // Split once, on the first call. Ids are looked up for each row, and the returned reference
    // stays valid because the list is static.
    static const QStringList list = SyllableList(PinyinSyllableList());
    return list;
}

const QStringList& YaleList()
{
    static const QStringList list = SyllableList(YaleSyllableList());
    return list;
}

QString Bool(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

}  // namespace

quint16 PinyinId(const QString& numbered)
{
    return SyllableId(PinyinList(), 5, numbered);
}

quint16 YaleId(const QString& numbered)
{
    return SyllableId(YaleList(), 6, numbered);
}

// A syllable the lists do not hold is written as id 0 without any complaint, the same value an
// omitted yale gets. A misspelt syllable in a test therefore shows up only as a reading that
// cannot be found.
void TCharDataRows::AddReading(QChar simp, QChar trad, const QString& pinyin, int simpTradSort, int tradSimpSort,
                               const QString& yale, int simpRomTradSort)
{
    // The id is the row's position counted from 1, so it has to be taken before the append. Rows
    // put into the list by other means must keep to the same numbering.
    const int id = int(MandChars.size()) + 1;
    MandChars.append(TableRow({QString::number(id), QString::number(PinyinId(pinyin)), Code(simp), Code(trad),
                               QString::number(simpTradSort), QString::number(tradSimpSort),
                               QString::number(yale.isEmpty() ? 0 : YaleId(yale)),
                               QString::number(simpRomTradSort)}));
}

// Mirrors AddReading with the languages swapped: the row's own syllable is the Yale one in field
// 1, and the link to a Mandarin reading comes last, 0 when there is none.
void TCharDataRows::AddCantonese(QChar ch, const QString& yale, int charSort, const QString& pinyin)
{
    const int id = int(CantChars.size()) + 1;
    CantChars.append(TableRow({QString::number(id), QString::number(YaleId(yale)), Code(ch),
                               QString::number(charSort), QString::number(pinyin.isEmpty() ? 0 : PinyinId(pinyin))}));
}

void TCharDataRows::AddCharInfo(QChar ch, int strokes, int type)
{
    const int id = int(CharInfo.size()) + 1;
    CharInfo.append(TableRow({QString::number(id), Code(ch), QString::number(strokes), QString::number(type)}));
}

TCharDataRows SmallCharDataRows()
{
    TCharDataRows rows;
    // The type is a set of bits, and lists filter on one of them. Simplified-only forms lack the
    // Cantonese bit while traditional-only forms have it, so a Cantonese list shows 們 but not 们.
    const int both = ctSimplified | ctTraditional | ctCantonese | ctChinese;
    const int simpOnly = ctSimplified | ctChinese;
    const int tradOnly = ctTraditional | ctCantonese | ctChinese;
    // 好 hao3/hao4, the same form in both scripts.
    rows.AddReading(u'好', u'好', "hao3", 1, 1, "hou2");
    rows.AddReading(u'好', u'好', "hao4", 2, 2, "hou3");
    rows.AddCantonese(u'好', "hou2", 1, "hao3");
    rows.AddCantonese(u'好', "hou3", 2, "hao4");
    rows.AddCharInfo(u'好', 6, both);
    // 发: 發 for fa1, 髮 for fa4.
    rows.AddReading(u'发', u'發', "fa1", 1, 1, "faat3");
    // simpTradSort ranks the two rows of 发 as 1 and 2. Each traditional form has a single row
    // here, so tradSimpSort is 1 in both.
    rows.AddReading(u'发', u'髮', "fa4", 2, 1, "faat3");
    rows.AddCantonese(u'發', "faat3", 1, "fa1");
    rows.AddCantonese(u'髮', "faat3", 1, "fa4");
    rows.AddCharInfo(u'发', 5, simpOnly);
    rows.AddCharInfo(u'發', 12, tradOnly);
    rows.AddCharInfo(u'髮', 15, tradOnly);
    // 后 hou4: 後 ranks first for the reading, 后 itself second.
    rows.AddReading(u'后', u'后', "hou4", 1, 1, "hau6", 2);
    rows.AddReading(u'后', u'後', "hou4", 2, 1, "hau6", 1);
    rows.AddCantonese(u'后', "hau6", 1, "hou4");
    rows.AddCantonese(u'後', "hau6", 1, "hou4");
    rows.AddCharInfo(u'后', 6, both);
    rows.AddCharInfo(u'後', 9, tradOnly);
    // 们 men5, 国 guo2, 儿 er2.
    rows.AddReading(u'们', u'們', "men5", 1, 1, "mun4");
    rows.AddReading(u'国', u'國', "guo2", 1, 1, "gwok3");
    rows.AddReading(u'儿', u'兒', "er2", 1, 1, "yi4");
    rows.AddCantonese(u'們', "mun4", 1, "men5");
    rows.AddCantonese(u'國', "gwok3", 1, "guo2");
    rows.AddCantonese(u'兒', "yi4", 1, "er2");
    // The two forms need separate rows since their stroke counts differ, for example 5 for 们 and
    // 10 for 們.
    for (const auto& [simp, trad, simpStrokes, tradStrokes] :
         {std::tuple{u'们', u'們', 5, 10}, std::tuple{u'国', u'國', 8, 11}, std::tuple{u'儿', u'兒', 2, 8}}) {
        rows.AddCharInfo(simp, simpStrokes, simpOnly);
        rows.AddCharInfo(trad, tradStrokes, tradOnly);
    }
    // 了 le5/liao3, 中 zhong1/zhong4; 行 xing2/hang2 with Cantonese
    // hang4 (xing2) and hong4 (hang2).
    rows.AddReading(u'了', u'了', "le5", 1, 1, "liu5");
    rows.AddReading(u'了', u'了', "liao3", 2, 2, "liu5");
    rows.AddReading(u'中', u'中', "zhong1", 1, 1, "jung1");
    rows.AddReading(u'中', u'中', "zhong4", 2, 2, "jung3");
    rows.AddReading(u'行', u'行', "xing2", 1, 1, "hang4");
    rows.AddReading(u'行', u'行', "hang2", 2, 2, "hong4");
    rows.AddCantonese(u'行', "hang4", 1, "xing2");
    rows.AddCantonese(u'行', "hong4", 2, "hang2");
    rows.AddCantonese(u'中', "jung1", 1);   // linked to no Mandarin reading
    for (QChar ch : {u'了', u'中', u'行'})
        rows.AddCharInfo(ch, 4, both);
    rows.AddCharInfo(QChar(0x3007), 1, ctCantonese);   // 〇 without the Chinese bit

    // Field 4 of a radical and field 1 of its characters hold the same radical code and join the
    // two tables: 好 belongs to 38 (女) with 3 further strokes, 行 to 144 with none because it is the
    // radical itself.
    rows.Radicals = {TableRow({"1", "3", QString::number(both), Code(u'女'), "38"}),
                     TableRow({"2", "6", QString::number(both), Code(u'行'), "144"})};
    rows.RadChars = {TableRow({"1", "38", "3", QString::number(both), Code(u'好')}),
                     TableRow({"2", "144", "0", QString::number(both), Code(u'行')})};
    return rows;
}

// Walking the list outside and the tones inside yields the rows in id order without gaps, so the
// first syllable gives ids 1 to 5 and the second 6 to 10.
TTableRows MandarinSyllableRows(const QSet<quint16>& withChars)
{
    TTableRows rows;
    QString accented;
    for (const QString& syllable : PinyinList()) {
        for (int tone = 1; tone <= 5; ++tone) {
            const QString stored = syllable + QString::number(tone);
            // The id and the rendering both start from the stored spelling with v. Looking up the
            // spelling with ü would miss the list and give 0.
            const quint16 id = PinyinId(stored);
            RenderMandarinRomanization(stored, rsPinyinMarks, false, accented);
            QString numbered = stored;
            // 0xFC is ü, so the stored "lv4" is written as "lü4" in the numbered field.
            numbered.replace(u'v', QChar(0xFC));
            rows.append(TableRow({QString::number(id), numbered, accented, Bool(withChars.contains(id))}));
        }
    }
    return rows;
}

// Works like MandarinSyllableRows with six tones, but the stored spelling goes into the table
// unchanged, followed by its three renderings.
TTableRows CantoneseSyllableRows(const QSet<quint16>& withChars)
{
    TTableRows rows;
    QString marks, lau, jyutping;
    for (const QString& syllable : YaleList()) {
        for (int tone = 1; tone <= 6; ++tone) {
            const QString stored = syllable + QString::number(tone);
            const quint16 id = YaleId(stored);
            RenderCantoneseRomanization(stored, rsYaleMarks, marks);
            RenderCantoneseRomanization(stored, rsSidneyLau, lau);
            RenderCantoneseRomanization(stored, rsJyutping, jyutping);
            rows.append(TableRow({QString::number(id), stored, marks, lau, jyutping, Bool(withChars.contains(id))}));
        }
    }
    return rows;
}

namespace {

// The values of one field (by position) of every row.
QSet<quint16> FieldValues(const TTableRows& rows, int field)
{
    // Field 1 is the syllable id in both MandChars and CantChars. A 0 from an unknown syllable may
    // land in the set, but it matches no generated row because those ids start at 1.
    QSet<quint16> values;
    for (const QString& row : rows)
        values.insert(quint16(row.section(u'\t', field, field).toUInt()));
    return values;
}

}  // namespace

bool WriteCharDataFiles(const QString& folder, const TCharDataRows& rows, QString& error)
{
    const QString base = IncludeTrailingSlash(folder);
    // The order of the blocks in a file matters: syllables first, then characters. The chain stops
    // at the first failure, so error describes that file and the later ones are not written.
    return WriteEncryptedTables(base + "MandChar.bw2",
                                {MandarinSyllableRows(FieldValues(rows.MandChars, 1)), rows.MandChars}, error)
           && WriteEncryptedTables(base + "CantChar.bw2",
                                   {CantoneseSyllableRows(FieldValues(rows.CantChars, 1)), rows.CantChars}, error)
           && WriteEncryptedTables(base + "Radicals.bw1", {rows.Radicals, rows.RadChars}, error)
           && WriteEncryptedTables(base + "CharInfo.bw1", {rows.CharInfo}, error);
}

TCharDataRowsFolder::TCharDataRowsFolder(const TCharDataRows& rows)
{
    // m_folders is a member and so is already set up when this body runs. Data loaded by an
    // earlier test has to go, or GetCharData would keep answering from it.
    FreeCharData();
    QString error;
    // The error text is not kept; tests learn of a failure by asserting Written().
    m_written = WriteCharDataFiles(SharedFolder, rows, error);
}

TCharDataRowsFolder::~TCharDataRowsFolder()
{
    // The body runs before the members are destroyed, so the data is released while the temporary
    // folder is still in place.
    FreeCharData();
}

QString TCharDataRowsFolder::SharedPath(const QString& name) const
{
    // Uses the value SharedFolder has at the time of the call, not the one it had when this object
    // was made.
    return SharedFolder + name;
}
