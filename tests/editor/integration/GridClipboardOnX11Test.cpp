// The word grid's own clipboard on a real X server: another X client
// (xclip) reads what "Copy All" placed, and text it offers is pasted into
// the grid's selection. Suites named *OnX11 run only under xvfb-run with
// the xcb platform (tests/CMakeLists.txt registers them so).
#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>

#include "tests/editor/grid/GridFixture.h"

namespace {

class GridClipboardOnX11 : public GridTest {
protected:
    void SetUp() override
    {
        GridTest::SetUp();
        // The system's clipboard, not the fixture's.
        SetClipboardBackend(nullptr);
    }

    void TearDown() override
    {
        // Only the process this test started is ended.
        if (m_xclip.state() != QProcess::NotRunning) {
            m_xclip.kill();
            m_xclip.waitForFinished(5000);
        }
        GridTest::TearDown();
    }

    QString Xclip()
    {
        const QString xclip = QStandardPaths::findExecutable(QStringLiteral("xclip"));
        EXPECT_FALSE(xclip.isEmpty()) << "xclip is missing (Debian package xclip)";
        return xclip;
    }

    // Runs the events (the clipboard is served from this process's loop)
    // until Done or 15 seconds passed.
    template <typename TDone>
    bool WaitFor(TDone Done)
    {
        const QDeadlineTimer deadline(15000);
        while (!Done() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        return Done();
    }

    QProcess m_xclip;
};

TEST_F(GridClipboardOnX11, AnotherProgramReadsCopyAll)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"))
        << "this test needs an X server: run it under xvfb-run with QT_QPA_PLATFORM=xcb";
    const QString xclip = Xclip();
    ASSERT_FALSE(xclip.isEmpty());
    UseWords({{u"你"_s, "ni3", "you"}, {u"好"_s, "hao3", "good"}});
    TriggerGrid("pmiEditCopyAll");
    m_xclip.start(xclip, {QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard")});
    ASSERT_TRUE(m_xclip.waitForStarted(5000)) << m_xclip.errorString().toStdString();
    ASSERT_TRUE(WaitFor([this] { return m_xclip.state() == QProcess::NotRunning; }));
    const QString read = QString::fromUtf8(m_xclip.readAllStandardOutput());
    EXPECT_TRUE(read.startsWith(QStringLiteral("ID\t"))) << read.toStdString();
    EXPECT_EQ(read.split(u'\n').value(1), u"1\t\t你\t\tni3\tyou"_s);
    EXPECT_FALSE(read.contains(u'\r'));
}

TEST_F(GridClipboardOnX11, TextAnotherProgramOffersIsPastedIntoTheSelection)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"))
        << "this test needs an X server: run it under xvfb-run with QT_QPA_PLATFORM=xcb";
    const QString xclip = Xclip();
    ASSERT_FALSE(xclip.isEmpty());
    UseWords({{u"你"_s, "ni3", "you"}, {u"好"_s, "hao3", "good"}, {u"们"_s, "men5", "-"}});
    // -quiet keeps xclip in the foreground, serving the clipboard.
    const QString offered = QStringLiteral("ma1\tmother\nma3\thorse\n");
    m_xclip.start(xclip, {QStringLiteral("-quiet"), QStringLiteral("-selection"), QStringLiteral("clipboard")});
    ASSERT_TRUE(m_xclip.waitForStarted(5000)) << m_xclip.errorString().toStdString();
    m_xclip.write(offered.toUtf8());
    m_xclip.closeWriteChannel();
    ASSERT_TRUE(WaitFor([&offered] { return QGuiApplication::clipboard()->text() == offered; }));
    const int rom = Editor().GridColRom1;
    SelectCells(1, rom, 2, rom);
    TriggerGrid("pmiEditPaste");
    EXPECT_EQ(Doc().Words[0]->MandarinReading(), "ni3");
    EXPECT_EQ(Doc().Words[1]->MandarinReading(), "ma1");
    EXPECT_EQ(Doc().Words[1]->GetDefinition(1), "mother");
    EXPECT_EQ(Doc().Words[2]->MandarinReading(), "ma3");
    EXPECT_EQ(Doc().Words[2]->GetDefinition(1), "horse");
}

}  // namespace
