// Readings of an entry in the romanization schemes, its tone digits and
// the parts and syllables of its stored Pinyin.
#include "dictionary/DictionaryClass.h"
#include "dictionary/readings/ToneSandhi.h"
#include "foundation/romanization/CantoneseRendering.h"
#include "foundation/settings/Options.h"
#include "foundation/romanization/MandarinRendering.h"
#include "foundation/romanization/RomanizationSchemes.h"

namespace {

// These two divide a reading into parts; a space only divides syllables within a part.
bool IsPartSeparator(char ch)
{
    return ch == '-' || ch == '_';
}

} // namespace

// Tone changes are applied to the stored Pinyin before rendering, because they rewrite its tone
// digits in place and need the syllables still lined up with the simplified headword. An invalid
// entry leaves Text empty.
void TDictionary::GetMandarinReading(int Entry, TRomanizationScheme Scheme, QString& Text)
{
    Text.clear();
    if (!IsValidEntry(Entry))
        return;
    QString pinyin = GetPinyin(Entry);
    const int mode = GetOptions()->YiBuTones;
    if (mode > 0) {
        QString changed;
        ApplyToneSandhi(pinyin, GetSimplified(Entry), mode, changed);
        pinyin = changed;
    }
    RenderMandarinRomanization(pinyin, Scheme, true, Text);
}

void TDictionary::GetCantoneseReading(int Entry, TRomanizationScheme Scheme, QString& Text)
{
    Text.clear();
    if (IsValidEntry(Entry))
        RenderCantoneseRomanization(GetCantonese(Entry), Scheme, Text);
}

void TDictionary::GetReading(int Entry, TRomanizationScheme Scheme, QString& Text)
{
    // Stays empty for a scheme that is neither Mandarin nor Cantonese.
    Text.clear();
    if (IsMandarinScheme(Scheme))
        GetMandarinReading(Entry, Scheme, Text);
    else if (IsCantoneseScheme(Scheme))
        GetCantoneseReading(Entry, Scheme, Text);
}

// A separator between the second and the last byte ends a syllable and
// takes the digit before it as that syllable's tone; a final digit is the
// tone of the last syllable. A count that differs from the headword's
// length gives no tones at all.
void TDictionary::GetPinyinTones(int Entry, TPinyinTones& Tones)
{
    Tones.fill(0);
    const QByteArrayView pinyin = GetPinyinView(Entry);
    const auto toneOf = [](char ch) { return ch >= '1' && ch <= '5' ? quint8(ch - '0') : quint8(0); };
    int syllables = 0;
    // Starting at 1 guarantees a byte before each separator. For "ni3 hao3" the space at index 3
    // stores tone 3, and the final byte adds the second 3, giving two syllables.
    for (int i = 1; i + 1 < pinyin.size(); ++i) {
        const char ch = pinyin[i];
        if (ch != ' ' && !IsPartSeparator(ch))
            continue;
        // Syllables past the array's end are still counted, so the comparison with the headword's
        // length uses the true number.
        if (syllables < int(Tones.size()))
            Tones[syllables] = toneOf(pinyin[i - 1]);
        ++syllables;
    }
    if (!pinyin.isEmpty()) {
        if (syllables < int(Tones.size()))
            Tones[syllables] = toneOf(pinyin.back());
        ++syllables;
    }
    // The tones are stored by position, so with a differing count they could land on the wrong
    // characters.
    if (syllables != GetSimplifiedLength(Entry))
        Tones.fill(0);
}

bool TDictionary::HasPartSeparators(int Entry)
{
    const QByteArrayView pinyin = GetPinyinView(Entry);
    return std::any_of(pinyin.begin(), pinyin.end(), IsPartSeparator);
}

// Counts separators plus one, so "ni3 hao3-ma5" has two parts and an empty reading has one.
int TDictionary::CountPinyinParts(int Entry)
{
    const QByteArrayView pinyin = GetPinyinView(Entry);
    return 1 + int(std::count_if(pinyin.begin(), pinyin.end(), IsPartSeparator));
}

// Part is 1-based. In "ni3 hao3-ma5" part 1 holds one space and gives 2, part 2 holds none and
// gives 1. A Part beyond the last also gives 1, so callers must keep within CountPinyinParts.
int TDictionary::CountPartSyllables(int Entry, int Part)
{
    if (!IsValidEntry(Entry) || Part < 1)
        return 0;
    const QByteArrayView pinyin = GetPinyinView(Entry);
    int part = 1;
    int spaces = 0;
    for (const char ch : pinyin) {
        if (IsPartSeparator(ch)) {
            // The wanted part ends here; later spaces belong to other parts.
            if (part == Part)
                break;
            ++part;
        } else if (ch == ' ' && part == Part) {
            ++spaces;
        }
    }
    return 1 + spaces;
}

// The type decides first; frequency counts only for segNormal, so a segAlways entry is favoured
// however rare it is.
bool TDictionary::IsSegFavoured(int Entry)
{
    const quint8 type = GetSegType(Entry);
    const quint8 frequency = GetSegFrequency(Entry);
    return IsValidEntry(Entry)
           && (type == segAlways || (type == segNormal && (frequency == sfOften || frequency == sfVeryOften)));
}

// Mirrors IsSegFavoured. A segNormal entry whose frequency is none of sfOften, sfVeryOften and
// sfRare is neither favoured nor disfavoured.
bool TDictionary::IsSegDisfavoured(int Entry)
{
    const quint8 type = GetSegType(Entry);
    return IsValidEntry(Entry)
           && (type == segNever || (type == segNormal && GetSegFrequency(Entry) == sfRare));
}
