/*
 * Loads the character tables from the shared data files and builds sorted arrays from them for
 * quick lookups. The constructor sets the order: define the fields, read the files, then copy the
 * rows into the lookups. A file that fails leaves its tables empty, and the lookups built from
 * them simply find nothing. One object, held in g_charData, serves the whole program; the spans
 * and text references it hands out point into its own arrays and end with FreeCharData.
 */
#include "dictionary/chardata/CharDataModule.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <tuple>

#include "foundation/Global.h"
#include "foundation/datafiles/DataFileFormat.h"
#include "foundation/datafiles/EncryptedFileStream.h"
#include "foundation/datafiles/TableLoader.h"
#include "foundation/desktop/MessageHelpers.h"
#include "platform/text/Translation.h"

namespace {

// The owning pointer: null before the first GetCharData and again after FreeCharData.
TdmCharData* g_charData = nullptr;

// One entry for each 16-bit code, so a quint16 can index the per-character arrays without a range
// check.
constexpr int CodeCount = 0x10000;

// Fields are added in the order of the names. The id has to come first, because RowsHaveIds looks
// at field 0.
void AddFields(TMemTable& table, TMemFieldType type, std::initializer_list<const char*> names, int size = 0)
{
    for (const char* name : names)
        table.AddField(QString::fromLatin1(name), type, size);
}

// Every row of every table carries its id in the first field; a row
// without one means the block was not what the file should hold.
bool RowsHaveIds(const TMemTable& table)
{
    // A table without rows passes this check.
    for (int record = 0; record < table.RecordCount(); ++record) {
        if (table.FieldIsNull(record, 0))
            return false;
    }
    return true;
}

void TellMissingFiles(const QStringList& missing, const QStringList& damaged)
{
    QStringList names;
    for (const QString& name : missing)
        names.append(_("%1 (missing)").arg(name));
    for (const QString& name : damaged)
        names.append(_("%1 (damaged)").arg(name));
    // arg() with two texts replaces both marks in one pass, so a percent sign inside a name or the
    // folder path isn't taken for a mark.
    const QString text =
        _("Brushwell cannot read these character data files: %1.\n\n"
          "The set-up (tools/setup.sh) builds them in the shared data folder %2. Until then "
          "character readings, conversions between simplified and traditional characters and "
          "romanization conversions find nothing.")
            .arg(names.join(QStringLiteral(", ")), QDir::toNativeSeparators(SharedFolder));
    ShowMessageBox(nullptr, text, QStringLiteral("Brushwell"), mbOk | mbIconWarning);
}

}  // namespace

// --- TSyllableInventory ---------------------------------------------------

void TSyllableInventory::Build(TMemTable& table, const QString& idField, const QStringList& columns,
                               const QList<bool>& foldCase, const QString& hasCharsField)
{
    // Without this, entries of an earlier build would still be marked Present and would win over
    // the new rows.
    Clear();
    m_foldCase = foldCase;
    const int idNo = table.FieldNo(idField);
    const int hasCharsNo = table.FieldNo(hasCharsField);
    QList<int> columnNos;
    for (const QString& column : columns)
        columnNos.append(table.FieldNo(column));
    // Rows in append order: a unique index keeps the first row of an id,
    // and the first row of equal texts comes first in a text index.
    for (int record = 0; record < table.RecordCount(); ++record) {
        const qint64 id = table.FieldInteger(record, idNo);
        // Id returns 0 for "not found", so 0 can't be a real id; ids from 65536 up would be cut
        // short by the quint16 casts below.
        if (id <= 0 || id >= CodeCount)
            continue;
        // Grows to the highest id so far: id 12 arriving at size 5 makes 13 entries. The ids
        // skipped over stay not Present, with empty texts.
        if (size_t(id) >= m_byId.size())
            m_byId.resize(id + 1);
        // Taken after the resize, which may move the entries and would leave an earlier reference
        // dangling.
        TEntry& entry = m_byId[id];
        if (entry.Present)
            continue;
        entry.Present = true;
        entry.HasChars = table.FieldInteger(record, hasCharsNo) != 0;
        ++m_count;
        // An entry has room for four texts, so columns must not name more than four fields.
        for (int c = 0; c < columnNos.size(); ++c) {
            entry.Texts[c] = table.FieldText(record, columnNos[c]);
            if (entry.Texts[c].isEmpty())
                continue;
            // The first row of a text is the one its index finds.
            quint64 packed = 0;
            // Id calls Pack with the same fold flag, so a text is looked for in the same hash it
            // was stored in. Any change to Pack or to the folding has to hold for both sides.
            if (Pack(entry.Texts[c], m_foldCase.value(c), packed)) {
                if (!m_byPacked[c].contains(packed))
                    m_byPacked[c].insert(packed, quint16(id));
                continue;
            }
            const QString key = m_foldCase.value(c) ? entry.Texts[c].toCaseFolded() : entry.Texts[c];
            if (!m_byText[c].contains(key))
                m_byText[c].insert(key, quint16(id));
        }
    }
}

