/*
 * Keeps the two sides of a conversion consistent and turns them into document formats.
 * ApplyConversionRules corrects the sides in place, then compares source with target to set
 * ConvertEnabled. ReadConversionSettings maps list indexes to script, scheme and language number
 * but applies no rules itself, so its result reflects them only if they ran on the same state
 * before.
 */
#include "targets/ConversionSettings.h"

#include <algorithm>

#include "foundation/romanization/RomanizationSchemes.h"
#include "foundation/text/NumberHelpers.h"

const TRomanizationScheme ConversionSchemes[6] = {rsPinyinMarks, rsPinyinDigits, rsYaleMarks,
                                                  rsYaleDigits,  rsSidneyLau,    rsJyutping};

namespace {

void ApplySideRule(TConversionSide& side)
{
    if (!side.Chars && !side.Rom)
        side.Chars = true;
    if (!side.Chars || side.Rom || side.Def) {
        side.SegmentedEnabled = false;
        side.Segmented = true;
    } else {
        // SegmentedEnabled still holds the previous pass's value here, so it must be read before
        // it is set below. Going from disabled to enabled drops the forced check mark; on later
        // passes the user's own choice stays.
        if (!side.SegmentedEnabled)
            side.Segmented = false;
        side.SegmentedEnabled = true;
    }
}

bool SidesDiffer(const TConversionSide& a, const TConversionSide& b)
{
    return a.Chars != b.Chars || a.Rom != b.Rom || a.Def != b.Def || a.CharsIndex != b.CharsIndex ||
           a.RomIndex != b.RomIndex || a.DefIndex != b.DefIndex || a.Segmented != b.Segmented;
}

bool IsPlainChars(const TConversionSide& side)
{
    return side.Chars && !side.Rom && !side.Def;
}

// A text of readings can become only readings of the same language and
// lose or keep the definitions it has.
bool ReadingsConvertible(const TConversionSide& source, const TConversionSide& target)
{
    if (target.Chars)
        return false;
    // The two comparisons with the first Cantonese index tell the languages apart: 1 to 3 is
    // refused because only 1 lies below 2, while 0 to 1 passes.
    if (source.Rom && target.Rom &&
        (source.RomIndex < FirstCantoneseSchemeIndex) != (target.RomIndex < FirstCantoneseSchemeIndex))
        return false;
    if (target.Def && !(source.Def && source.DefIndex == target.DefIndex))
        return false;
    // With scheme and definition both unchanged there would be nothing to convert.
    return !(source.Rom == target.Rom && source.RomIndex == target.RomIndex && source.Def == target.Def);
}

void ReadSide(const TConversionSide& side, const QStringList& languages, TBWDocFormat& format)
{
    format = TBWDocFormat();
    if (side.Chars)
        format.Script = side.CharsIndex == 1 ? 2 : 1;
    if (side.Rom && side.RomIndex >= 0 && side.RomIndex < 6)
        format.RomanizationScheme = ConversionSchemes[side.RomIndex];
    if (side.Def && side.DefIndex >= 0 && side.DefIndex < languages.size())
        format.DefinitionLanguage = LanguageNumber(languages[side.DefIndex]);
    format.Segmented = side.Segmented;
}

} // namespace

int ConversionSchemeIndex(TRomanizationScheme scheme)
{
    const auto* it = std::find(std::begin(ConversionSchemes), std::end(ConversionSchemes), scheme);
    return it == std::end(ConversionSchemes) ? -1 : int(it - std::begin(ConversionSchemes));
}

quint8 LanguageNumber(const QString& pair)
{
    // Without an equals sign lastIndexOf gives -1, so mid starts at 0 and the whole text is read
    // as the number. A result of 300 is held to 255, since the plain cast would wrap it to 44.
    const int number = StrToIntFullWidth(pair.mid(pair.lastIndexOf(u'=') + 1).trimmed(), 1);
    return quint8(std::clamp(number, 1, 255));
}

void ApplyConversionRules(TConversionState& state)
{
    TConversionSide& source = state.Source;
    TConversionSide& target = state.Target;
    ApplySideRule(source);
    // This action and the next return before the target is corrected or compared, so the target's
    // boxes have no say in them.
    if (state.Action == caRefreshDefinitions) {
        state.ConvertEnabled = source.Def && source.Chars;
        return;
    }
    if (state.Action == caReformat) {
        state.ConvertEnabled = true;
        return;
    }
    ApplySideRule(target);
    state.ConvertEnabled = SidesDiffer(source, target);
    // Taking the division into words away is not offered.
    if (IsPlainChars(source) && IsPlainChars(target) && source.CharsIndex == target.CharsIndex &&
        source.Segmented && !target.Segmented)
        state.ConvertEnabled = false;
    // Runs last and can only withdraw the permission given above, never restore it.
    if (!source.Chars && !ReadingsConvertible(source, target))
        state.ConvertEnabled = false;
}

bool ReadConversionSettings(const TConversionState& state, const QStringList& languages, bool firstDefinitionOnly,
                            TBWDocFormat& source, TBWDocFormat& target)
{
    ReadSide(state.Source, languages, source);
    ReadSide(state.Target, languages, target);
    target.FirstDefinitionOnly = firstDefinitionOnly;
    return (source.Script > 0 || source.RomanizationScheme > 0) && (target.Script > 0 || target.RomanizationScheme > 0);
}
