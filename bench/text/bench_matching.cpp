// Speed of the wildcard scan over an index list and of the pattern matcher
// over every position of a Chinese text. Both should grow linearly with the
// number of texts or positions.
#include <benchmark/benchmark.h>

#include <QString>
#include <QStringList>

#include <random>

#include "foundation/text/PatternMatch.h"
#include "foundation/text/Wildcards.h"

namespace {

QString RandomChars(std::mt19937& random, QStringView alphabet, int minLength, int maxLength)
{
    QString text;
    const int length = std::uniform_int_distribution<int>(minLength, maxLength)(random);
    std::uniform_int_distribution<qsizetype> pick(0, alphabet.size() - 1);
    for (int i = 0; i < length; ++i)
        text += alphabet[pick(random)];
    return text;
}

// Romanization keys of an index list, like "zhong1 guo2 ren2".
QStringList MakeIndexTexts(int count)
{
    std::mt19937 random(1);
    QStringList texts;
    texts.reserve(count);
    for (int i = 0; i < count; ++i)
        texts.append(RandomChars(random, u"aaeeioungzhcsr12345 ", 4, 30));
    return texts;
}

// Chinese text with numerals, measure words and common characters.
QString MakeChineseText(int length)
{
    std::mt19937 random(2);
    QString text;
    while (text.size() < length)
        text += RandomChars(random, u"一二三十百个的是在人第章年月日中国了和有大这3", 1, 40);
    text.truncate(length);
    return text;
}

void BM_MatchWildcardIndex(benchmark::State& state)
{
    const QStringList texts = MakeIndexTexts(int(state.range(0)));
    QString pattern = QStringLiteral("*a*n*g*1*o*");
    NormalizeWildcards(pattern);
    for (auto _ : state) {
        int hits = 0;
        for (const QString& text : texts)
            hits += MatchWildcard(text, pattern);
        benchmark::DoNotOptimize(hits);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_MatchWildcardIndex)->RangeMultiplier(2)->Range(15000, 120000)->Complexity(benchmark::oN);

constexpr int PatternWindow = 20;

void MatchAtEveryPosition(benchmark::State& state, const QString& text, const QStringList& patterns)
{
    for (auto _ : state) {
        int hits = 0;
        int matchedLength = 0;
        TIntegerArray runs;
        for (qsizetype pos = 0; pos < text.size(); ++pos) {
            const QString window = text.mid(pos, PatternWindow);
            for (const QString& pattern : patterns)
                hits += MatchPattern(window, pattern, matchedLength, runs);
        }
        benchmark::DoNotOptimize(hits);
    }
    state.SetComplexityN(text.size());
}

void BM_MatchPatternPositions(benchmark::State& state)
{
    const QStringList patterns = {QStringLiteral("#*个"), QStringLiteral("第#*章"), QStringLiteral("*^的*人"),
                                  QStringLiteral("#*年#*月#*日"), QStringLiteral("#*#*#*#*#*个")};
    MatchAtEveryPosition(state, MakeChineseText(int(state.range(0))), patterns);
}
BENCHMARK(BM_MatchPatternPositions)->RangeMultiplier(2)->Range(12500, 100000)->Complexity(benchmark::oN);

// Every window a run of numerals that never ends in the pattern's last
// character: the search must give up without trying every assignment.
void BM_MatchPatternNoMatch(benchmark::State& state)
{
    MatchAtEveryPosition(state, QString(state.range(0), u'三'), {QStringLiteral("#*#*#*#*#*个")});
}
BENCHMARK(BM_MatchPatternNoMatch)->RangeMultiplier(2)->Range(12500, 100000)->Complexity(benchmark::oN);

} // namespace

BENCHMARK_MAIN();
