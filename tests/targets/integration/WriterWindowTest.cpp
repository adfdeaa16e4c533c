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
#include <gtest/gtest.h>

#include <com/sun/star/text/XTextDocument.hpp>

#include "targets/writer/OfficeProcess.h"
#include "targets/writer/OpenOffice3App.h"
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

    QTemporaryDir m_dir;
    TXSession m_x;
    TOfficeProcess m_office;
};

QString BodyText(TOpenOffice3App& app)
{
    uno::Reference<text::XTextDocument> document(app.Uno()->Document, uno::UNO_QUERY_THROW);
    return FromOUString(document->getText()->getString());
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
