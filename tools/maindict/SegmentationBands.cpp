#include "tools/maindict/SegmentationBands.h"

#include <cmath>

namespace {

constexpr int CodeOften = 3;
constexpr int CodeRare = 2;
constexpr int CodeNone = 0;

int SingleCharCode(char16_t Char, qint64 Count, const TCharUses& Uses)
{
    if (Count < RareSingleCharCount)
        return CodeRare;
    const qint64 inWords = Uses.InWords.value(Char, 0);
    return Count >= OftenSingleCharCount && Count >= inWords ? CodeOften : CodeNone;
}

// log P(word) - sum of log P(character), in logarithms: a word of ten
// characters multiplies ten small probabilities.
bool LiftAtLeastOne(const QString& Word, qint64 Count, const TCharUses& Uses)
{
    const double logTotal = std::log(double(Uses.Total));
    double lift = std::log(double(Count)) - logTotal;
    for (QChar ch : Word) {
        const qint64 alone = Uses.Alone.value(ch.unicode(), 0);
        // A character jieba never counts alone is used only in words: it
        // says nothing against keeping them whole.
        if (alone <= 0)
            return true;
        lift -= std::log(double(alone)) - logTotal;
    }
    return lift >= 0;
}

}  // namespace

TCharUses CountCharUses(const TWordCounts& Counts)
{
    TCharUses uses;
    for (auto it = Counts.cbegin(); it != Counts.cend(); ++it) {
        const qint64 count = it.value();
        uses.Total += count;
        if (it.key().size() == 1) {
            uses.Alone[it.key()[0].unicode()] += count;
            continue;
        }
        for (QChar ch : it.key())
            uses.InWords[ch.unicode()] += count;
    }
    return uses;
}

int SegFrequencyCode(const QString& Word, qint64 Count, const TCharUses& Uses)
{
    if (Word.size() == 1)
        return SingleCharCode(Word[0].unicode(), Count, Uses);
    if (Word.isEmpty() || Count <= 0 || Uses.Total <= 0)
        return CodeRare;
    return LiftAtLeastOne(Word, Count, Uses) ? CodeOften : CodeRare;
}
