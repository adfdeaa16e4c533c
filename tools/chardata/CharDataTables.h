#pragma once
// The rows of the seven character tables, field by field in the order the
// files store them (see dictionary/chardata/CharDataFiles.md).
#include <QList>
#include <QString>

#include <algorithm>

struct TMandSyllableRow {
    int ID = 0;
    QString PinNum;            // "lü4"
    QString PinAcc;            // "lǜ"
    bool HasChars = false;
};

struct TCantSyllableRow {
    int ID = 0;
    QString YaleNum;           // "jung1"
    QString YaleAcc;
    QString Lau;
    QString Jyut;
    bool HasChars = false;
};

struct TMandCharRow {
    int ID = 0;
    int msID = 0;
    char32_t SimpCode = 0;
    char32_t TradCode = 0;
    int SimpTradSort = 0;
    int TradSimpSort = 0;
    int CantRomID = 0;
    int SimpRomTradSort = 0;
};

struct TCantCharRow {
    int ID = 0;
    int csID = 0;
    char32_t CharCode = 0;
    int CharSort = 0;
    int MandRomID = 0;
};

struct TRadicalRow {
    int ID = 0;
    int Strokes = 0;
    int CharType = 0;
    char32_t CharCode = 0;
    int RadCode = 0;
};

struct TRadCharRow {
    int ID = 0;
    int RadicalCode = 0;
    int FurtherStrokes = 0;
    int CharType = 0;
    char32_t CharCode = 0;
};

struct TCharInfoRow {
    int ID = 0;
    char32_t CharCode = 0;
    int TotalStrokes = 0;
    int CharType = 0;
};

struct TCharDataTables {
    QList<TMandSyllableRow> MandSyllables;
    QList<TMandCharRow> MandChars;
    QList<TCantSyllableRow> CantSyllables;
    QList<TCantCharRow> CantChars;
    QList<TRadicalRow> Radicals;
    QList<TRadCharRow> RadChars;
    QList<TCharInfoRow> CharInfo;
};

// Sorts the rows with less and numbers their ID fields 1, 2, ... in that
// order.
template <typename Row, typename Less>
void NumberRows(QList<Row>& rows, Less less)
{
    std::stable_sort(rows.begin(), rows.end(), less);
    for (int i = 0; i < rows.size(); ++i)
        rows[i].ID = i + 1;
}
