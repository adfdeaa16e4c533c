// Character classes and the dictionary's comparisons over 1 MB of mixed
// Chinese text: these run for every character in segmentation and in every
// binary search of the dictionary.
#include "foundation/text/CharClasses.h"
#include "foundation/text/TextScan.h"

#include <QString>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <random>
#include <vector>

namespace {

// 1 MB of UTF-16: mostly ideographs, with Chinese and Western punctuation,
// brackets, spaces of several kinds, Latin letters, digits and full-width
// forms, in the proportions of an ordinary annotated text.
const QString& MixedText()
{
    static const QString text = [] {
        const QString punctuation = QStringLiteral("，。、；：？！“”‘’《》「」（）【】…—·");
        const QString spaces = QStringLiteral(" \u00A0\u3000\u2002");
        const QString latin = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789,.;:!?()-");
        const QString fullWidth = QStringLiteral("ＡＢＣ１２３！？（）");
        std::mt19937 random(20240305);
        std::uniform_int_distribution<int> kind(0, 99);
        std::uniform_int_distribution<int> ideograph(0x4E00, 0x9FBB);
        const qsizetype size = (1 << 20) / qsizetype(sizeof(char16_t));
        QString result;
        result.reserve(size);
        auto pick = [&](const QString& from) { return from[std::uniform_int_distribution<qsizetype>(0, from.size() - 1)(random)]; };
        while (result.size() < size) {
            const int k = kind(random);
            if (k < 75)
                result.append(QChar(char16_t(ideograph(random))));
            else if (k < 85)
                result.append(pick(punctuation));
            else if (k < 90)
                result.append(pick(spaces));
            else if (k < 98)
                result.append(pick(latin));
            else
                result.append(pick(fullWidth));
        }
        return result;
    }();
    return text;
}

template <bool (*Test)(QChar)>
void BM_Classify(benchmark::State& state)
{
    const QString& text = MixedText();
    for (auto _ : state) {
        int count = 0;
        for (QChar c : text)
            count += Test(c) ? 1 : 0;
        benchmark::DoNotOptimize(count);
    }
    state.SetBytesProcessed(state.iterations() * text.size() * qsizetype(sizeof(char16_t)));
}
BENCHMARK_TEMPLATE(BM_Classify, IsCjkIdeograph);
BENCHMARK_TEMPLATE(BM_Classify, IsSpaceLike);
BENCHMARK_TEMPLATE(BM_Classify, IsPunctuationOrSpace);
BENCHMARK_TEMPLATE(BM_Classify, IsClosingPunctuation);

// Words of 1 to 6 characters taken from the text, as a dictionary holds
// headwords: zero-terminated, sorted by code unit.
std::vector<QString> Headwords(int count)
{
    const QString& text = MixedText();
    std::mt19937 random(7);
    std::uniform_int_distribution<qsizetype> start(0, text.size() - 8);
    std::uniform_int_distribution<int> length(1, 6);
    std::vector<QString> words;
    words.reserve(count);
    for (int i = 0; i < count; ++i)
        words.push_back(text.mid(start(random), length(random)));
    std::sort(words.begin(), words.end(),
              [](const QString& a, const QString& b) { return CompareWide11(a.constData(), b.constData()) < 0; });
    return words;
}

// Looks up every text position in 4,096 sorted headwords.
void BM_CompareWide11(benchmark::State& state)
{
    const QString& text = MixedText();
    const std::vector<QString> words = Headwords(4096);
    for (auto _ : state) {
        qsizetype found = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar* at = text.constData() + i;
            const auto it = std::lower_bound(words.begin(), words.end(), at, [](const QString& word, const QChar* key) {
                return CompareWide11(word.constData(), key) < 0;
            });
            found += it - words.begin();
        }
        benchmark::DoNotOptimize(found);
    }
    state.SetBytesProcessed(state.iterations() * text.size() * qsizetype(sizeof(char16_t)));
}
BENCHMARK(BM_CompareWide11);

// Compares a word against the text at every position, as segmentation does
// when it tries the candidate words at a position.
void BM_CompareWordToText(benchmark::State& state)
{
    const QString& text = MixedText();
    const std::vector<QString> words = Headwords(64);
    for (auto _ : state) {
        int sum = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QString& word = words[size_t(i) % words.size()];
            sum += CompareWordToText(word.constData(), text.constData() + i, int(word.size()));
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(state.iterations() * text.size() * qsizetype(sizeof(char16_t)));
}
BENCHMARK(BM_CompareWordToText);

} // namespace

BENCHMARK_MAIN();
