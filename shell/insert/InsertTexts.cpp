/*
 * Prepares the texts and picks the font for an insertion, reading the shared options only for the
 * font.
 */
#include "shell/insert/InsertTexts.h"

#include "foundation/settings/Options.h"
#include "foundation/text/TextConvert.h"

QString FirstScriptChars(const QString& shownChars)
{
    // "学［學］" gives "学"; text without the bracket comes back whole.
    const qsizetype bracket = shownChars.indexOf(QChar(0xFF3B));
    return bracket < 0 ? shownChars : shownChars.left(bracket);
}

QString CapitalizeFirst(const QString& text)
{
    return CapitalizeWords(text, false);
}

TFieldTexts BuildFieldTexts(const QString& shownChars, const QString& reading, const TResultSenses& senses,
                            bool withChars, bool withReading, bool withDefinition, bool initialCaps)
{
    TFieldTexts texts;
    // The second script is cut off first, so only commas in the part that is kept are replaced.
    if (withChars)
        texts.Chars = FirstScriptChars(shownChars).replace(u',', QChar(0xFF0C));
    if (withReading) {
        texts.Reading = QString(reading).replace(u',', u' ');
        if (initialCaps)
            texts.Reading = CapitalizeFirst(texts.Reading);
    }
    if (withDefinition) {
        texts.Definition = ChosenSensesText(senses);
        if (initialCaps)
            texts.Definition = CapitalizeFirst(texts.Definition);
    }
    return texts;
}

std::size_t InsertionVariant()
{
    // A stored style outside the array is moved to the nearest valid index, so -1 gives 0 and
    // InsertionFont cannot read past the end.
    return std::size_t(qBound(0, GetOptions()->InsertFontStyle, int(std::tuple_size_v<TBWFontArray>) - 1));
}

const TBWFont& InsertionFont(const TBWFontArray& fonts)
{
    return fonts[InsertionVariant()];
}
