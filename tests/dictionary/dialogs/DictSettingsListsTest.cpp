/*
 * Checks the functions that split stored label and language lines, make names unique, find free
 * numbers and format counts. They are called directly, without a form or fixture. The only shared
 * state is Qt's default locale, which the last test changes and sets back to C for whatever runs
 * after it.
 */
#include <QLocale>
#include <gtest/gtest.h>

#include "dictionary/dialogs/DictSettingsLists.h"
#include "tests/support/QtPrinters.h"

TEST(DictSettingsLists, LabelLinesSplitAtTheLastParenthesis)
{
    struct Case {
        QString line;
        int id;
        QString name;
        QString abbreviation;
    };
    // A missing or non-numeric id gives -1, and a full-width digit is read as a digit. Without a
    // closing parenthesis the last character before "=" is still dropped, so "(ab" gives "a".
    for (const Case& c : {
             Case{"- (-)=0", 0, "-", "-"},
             Case{"noun (n)=1", 1, "noun", "n"},
             Case{"noun (countable) (n)=12", 12, "noun (countable)", "n"},
             Case{"measure word(mw)=3", 3, "measure word", "mw"},
             Case{"bare=4", 4, "bare", ""},
             Case{"no id (x)", -1, "no id", "x"},
             Case{"odd (ab=x", -1, "odd", "a"},
             Case{"wide (w)=２", 2, "wide", "w"},
         }) {
        const TLabelLine label = SplitLabelLine(c.line);
        EXPECT_EQ(label.Id, c.id) << qPrintable(c.line);
        EXPECT_EQ(label.Name, c.name) << qPrintable(c.line);
        EXPECT_EQ(label.Abbreviation, c.abbreviation) << qPrintable(c.line);
    }
    const TLanguageLine language = SplitLanguageLine("Deutsch=2");
    EXPECT_EQ(language.Name, "Deutsch");
    EXPECT_EQ(language.Number, 2);
    EXPECT_EQ(SplitLanguageLine("Nameless").Number, 0);
}

TEST(DictSettingsLists, UniqueNamesCountUpTheLastDigitOrAppendTwo)
{
    struct Case {
        QString name;
        QStringList others;
        QString expected;
    };
    // Only a last digit below 9 is counted up: "Latin0" passes the taken "Latin1" and ends at
    // "Latin2", while "Latin9" gets a 2 appended. Names differing only in case count as different.
    for (const Case& c : {
             Case{"NewLanguage", {}, "NewLanguage"},
             Case{"NewLanguage", {"NewLanguage"}, "NewLanguage2"},
             Case{"NewLanguage", {"NewLanguage", "NewLanguage2"}, "NewLanguage3"},
             Case{"Latin9", {"Latin9"}, "Latin92"},
             Case{"Latin0", {"Latin0", "Latin1"}, "Latin2"},
             Case{"english", {"English"}, "english"},
             Case{"", {""}, "2"},
         }) {
        EXPECT_EQ(MakeUniqueName(c.name, c.others), c.expected) << qPrintable(c.name);
    }
}

TEST(DictSettingsLists, LowestFreeNumberAndCounts)
{
    EXPECT_EQ(LowestFreeNumber({1, 3}, 1, 4), 2);
    EXPECT_EQ(LowestFreeNumber({}, 1, 255), 1);
    // 0 means that the whole range is taken.
    EXPECT_EQ(LowestFreeNumber({1, 2, 3, 4}, 1, 4), 0);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(FormatCount(1234567), "1,234,567");
    EXPECT_EQ(FormatCount(0), "0");
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(FormatCount(1234567), "1.234.567");
    QLocale::setDefault(QLocale::c());
}
