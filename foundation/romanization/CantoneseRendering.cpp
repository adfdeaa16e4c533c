/*
 * Turns a stored reading into a display form, and one Cantonese scheme into another, by two
 * switches that meet at Yale with digits: the first brings the source there, the second leaves for
 * the target. Tone digits stay on the syllables until the respelling is done, and the separators
 * are settled last.
 */
#include "foundation/romanization/CantoneseRendering.h"

#include "foundation/romanization/CantoneseSpelling.h"
#include "foundation/romanization/RomanizationRenderSteps.h"
#include "foundation/romanization/Syllables.h"
#include "foundation/romanization/YaleToneMarks.h"

namespace {

// Brings a text in the source scheme to Yale with digits.
void ToYaleDigits(QString& text, TRomanizationScheme fromCode)
{
    switch (fromCode) {
    case rsYaleMarks:
        YaleMarksToDigits(text);
        break;
    case rsSidneyLau:
    case rsSidneyLauNoTones:
        LauToYale(text, fromCode == rsSidneyLau);
        break;
    case rsJyutping:
    case rsJyutpingNoTones:
        JyutpingToYale(text, fromCode == rsJyutping);
        break;
    default:
        break;   // 0, 22 and 23 are Yale with digits already
    }
}

// hasTones tells whether the source had tones, not whether the target wants them. The respelling
// skips syllables without a digit when it is true.
void FromYaleDigits(QString& text, TRomanizationScheme toCode, bool hasTones)
{
    switch (toCode) {
    case rsYaleMarks:
        YaleDigitsToMarks(text);
        break;
    case rsSidneyLau:
    case rsSidneyLauNoTones:
        YaleToLau(text, hasTones);
        break;
    case rsJyutping:
    case rsJyutpingNoTones:
        YaleToJyutping(text, hasTones);
        break;
    default:
        break;
    }
}

} // namespace

void ConvertCantoneseScheme(QString& text, TRomanizationScheme fromCode, TRomanizationScheme toCode)
{
    // Equal codes leave the text as it is, separators included.
    if (fromCode == toCode)
        return;
    ToYaleDigits(text, fromCode);
    // Taken from fromCode because digits for a toneless target are still in place here: 'hou2' is
    // respelled 'ho2' for rsSidneyLauNoTones and loses its digit only afterwards.
    const bool hasTones = fromCode != rsYaleNoTones && fromCode != rsSidneyLauNoTones
                          && fromCode != rsJyutpingNoTones;
    FromYaleDigits(text, toCode, hasTones);
    if (toCode == rsYaleDigits || toCode == rsSidneyLau || toCode == rsJyutping)
        JoinLetterSyllables(text);
    else if (toCode == rsYaleNoTones || toCode == rsSidneyLauNoTones
             || toCode == rsJyutpingNoTones)
        RemoveToneDigits(text);
    if (toCode != rsNone) {
        // Every Cantonese display form joins the syllables of a word with hyphens.
        text.replace(QStringLiteral("- "), QStringLiteral("-"));
        // Spaces must become hyphens before underscores become spaces, or the gaps between words
        // would be hyphenated too: 'nei5 hou2_ma3' gives 'nei5-hou2 ma3'.
        text.replace(u' ', u'-');
        text.replace(u'_', u' ');
    }
}

void RenderCantoneseRomanization(const QString& stored, TRomanizationScheme code, QString& result)
{
    NormalizeRomanizationInput(stored, code, result);
    TrimSpacesAndControls(result);
    // Repeated because one pass only halves a run: '----' becomes '--', then '-'.
    while (result.contains(QStringLiteral("--")))
        result.replace(QStringLiteral("--"), QStringLiteral("-"));
    // The stored form counts as rsNone, so code rsNone returns here at once and keeps its spaces
    // and underscores.
    ConvertCantoneseScheme(result, rsNone, code);
}