void TSyllableInventory::Clear()
{
    m_byId.clear();
    for (auto& hash : m_byText)
        hash.clear();
    for (auto& hash : m_byPacked)
        hash.clear();
    m_count = 0;
}

// Returns a reference in every case, to a static empty string when the id or column is out of
// range. A reference to a stored text holds until the next Build or Clear.
const QString& TSyllableInventory::Text(quint16 id, int column) const
{
    static const QString empty;
    if (id >= m_byId.size() || column < 0 || column >= 4)
        return empty;
    return m_byId[id].Texts[column];
}

// Puts each character into one byte, the first one highest: "ma1" becomes 0x6D6131. Seven
// characters take 56 of the 64 bits. Null characters are refused, so texts of different length
// can't share a key and the length needn't be stored. On false, key may hold a partial value and
// must not be used.
bool TSyllableInventory::Pack(QStringView text, bool foldCase, quint64& key)
{
    if (text.isEmpty() || text.size() > 7)
        return false;
    key = 0;
    for (QChar ch : text) {
        // Folded before the range check, so what is tested is the character that goes into the
        // key.
        const char16_t u = foldCase ? ch.toCaseFolded().unicode() : ch.unicode();
        if (u == 0 || u > 0xFF)
            return false;
        key = key << 8 | u;
    }
    return true;
}

quint16 TSyllableInventory::Id(QStringView text, int column) const
{
    if (column < 0 || column >= 4 || text.isEmpty())
        return 0;
    // value() gives false for a column without a flag, as before the first Build.
    const bool fold = m_foldCase.value(column);
    quint64 packed = 0;
    if (Pack(text, fold, packed)) {
        const auto found = m_byPacked[column].constFind(packed);
        // A text that packs but isn't in the hash has no id; the text hash needn't be tried,
        // because Build never puts a packable text there.
        return found == m_byPacked[column].cend() ? 0 : *found;
    }
    return m_byText[column].value(fold ? text.toString().toCaseFolded() : text.toString(), 0);
}

bool TSyllableInventory::HasChars(quint16 id) const
{
    // The size check also covers an inventory that is still empty, where each id gives false.
    return id < m_byId.size() && m_byId[id].HasChars;
}

// --- TdmCharData ----------------------------------------------------------

TdmCharData::TdmCharData()
{
    // The order matters: reading needs the fields in place, and the lookups copy the rows as they
    // stand at that moment, so rows added later wouldn't show up in them.
    DefineTables();
    LoadFiles();
    BuildLookups();
}

TdmCharData::~TdmCharData() = default;

