// The editor's copy and paste on a real X server, with another X client
// (xclip) on the other side: it reads our RTF and our text, and its own
// text is imported by a paste. Suites named *OnX11 run only under xvfb-run
// with the xcb platform (tests/CMakeLists.txt registers them so).
//
// Every xclip runs as a QProcess while this test's event loop runs: our
// process must answer the X server's requests for the clipboard, which a
// blocking wait would starve.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>

#include "tests/editor/clipboard/ClipboardFixture.h"

namespace {

class EditorClipboardOnX11 : public EditorClipboardTest {
protected:
    void SetUp() override
    {
        EditorClipboardTest::SetUp();
        ASSERT_EQ(QGuiApplication::platformName(), u"xcb"_s)
            << "this test needs an X server: run it under xvfb-run with QT_QPA_PLATFORM=xcb";
        m_xclip = QStandardPaths::findExecutable(u"xclip"_s);
        ASSERT_FALSE(m_xclip.isEmpty()) << "xclip is missing (Debian package xclip)";
        SetClipboardBackend(nullptr);
    }

    // What `xclip -o -selection clipboard -t Target` reads from the
    // clipboard's owner.
    QByteArray ReadClipboard(const QString& Target)
    {
        QProcess reader;
        reader.start(m_xclip, {u"-o"_s, u"-selection"_s, u"clipboard"_s, u"-t"_s, Target});
        EXPECT_TRUE(reader.waitForStarted(5000)) << reader.errorString().toStdString();
        const QDeadlineTimer deadline(15000);
        while (reader.state() != QProcess::NotRunning && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        EndOwnProcess(reader);
        EXPECT_EQ(reader.exitCode(), 0) << reader.readAllStandardError().toStdString();
        return reader.readAllStandardOutput();
    }

    // Ends the process this test started (QProcess signals its own PID
    // only), if it still runs.
    static void EndOwnProcess(QProcess& Process)
    {
        if (Process.state() == QProcess::NotRunning)
            return;
        Process.kill();
        Process.waitForFinished(5000);
    }

    QString m_xclip;
};

TEST_F(EditorClipboardOnX11, AnotherClientReadsOurRtfAndOurText)
{
    CopyWordsWithBreakAndStop();
    const QByteArray rtf = ReadClipboard(u"text/rtf"_s);
    EXPECT_TRUE(rtf.startsWith("{\\rtf1")) << rtf.left(200).constData();
    EXPECT_TRUE(rtf.contains("\\u25105")) << "我 (U+6211) is in the RTF";
    EXPECT_TRUE(rtf.trimmed().endsWith('}'));
    const QString text = QString::fromUtf8(ReadClipboard(u"UTF8_STRING"_s));
    EXPECT_TRUE(IsLastCopiedText(text)) << text.toStdString();
    EXPECT_TRUE(text.contains(QChar(0x0B)) && text.contains(QChar(0xA0)));

    // Our own text through the X server: the paste knows it for ours.
    EXPECT_TRUE(IsLastCopiedText(Clipboard().Text()));
    ExpectPasteOfTheInternalWords();
}

TEST_F(EditorClipboardOnX11, AnotherClientsTextIsImportedAndOurNextCopyIsOursAgain)
{
    AddSentence();
    Select(0, 1);
    Run("actCopyWords");

    // -quiet keeps xclip in the foreground, serving the clipboard, so that
    // the process started here is the one ended below.
    QProcess copier;
    copier.start(m_xclip, {u"-i"_s, u"-selection"_s, u"clipboard"_s, u"-quiet"_s});
    ASSERT_TRUE(copier.waitForStarted(5000)) << copier.errorString().toStdString();
    copier.write(u"中文学生"_s.toUtf8());
    copier.closeWriteChannel();
    const QDeadlineTimer deadline(15000);
    while (Clipboard().Text() != u"中文学生"_s && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    ASSERT_EQ(Clipboard().Text(), u"中文学生"_s);

    // The text differs from ours: it is imported from the dictionary.
    Select(3, 3, 2);
    Run("actPasteAuto");
    EXPECT_EQ(MainTexts(), (QStringList{u"我们"_s, u"是"_s, u"学生¶"_s, u"中文"_s, u"中文"_s, u"学生¶"_s}));
    EXPECT_EQ(Doc().Words[5]->Data.Definitions[0], u"student"_s);
    EXPECT_EQ(GetClipboardDocument()->Words.Count(), 0);
    EndOwnProcess(copier);

    // Copy again: the clipboard is ours, and a paste takes our words.
    Doc().Words.Clear();
    CopyWordsWithBreakAndStop();
    ExpectPasteOfTheInternalWords();
}

}  // namespace
