#pragma once
// What the builder knows of each character of the table range before it
// builds rows: its Mandarin and Cantonese readings as syllable ids in
// preference order, the script it belongs to, its variants in the other
// script, its strokes and its place in the picker order.
#include <QList>
#include <QMap>
#include <QString>

#include "tools/chardata/BuildReport.h"
#include "tools/chardata/CharDataInputs.h"

// Character codes are 16-bit in the tables: only this range is kept.
constexpr char32_t FirstTableChar = 0x4E00;
constexpr char32_t LastTableChar = 0x9FFF;
bool IsTableChar(char32_t code);

// The bits of a character's type, as the tables store them.
constexpr int TypeSimplified = 1;    // used in simplified text
constexpr int TypeTraditional = 2;   // used in traditional text
constexpr int TypeCantonese = 4;     // offered for Cantonese romanizations
constexpr int TypeChinese = 8;       // a Chinese character

struct TCharFacts {
    QList<int> SimplifiedReadings;   // Mandarin ids, the one preferred in simplified text first
    QList<int> TraditionalReadings;  // the same ids, the one preferred in traditional text first
    QList<int> CantoneseReadings;    // Cantonese ids, most likely first
    bool SimplifiedOnly = false;     // has traditional variants and is not among them
    bool TraditionalOnly = false;    // has simplified variants and is not among them
    QList<char32_t> SimplifiedForms; // kSimplifiedVariant within the range
    QList<char32_t> TraditionalForms;// kTraditionalVariant within the range
    int TotalStrokes = 0;
    QString RSUnicode;
    int PickerRank = 0;              // 1 = offered first among characters of one syllable or stroke count
};

class TCharFactsTable {
public:
    // Facts of every character of the range that Unihan lists; readings
    // that name no syllable and characters outside the range go to the
    // report's reject classes.
    TCharFactsTable(const TCharDataInputs& inputs, TBuildReport& report);

    // The facts of a character; empty facts (and a rank after all others)
    // for a character Unihan does not list.
    const TCharFacts& Facts(char32_t code) const;
    QList<char32_t> Codes() const { return m_facts.keys(); }
    // Script bits of the character (TypeSimplified, TypeTraditional).
    int ScriptType(char32_t code) const;
    bool UsedInSimplified(char32_t code) const { return !Facts(code).TraditionalOnly; }
    bool UsedInTraditional(char32_t code) const { return !Facts(code).SimplifiedOnly; }
    // Picker order: kFrequency, then kGradeLevel, then the jieba count
    // (higher first), then the code point.
    bool PickerLess(char32_t a, char32_t b) const;

private:
    void AssignPickerRanks(const TCharDataInputs& inputs);

    QMap<char32_t, TCharFacts> m_facts;
    TCharFacts m_none;
};
