/*
 * Derives what a word lacks from its characters: the whole text is converted to the other script,
 * then a reading is put together from the first candidate of each character. Both public functions
 * go through FillByChars, which reads and writes the items of one TWordInfo. The conversion has to
 * come first, because a Mandarin reading is taken from the simplified text and a Cantonese one
 * from the traditional. FillDocWordByChars runs it on two copies, one per scheme, and passes a
 * result on only where the word's own text is empty.
 */
#include "dictionary/chardata/WordByChars.h"

#include "dictionary/chardata/CharCandidates.h"
#include "dictionary/chardata/RomanizationParsing.h"
#include "dictionary/chardata/WordAnalysis.h"
#include "foundation/text/CharClasses.h"

namespace {

bool HasWordLength(const QString& text)
{
    return !text.isEmpty() && text.size() <= MaxWordChars;
}

// The stored reading of a word of n characters: the first reading of each
// of its first ten characters, "?" where a character has none.
void ReadingByChars(const QString& text, qsizetype n, bool mandarin, QString& reading)
{
    // Zeroed, so entries past the last character filled below keep Used at 0.
    TWordReadingCandidates candidates{};
    // n is the length of the text converted from, while text may be the converted one, so the
    // smaller of the two is taken and then capped at the number of slots.
    const qsizetype count = qMin<qsizetype>(qMin(n, text.size()), MaxWordChars);
    for (qsizetype i = 0; i < count; ++i) {
        // The last-character flag below compares with n, not count: in a word cut at ten
        // characters none of them is flagged as the last.
        TCharCandidates& slot = candidates.Slots[i];
        if (mandarin)
            CollectMandarinReadings(text[i], false, i == n - 1, slot, 0);
        else
            CollectCantoneseReadings(text[i], slot, 0);
        TParsedSyllable& syllable = candidates.Syllables[i];
        // A slot for which nothing was collected still holds 0 here, and then Char is what gets
        // written.
        syllable.SyllableId = slot.Items[0];
        syllable.Char = QChar(u'?');   // written only when there is no syllable
        syllable.Used = 1;
    }
    FormatRomanization(candidates.Syllables, mandarin ? rsPinyinDigits : rsYaleDigits, reading);
}

// FillWordInfoByChars, with the reading left in its stored form when not
// rendered (a document word keeps stored readings).
void FillByChars(TWordInfo& info, const TBWDocFormat& source, const TBWDocFormat& target,
                 const QString& charSuffix, const QString& readingSuffix, bool render)
{
    QString& simplified = info.Items[wiSimplified].Text;
    QString& traditional = info.Items[wiTraditional].Text;
    // Either text may satisfy each test, so an empty simplified text beside four traditional
    // characters passes. A word that fails keeps everything as it was, without even the suffixes.
    if (!(HasCjkIdeograph(simplified) || HasCjkIdeograph(traditional))
        || !(HasWordLength(simplified) || HasWordLength(traditional)))
        return;
    qsizetype n = 0;
    if (!simplified.isEmpty()) {
        SimplifiedToTraditional(simplified, traditional);
        n = simplified.size();
    } else {
        TraditionalToSimplified(traditional, simplified);
        n = traditional.size();
    }
    const TRomanizationScheme scheme = target.Romanization;
    const bool mandarin = IsMandarinScheme(scheme);
    // Equal schemes mean the reading is already at hand, so the item is left alone.
    if (scheme != rsNone && scheme != source.Romanization && (mandarin || IsCantoneseScheme(scheme))) {
        QString reading;
        ReadingByChars(mandarin ? simplified : traditional, n, mandarin, reading);
        reading += readingSuffix;
        QString& item = info.Items[mandarin ? wiMandarin : wiCantonese].Text;
        if (render)
            RenderRomanization(reading, scheme, item);
        else
            item = reading;
    }
    // Appended last, since the reading above is built from these same strings and must not see the
    // suffix.
    if (!charSuffix.isEmpty())
        (target.CharacterSet == 1 ? simplified : traditional) += charSuffix;
}

// Maps a display scheme to the one readings are stored in, by language alone: a Mandarin scheme
// gives rsPinyinDigits, a Cantonese one rsYaleDigits, and others rsNone.
TRomanizationScheme StoredSchemeOf(TRomanizationScheme scheme)
{
    if (IsMandarinScheme(scheme))
        return rsPinyinDigits;
    return IsCantoneseScheme(scheme) ? rsYaleDigits : rsNone;
}

// The getter and setter must belong to the same text. The setter is not called for an empty value,
// so a failed conversion changes nothing in the word.
void SetIfEmpty(TDocWordTexts& word, const QString& (TDocWordTexts::*get)() const,
                void (TDocWordTexts::*set)(const QString&), const QString& value)
{
    if ((word.*get)().isEmpty() && !value.isEmpty())
        (word.*set)(value);
}

void FillEmptyReadings(TDocWordTexts& word, const TWordInfo& info)
{
    SetIfEmpty(word, &TDocWordTexts::MandarinReading, &TDocWordTexts::SetMandarinReading,
               info.Items[wiMandarin].Text);
    SetIfEmpty(word, &TDocWordTexts::CantoneseReading, &TDocWordTexts::SetCantoneseReading,
               info.Items[wiCantonese].Text);
}

}  // namespace

void FillWordInfoByChars(TWordInfo& Info, const TBWDocFormat& Source, const TBWDocFormat& Target,
                         const QString& CharSuffix, const QString& ReadingSuffix)
{
    FillByChars(Info, Source, Target, CharSuffix, ReadingSuffix, true);
}

void FillDocWordByChars(TDocWordTexts& Word, quint8 Script, TRomanizationScheme Scheme1,
                        TRomanizationScheme Scheme2)
{
    // Both passes start from the word's own texts.
    TWordInfo first;
    first.Items[wiSimplified].Text = Word.Simplified();
    first.Items[wiTraditional].Text = Word.Traditional();
    first.Items[wiMandarin].Text = Word.MandarinReading();
    first.Items[wiCantonese].Text = Word.CantoneseReading();
    TWordInfo second = first;

    // A reading the word already has in Scheme1's language needs no
    // computing in that language.
    const bool readingMissing = (IsMandarinScheme(Scheme1) && Word.MandarinReading().isEmpty())
                                || (IsCantoneseScheme(Scheme1) && Word.CantoneseReading().isEmpty());
    TBWDocFormat source{};
    source.CharacterSet = Script;
    // rsNone differs from the target scheme and so makes the first pass compute the reading. With
    // Scheme1 kept, a stored scheme equals the target and the reading is skipped; a display scheme
    // still computes one, which SetIfEmpty then drops.
    source.Romanization = readingMissing ? rsNone : Scheme1;
    TBWDocFormat target = source;
    target.Romanization = StoredSchemeOf(Scheme1);

    FillByChars(first, source, target, QString(), QString(), false);
    SetIfEmpty(Word, &TDocWordTexts::Simplified, &TDocWordTexts::SetSimplified, first.Items[wiSimplified].Text);
    SetIfEmpty(Word, &TDocWordTexts::Traditional, &TDocWordTexts::SetTraditional,
               first.Items[wiTraditional].Text);
    FillEmptyReadings(Word, first);

    // Without a usable Scheme2 the target stays as it was, and the second pass finds nothing new
    // to fill.
    if (StoredSchemeOf(Scheme2) != rsNone)
        target.Romanization = StoredSchemeOf(Scheme2);
    FillByChars(second, source, target, QString(), QString(), false);
    // Only readings are taken from the second pass, as the scripts were settled by the first.
    FillEmptyReadings(Word, second);
}
