#pragma once
// A fixed, varied dictionary of 120,000 entries and 350,000 definitions for
// the benchmarks of the orders, the look-ups and the start: headwords of
// 1..4 characters, Pinyin and Cantonese readings from some 400 syllables,
// definitions of a few common words.
#include <QLocale>

#include <random>
#include <string>

#include "dictionary/DictionaryClass.h"
#include "platform/text/CollationKeys.h"

namespace BenchDictionary {

inline constexpr int EntryCount = 120000;
inline constexpr int DefinitionCount = 350000;

// Some 400 syllables, as Mandarin has: initials and finals, capitals and
// u/v included.
inline const char* const Initials[] = {"", "b", "p", "m", "f", "d", "t", "n", "l", "g", "h",
                                "j", "q", "x", "zh", "ch", "sh", "r", "z", "c", "s", "B"};
inline const char* const Finals[] = {"a", "ai", "an", "ang", "ao", "e", "ei", "en", "eng", "i",
                              "ian", "iang", "ing", "ong", "ou", "u", "uan", "ui", "v"};
inline const char* const Words[] = {"to be", "the", "a", "(coll.)", "house", "tired", "Paris", "river", "to go",
                             "big", "abbr. for", "surname", "[n.]", "mountain", "Zhang", "water", "of"};

// A fixed, varied dictionary: headwords of 1..4 characters from a common
// block, ranks a shuffled 1..N, frequencies over the full 32-bit range.
inline TDictionary* BuildDictionary()
{
    auto* dict = new TDictionary;
    dict->Languages = {QStringLiteral("English=1"), QStringLiteral("Deutsch=2")};
    std::mt19937 random(20261212);
    QList<int> ranks(EntryCount);
    for (int i = 0; i < EntryCount; ++i)
        ranks[i] = i + 1;
    std::shuffle(ranks.begin(), ranks.end(), random);
    int definitions = 0;
    for (int i = 0; i < EntryCount; ++i) {
        TChinWordData word;
        const int length = 1 + int(random() % 4);
        QString pinyin;
        QString cantonese;
        for (int k = 0; k < length; ++k) {
            cantonese += QString::fromLatin1(Initials[random() % 21]) + QString::fromLatin1(Finals[random() % 18])
                         + QString::number(1 + random() % 6) + (k + 1 < length ? QStringLiteral(" ") : QString());
            // Now and then 一 or 不, whose tones change.
            const int pick = int(random() % 3000);
            word.Simplified.append(QChar(char16_t(pick < 60 ? (pick % 2 ? 0x4E00 : 0x4E0D) : 0x4E00 + pick)));
            pinyin += QString::fromLatin1(Initials[random() % 22]) + QString::fromLatin1(Finals[random() % 19])
                      + QString::number(1 + random() % 5)
                      + (k + 1 < length ? QStringLiteral(" ") : QString());
        }
        word.Traditional = word.Simplified;
        word.Pinyin = pinyin;
        word.Cantonese = cantonese;
        word.Rank = ranks[i];
        word.Frequency = int(random() & 0x7FFFFFFF);
        const int target = int(qint64(DefinitionCount) * (i + 1) / EntryCount);
        TDefsDataArray defs;
        for (; definitions < target; ++definitions) {
            TDefsData def;
            for (int w = 0, n = 2 + int(random() % 4); w < n; ++w)
                def.Text += QString::fromLatin1(Words[random() % 17]) + u' ';
            def.Text += QString::number(definitions);
            def.Language = quint8(definitions % 5 == 4 ? 2 : 1);
            defs.append(def);
        }
        dict->StoreWord(-1, word, 0, true, 3, defs);
    }
    dict->RebuildRecordIndex(EntryCount, DefinitionCount);
    return dict;
}

// The definition orders are measured under the collation of en_US, as a
// user's locale collates (the C locale compares code points and would
// understate the cost), whatever locale the environment sets: ICU carries
// the collation data itself, so a machine without generated locales (CI
// runs under C.UTF-8 or none) measures the same. Returns false when ICU
// cannot collate en_US; the benchmark then stops with NoEnglishCollation.
inline bool UseEnglishCollation()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    return TCollationKeys(false).Collates();
}

inline const char* const NoEnglishCollation =
    "no en_US collation: ICU's collator for en_US could not be opened (package libicu72), so the "
    "definition orders cannot be measured under a real locale";

// The label of a benchmark that collates: the locale it ran under.
inline std::string CollationLabel()
{
    return "collation " + (QLocale().language() == QLocale::C ? std::string("C") : QLocale().name().toStdString());
}

} // namespace BenchDictionary
