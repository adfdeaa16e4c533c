/*
 * Checks the two status texts as plain functions of the counts, without an editor window. A table
 * pairs counts with the expected words text and checked text, and the fixture fixes the default
 * locale, because the thousands separator in the expected texts depends on it.
 */
#include <gtest/gtest.h>

#include <QLocale>

#include "editor/window/StatusTexts.h"

namespace {

class StatusTextsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A default-constructed QLocale takes on the current default, which TearDown puts back.
        m_saved = QLocale();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    void TearDown() override { QLocale::setDefault(m_saved); }
    QLocale m_saved;
};

TEST_F(StatusTextsTest, PanelTexts)
{
    struct TCase {
        // In order: all words, checked words, visible grid rows, and whether the grid is open.
        TStatusCounts counts;
        const char* words;
        const char* checked;
    };
    const TCase cases[] = {
        {{0, 0, 0, true}, "Document words: 0", "Checked words: 0"},
        {{61234, 10, 61234, true}, "Document words: 61,234", "Checked words: 10"},
        // A filter hides rows: shown only while the grid is open.
        {{1200, 0, 35, true}, "Document words: 1,200; Visible grid rows: 35", "Checked words: 0"},
        {{1200, 0, 35, false}, "Document words: 1,200", "Checked words: 0"},
        // Exactly half checked still counts the checked words.
        {{10, 5, 10, true}, "Document words: 10", "Checked words: 5"},
        {{10, 6, 10, true}, "Document words: 10", "Unchecked words: 4"},
        {{3000, 3000, 3000, true}, "Document words: 3,000", "Unchecked words: 0"},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(StatusWordsText(c.counts), c.words) << c.words;
        EXPECT_EQ(StatusCheckedText(c.counts), c.checked) << c.checked;
    }
}

} // namespace
