/*
 * Checks that a topic name becomes the URL of its .html page in the help folder and reaches the
 * page opener. When the page is missing or the opener refuses it, OpenHelpTopic fails with a
 * message box, or shows the page in the help window if a viewer is set. Opener, viewer and folder
 * are global settings, so the fixture replaces them before each test and sets them again
 * afterwards.
 */
#include <QFile>
#include <QTextBrowser>
#include <QToolButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/desktop/HelpTopics.h"
#include "platform/widgets/HelpWindow.h"
#include "tests/support/ScriptedMessageBox.h"

namespace {

QList<QUrl> g_opened;
bool g_openerAnswer = true;

// Stands in for the browser: it records the URL before answering, so a refused page is recorded
// too.
bool RecordingOpener(const QUrl& page)
{
    g_opened.append(page);
    return g_openerAnswer;
}

class HelpTopicsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_opened.clear();
        g_openerAnswer = true;
        SetHelpPageOpener(RecordingOpener);
        SetHelpPageViewer(nullptr);   // the failures themselves, without the help window
        SetHelpFolder(dir.path());
        // The one page every test starts with; a topic without a file here counts as missing.
        QFile page(dir.filePath("Import_Settings.html"));
        ASSERT_TRUE(page.open(QIODevice::WriteOnly));
        page.write("<html></html>");
    }
    void TearDown() override
    {
        SetHelpPageOpener(nullptr);
        SetHelpPageViewer(ShowHelpWindowPage);
        // The window outlives the test that showed it, so it is freed here, while dir and its
        // pages still exist.
        FreeHelpWindow();
        SetHelpFolder(QString());
    }
    QTemporaryDir dir;
};

}  // namespace

TEST_F(HelpTopicsTest, OpensTheTopicsPage)
{
    EXPECT_TRUE(OpenHelpTopic("Import_Settings"));
    ASSERT_EQ(g_opened.size(), 1);
    EXPECT_EQ(g_opened[0], QUrl::fromLocalFile(dir.filePath("Import_Settings.html")));
}

TEST_F(HelpTopicsTest, MissingOrUnopenablePageIsReportedByName)
{
    {
        TScopedMessageBoxScript boxes({idOk});
        EXPECT_FALSE(OpenHelpTopic("Export_Settings"));
        ASSERT_EQ(boxes.Script().Shown().size(), 1);
        EXPECT_TRUE(boxes.Script().Shown()[0].Text.contains("Export_Settings.html"));
        // The missing file is noticed before the opener is asked, so nothing was recorded.
        EXPECT_TRUE(g_opened.isEmpty());
    }
    g_openerAnswer = false;
    TScopedMessageBoxScript boxes({idOk});
    EXPECT_FALSE(OpenHelpTopic("Import_Settings"));
    ASSERT_EQ(boxes.Script().Shown().size(), 1);
    EXPECT_TRUE(boxes.Script().Shown()[0].Text.contains("could not be opened"));
}

// Without a browser the page shows in the program's own help window: links
// between the pages are followed, Back and Forward go through them, and
// the one window is reused.
TEST_F(HelpTopicsTest, WithoutABrowserThePageShowsInTheHelpWindow)
{
    {
        QFile page(dir.filePath("index.html"));
        ASSERT_TRUE(page.open(QIODevice::WriteOnly));
        page.write("<html><body><p>Start</p><a href=\"Import_Settings.html\">settings</a></body></html>");
    }
    g_openerAnswer = false;
    SetHelpPageViewer(ShowHelpWindowPage);
    ASSERT_TRUE(OpenHelpTopic("index"));
    THelpWindow* window = ExistingHelpWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->Browser()->toPlainText().contains("Start"));
    EXPECT_FALSE(window->BackButton()->isEnabled());
    // Emits what a click on the link would; the relative address must resolve against the page
    // shown, giving the full file URL.
    Q_EMIT window->Browser()->anchorClicked(QUrl("Import_Settings.html"));
    EXPECT_EQ(window->Browser()->source(), QUrl::fromLocalFile(dir.filePath("Import_Settings.html")));
    EXPECT_TRUE(window->BackButton()->isEnabled());
    window->BackButton()->click();
    EXPECT_TRUE(window->Browser()->toPlainText().contains("Start"));
    EXPECT_TRUE(window->ForwardButton()->isEnabled());
    ASSERT_TRUE(OpenHelpTopic("Import_Settings"));
    EXPECT_EQ(ExistingHelpWindow(), window);   // reused
    EXPECT_EQ(window->Browser()->source(), QUrl::fromLocalFile(dir.filePath("Import_Settings.html")));
}
