#pragma once
// The texts an insertion takes from the selected result row.
#include <QString>
#include <cstddef>

#include "foundation/fonts/BWFont.h"
#include "shell/results/ResultSenses.h"

// The characters up to the first "［": only the first script.
QString FirstScriptChars(const QString& shownChars);
// The first character upper-cased.
QString CapitalizeFirst(const QString& text);

// The three texts of an annotated word; a part not inserted stays empty.
struct TFieldTexts {
    QString Chars;
    QString Reading;
    QString Definition;
};
// Characters with "," made "，"; the reading with "," made a space;
// initialCaps capitalises the reading and the definition.
TFieldTexts BuildFieldTexts(const QString& shownChars, const QString& reading, const TResultSenses& senses,
                            bool withChars, bool withReading, bool withDefinition, bool initialCaps);

// The current insertion variant as an index of a TBWFontArray: 0 normal,
// 1 bold, 2 italic.
std::size_t InsertionVariant();
// The font of the current insertion variant.
const TBWFont& InsertionFont(const TBWFontArray& fonts);
