#pragma once
// The Unihan properties the character data is built from, read from the
// database's tab-separated lines ("U+4E2D<TAB>kMandarin<TAB>zhōng").
// Properties the builder does not use are skipped.
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

struct TUnihanChar {
    QStringList Mandarin;        // kMandarin: simplified-text reading, then traditional-text one
    QStringList HanyuPinlu;      // kHanyuPinlu readings, most frequent first
    QStringList XHC1983;         // kXHC1983 readings, in the order listed
    QStringList TGHZ2013;        // kTGHZ2013 readings
    QStringList HanyuPinyin;     // kHanyuPinyin readings
    QStringList Cantonese;       // kCantonese Jyutping
    bool HasSimplifiedVariant = false;
    bool HasTraditionalVariant = false;
    QList<char32_t> SimplifiedVariants;
    QList<char32_t> TraditionalVariants;
    int TotalStrokes = 0;        // first kTotalStrokes value; 0 when none
    QString RSUnicode;           // first kRSUnicode value ("120'.3"); empty when none
    int Frequency = 0;           // kFrequency 1 (most frequent) .. 5; 0 when none
    int GradeLevel = 0;          // kGradeLevel 1..6; 0 when none
};

// By code point, so every walk over the characters has one fixed order.
using TUnihan = QMap<char32_t, TUnihanChar>;

// Adds the properties of the lines of one Unihan file to unihan.
void ReadUnihanText(const QString& text, TUnihan& unihan);

// "U+4E2D" -> 0x4E2D; 0 when the text is no code point.
char32_t CodePointFromUnihan(QStringView text);
