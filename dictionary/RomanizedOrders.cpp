// The Pinyin and Cantonese orders: whole readings compared the way the
// romanization index compares them.
#include <algorithm>

#include "dictionary/DictionaryClass.h"
#include "dictionary/ToneSandhi.h"
#include "dictionary/ReadingLinks.h"

namespace {

// Sidney Lau and Jyutping readings are listed in their own spelling; the
// other Cantonese schemes sort by the stored Yale form.
constexpr quint8 FirstRespelledCantoneseScheme = 24;

} // namespace

// Stored Pinyin, with the spoken tones of 一 and 不 when the settings ask
// for them; equal readings stay in rank order.
void TDictionary::SortByPinyin()
{
    const int mode = YiBuTonesSetting();
    QList<QByteArray> texts(Entries.Count + 1);
    for (int e = 1; e <= Entries.Count; ++e) {
        if (mode <= 0) {
            texts[e] = GetPinyinView(e).toByteArray();
            continue;
        }
        QString changed;
        ApplyToneSandhi(GetPinyin(e), GetSimplified(e), mode, changed);
        texts[e] = changed.toUtf8();
    }
    SortEntries(soPinyin, RankOrder(),
                [&](int a, int b) { return CompareStoredReadings(texts[a], texts[b]) < 0; });
}

void TDictionary::SortByCantonese()
{
    const quint8 last = LastCantoneseScheme();
    const quint8 scheme = last >= FirstRespelledCantoneseScheme ? last : 0;
    QList<QByteArray> texts(Entries.Count + 1);
    for (int e = 1; e <= Entries.Count; ++e) {
        QString rendered;
        RenderCantoneseReading(GetCantonese(e), scheme, rendered);
        texts[e] = rendered.toUtf8();
    }
    SortEntries(soCantonese, IdentityOrder(Entries.Count),
                [&](int a, int b) { return CompareStoredReadings(texts[a], texts[b]) < 0; });
}
