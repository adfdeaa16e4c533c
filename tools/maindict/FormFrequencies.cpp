#include "tools/maindict/FormFrequencies.h"

#include "dictionary/exchange/ImportNormalize.h"
#include "tools/chardata/UnihanSource.h"

namespace {

// The import stores some characters as another (裡 as 裏): the stored one
// stands for both in the dictionary, so it is as common as the commoner.
void FoldImportedChars(TCharFrequencies& Frequencies)
{
    const TCharFrequencies listed = Frequencies;
    for (auto it = listed.cbegin(); it != listed.cend(); ++it) {
        QString row = QString::fromUcs4(&it.key(), 1);
        if (!UnifyImportRowChars(row) || row.toUcs4().size() != 1)
            continue;
        const char32_t stored = row.toUcs4().first();
        Frequencies[stored] = qMin(Frequencies.value(stored, UnlistedFormRarity), *it);
    }
}

}  // namespace

TCharFrequencies ReadCharFrequencies(const QString& UnihanDictionaryLikeData)
{
    TUnihan unihan;
    ReadUnihanText(UnihanDictionaryLikeData, unihan);
    TCharFrequencies frequencies;
    for (auto it = unihan.cbegin(); it != unihan.cend(); ++it)
        if (it->Frequency > 0)
            frequencies.insert(it.key(), it->Frequency);
    FoldImportedChars(frequencies);
    return frequencies;
}

int FormRarity(const QString& Word, const TCharFrequencies& Frequencies)
{
    int rarity = 0;
    for (const char32_t ch : Word.toUcs4())
        rarity = qMax(rarity, Frequencies.value(ch, UnlistedFormRarity));
    return rarity;
}
