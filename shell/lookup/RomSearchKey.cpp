#include "shell/lookup/RomSearchKey.h"

#include "foundation/romanization/RomanizationHelpers.h"
#include "foundation/romanization/RomanizationSearchKeys.h"

QString TTypedRomKey::Letters() const
{
    const qsizetype dash = Key.indexOf(u'-');
    return dash < 0 ? Key : Key.left(dash);
}

namespace {

// A tone mark proper: 'ü' alone marks no tone, so "lü4" (and "lv4") is
// read with its tone digit, not as a toned text without tones.
bool HasToneMark(QString text)
{
    text.remove(u'ü');
    text.remove(u'Ü');
    return HasToneMarkedChar(text);
}

}  // namespace

TTypedRomKey TypedRomSearchKey(const QString& text, TRomanizationScheme scheme)
{
    QString typed = text.toLower();
    typed.replace(u'v', u'ü');
    typed.remove(QChar(0x1F));

    TTypedRomKey result;
    const bool mandarin = IsMandarinScheme(scheme);
    result.LooseU = mandarin && typed.contains(u'u') && !typed.contains(u'ü');
    if (IsRomSearchKey(typed)) {
        result.Key = typed;
    } else if (mandarin && HasToneMark(typed)) {
        TonedRomToSearchKey(typed, result.Key);
    } else if (!typed.contains(u'-') && HasToneDigit(typed)) {
        QString hyphenated;
        HyphenateNumberedSyllables(typed, hyphenated);
        NumberedRomToSearchKey(hyphenated, result.Key);
    } else {
        NumberedRomToSearchKey(typed, result.Key);
    }
    return result;
}
