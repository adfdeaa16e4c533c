#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/desktop/HelpTopics.h"
#include "tests/support/ScriptedMessageBox.h"

namespace {

QList<QUrl> g_opened;
bool g_openerAnswer = true;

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
        SetHelpFolder(dir.path());
        QFile page(dir.filePath("Import_Settings.html"));
        ASSERT_TRUE(page.open(QIODevice::WriteOnly));
        page.write("<html></html>");
    }
    void TearDown() override
    {
        SetHelpPageOpener(nullptr);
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
        EXPECT_TRUE(g_opened.isEmpty());
    }
    g_openerAnswer = false;
    TScopedMessageBoxScript boxes({idOk});
    EXPECT_FALSE(OpenHelpTopic("Import_Settings"));
    ASSERT_EQ(boxes.Script().Shown().size(), 1);
    EXPECT_TRUE(boxes.Script().Shown()[0].Text.contains("could not be opened"));
}