void TdmCharData::DefineTables()
{
    tblMandSyllables.AddField("ms_ID", ftWord);
    tblMandSyllables.AddField("ms_PinNum", ftWideString, 7);
    tblMandSyllables.AddField("ms_PinAcc", ftWideString, 6);
    tblMandSyllables.AddField("ms_HasChars", ftBoolean);
    tblMandSyllables.AddIndex("idxSyllableID", "ms_ID", ixUnique);
    // BuildLookups passes true as the fold flag of this column to match; the two have to be
    // changed together.
    tblMandSyllables.AddIndex("idxPinNum", "ms_PinNum", ixCaseInsensitive);
    tblMandSyllables.AddIndex("idxPinAcc", "ms_PinAcc");

    tblMandChars.AddField("mc_ID", ftInteger);
    AddFields(tblMandChars, ftWord,
              {"mc_msID", "mc_SimpCode", "mc_TradCode", "mc_SimpTradSort", "mc_TradSimpSort", "mc_CantRomID",
               "mc_SimpRomTradSort"});
    tblMandChars.AddIndex("idxRomOrder", "mc_msID;mc_ID", ixUnique);
    // BuildMandRows sorts its copies by the same fields as this index and the next one. If the
    // keys drift apart, the lookups and a walk through the index give different orders.
    tblMandChars.AddIndex("idxSimpCharOrder", "mc_SimpCode;mc_SimpTradSort;mc_msID");
    tblMandChars.AddIndex("idxTradCharOrder", "mc_TradCode;mc_TradSimpSort;mc_msID");
    // CollectTraditionalForms follows this order by hand, through the rank field and the lowest
    // Record.
    tblMandChars.AddIndex("idxSimpRomTrad", "mc_SimpCode;mc_msID;mc_SimpRomTradSort");

    tblCantSyllables.AddField("cs_ID", ftWord);
    AddFields(tblCantSyllables, ftWideString, {"cs_YaleNum", "cs_YaleAcc", "cs_Lau", "cs_Jyut"}, 7);
    tblCantSyllables.AddField("cs_HasChars", ftBoolean);
    tblCantSyllables.AddIndex("idxSyllableID", "cs_ID", ixUnique);
    tblCantSyllables.AddIndex("idxYaleNum", "cs_YaleNum");
    tblCantSyllables.AddIndex("idxYaleAcc", "cs_YaleAcc");
    tblCantSyllables.AddIndex("idxLau", "cs_Lau");
    tblCantSyllables.AddIndex("idxJyut", "cs_Jyut");

    tblCantChars.AddField("cc_ID", ftInteger);
    AddFields(tblCantChars, ftWord, {"cc_csID", "cc_CharCode", "cc_CharSort", "cc_MandRomID"});
    tblCantChars.AddIndex("idxRomOrder", "cc_csID;cc_ID");
    tblCantChars.AddIndex("idxCharOrder", "cc_CharCode;cc_CharSort;cc_csID");
    tblCantChars.AddIndex("idxMandCantOrder", "cc_MandRomID;cc_CharCode");
    // The filter keeps rows without a Mandarin link out of this index only; the other indexes of
    // the table still hold them.
    tblCantChars.SetIndexFilter("idxMandCantOrder", tblCantCharsFilterIndex);

    AddFields(tblRadicals, ftWord, {"rad_ID", "rad_Strokes", "rad_CharType", "rad_CharCode", "rad_RadCode"});
    tblRadicals.AddIndex("idxRadID", "rad_Strokes;rad_ID", ixUnique);
    tblRadicals.AddIndex("idxRadCode", "rad_RadCode");

    AddFields(tblRadChars, ftWord,
              {"rch_ID", "rch_RadicalCode", "rch_FurtherStrokes", "rch_CharType", "rch_CharCode"});
    tblRadChars.AddIndex("idxRowID", "rch_ID");
    tblRadChars.AddIndex("idxCharCode", "rch_CharCode;rch_ID");
    tblRadChars.AddIndex("idxRadicalCode", "rch_RadicalCode;rch_FurtherStrokes;rch_ID");

    AddFields(tblCharInfo, ftWord, {"ci_ID", "ci_CharCode", "ci_TotalStrokes", "ci_CharType"});
    tblCharInfo.AddIndex("idxID", "ci_ID", ixUnique);
    tblCharInfo.AddIndex("idxStrokes", "ci_TotalStrokes;ci_ID");
    tblCharInfo.AddIndex("idxCharCode", "ci_CharCode", ixUnique);
}

const QStringList& CharDataFileNames()
{
    // LoadFiles pairs these names with its table lists by position, so a change of order here
    // needs the same change there.
    static const QStringList names = {QStringLiteral("MandChar.bw2"), QStringLiteral("CantChar.bw2"),
                                      QStringLiteral("Radicals.bw1"), QStringLiteral("CharInfo.bw1")};
    return names;
}

void TdmCharData::LoadFiles()
{
    const QStringList& names = CharDataFileNames();
    // Within one list the tables stand in the order of the file's blocks, since LoadFile reads
    // them one after the other from a single stream.
    const QList<QList<TMemTable*>> tables = {{&tblMandSyllables, &tblMandChars},
                                             {&tblCantSyllables, &tblCantChars},
                                             {&tblRadicals, &tblRadChars},
                                             {&tblCharInfo}};
    QStringList missing, damaged;
    for (int i = 0; i < names.size(); ++i) {
        // The name is appended as it is, so SharedFolder has to end in a separator.
        if (!QFileInfo::exists(SharedFolder + names[i]))
            missing.append(names[i]);
        else if (!LoadFile(names[i], tables[i]))
            damaged.append(names[i]);
    }
    // Missing files come first, then damaged ones, whatever the loading order: with the second
    // file damaged and the fourth missing, the fourth is listed first.
    m_missingFiles = missing + damaged;
    if (!m_missingFiles.isEmpty())
        TellMissingFiles(missing, damaged);
}

