#pragma once
// Romanization scheme codes, their fixed names and the predicates on them.
// The display names are also the keys by which saved lists are read back,
// so they never pass through the translation catalogue here.
#include <QByteArray>
#include <QString>

using TRomanizationScheme = quint8;

constexpr TRomanizationScheme rsNone = 0;
constexpr TRomanizationScheme rsPinyinMarks = 1;
constexpr TRomanizationScheme rsPinyinDigits = 2;
constexpr TRomanizationScheme rsPinyinNoTones = 3;
constexpr TRomanizationScheme rsYaleMarks = 21;
constexpr TRomanizationScheme rsYaleDigits = 22;
constexpr TRomanizationScheme rsYaleNoTones = 23;
constexpr TRomanizationScheme rsSidneyLau = 24;
constexpr TRomanizationScheme rsSidneyLauNoTones = 25;
constexpr TRomanizationScheme rsJyutping = 26;
constexpr TRomanizationScheme rsJyutpingNoTones = 27;
// The answer of RomanizationSchemeFromName for a name it does not know.
constexpr TRomanizationScheme rsUnknownName = 255;

bool IsValidScheme(TRomanizationScheme code);
bool IsMandarinScheme(TRomanizationScheme code);
bool IsCantoneseScheme(TRomanizationScheme code);
bool IsSameLanguageScheme(TRomanizationScheme a, TRomanizationScheme b);
bool IsNumberedScheme(TRomanizationScheme code);
bool IsTonedScheme(TRomanizationScheme code);

void RomanizationSchemeName(TRomanizationScheme code, QString& text);
void RomanizationSystemName(TRomanizationScheme code, QString& text);
void RomanizationAbbreviation(TRomanizationScheme code, QString& text);
TRomanizationScheme RomanizationSchemeFromName(const QString& name);
void RomanizationFieldName(TRomanizationScheme code, bool mandarin, QByteArray& text);
