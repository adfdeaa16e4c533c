// The status bar over the document: the counts in the user's locale, and
// the temporary messages with and without a timeout.
#include <gtest/gtest.h>

#include <QLocale>
#include <QTimer>

#include "tests/editor/EditorFixture.h"

namespace {

class StatusBarTest : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        // German groups thousands with a point, so 1200 words must show as 1.200.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }
    void TearDown() override
    {
        // The default locale belongs to the whole process; left German, it would change the number
        // texts of tests that run later.
        QLocale::setDefault(QLocale::system());
        EditorTest::TearDown();
    }
    QTimer* Timer() { return Editor().findChild<QTimer*>("tmStatBar"); }
};

TEST_F(StatusBarTest, ThePanelsCountTheWordsAndTheFewerOfCheckedAndUnchecked)
{
    Editor();
    AddPlainWords(1200);
    // The second panel names the smaller group. Of 1200 words, 600 checked is a tie and still
    // shows the checked ones; 601 checked leaves 599 unchecked, which is fewer.
    const struct {
        int checked;
        const char* panel1;
    } cases[] = {{0, "Checked words: 0"}, {600, "Checked words: 600"}, {601, "Unchecked words: 599"},
                 {1200, "Unchecked words: 0"}};
    for (const auto& c : cases) {
        // Sets both states, so that no mark from the previous row of the table remains.
        for (int i = 0; i < Doc().Words.Count(); ++i)
            Doc().Words[i]->SetChecked(i < c.checked);
        Editor().RefreshViews(-1, false, false);
        EXPECT_EQ(StatusPanel(0), "Document words: 1.200");
        EXPECT_EQ(StatusPanel(1), c.panel1);
    }
}

TEST_F(StatusBarTest, AMessageWithATimeoutGoesWhenTheTimerFires)
{
    // The blanks around the text are trimmed and one is put in front.
    Editor().ShowStatusMessage("  Saving...  ", 10000);
    EXPECT_EQ(StatusPanel(0), " Saving...");
    EXPECT_TRUE(Timer()->isActive());
    EXPECT_EQ(Timer()->interval(), 10000);
    // Called directly, which spares the test a wait of ten seconds.
    Editor().tmStatBarTimer();
    EXPECT_EQ(StatusPanel(0), "");
    EXPECT_FALSE(Timer()->isActive());
}

TEST_F(StatusBarTest, AMessageWithoutATimeoutStaysUntilTheNextRefresh)
{
    Editor().ShowStatusMessage("Saving...", 10000);
    // The first message has started the timer. "Held" with 0 must stop it, and the empty text must
    // not start it again in spite of its 5000 ms.
    for (const auto& [text, milliseconds] : {std::pair{"Held", 0}, std::pair{"", 5000}}) {
        Editor().ShowStatusMessage(text, milliseconds);
        EXPECT_FALSE(Timer()->isActive()) << text;
    }
    Editor().ShowStatusMessage("Held", 0);
    EXPECT_EQ(StatusPanel(0), " Held");
    Editor().RefreshStatusbar();
    EXPECT_EQ(StatusPanel(0), "Document words: 0");
}

}  // namespace
