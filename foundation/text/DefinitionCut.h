#pragma once
// Cutting a definition too wide for its place: shortened at a word
// boundary, marked with "..", an opened bracket closed again. The copy's
// annotation fields and the document's definition line share it.
#include <QString>
#include <functional>

// The width of a text, in the caller's units.
using TDefinitionWidthOf = std::function<int(const QString&)>;

// The width a definition may take over a word WordWidth wide: Ratio
// percent of the word, but never less than Threshold.
int DefinitionCutLimit(int WordWidth, int Ratio, int Threshold);

// Shortens Definition so that the part kept before the ".." is no wider
// than Limit. A cut that saves little is not made: a definition of five
// characters or fewer, one that is narrower than Limit and ".." without its
// last five characters, or a cut of fewer than five characters. True when
// the definition was cut.
bool CutDefinition(QString& Definition, int Limit, const TDefinitionWidthOf& WidthOf);

// Shortens Definition, when it is wider than Limit, so that the whole
// result (the ".." and closing brackets too) is no wider than Limit: the
// hard edge of a line, which even a short cut may not cross. True when the
// definition was cut.
bool CutDefinitionToFit(QString& Definition, int Limit, const TDefinitionWidthOf& WidthOf);
