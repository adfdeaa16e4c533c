#pragma once
// The process-wide character tables: Mandarin and Cantonese syllables,
// the readings of each character, radicals and the characters filed under
// them, and each character's strokes and type. Loaded once from four
// read-only files of the shared data folder (see CharDataFiles.md).
//
// The seven tables keep the fields and indexes the character picker walks.
// The hot lookups (a syllable by id or text, the rows of a character) go
// through arrays built once after loading, kept in the tables' index
// orders, so no lookup moves a table cursor or allocates.
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <span>
#include <vector>

#include "platform/tables/MemTable.h"

// A dynamic array of 16-bit values (syllable ids, character codes).
using TBWWordArray = QList<quint16>;

// Bits of ci_CharType, rad_CharType and rch_CharType.
enum TCharTypeMask : quint8 {
    ctSimplified = 1,    // used in simplified text
    ctTraditional = 2,   // used in traditional text
    ctCantonese = 4,     // offered for Cantonese romanizations
    ctChinese = 8,       // a Chinese character
};

// One reading of a character (a row of tblMandChars).
struct TMandCharRow {
    qint32 ID = 0;
    quint16 msID = 0;
    quint16 SimpCode = 0;
    quint16 TradCode = 0;
    quint16 SimpTradSort = 0;
    quint16 TradSimpSort = 0;
    quint16 CantRomID = 0;
    quint16 SimpRomTradSort = 0;
    int Record = 0;   // row number in the table: ties of an index go by it
};

// One Cantonese reading of a traditional character (a row of tblCantChars).
struct TCantCharRow {
    qint32 ID = 0;
    quint16 csID = 0;
    quint16 CharCode = 0;
    quint16 CharSort = 0;
    quint16 MandRomID = 0;
    int Record = 0;
};

// The text columns of a syllable table, by id and by text.
class TSyllableInventory {
public:
    // columns: the text fields in the order the lookups name them;
    // foldCase: per column, whether its index ignores case.
    void Build(TMemTable& table, const QString& idField, const QStringList& columns,
               const QList<bool>& foldCase, const QString& hasCharsField);
    void Clear();
    // The column's text of the id, empty when the id has no row.
    const QString& Text(quint16 id, int column) const;
    // The id of the first row (in the column's index) with the text, 0 if none.
    quint16 Id(QStringView text, int column) const;
    bool HasChars(quint16 id) const;
    int Count() const { return m_count; }

private:
    struct TEntry {
        std::array<QString, 4> Texts;
        bool HasChars = false;
        bool Present = false;
    };
    std::vector<TEntry> m_byId;
    // Texts of up to seven Latin-1 characters (every stored syllable) are
    // found by a key packed from their characters, without building a
    // string; the others (tone marks) by their text.
    static bool Pack(QStringView text, bool foldCase, quint64& key);
    std::array<QHash<quint64, quint16>, 4> m_byPacked;
    std::array<QHash<QString, quint16>, 4> m_byText;
    QList<bool> m_foldCase;
    int m_count = 0;
};

// Column numbers of the syllable inventories.
enum TMandSyllableColumn { mscPinNum, mscPinAcc };
enum TCantSyllableColumn { cscYaleNum, cscYaleAcc, cscLau, cscJyut };

class TdmCharData {
public:
    // Defines the tables and loads the four files; tells the user once when
    // any of them is missing or damaged.
    TdmCharData();
    ~TdmCharData();
    TdmCharData(const TdmCharData&) = delete;
    TdmCharData& operator=(const TdmCharData&) = delete;

    TMemTable tblMandSyllables;
    TMemTable tblMandChars;
    TMemTable tblCantSyllables;
    TMemTable tblCantChars;
    TMemTable tblRadicals;
    TMemTable tblRadChars;
    TMemTable tblCharInfo;

    // The files that were missing or could not be read at loading.
    const QStringList& MissingFiles() const { return m_missingFiles; }

    const TSyllableInventory& MandSyllables() const { return m_mandSyllables; }
    const TSyllableInventory& CantSyllables() const { return m_cantSyllables; }

    // The rows of a character in idxSimpCharOrder, idxTradCharOrder and
    // (Cantonese) idxCharOrder order; empty for an unknown character.
    std::span<const TMandCharRow> SimpRows(quint16 code) const;
    std::span<const TMandCharRow> TradRows(quint16 code) const;
    std::span<const TCantCharRow> CantRows(quint16 code) const;
    // ci_CharType of the character, -1 when it has no row.
    int CharType(quint16 code) const;

private:
    struct TRange {
        int Start = 0;
        int Count = 0;
    };
    void DefineTables();
    void LoadFiles();
    bool LoadFile(const QString& name, const QList<TMemTable*>& tables);
    void BuildLookups();
    void BuildMandRows(bool simplified, std::vector<TMandCharRow>& rows, std::vector<TRange>& ranges);
    void BuildCantRows();
    void BuildCharTypes();

    QStringList m_missingFiles;
    TSyllableInventory m_mandSyllables;
    TSyllableInventory m_cantSyllables;
    // Rows in index order; ranges indexed by character code.
    std::vector<TMandCharRow> m_simpRows;
    std::vector<TMandCharRow> m_tradRows;
    std::vector<TCantCharRow> m_cantRows;
    std::vector<TRange> m_simpRanges;
    std::vector<TRange> m_tradRanges;
    std::vector<TRange> m_cantRanges;
    std::vector<qint16> m_charTypes;   // by code, -1 = no row
};

// The character data, created and loaded on first call.
TdmCharData* GetCharData();
// Frees the character data. The program's shutdown is to call it in its
// explicit order, after FreeDictionary and before the QApplication goes (no
// static destructor frees it); tests call it to load other files
// (GetCharData then loads again).
void FreeCharData();

// The data files, in loading order.
const QStringList& CharDataFileNames();

// The index filter of tblCantChars: idxMandCantOrder holds only the rows
// linked to a Mandarin syllable.
bool tblCantCharsFilterIndex(const TMemTable& table, int record);
