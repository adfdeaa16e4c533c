/*
 * Works out, character by character, the likely readings of a word and its form in the other
 * script. Each step feeds the next: the Mandarin reading chosen first guides the choice of the
 * other form, and both guide the Cantonese reading. The script conversions run the same analysis
 * and keep only the characters it chose. The one-script replacements apply that conversion to
 * single characters, picked by their type.
 */
#include "dictionary/chardata/WordAnalysis.h"

#include "dictionary/chardata/CharDataModule.h"

namespace {

// Analysers and ConvertScript share this limit, so the conversion reads back only positions that
// were analysed.
int AnalysedLength(const QString& text)
{
    return int(qMin<qsizetype>(text.size(), MaxWordChars));
}

// The first candidate is the choice, so the order of the candidates matters. Without candidates
// the id is 0 and the slot stands for its character as a literal.
void ChooseSyllable(TParsedSyllable& syllable, QChar ch, const TCharCandidates& slot)
{
    syllable.Char = ch;
    syllable.Used = 1;
    syllable.SyllableId = slot.Count > 0 ? slot.Items[0] : 0;
}

// A character belonging to both scripts, or to neither, does not match; a negative type is refused
// before its bits are read.
bool IsOneScriptType(int type, int ownBit)
{
    return type >= 0 && (type & (ctSimplified | ctTraditional)) == ownBit;
}

}  // namespace

void AnalyseSimplifiedWord(const QString& Text, TWordCharCandidates& Simp, TWordCharCandidates& Trad,
                           TWordReadingCandidates& Mand, TWordReadingCandidates& Cant)
{
    const int n = AnalysedLength(Text);
    for (int i = 0; i < n; ++i) {
        const QChar ch = Text[i];
        Simp.Chars[i] = ch;
        CollectMandarinReadings(ch, false, i == n - 1, Mand.Slots[i], 0);
        ChooseSyllable(Mand.Syllables[i], ch, Mand.Slots[i]);
        const quint16 reading = Mand.Syllables[i].SyllableId;
        // The reading helps where one simplified character stands for several traditional ones, as
        // 发 does for 發 (fa1) and 髮 (fa4). This is why the Mandarin step comes first.
        Trad.Slots[i].Count = CollectTraditionalForms(ch, reading, Trad.Slots[i], false);
        // Falls back to the character itself, so the Cantonese step below always has one to look
        // up.
        Trad.Chars[i] = Trad.Slots[i].Count > 0 ? QChar(Trad.Slots[i].Items[0]) : ch;
        Cant.Slots[i].Count = CollectCantoneseReadings(Trad.Chars[i], Cant.Slots[i], reading);
        ChooseSyllable(Cant.Syllables[i], Trad.Chars[i], Cant.Slots[i]);
    }
}

void AnalyseTraditionalWord(const QString& Text, TWordCharCandidates& Simp, TWordCharCandidates& Trad,
                            TWordReadingCandidates& Mand, TWordReadingCandidates& Cant)
{
    const int n = AnalysedLength(Text);
    for (int i = 0; i < n; ++i) {
        const QChar ch = Text[i];
        Trad.Chars[i] = ch;
        CollectMandarinReadings(ch, true, i == n - 1, Mand.Slots[i], 0);
        ChooseSyllable(Mand.Syllables[i], ch, Mand.Slots[i]);
        const quint16 reading = Mand.Syllables[i].SyllableId;
        Simp.Slots[i].Count = CollectSimplifiedForms(ch, reading, Simp.Slots[i]);
        // Without a simplified form Simp.Chars[i] is left as the caller passed it, so the caller
        // must zero it to recognise that case.
        if (Simp.Slots[i].Count > 0)
            Simp.Chars[i] = QChar(Simp.Slots[i].Items[0]);
        Cant.Slots[i].Count = CollectCantoneseReadings(ch, Cant.Slots[i], reading);
        ChooseSyllable(Cant.Syllables[i], ch, Cant.Slots[i]);
    }
}

namespace {

using TAnalyser = void (*)(const QString&, TWordCharCandidates&, TWordCharCandidates&, TWordReadingCandidates&,
                           TWordReadingCandidates&);

// The text with each of its first ten characters replaced by the form the
// analyser chose in the other script (when it chose one).
void ConvertScript(const QString& text, TAnalyser analyse, bool toTraditional, QString& result)
{
    // Zeroed, so that a null character afterwards means that no form was chosen.
    TWordCharCandidates simp{}, trad{};
    TWordReadingCandidates mand{}, cant{};
    analyse(text, simp, trad, mand, cant);
    const TWordCharCandidates& target = toTraditional ? trad : simp;
    // Starting from a full copy keeps the characters past the limit and those without a chosen
    // form.
    result = text;
    for (int i = 0; i < AnalysedLength(text); ++i) {
        if (!target.Chars[i].isNull())
            result[i] = target.Chars[i];
    }
}

// Replaces each character whose type has ownBit and not the other script's
// bit by its conversion alone.
void ReplaceOneScriptChars(QString& text, int ownBit, TAnalyser analyse, bool toTraditional)
{
    const TdmCharData* data = GetCharData();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (ch == u' ' || !IsOneScriptType(data->CharType(ch.unicode()), ownBit))
            continue;
        QString converted;
        // The character is analysed as a word of its own, so its neighbours have no influence and
        // the word limit does not apply to the text. The result is again one character long, so
        // the loop's positions stay valid.
        ConvertScript(QString(ch), analyse, toTraditional, converted);
        text[i] = converted[0];
    }
}

}  // namespace

void SimplifiedToTraditional(const QString& Text, QString& Result)
{
    ConvertScript(Text, AnalyseSimplifiedWord, true, Result);
}

void TraditionalToSimplified(const QString& Text, QString& Result)
{
    ConvertScript(Text, AnalyseTraditionalWord, false, Result);
}

// Unlike TraditionalToSimplified, leaves characters shared by both scripts alone and covers the
// whole text.
void ReplaceTraditionalOnlyChars(QString& Text)
{
    ReplaceOneScriptChars(Text, ctTraditional, AnalyseTraditionalWord, false);
}

void ReplaceSimplifiedOnlyChars(QString& Text)
{
    // The type bit, the analyser and the direction belong together: simplified-only characters
    // need the simplified analyser and its traditional result.
    ReplaceOneScriptChars(Text, ctSimplified, AnalyseSimplifiedWord, true);
}
