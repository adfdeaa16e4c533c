// The output options' names (placeholders, export file names, titles),
// colour overrides and tone colours.
#include "document/BWDocuments.h"
#include "foundation/settings/Options.h"

// Only the slot number is checked: a valid slot without a language is returned as it is, and its
// name is then empty.
int TBWDocument::GetOutputDefLang() const
{
    return IsValidDefSlot(OutputDefLang) ? OutputDefLang : -1;
}

QString TBWDocument::GetOutputDefLangName() const
{
    return GetDefLanguageName(GetOutputDefLang());
}

QString TBWDocument::GetOutputDefLangAbbrev() const
{
    if (GetOutputDefLang() == -1)
        return QString();
    const QString name = GetOutputDefLangName().toUpper();
    // English is shortened to one letter, other names to their first two in capitals: "German"
    // gives "GE".
    return name == QLatin1String("ENGLISH") ? QStringLiteral("E") : name.left(2);
}

QString TBWDocument::GetOutputScriptName() const
{
    return OutputChars == 2   ? QStringLiteral("Traditional Chinese")
           : OutputChars == 1 ? QStringLiteral("Simplified Chinese")
                              : QString();
}

QString TBWDocument::GetOutputScriptAbbrev() const
{
    return OutputChars == 2 ? QStringLiteral("CH") : OutputChars == 1 ? QStringLiteral("CHS") : QString();
}

QString TBWDocument::GetOutputRomName() const
{
    // Only the dash between language and scheme goes: "Mandarin - Pinyin
    // (1-5)" becomes "Mandarin Pinyin (1-5)", the tone range stays.
    QString name;
    RomanizationSchemeName(OutputRom, name);
    name.replace(QLatin1String(" - "), QLatin1String(" "));
    // One replacement only halves a longer run of spaces, four becoming two, so it repeats until
    // no double space is left.
    while (name.contains(QLatin1String("  ")))
        name.replace(QLatin1String("  "), QLatin1String(" "));
    return name;
}

QString TBWDocument::GetOutputRomAbbrev() const
{
    QString text;
    RomanizationAbbreviation(OutputRom, text);
    return text;
}

bool TBWDocument::HasColorOverrides() const
{
    return OutputMonoColor != ColorUnset || OutputToneColorsChin || OutputToneColorsRom || OutputToneColorsDef;
}

// Turning overrides on keeps those already chosen; with none active, only the characters get tone
// colours. Turning them off clears all four settings.
void TBWDocument::SetColorOverrides(bool On)
{
    if (On && HasColorOverrides())
        return;
    SetOutputMonoColor(ColorUnset);
    SetOutputToneColorsChin(On);
    SetOutputToneColorsRom(false);
    SetOutputToneColorsDef(false);
}

// The first scheme that is Mandarin or Cantonese wins, tried in the order output, document,
// settings. The document's second romanization is not consulted.
TRomanizationScheme TBWDocument::GetToneColorScheme() const
{
    const auto toned = [](TRomanizationScheme s) { return IsMandarinScheme(s) || IsCantoneseScheme(s); };
    if (toned(OutputRom))
        return OutputRom;
    if (toned(Romanization1))
        return Romanization1;
    const TRomanizationScheme current = GetOptions()->RomanizationScheme;
    return toned(current) ? current : rsNone;
}

TToneColors TBWDocument::GetActiveToneColors() const
{
    // Without a toned scheme the answer is rsNone, and the Mandarin colours serve as the fallback.
    return IsCantoneseScheme(GetToneColorScheme()) ? ToneColorsCant : ToneColorsMand;
}

// The caller names the language here; GetToneColorScheme plays no part. Mandarin accepts 0 to 5
// and Cantonese 0 to 6, so index 6 gives a Cantonese colour but Default for Mandarin.
TColor TBWDocument::GetToneColor(int Index, bool Mandarin, TColor Default) const
{
    if (Mandarin)
        return Index >= 0 && Index <= 5 ? ToneColorsMand[Index] : Default;
    return Index >= 0 && Index <= 6 ? ToneColorsCant[Index] : Default;
}
