// The office an insertion starts for the user shows its window with the
// document the words go into: on a virtual X server of the test's own, the
// Writer target starts the office as it would the user's (but as a child
// with a private profile, ended by its process ids), the words go in, and
// a mapped office window shows the new document. The screen is saved in
// build/screenshots/writer-started-office.png for a person to look at.
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QSet>
#include <QThread>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>

#include <com/sun/star/awt/XTopWindow2.hpp>
#include <com/sun/star/frame/XFrame.hpp>
#include <com/sun/star/text/XTextDocument.hpp>

#include "targets/writer/OfficeProcess.h"
#include "targets/writer/OpenOffice3App.h"
#include "targets/writer/WriterRules.h"
#include "targets/writer/uno/UnoText.h"
#include "targets/writer/uno/WriterUno.h"
#include "tests/support/ScriptedMessageBox.h"
#include "tests/support/XSession.h"

using namespace css;

namespace {

class WriterWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(m_x.Start(error)) << error.toStdString();
        TOfficeProcess::SetUserStarter([this](const QString& Url, QString& Error) {
            return m_office.StartShown(m_dir.filePath(QStringLiteral("profile")), m_x.Display(), Url, Error);
        });
    }

    void TearDown() override
    {
        TOfficeProcess::SetUserStarter({});
        const qint64 pid = m_office.Pid();
        const qint64 officePid = pid > 0 ? TOfficeProcess::ChildPids(pid).value(0) : 0;
        m_office.End();
        EXPECT_FALSE(pid > 0 && TOfficeProcess::ProcessRuns(pid)) << pid;
        EXPECT_FALSE(officePid > 0 && TOfficeProcess::ProcessRuns(officePid)) << officePid;
        m_x.End();
    }

    // The client window's place on the screen and its size (xwininfo).
    QRect ClientOf(const QString& window) const
    {
        QString info;
        m_x.Run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), window}, info);
        const auto value = [&info](const char* label) {
            const qsizetype at = info.indexOf(QLatin1String(label));
            return at < 0 ? -1 : info.mid(at + qsizetype(strlen(label))).section(u'\n', 0, 0).trimmed().toInt();
        };
        return {value("Absolute upper-left X:"), value("Absolute upper-left Y:"), value("Width:"), value("Height:")};
    }
    // The frame: the client grown by the extents the window manager
    // announced (left, right, top, bottom).
    QRect FrameOf(const QString& window) const
    {
        QString extents;
        m_x.Run(QStringLiteral("xprop"), {QStringLiteral("-id"), window, QStringLiteral("_NET_FRAME_EXTENTS")}, extents);
        const QStringList sides = extents.section(u'=', 1).split(u',', Qt::SkipEmptyParts);
        const QRect client = ClientOf(window);
        if (sides.size() != 4)
            return client;
        return client.adjusted(-sides[0].trimmed().toInt(), -sides[2].trimmed().toInt(), sides[1].trimmed().toInt(),
                               sides[3].trimmed().toInt());
    }
    bool Maximized(const QString& window) const
    {
        QString state;
        m_x.Run(QStringLiteral("xprop"), {QStringLiteral("-id"), window, QStringLiteral("_NET_WM_STATE")}, state);
        return state.contains(QStringLiteral("_NET_WM_STATE_MAXIMIZED"));
    }
    // Waits up to 10 s for the office and the window manager.
    static bool WaitUntil(const std::function<bool()>& done)
    {
        for (int attempt = 0; attempt < 100; ++attempt) {
            if (done())
                return true;
            QThread::msleep(100);
        }
        return done();
    }

    QTemporaryDir m_dir;
    TXSession m_x;
    TOfficeProcess m_office;
};

QString BodyText(TOpenOffice3App& app)
{
    uno::Reference<text::XTextDocument> document(app.Uno()->Document, uno::UNO_QUERY_THROW);
    return FromOUString(document->getText()->getString());
}

uno::Reference<awt::XTopWindow2> WriterTopWindow(TOpenOffice3App& app)
{
    return {app.Uno()->Controller()->getFrame()->getContainerWindow(), uno::UNO_QUERY_THROW};
}

}  // namespace

