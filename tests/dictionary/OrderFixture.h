/*
 * Gives each test an empty dictionary with two languages and three parts of speech, set before
 * anything is added. Tests store words through Add, with definitions made by Def. Order and
 * DefOrder then walk the sort positions from 1 to the count and list what stands at each, for
 * comparison with an expected order.
 */
#pragma once
// A small dictionary built entry by entry for the sort-order and lookup
// tests.
#include <gtest/gtest.h>

#include "dictionary/DictionaryClass.h"
#include "tests/support/DictionaryFixture.h"

struct TWordSpec {
    const char16_t* Simplified;
    const char16_t* Traditional;
    const char* Pinyin;
    const char* Cantonese = "";
    qint32 Rank = 0;
    qint32 Frequency = 0;
};

class OrderFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The defaults of Def, language 1 and part of speech 0, are the numbers set here for
        // English and for "-".
        Dict.Languages = {QStringLiteral("English=1"), QStringLiteral("Deutsch=2")};
        Dict.PartsOfSpeech = {QStringLiteral("- (-)=0"), QStringLiteral("verb (v)=1"), QStringLiteral("noun (n)=2")};
    }

    int Add(const TWordSpec& spec, const TDefsDataArray& defs = {})
    {
        TChinWordData word = WordData(QString::fromUtf16(spec.Simplified), QString::fromUtf16(spec.Traditional),
                                      QString::fromLatin1(spec.Pinyin), QString::fromLatin1(spec.Cantonese));
        word.Rank = spec.Rank;
        word.Frequency = spec.Frequency;
        return Dict.StoreWord(-1, word, 0, false, 3, defs);
    }

    static TDefsData Def(const char* text, quint8 language = 1, quint8 partOfSpeech = 0, qint32 rank = 0)
    {
        // The :: is needed because this member hides the global Def.
        TDefsData def = ::Def(QString::fromUtf8(text), language);
        def.PartOfSpeech = partOfSpeech;
        def.Rank = rank;
        return def;
    }

    // The entries of an order, position 1 first.
    QList<int> Order(int order)
    {
        QList<int> entries;
        for (int p = 1; p <= Dict.GetEntryCount(); ++p)
            entries.append(Dict.EntryAtSortPosition(p, order));
        return entries;
    }

    // Positions are counted within one language, so the walk ends at that language's own
    // definition count.
    QList<int> DefOrder(int language, int order)
    {
        QList<int> defs;
        for (int p = 1; p <= Dict.GetDefinitionCount(language); ++p)
            defs.append(Dict.DefinitionAtSortPosition(p, language, order));
        return defs;
    }

    TDictionary Dict;
};