// Reads the file's blocks, one per table. The file counts only when every
// block reads, every row has its id and nothing is left over; otherwise its
// tables stay empty, so no table ever holds part of a file.
bool TdmCharData::LoadFile(const QString& name, const QList<TMemTable*>& tables)
{
    bool ok = false;
    {
        TBWEncryptedFileStream stream(SharedFolder + name, DataFileHeader(name), DataFileKey(name), fmOpenRead);
        ok = stream.IsValid();
        // Once ok is false, the && keeps later blocks from being read, as the stream no longer
        // stands at a known block start.
        for (TMemTable* table : tables)
            ok = ok && ReadTableText(stream, *table, true) && RowsHaveIds(*table);
        ok = ok && stream.PayloadLeft() == 0;
    }
    // The indexes are built when first used (the picker walks them); the
    // lookups here sort their own copies of the rows.
    for (TMemTable* table : tables) {
        // Tables that read well are emptied too. If the second block of a file fails, its
        // syllables go along with its characters, so neither is left without the other.
        if (!ok)
            table->EmptyTable();
    }
    return ok;
}

void TdmCharData::BuildLookups()
{
    // The columns must be listed in the order of TMandSyllableColumn and, below,
    // TCantSyllableColumn, whose values serve as the column numbers in Text and Id.
    m_mandSyllables.Build(tblMandSyllables, "ms_ID", {"ms_PinNum", "ms_PinAcc"}, {true, false}, "ms_HasChars");
    m_cantSyllables.Build(tblCantSyllables, "cs_ID", {"cs_YaleNum", "cs_YaleAcc", "cs_Lau", "cs_Jyut"},
                          {false, false, false, false}, "cs_HasChars");
    // The same table is copied twice, once sorted for each script, so either kind of character
    // finds its rows side by side.
    BuildMandRows(true, m_simpRows, m_simpRanges);
    BuildMandRows(false, m_tradRows, m_tradRanges);
    BuildCantRows();
    BuildCharTypes();
}

namespace {

// Fills ranges (one per character code) from rows sorted by code.
template <typename TRow, typename TRangeList, typename TCodeOf>
void FillRanges(const std::vector<TRow>& rows, TRangeList& ranges, TCodeOf codeOf)
{
    // Codes without rows keep Count 0 and so give an empty span.
    ranges.assign(CodeCount, {});
    for (int i = 0; i < int(rows.size()); ++i) {
        // Rows of one code must stand together, or the range would take in foreign rows. Codes 5,
        // 5, 9 give code 5 Start 0 and Count 2, and code 9 Start 2 and Count 1.
        auto& range = ranges[codeOf(rows[i])];
        if (range.Count == 0)
            range.Start = i;
        ++range.Count;
    }
}

}  // namespace

void TdmCharData::BuildMandRows(bool simplified, std::vector<TMandCharRow>& rows, std::vector<TRange>& ranges)
{
    const TMemTable& t = tblMandChars;
    // The field numbers are looked up once here instead of by name for every row.
    const int f[8] = {t.FieldNo("mc_ID"),           t.FieldNo("mc_msID"),         t.FieldNo("mc_SimpCode"),
                      t.FieldNo("mc_TradCode"),     t.FieldNo("mc_SimpTradSort"), t.FieldNo("mc_TradSimpSort"),
                      t.FieldNo("mc_CantRomID"),    t.FieldNo("mc_SimpRomTradSort")};
    rows.clear();
    rows.reserve(t.RecordCount());
    for (int r = 0; r < t.RecordCount(); ++r) {
        TMandCharRow row;
        row.ID = qint32(t.FieldInteger(r, f[0]));
        row.msID = quint16(t.FieldInteger(r, f[1]));
        row.SimpCode = quint16(t.FieldInteger(r, f[2]));
        row.TradCode = quint16(t.FieldInteger(r, f[3]));
        row.SimpTradSort = quint16(t.FieldInteger(r, f[4]));
        row.TradSimpSort = quint16(t.FieldInteger(r, f[5]));
        row.CantRomID = quint16(t.FieldInteger(r, f[6]));
        row.SimpRomTradSort = quint16(t.FieldInteger(r, f[7]));
        // Keeps the table position, which the sort below would otherwise lose; the candidate
        // routines settle ties by it.
        row.Record = r;
        rows.push_back(row);
    }
    // The order of idxSimpCharOrder or idxTradCharOrder (character; rank;
    // syllable), ties in row order.
    auto key = [simplified](const TMandCharRow& row) {
        return simplified ? std::tuple(row.SimpCode, row.SimpTradSort, row.msID)
                          : std::tuple(row.TradCode, row.TradSimpSort, row.msID);
    };
    // The sort has to be stable: rows were pushed in table order, and equal keys must stay that
    // way to match the index.
    std::stable_sort(rows.begin(), rows.end(),
                     [&key](const TMandCharRow& a, const TMandCharRow& b) { return key(a) < key(b); });
    // The code used here must be the one that leads the sort key, as FillRanges counts on equal
    // codes being neighbours.
    FillRanges(rows, ranges, [simplified](const TMandCharRow& row) { return simplified ? row.SimpCode : row.TradCode; });
}

