// Orders and look-ups of a few thousand random entries against plain
// reference sorts: the stable sort of the rank order by the full
// comparison each order defines, and a lower bound over that order.
#include <gtest/gtest.h>

#include <QHash>
#include <QLocale>

#include <algorithm>
#include <random>

#include "dictionary/DictionaryClass.h"
#include "dictionary/orders/DefinitionSortKey.h"
#include "foundation/romanization/CantoneseRendering.h"
#include "foundation/romanization/RomanizationCompare.h"
#include "foundation/romanization/RomanizationSchemes.h"
#include "foundation/settings/Options.h"
#include "platform/text/LocaleCollator.h"

namespace {

constexpr int EntryCount = 3000;

// Readings from syllables with capitals, u and v, digits that are tones and
// digits that are not, separators of every kind, and a few empty ones.
QString RandomReading(std::mt19937& random)
{
    static const char* const syllables[] = {"lu", "lv", "Lv", "nu", "nv", "ma", "Ma", "mai", "shi", "Shi",
                                            "zhong", "guo", "a", "er", "MP", "3", "x", "jing", "yi", "bu"};
    static const char separators[] = {' ', ' ', '-', '_'};
    if (random() % 50 == 0)
        return QString();
    QString reading;
    const int count = 1 + int(random() % 3);
    for (int k = 0; k < count; ++k) {
        if (k > 0)
            reading += QChar(separators[random() % 4]);
        reading += QLatin1String(syllables[random() % 20]);
        if (random() % 5 != 0)
            reading += QChar(char16_t(u'0' + random() % 7));
    }
    return reading;
}

// Cantonese readings, some with what rendering changes: the stored marks
// | and ~, a doubled hyphen, blanks at the ends.
QString RandomCantonese(std::mt19937& random)
{
    static const char* const extras[] = {"", "", "", "", "|", "~", "--", " "};
    QString reading = RandomReading(random);
    const QString extra = QLatin1String(extras[random() % 8]);
    return random() % 2 ? extra + reading : reading + extra;
}

// Headwords of one to six units from a small block, so that many share
// their first units or are equal.
QString RandomHeadword(std::mt19937& random)
{
    QString word;
    for (int k = 0, n = 1 + int(random() % 6); k < n; ++k)
        word += QChar(char16_t(0x4E00 + random() % 6));
    return word;
}

QString RandomDefinition(std::mt19937& random)
{
    static const char* const words[] = {"to be", "the", "a", "(coll.)", "House", "house", "tired", "Paris",
                                        "\u00e4pfel", "zebra", "to", "[n.]", "a-b", "ab", "apfel"};
    QString text;
    for (int k = 0, n = 1 + int(random() % 3); k < n; ++k)
        text += QString::fromUtf8(words[random() % std::size(words)]) + (k + 1 < n ? QStringLiteral(" ") : QString());
    return text;
}

class LargeOrders : public ::testing::Test {
protected:
    void SetUp() override
    {
        GetOptions()->YiBuTones = 0;
        Dict.Languages = {QStringLiteral("English=1")};
        std::mt19937 random(7);
        for (int i = 0; i < EntryCount; ++i) {
            TChinWordData word;
            word.Simplified = RandomHeadword(random);
            word.Traditional = RandomHeadword(random);
            word.Pinyin = RandomReading(random);
            word.Cantonese = RandomCantonese(random);
            word.Rank = 1 + int(random() % 500);
            TDefsData def;
            def.Text = RandomDefinition(random);
            Dict.StoreWord(-1, word, 0, false, 3, {def});
        }
        Dict.RebuildRecordIndex(EntryCount, EntryCount);
    }

    QList<int> Order(int order)
    {
        QList<int> entries;
        for (int p = 1; p <= Dict.GetEntryCount(); ++p)
            entries.append(Dict.EntryAtSortPosition(p, order));
        return entries;
    }

    template <typename TLess>
    QList<int> RankOrderSortedBy(TLess less)
    {
        QList<int> entries = Order(soRank);
        std::stable_sort(entries.begin(), entries.end(), less);
        return entries;
    }

