#pragma once
// Tidying definition texts for annotation.
#include <QString>

// Each piece between '/' loses the round-bracketed groups at its start and
// its end ("(coll.) to go (formal)/to walk" gives "to go/to walk"); spaces
// next to '/' go and the text is trimmed. With Dedupe, pieces that repeat
// ignoring case keep their first occurrence only. Texts shorter than three
// characters come back unchanged. A ')' without its '(' counts as text.
void ShortenDefinition(const QString& Text, bool Dedupe, QString& Result);
// ShortenDefinition without Dedupe, but the text whole where shortening
// leaves nothing of it: a definition that is all label ("(negative
// prefix)") is kept rather than emptied.
QString ShortDefinitionOrWhole(const QString& Text);

// Whether Text holds a letter of a definition language: a letter that is
// no Chinese character. A definition without one, once shortened, only
// names another word ("(variant) 这里 (這裏, zhèlǐ)" leaves "这里").
bool HasDefinitionLetter(const QString& Text);

// Empty, "-" or a single space.
bool IsBlankDefinition(const QString& Text);
