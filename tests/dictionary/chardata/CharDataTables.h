#pragma once
// Character data files for tests, written from rows authored in the test.
//
//   TCharDataRows rows = SmallCharDataRows();      // or author your own
//   TCharDataRowsFolder folder(rows);                 // writes the four files
//   GetCharData()->...                            // loads them
//
// TCharDataRowsFolder points the shared data folder at a fresh temporary
// folder, writes MandChar.bw2, CantChar.bw2, Radicals.bw1 and CharInfo.bw1
// there with WriteEncryptedTables (the same blocks the data step writes),
// and frees the character data before and after, so GetCharData loads the
// test's files. The syllable tables are generated from the foundation's
// syllable lists and renderers, as the shipped files hold them: the 424
// Pinyin syllables times tones 1-5 (ids 1..2120, the five tones of a
// syllable consecutive, tone 5 last) and the 695 Yale syllables times
// tones 1-6 (ids 1..4170).
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include "foundation/datafiles/TableWriter.h"
#include "tests/dictionary/ScopedDataFolders.h"

// Ids of the generated syllable tables, from a stored syllable ("hao3",
// "lv4", "hou2"); 0 for a syllable the lists do not hold.
// A character as the tables write it: its code as a decimal number.
inline QString Code(QChar ch)
{
    return QString::number(ch.unicode());
}

quint16 PinyinId(const QString& numbered);
quint16 YaleId(const QString& numbered);

// Rows of the character tables, each row its field values in the tables'
// field order (syllable ids and character codes as numbers).
struct TCharDataRows {
    TTableRows MandChars;   // mc_ID mc_msID mc_SimpCode mc_TradCode mc_SimpTradSort mc_TradSimpSort mc_CantRomID mc_SimpRomTradSort
    TTableRows CantChars;   // cc_ID cc_csID cc_CharCode cc_CharSort cc_MandRomID
    TTableRows Radicals;    // rad_ID rad_Strokes rad_CharType rad_CharCode rad_RadCode
    TTableRows RadChars;    // rch_ID rch_RadicalCode rch_FurtherStrokes rch_CharType rch_CharCode
    TTableRows CharInfo;    // ci_ID ci_CharCode ci_TotalStrokes ci_CharType

    // Appends a reading row of a simplified and a traditional form
    // (simp 0: a traditional form without a simplified one); mc_ID is the
    // row's number.
    void AddReading(QChar simp, QChar trad, const QString& pinyin, int simpTradSort, int tradSimpSort,
                    const QString& yale = QString(), int simpRomTradSort = 1);
    void AddCantonese(QChar ch, const QString& yale, int charSort, const QString& pinyin = QString());
    void AddCharInfo(QChar ch, int strokes, int type);
};

// The few characters the character data tests use: 好 了 中 行 (both
// scripts), 发 们 国 儿 (simplified-only) with 發 髮 們 國 兒 後
// (traditional-only), 后 (both, traditional 後 or 后 for hou4), and 〇 (a
// row without the Chinese bit).
TCharDataRows SmallCharDataRows();

// The syllable table rows as the data step writes them; the ids in
// withChars get HasChars.
TTableRows MandarinSyllableRows(const QSet<quint16>& withChars);
TTableRows CantoneseSyllableRows(const QSet<quint16>& withChars);

// Writes the four files into folder; false with error when one fails.
bool WriteCharDataFiles(const QString& folder, const TCharDataRows& rows, QString& error);

class TCharDataRowsFolder {
public:
    explicit TCharDataRowsFolder(const TCharDataRows& rows);
    ~TCharDataRowsFolder();
    TCharDataRowsFolder(const TCharDataRowsFolder&) = delete;
    TCharDataRowsFolder& operator=(const TCharDataRowsFolder&) = delete;

    bool Written() const { return m_written; }
    // A path in the shared data folder.
    QString SharedPath(const QString& name) const;

private:
    TScopedDataFolders m_folders;
    bool m_written = false;
};

// Base of the tests that run on SmallCharDataRows().
class TSmallCharDataTest : public ::testing::Test {
protected:
    TCharDataRowsFolder Folder{SmallCharDataRows()};
};