    TDictionary Dict;
};

TEST_F(LargeOrders, HeadwordOrdersAsTheirComparison)
{
    for (bool simplified : {true, false}) {
        const QList<int> expected = RankOrderSortedBy(
            [&](int a, int b) { return Dict.GetHeadword(a, simplified).compare(Dict.GetHeadword(b, simplified)) < 0; });
        EXPECT_EQ(Order(simplified ? soSimplified : soTraditional), expected);
    }
}

TEST_F(LargeOrders, PinyinOrderAsCompareRomanized)
{
    const QList<int> expected = RankOrderSortedBy([&](int a, int b) {
        return CompareRomanized(Dict.GetPinyin(a).toUtf8(), Dict.GetPinyin(b).toUtf8()) < 0;
    });
    EXPECT_EQ(Order(soPinyin), expected);
}

TEST_F(LargeOrders, CantoneseOrderAsTheRenderedReadings)
{
    const quint8 saved = GetOptions()->LastCantRomScheme;
    for (quint8 scheme : {quint8(rsYaleMarks), quint8(rsJyutping)}) {
        GetOptions()->LastCantRomScheme = scheme;
        const quint8 sorted = scheme >= rsSidneyLau ? scheme : 0;
        const auto rendered = [&](int e) {
            QString text;
            RenderCantoneseRomanization(Dict.GetCantonese(e), sorted, text);
            return text.toUtf8();
        };
        QList<int> expected = Order(0);
        std::stable_sort(expected.begin(), expected.end(),
                         [&](int a, int b) { return CompareRomanized(rendered(a), rendered(b)) < 0; });
        EXPECT_EQ(Order(soCantonese), expected) << int(scheme);
    }
    GetOptions()->LastCantRomScheme = saved;
}

// Existing headwords, missing ones between them, before the first and
// after the last, and texts longer than four units: the position is the
// first headword not below the text, found or not.
TEST_F(LargeOrders, FindHeadwordGivesTheLowerBound)
{
    const QList<int> order = Order(soSimplified);
    std::mt19937 random(11);
    QStringList texts = {QStringLiteral("\u4E00"), QStringLiteral("\u9FA0"), QStringLiteral("\u3000")};
    for (int i = 0; i < 400; ++i)
        texts.append(i % 2 ? Dict.GetSimplified(1 + int(random() % EntryCount)) : RandomHeadword(random));
    for (const QString& text : texts) {
        const auto bound = std::lower_bound(order.begin(), order.end(), text,
                                            [&](int e, const QString& t) { return Dict.GetSimplified(e) < t; });
        const int expected = int(bound - order.begin()) + 1;
        int position = 0;
        const bool found = Dict.FindHeadword(text, soSimplified, position);
        EXPECT_EQ(position, expected) << text.toStdString();
        EXPECT_EQ(found, bound != order.end() && Dict.GetSimplified(*bound) == text) << text.toStdString();
    }
}

// The sort-key order against the collator's own sort keys, in English.
TEST_F(LargeOrders, DefinitionSortKeyOrderAsTheCollator)
{
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QList<int> stored;
    for (int p = 1; p <= Dict.GetDefinitionCount(1); ++p)
        stored.append(Dict.DefinitionAtSortPosition(p, 1, dsoStored));
    QHash<int, QCollatorSortKey> keys;
    for (int d : stored) {
        const int offset = int(Dict.GetDefinitionPos(d) - Dict.StoreBytes().constData());
        const QString key = DefinitionSortKey(Dict.DefTextAt(offset).toUtf8(), true, lkEnglish, u' ');
        keys.insert(d, TLocaleCollator::SortKey(key, false));
    }
    QList<int> expected = stored;
    std::stable_sort(expected.begin(), expected.end(),
                     [&](int a, int b) { return keys.find(a)->compare(*keys.find(b)) < 0; });
    QList<int> actual;
    for (int p = 1; p <= stored.size(); ++p)
        actual.append(Dict.DefinitionAtSortPosition(p, 1, dsoSortKey));
    EXPECT_EQ(actual, expected);
    QLocale::setDefault(saved);
}

} // namespace
