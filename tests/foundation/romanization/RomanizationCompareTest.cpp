#include <algorithm>

#include <gtest/gtest.h>

#include "tests/foundation/StringPrinting.h"

#include "foundation/romanization/RomanizationCompare.h"

#include <QList>

TEST(CompareRomanized, Pairs)
{
    struct TRow {
        const char* A;
        const char* B;   // A sorts before B
    };
    const TRow rows[] = {
        {"ma1", "ma3"},              // tones after letters
        {"ma3", "mai1"},             // letters first, shorter first
        {"lu4", "lv4"},              // u before v
        {"lv4 lu4", "lu4 lv4"},      // the last differing u/v pair decides
        {"ni3 hao3", "ni3  hao3"},   // equal letters, shorter in bytes first
        {"ni3hao3", "ni3 hao3"},     // a digit inside a word is a letter
        {"bei3 jing1", "Bei3 jing1"},   // lower case first
        {"ma1", ""},                 // an empty reading sorts last
        {"a1", "|"},                 // no letters at all counts as empty
        {"a9", "ab"},                // other digits sort before letters
        {"ma", "ma1"},               // no tone before a tone
        {"hao3_peng2", "hao3 peng3"},
        {"Ma1", "ma2"},              // tones before case
        {"ke3 yi3", "ke3-yi5"},
    };
    for (const TRow& r : rows) {
        EXPECT_EQ(CompareRomanized(r.A, r.B), -1) << r.A << " / " << r.B;
        EXPECT_EQ(CompareRomanized(r.B, r.A), 1) << r.B << " / " << r.A;
    }
}

TEST(CompareRomanized, Equal)
{
    EXPECT_EQ(CompareRomanized("", ""), 0);
    EXPECT_EQ(CompareRomanized("ni3 hao3", "ni3 hao3"), 0);
    EXPECT_EQ(CompareRomanized("ni3-hao3", "ni3_hao3"), 0);
    // Only lower-case u and v are weighed against each other.
    EXPECT_EQ(CompareRomanized("LU4", "LV4"), 0);
}

TEST(CompareRomanized, SortsConsistently)
{
    QList<QByteArray> readings = {
        "zhong1 guo2", "Zhong1 guo2", "zhong1", "lv3 you2", "lu3 you2", "lu:", "ma5", "ma1",
        "ma", "Ma3", "", "a", "ai4 ren5", "ai4ren5", "nv3", "nu3", "nu:3", "3 ge4", "ka3 la1 O K",
        "ka3 la1 o k", "ni3 hao3", "ni3hao3", "ni3  hao3", "r5", "er2", "wan2 r5",
    };
    std::sort(readings.begin(), readings.end(),
              [](const QByteArray& a, const QByteArray& b) { return CompareRomanized(a, b) < 0; });
    for (qsizetype i = 0; i < readings.size(); ++i) {
        EXPECT_EQ(CompareRomanized(readings[i], readings[i]), 0);
        for (qsizetype j = i + 1; j < readings.size(); ++j) {
            EXPECT_LE(CompareRomanized(readings[i], readings[j]), 0)
                << readings[i].constData() << " / " << readings[j].constData();
            EXPECT_EQ(CompareRomanized(readings[i], readings[j]),
                      -CompareRomanized(readings[j], readings[i]));
        }
    }
    EXPECT_TRUE(readings.last().isEmpty());
}
