/*
 * Translates scheme codes to their fixed texts and back, and classifies codes by language and tone
 * style. The language predicates rely on the numbering: Mandarin and Cantonese each fill one
 * closed range, so a new code outside 1 to 3 or 21 to 27 needs a range widened as well as a row in
 * SchemeTexts. The text functions look the code up in that table and fall back to a fixed answer
 * when no row matches.
 */
#include "foundation/romanization/RomanizationSchemes.h"

namespace {

struct TSchemeTexts {
    TRomanizationScheme Code;
    const char* Name;
    const char* System;
    const char* Abbreviation;
    // '-' for the toneless schemes, which is also what RomanizationFieldName answers for an
    // unknown code.
    const char* FieldName;
};

// Code 0 is handled apart: its field name depends on the language asked for.
constexpr TSchemeTexts SchemeTexts[] = {
    {rsPinyinMarks, "Mandarin - Pinyin", "Pinyin", "Pi", "Mandarin_1"},
    {rsPinyinDigits, "Mandarin - Pinyin (1-5)", "Pinyin", "Pi", "Mandarin_2"},
    {rsPinyinNoTones, "Mandarin - Pinyin (no tones)", "Pinyin", "Pi", "-"},
    {rsYaleMarks, "Cantonese - Yale", "Yale", "Yale", "Cantonese_1"},
    // Yale digits run from 1 to 6; the name is kept as users know it.
    {rsYaleDigits, "Cantonese - Yale (1-5)", "Yale", "Yale", "Cantonese_2"},
    {rsYaleNoTones, "Cantonese - Yale (no tones)", "Yale", "Yale", "-"},
    {rsSidneyLau, "Cantonese - Sidney Lau", "Lau", "Lau", "Cantonese_3"},
    {rsSidneyLauNoTones, "Cantonese - Lau (no tones)", "Lau", "Lau", "-"},
    {rsJyutping, "Cantonese - Jyutping (LSHK)", "Jyutping", "LSHK", "Cantonese_4"},
    {rsJyutpingNoTones, "Cantonese - Jyutping (no tones)", "Jyutping", "LSHK", "-"},
};

// The pointer leads into the constant table and stays valid. It is null for rsNone and for any
// code without a row.
const TSchemeTexts* FindScheme(TRomanizationScheme code)
{
    for (const TSchemeTexts& s : SchemeTexts)
        if (s.Code == code)
            return &s;
    return nullptr;
}

} // namespace

// rsNone is not valid here, so callers that allow "no romanization" must test for it themselves.
bool IsValidScheme(TRomanizationScheme code)
{
    return IsMandarinScheme(code) || IsCantoneseScheme(code);
}

bool IsMandarinScheme(TRomanizationScheme code)
{
    return code >= rsPinyinMarks && code <= rsPinyinNoTones;
}

bool IsCantoneseScheme(TRomanizationScheme code)
{
    return code >= rsYaleMarks && code <= rsJyutpingNoTones;
}

// Not symmetrical: rsNone as b goes with every a, but rsNone as a goes only with rsNone.
bool IsSameLanguageScheme(TRomanizationScheme a, TRomanizationScheme b)
{
    return b == rsNone || (IsMandarinScheme(a) && IsMandarinScheme(b))
           || (IsCantoneseScheme(a) && IsCantoneseScheme(b));
}

bool IsNumberedScheme(TRomanizationScheme code)
{
    return code == rsPinyinDigits || code == rsYaleDigits || code == rsSidneyLau
           || code == rsJyutping;
}

bool IsTonedScheme(TRomanizationScheme code)
{
    return code == rsPinyinMarks || code == rsYaleMarks || IsNumberedScheme(code);
}

void RomanizationSchemeName(TRomanizationScheme code, QString& text)
{
    if (code == rsNone)
        text = QStringLiteral("No romanization");
    else if (const TSchemeTexts* s = FindScheme(code))
        text = QString::fromLatin1(s->Name);
    else
        text = QStringLiteral("Invalid romanization");
}

void RomanizationSystemName(TRomanizationScheme code, QString& text)
{
    // rsNone has no row, so it gets '-' like an unknown code, whereas RomanizationAbbreviation
    // gives it an empty text.
    const TSchemeTexts* s = FindScheme(code);
    text = s ? QString::fromLatin1(s->System) : QStringLiteral("-");
}

void RomanizationAbbreviation(TRomanizationScheme code, QString& text)
{
    if (code == rsNone)
        text.clear();
    else if (const TSchemeTexts* s = FindScheme(code))
        text = QString::fromLatin1(s->Abbreviation);
    else
        text = QStringLiteral("-");
}

// Upper-casing both sides makes the comparison ignore case, but spaces and brackets must match
// exactly. 'No romanization' is not in the table and so gives rsUnknownName, not rsNone.
TRomanizationScheme RomanizationSchemeFromName(const QString& name)
{
    const QString wanted = name.toUpper();
    for (const TSchemeTexts& s : SchemeTexts)
        if (QString::fromLatin1(s.Name).toUpper() == wanted)
            return s.Code;
    return rsUnknownName;
}

// The mandarin flag matters only for rsNone, the one code both languages share.
void RomanizationFieldName(TRomanizationScheme code, bool mandarin, QByteArray& text)
{
    if (code == rsNone)
        text = mandarin ? QByteArray("Mandarin_0") : QByteArray("Cantonese_0");
    else if (const TSchemeTexts* s = FindScheme(code))
        text = QByteArray(s->FieldName);
    else
        text = QByteArray("-");
}