TEST_F(WriterWindow, AnInsertionThatStartsTheOfficeShowsItsWindowWithTheWords)
{
    const QString url = QStringLiteral("uno:pipe,name=brushwell-window-test-%1;urp;StarOffice.ComponentContext")
                            .arg(QCoreApplication::applicationPid());
    {
        TOpenOffice3App app(url);
        // Nothing is asked: the office opens the document itself.
        TScopedMessageBoxScript boxes;
        ASSERT_TRUE(app.ConnectTarget(true));
        EXPECT_TRUE(boxes.Script().Shown().isEmpty());
        ASSERT_GT(m_office.Pid(), 0);
        app.InsertText(QStringLiteral("你好 Brushwell"), TBWFont());
        EXPECT_EQ(BodyText(app), QStringLiteral("你好 Brushwell"));
    }

    // The window is mapped (viewable) and its title names the document.
    const QString window = m_x.Xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                        QStringLiteral("--name"), QStringLiteral("Untitled 1 - LibreOffice Writer")});
    ASSERT_FALSE(window.isEmpty()) << "no mapped window shows the new document";
    EXPECT_FALSE(m_x.Xdotool({QStringLiteral("getwindowgeometry"), window.section(u'\n', 0, 0)}).isEmpty());

    // Give the office a moment to paint the words, then save the screen.
    QThread::msleep(1500);
    const QString shot =
        QDir::cleanPath(QStringLiteral(BW_TEST_BINARY_DIR "/../screenshots/writer-started-office.png"));
    ASSERT_TRUE(m_x.Screenshot(shot)) << shot.toStdString();
    const QImage image(shot);
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3)
            colours.insert(image.pixel(x, y));
    EXPECT_GT(colours.size(), 50) << "the screen looks blank";
}

// Tiling places Writer's window by its frame, as the window manager
// (openbox) draws it, on the side the main window leaves: a maximized
// window is brought back to a normal one first, and its frame stays within
// the screen (saved in build/screenshots/writer-tiled.png for a person to
// look at).
TEST_F(WriterWindow, TilingPlacesTheFrameOfAMaximizedOrNormalWriterWithinTheScreen)
{
    QString error;
    ASSERT_TRUE(m_x.StartWindowManager(error)) << error.toStdString();
    const QString url = QStringLiteral("uno:pipe,name=brushwell-tile-test-%1;urp;StarOffice.ComponentContext")
                            .arg(QCoreApplication::applicationPid());
    TOpenOffice3App app(url);
    TScopedMessageBoxScript boxes;
    ASSERT_TRUE(app.ConnectTarget(true));
    app.InsertText(QStringLiteral("你好"), TBWFont());
    const QString window = m_x.Xdotool({QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
                                        QStringLiteral("--name"), QStringLiteral("LibreOffice Writer")})
                               .section(u'\n', 0, 0);
    ASSERT_FALSE(window.isEmpty()) << "no Writer window";
    // The main window's frame, which the shell measures, has the sides of
    // Writer's: openbox draws the border below thicker than the others.
    // The office may start maximized; the frame is measured on a normal
    // window.
    WriterTopWindow(app)->setIsMaximized(false);
    ASSERT_TRUE(WaitUntil([&] { return !Maximized(window) && FrameOf(window).left() < ClientOf(window).left(); }))
        << "no normal frame drawn";
    const QRect normal = FrameOf(window);
    const QRect client = ClientOf(window);
    SetWindowFrameMetrics({client.left() - normal.left(), client.top() - normal.top(), normal.bottom() - client.bottom()});
    const QRect target(640, 0, 640, 900);
    for (const bool maximized : {false, true}) {
        if (maximized) {
            WriterTopWindow(app)->setIsMaximized(true);
            ASSERT_TRUE(WaitUntil([&] { return Maximized(window); })) << "Writer was not maximized";
        }
        app.SetWindowBounds(target.left(), target.top(), target.width(), target.height(), true);

        WaitUntil([&] { return !Maximized(window) && FrameOf(window) == target; });
        EXPECT_FALSE(Maximized(window)) << "Writer stayed maximized";
        const QRect frame = FrameOf(window);
        EXPECT_EQ(frame, target) << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
    }
    SetWindowFrameMetrics({});
    const QString shot = QDir::cleanPath(QStringLiteral(BW_TEST_BINARY_DIR "/../screenshots/writer-tiled.png"));
    EXPECT_TRUE(m_x.Screenshot(shot)) << shot.toStdString();
}
