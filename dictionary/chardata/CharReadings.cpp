/*
 * Builds reading texts from per-character syllable lookups. One function spells the syllables of a
 * single character; the other picks one Cantonese syllable for each character of a word, fills the
 * fixed slots in step with the Mandarin ones, and formats them as Yale with digits. Both replace
 * their output text.
 */
#include "dictionary/chardata/CharReadings.h"

#include <QStringList>

#include "dictionary/chardata/CharCandidates.h"
#include "dictionary/chardata/RomanizationParsing.h"
#include "dictionary/chardata/SyllableTexts.h"
#include "foundation/romanization/RomanizationChars.h"

void CharReadingsText(QChar Char, TRomanizationScheme Scheme, quint8 CharSet, QString& Text)
{
    TBWWordArray syllables;
    CharSyllables(Char, Scheme, CharSet, syllables);
    QStringList texts;
    QString text;
    for (quint16 id : syllables) {
        SyllableText(id, Scheme, text);
        if (!text.isEmpty())
            texts.append(text);
    }
    Text = texts.join(QStringLiteral("; "));
}

void CantoneseReadingFromMandarin(const QString& TradText, const TParsedSyllables& MandarinSyllables,
                                  bool& Ambiguous, QString& Reading)
{
    TWordReadingCandidates candidates{};
    Ambiguous = false;
    const qsizetype n = qMin<qsizetype>(TradText.size(), MaxWordChars);
    for (qsizetype i = 0; i < n; ++i) {
        // A slot the Mandarin reading did not fill gives no hint.
        const TParsedSyllable& mandarin = MandarinSyllables[i];
        const quint16 hint = mandarin.Used ? mandarin.SyllableId : 0;
        TCharCandidates& slot = candidates.Slots[i];
        // One character with more than one collected reading marks the whole word; no later
        // character clears the flag.
        if (CollectCantoneseReadings(TradText[i], slot, hint) > 1)
            Ambiguous = true;
        TParsedSyllable& syllable = candidates.Syllables[i];
        syllable.SyllableId = slot.Items[0];
        // The character is stored beside the id because a slot with id 0 stands for its literal
        // Char.
        syllable.Char = RomCharToAnsi(TradText[i]);
        syllable.Used = 1;
        syllable.Capital = mandarin.Capital;
        syllable.Separator = mandarin.Separator;
    }
    FormatRomanization(candidates.Syllables, rsYaleDigits, Reading);
}
