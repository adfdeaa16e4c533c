// The Pinyin and Cantonese orders: whole readings compared the way the
// romanization index compares them. A presort on the first eight letters
// (case and u/v folded), whole readings compared among equal letters,
// brings each reading to its place or next to it; the comparison of
// whole readings then finishes the order.
#include "dictionary/DictionaryClass.h"
#include "dictionary/orders/OrderSettings.h"
#include "dictionary/orders/OrderSorting.h"
#include "dictionary/readings/ToneSandhi.h"
#include "foundation/romanization/CantoneseRendering.h"
#include "foundation/romanization/RomanizationCompare.h"

namespace {

// The key of the presort: the first eight letters (case and u/v folded,
// five bits each), then the tone digits of the first four syllables (a
// digit right after a letter that ends its syllable, as the comparison
// reads tones), a missing letter or tone below every other. Readings that
// compare equal have equal letters and tones and so equal keys. A reading
// without letters goes last, as the comparison puts an empty reading after
// every other.
quint64 LetterAndToneKey(const QByteArray& text)
{
    quint64 letters = 0;
    quint64 tones = 0;
    int letterCount = 0;
    int toneCount = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const char folded = c >= 'A' && c <= 'Z' ? char(c + 32) : c;
        if (folded >= 'a' && folded <= 'z') {
            if (letterCount < 8)
                letters = (letters << 5) | quint64((folded == 'v' ? 'u' : folded) - 'a' + 1);
            ++letterCount;
            continue;
        }
        const bool endsSyllable = i + 1 == text.size() || text[i + 1] == ' ' || text[i + 1] == '-' || text[i + 1] == '_';
        const char before = i > 0 ? char(text[i - 1] | 0x20) : '\0';
        const bool afterLetter = before >= 'a' && before <= 'z';
        if (c >= '1' && c <= '6' && afterLetter && endsSyllable && toneCount < 4) {
            tones = (tones << 3) | quint64(c - '0');
            ++toneCount;
        }
    }
    if (letterCount == 0)
        return ~quint64(0);
    letters <<= 5 * (8 - qMin(letterCount, 8));
    tones <<= 3 * (4 - toneCount);
    return (letters << 12) | tones;
}

// Readings that compare equal have the same letters, so they share a key
// and keep rank order through both steps.
void SortReadings(TChinWordIDArray& ids, qsizetype live, const QList<QByteArray>& texts)
{
    const auto compare = [&](int a, int b) { return CompareRomanized(texts[a], texts[b]); };
    StableSortByKey(ids, 1, live, [&](int e) { return LetterAndToneKey(texts[e]); },
                    [&](int a, int b) { return compare(a, b) < 0; });
    FinishByComparison(ids, 1, live, compare);
}

} // namespace

// Stored Pinyin, with the spoken tones of 一 and 不 when the settings ask
// for them; equal readings stay in rank order.
void TDictionary::SortByPinyin()
{
    const int mode = HeadwordOrderSettings(soPinyin).YiBuTones;
    QList<QByteArray> texts(Entries.Count + 1);
    for (int e = 1; e <= Entries.Count; ++e) {
        if (mode <= 0 || !HasToneChangingChar(GetSimplifiedView(e))) {
            texts[e] = GetPinyinView(e).toByteArray();
            continue;
        }
        QString changed;
        ApplyToneSandhi(GetPinyin(e), GetSimplified(e), mode, changed);
        texts[e] = changed.toUtf8();
    }
    TChinWordIDArray ids = RankOrder();
    SortReadings(ids, MoveDeletedLast(ids), texts);
    SortIndexes[soPinyin].IDs = std::move(ids);
}

void TDictionary::SortByCantonese()
{
    const quint8 scheme = HeadwordOrderSettings(soCantonese).CantoneseScheme;
    QList<QByteArray> texts(Entries.Count + 1);
    for (int e = 1; e <= Entries.Count; ++e) {
        QString rendered;
        RenderCantoneseRomanization(GetCantonese(e), scheme, rendered);
        texts[e] = rendered.toUtf8();
    }
    TChinWordIDArray ids = IdentityOrder(Entries.Count);
    SortReadings(ids, MoveDeletedLast(ids), texts);
    SortIndexes[soCantonese].IDs = std::move(ids);
}
