/*
 * Pins down which scheme codes exist, what they are called and which language they belong to.
 * Codes 1 to 3 are Mandarin and 21 to 27 Cantonese; 0 means no romanization and 255 is the answer
 * for a name that is not recognized. The names are tested in both directions, because a code
 * turned into a name has to give the same code when read back.
 */
#include <gtest/gtest.h>

#include "tests/foundation/StringPrinting.h"

#include "foundation/romanization/RomanizationSchemes.h"

TEST(RomanizationSchemes, Predicates)
{
    // Running through all values from 0 to 255 also covers the gaps, such as 4 to 20, where every
    // predicate must be false.
    for (int c = 0; c < 256; ++c) {
        const auto code = TRomanizationScheme(c);
        const bool mandarin = c >= 1 && c <= 3;
        const bool cantonese = c >= 21 && c <= 27;
        EXPECT_EQ(IsMandarinScheme(code), mandarin) << c;
        EXPECT_EQ(IsCantoneseScheme(code), cantonese) << c;
        EXPECT_EQ(IsValidScheme(code), mandarin || cantonese) << c;
        EXPECT_EQ(IsNumberedScheme(code), c == 2 || c == 22 || c == 24 || c == 26) << c;
        EXPECT_EQ(IsTonedScheme(code), c == 1 || c == 2 || c == 21 || c == 22 || c == 24 || c == 26)
            << c;
    }
    // The order of the arguments matters when one is 0: a Mandarin code accepts 0 as its partner,
    // but 0 does not accept a Mandarin code.
    EXPECT_TRUE(IsSameLanguageScheme(1, 0));
    EXPECT_FALSE(IsSameLanguageScheme(0, 1));
    EXPECT_FALSE(IsSameLanguageScheme(2, 24));
    EXPECT_TRUE(IsSameLanguageScheme(21, 27));
    EXPECT_TRUE(IsSameLanguageScheme(3, 1));
}

TEST(RomanizationSchemes, NamesReadBack)
{
    const TRomanizationScheme valid[] = {1, 2, 3, 21, 22, 23, 24, 25, 26, 27};
    for (TRomanizationScheme code : valid) {
        QString name;
        RomanizationSchemeName(code, name);
        EXPECT_EQ(RomanizationSchemeFromName(name), code) << name.toStdString();
    }
    EXPECT_EQ(RomanizationSchemeFromName(QStringLiteral("mandarin - pinyin (1-5)")), 2);
    // Code 0 has a name but does not read back as 0; its name gives 255 just like an unknown one.
    // That is why 0 is absent from the valid list above.
    EXPECT_EQ(RomanizationSchemeFromName(QStringLiteral("No romanization")), 255);
    EXPECT_EQ(RomanizationSchemeFromName(QStringLiteral("Klingon")), 255);
    EXPECT_EQ(RomanizationSchemeFromName(QString()), 255);
}

TEST(RomanizationSchemes, FixedTexts)
{
    struct TRow {
        TRomanizationScheme Code;
        const char* Name;
        const char* System;
        const char* Abbreviation;
    };
    const TRow rows[] = {
        {0, "No romanization", "-", ""},
        {1, "Mandarin - Pinyin", "Pinyin", "Pi"},
        {22, "Cantonese - Yale (1-5)", "Yale", "Yale"},
        {25, "Cantonese - Lau (no tones)", "Lau", "Lau"},
        {26, "Cantonese - Jyutping (LSHK)", "Jyutping", "LSHK"},
        {4, "Invalid romanization", "-", "-"},
        {255, "Invalid romanization", "-", "-"},
    };
    for (const TRow& r : rows) {
        QString name, system, abbreviation;
        RomanizationSchemeName(r.Code, name);
        RomanizationSystemName(r.Code, system);
        RomanizationAbbreviation(r.Code, abbreviation);
        EXPECT_EQ(name, QString::fromLatin1(r.Name));
        EXPECT_EQ(system, QString::fromLatin1(r.System));
        EXPECT_EQ(abbreviation, QString::fromLatin1(r.Abbreviation));
    }
}

TEST(RomanizationSchemes, FieldNames)
{
    // Code 0 belongs to no language, so there the flag chooses the prefix. For 2 and 26 the code
    // decides and the flag is ignored. The number in the field name need not follow from the code
    // by subtraction: 26 gives Cantonese_4.
    QByteArray field;
    RomanizationFieldName(0, true, field);
    EXPECT_EQ(field, "Mandarin_0");
    RomanizationFieldName(0, false, field);
    EXPECT_EQ(field, "Cantonese_0");
    RomanizationFieldName(23, true, field);
    EXPECT_EQ(field, "-");
    RomanizationFieldName(2, false, field);
    EXPECT_EQ(field, "Mandarin_2");
    RomanizationFieldName(26, true, field);
    EXPECT_EQ(field, "Cantonese_4");
    RomanizationFieldName(99, true, field);
    EXPECT_EQ(field, "-");
}
