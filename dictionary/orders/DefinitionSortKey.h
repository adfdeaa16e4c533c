#pragma once
// The key by which the definitions of one language are listed and searched.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

// Kinds of definition language, for the function words a key drops.
enum : quint8 { lkOther = 0, lkEnglish = 1, lkGerman = 2 };

// The key of the UTF-8 definition text Def: trimmed, with
// leading and trailing bracket groups and punctuation and the leading
// function words of the language kind dropped; Marker (when not U+0000) is
// appended to a key that starts with a capital, then LowerCase lowers A-Z.
// Middle dots and primes are left out.
QString DefinitionSortKey(QByteArrayView Def, bool LowerCase, quint8 Kind, QChar Marker);

// The same key of a definition written in ASCII, lowered, as ASCII bytes in
// Key, without converting the text; false (Key untouched) when Def holds
// any other character. Marker is ASCII or '\0' for none.
bool AsciiDefinitionSortKey(QByteArrayView Def, quint8 Kind, char Marker, QByteArray& Key);

// What the sort-key order appends to the key of a capitalised definition,
// so that it follows the same words in lower case.
constexpr char16_t DefinitionOrderMarker = u' ';

// The key as the sort-key order sorts it: lowered, marked when capitalised.
QString DefinitionOrderKey(QByteArrayView Def, quint8 Kind);

// The letters A-Z lowered, every other character kept: the only lowering
// the definition keys get.
QChar LowerAsciiChar(QChar ch);
void LowerAsciiLetters(QString& text);
