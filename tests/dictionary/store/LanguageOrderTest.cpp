/*
 * Checks how a loaded language list and the language settings are brought into agreement:
 * OrderLoadedLanguages changes both in place, and the results are compared field by field.
 */
#include <gtest/gtest.h>

#include "dictionary/store/LanguageOrder.h"

namespace {

TEST(LanguageOrderTest, MainAndSecondLanguageMoveToTheFront)
{
    const QStringList three = {"English=1", "Deutsch=2", "French=3"};
    struct TCase {
        const char* name;
        QStringList languages;
        TLanguageSettings before;
        QStringList expected;
        TLanguageSettings after;
    };
    // Settings are given as number of shown languages, main id, second id. With {2, 4, 3} no line
    // has id 4, so the first line, id 1, becomes main and 3 stays second. When one language is
    // shown, or the second equals the main, the second id becomes 0 and the number 1.
    const TCase cases[] = {
        {"empty list", {}, {2, 3, 1}, {"English=1"}, {1, 1, 0}},
        {"single language", {"Deutsch=2"}, {2, 1, 2}, {"Deutsch=2"}, {1, 2, 0}},
        {"main and second moved", three, {2, 3, 1}, {"French=3", "English=1", "Deutsch=2"}, {2, 3, 1}},
        {"one shown language", three, {1, 2, 3}, {"Deutsch=2", "English=1", "French=3"}, {1, 2, 0}},
        {"second equal to main", three, {2, 2, 2}, {"Deutsch=2", "English=1", "French=3"}, {1, 2, 0}},
        {"unknown main", three, {2, 4, 3}, {"English=1", "French=3", "Deutsch=2"}, {2, 1, 3}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList languages = c.languages;
        TLanguageSettings settings = c.before;
        OrderLoadedLanguages(languages, settings);
        EXPECT_EQ(languages, c.expected);
        EXPECT_EQ(settings.DisplayLanguages, c.after.DisplayLanguages);
        EXPECT_EQ(settings.DefsMainLangID, c.after.DefsMainLangID);
        EXPECT_EQ(settings.DefsSubLangID, c.after.DefsSubLangID);
    }
}

} // namespace