void TdmCharData::BuildCantRows()
{
    const TMemTable& t = tblCantChars;
    const int f[5] = {t.FieldNo("cc_ID"), t.FieldNo("cc_csID"), t.FieldNo("cc_CharCode"), t.FieldNo("cc_CharSort"),
                      t.FieldNo("cc_MandRomID")};
    m_cantRows.clear();
    m_cantRows.reserve(t.RecordCount());
    for (int r = 0; r < t.RecordCount(); ++r) {
        TCantCharRow row;
        row.ID = qint32(t.FieldInteger(r, f[0]));
        row.csID = quint16(t.FieldInteger(r, f[1]));
        row.CharCode = quint16(t.FieldInteger(r, f[2]));
        row.CharSort = quint16(t.FieldInteger(r, f[3]));
        // 0 means that the reading has no Mandarin link; such rows stay in this array although
        // idxMandCantOrder leaves them out.
        row.MandRomID = quint16(t.FieldInteger(r, f[4]));
        row.Record = r;
        m_cantRows.push_back(row);
    }
    // The order of idxCharOrder (character; rank; syllable), ties in row order.
    std::stable_sort(m_cantRows.begin(), m_cantRows.end(), [](const TCantCharRow& a, const TCantCharRow& b) {
        return std::tuple(a.CharCode, a.CharSort, a.csID) < std::tuple(b.CharCode, b.CharSort, b.csID);
    });
    FillRanges(m_cantRows, m_cantRanges, [](const TCantCharRow& row) { return row.CharCode; });
}

void TdmCharData::BuildCharTypes()
{
    // idxCharCode is unique: the first row of a code is the one it keeps.
    m_charTypes.assign(CodeCount, -1);
    const int codeNo = tblCharInfo.FieldNo("ci_CharCode");
    const int typeNo = tblCharInfo.FieldNo("ci_CharType");
    for (int record = 0; record < tblCharInfo.RecordCount(); ++record) {
        if (tblCharInfo.FieldIsNull(record, codeNo))
            continue;
        // The cast keeps the index within the 65536 entries.
        qint16& type = m_charTypes[quint16(tblCharInfo.FieldInteger(record, codeNo))];
        // A negative value means that no row was seen yet. The mask clears the sign bit, so a
        // stored type can't be mistaken for that: 0x800F is kept as 0x000F.
        if (type < 0)
            type = qint16(tblCharInfo.FieldInteger(record, typeNo) & 0x7FFF);
    }
}

namespace {

// The rows of one character code; none for code 0 or before loading.
template <typename TRow, typename TRangeList>
std::span<const TRow> RowsOf(const std::vector<TRow>& rows, const TRangeList& ranges, quint16 code)
{
    // Code 0 stands for "no character", so rows with an empty code field can't be reached through
    // it.
    if (code == 0 || ranges.empty())
        return {};
    return std::span<const TRow>(rows.data() + ranges[code].Start, ranges[code].Count);
}

}  // namespace

std::span<const TMandCharRow> TdmCharData::SimpRows(quint16 code) const
{
    return RowsOf(m_simpRows, m_simpRanges, code);
}

std::span<const TMandCharRow> TdmCharData::TradRows(quint16 code) const
{
    return RowsOf(m_tradRows, m_tradRanges, code);
}

std::span<const TCantCharRow> TdmCharData::CantRows(quint16 code) const
{
    return RowsOf(m_cantRows, m_cantRanges, code);
}

int TdmCharData::CharType(quint16 code) const
{
    // A type of 0 is a valid answer and differs from -1; test for a row before testing bits,
    // because -1 has every bit set.
    return m_charTypes.empty() ? -1 : m_charTypes[code];
}

bool tblCantCharsFilterIndex(const TMemTable& table, int record)
{
    // Linked means greater than 0, which agrees with CollectCantoneseReadings, where a hint of 0
    // is no hint.
    return table.FieldInteger(record, table.FieldNo("cc_MandRomID")) > 0;
}

TdmCharData* GetCharData()
{
    // After FreeCharData this loads the files anew, and the message about unreadable files can
    // then appear again.
    if (!g_charData)
        g_charData = new TdmCharData;
    return g_charData;
}

void FreeCharData()
{
    delete g_charData;
    // Without the reset, GetCharData would go on handing out the deleted object instead of loading
    // again.
    g_charData = nullptr;
}
