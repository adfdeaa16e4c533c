// The export and print commands through the editor's actions: the file
// dialogs, the prompts, the files written, the window enabled again on
// every path, and a cancel that leaves nothing behind to stop the next
// export.
#include <gtest/gtest.h>

#include <QPrinter>
#include <QThread>
#include <QTimer>
#include <QPushButton>
#include <QTest>
#include <QUrl>

#include "dictionary/dialogs/ProgressForm.h"
#include "editor/export/ExportNames.h"
#include "editor/export/PrintDialog.h"
#include "foundation/Global.h"
#include "foundation/settings/Options.h"
#include "platform/desktop/DesktopOpener.h"
#include "platform/pdf/PdfDocument.h"
#include "tests/editor/EditorFixture.h"
#include "tests/support/PdfReadBack.h"
#include "tests/support/QtPrinters.h"

using namespace Qt::StringLiterals;

namespace {

// Answers an open dialog with several files.
class TScopedFilesDialog {
public:
    explicit TScopedFilesDialog(QList<QStringList> Answers) : m_answers(std::move(Answers))
    {
        SetFileDialogHandler([this](QWidget*, const TFileDialogRequest& request) {
            Requests.append(request);
            return m_answers.isEmpty() ? QStringList() : m_answers.takeFirst();
        });
    }
    ~TScopedFilesDialog() { SetFileDialogHandler({}); }
    QList<TFileDialogRequest> Requests;

private:
    QList<QStringList> m_answers;
};

// Presses Cancel on the progress window at the first chance: every round
// of events outlasts the pacing interval, so each page lets events run.
class TCancelSoon {
public:
    TCancelSoon()
    {
        m_timer.setInterval(0);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (!m_done)
                ProgressCancelled = true;
            m_done = true;
            QThread::msleep(60);
        });
        m_timer.start();
    }

private:
    QTimer m_timer;
    bool m_done = false;
};

}  // namespace

class ExportCommandsTest : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        SetDesktopOpener([this](const QUrl& url) {
            Opened.append(url.toLocalFile());
            return true;
        });
    }
    void TearDown() override
    {
        SetDesktopOpener({});
        SetPrintDialogHandler({});
        EditorTest::TearDown();
    }

    // n words, a page break after each of the given words.
    void AddPagedWords(int n, std::initializer_list<int> breaks)
    {
        AddUnsavedWords(n);
        for (int i : breaks)
            Doc().Words.GetItem(i)->SetPageBreak(true);
        // The commands that need words are enabled by the window's update.
        Editor().UpdateActionStates();
    }

    QString Path(const QString& name) { return m_files.filePath(name); }
    QStringList Opened;
};

TEST_F(ExportCommandsTest, EachKindProposesItsNameWritesAndOffersToOpen)
{
    const struct {
        const char* Action;
        const char* File;
        const char* Proposed;
        const char* Start;   // how the file begins
    } cases[] = {
        {"actFileExportToPDF", "a.pdf", "ExportDoc (CHS-Pi).pdf", "%PDF-"},   // the settings' output
        {"actFileExportToHTML", "a.html", "a.html", "<"},
        {"actFileExportToDocx", "a.docx", "a.docx", "PK"},
    };
    AddPagedWords(3, {});
    Doc().SetOutputMonoColor(ColorUnset);
    for (const auto& c : cases) {
        TScopedFileDialogScript dialogs({Path(QLatin1String(c.File))});
        TScopedMessageBoxScript boxes({idYes});
        Trigger(c.Action);
        ASSERT_EQ(dialogs.Script().Requests().size(), 1) << c.Action;
        EXPECT_EQ(dialogs.Script().Requests()[0].FileName, QLatin1String(c.Proposed)) << c.Action;
        EXPECT_TRUE(ReadBytes(Path(QLatin1String(c.File))).startsWith(c.Start)) << c.Action;
        ASSERT_EQ(boxes.Script().Shown().size(), 1) << c.Action;
        EXPECT_EQ(boxes.Script().Shown()[0].Caption, u"Open Exported Document?"_s);
        EXPECT_EQ(boxes.Script().Shown()[0].Flags & 0xFF, mbYesNoCancel | mbIconQuestion);
        EXPECT_EQ(Opened.value(Opened.size() - 1), Path(QLatin1String(c.File)));
        EXPECT_EQ(Editor().LastExportName, Path(QLatin1String(c.File)));
        EXPECT_EQ(GetOptions()->LastExportFolder, m_files.path());
        EXPECT_TRUE(Editor().isEnabled());
    }
}

TEST_F(ExportCommandsTest, CancelFailureAndAnEmptyDocumentAskNothingMore)
{
    // An empty document: told, no dialog.
    {
        Editor();
        TScopedMessageBoxScript boxes({idOk});
        Editor().ExportCurrentDocument(ekPdf);
        ASSERT_EQ(boxes.Script().Shown().size(), 1);
        EXPECT_TRUE(boxes.Script().Shown()[0].Text.contains(u"no words"_s));
    }
    AddPagedWords(2, {});
    // The save dialog cancelled: nothing else happens.
    {
        TScopedFileDialogScript dialogs({QString()});
        TScopedMessageBoxScript boxes;
        Trigger("actFileExportToHTML");
        EXPECT_TRUE(Editor().LastExportName.isEmpty());
    }
    // A folder that cannot be written: the failure is told, no "open"
    // question follows, the window is enabled again.
    {
        TScopedFileDialogScript dialogs({Path(u"missing/a.pdf"_s)});
        TScopedMessageBoxScript boxes({idOk});
        Trigger("actFileExportToPDF");
        ASSERT_EQ(boxes.Script().Shown().size(), 1);
        EXPECT_NE(boxes.Script().Shown()[0].Caption, u"Open Exported Document?"_s);
        EXPECT_TRUE(Opened.isEmpty());
        EXPECT_TRUE(Editor().isEnabled());
    }
}

TEST_F(ExportCommandsTest, SeveralDocumentsMakeOnePdfAndUnreadableOnesAreNamed)
{
    AddPagedWords(2, {});
    const QStringList before = WordTexts();
    const QString output = Path(u"all.pdf"_s);
    const QString broken = Path(u"broken.bwdoc"_s);
    QFile(broken).open(QIODevice::WriteOnly);
    TScopedFilesDialog dialogs({{WriteDocument(u"one.bwdoc"_s, 3), broken, WriteDocument(u"empty.bwdoc"_s, 0),
                                 WriteDocument(u"two.bwdoc"_s, 2)},
                                {output}});
    TScopedMessageBoxScript boxes({idOk, idOk, idNo});
    Trigger("actFileExportMultiToPDF");
    ASSERT_EQ(dialogs.Requests.size(), 2);
    EXPECT_EQ(dialogs.Requests[0].Kind, fdOpenFiles);
    EXPECT_EQ(dialogs.Requests[1].Filter, u"PDF (*.pdf)|*.pdf"_s);
    ASSERT_EQ(boxes.Script().Shown().size(), 3);
    EXPECT_EQ(boxes.Script().Shown()[0].Text, u"The selected documents will be exported to pdf"_s);
    EXPECT_EQ(boxes.Script().Shown()[0].Caption, u"Export To PDF"_s);
    EXPECT_TRUE(boxes.Script().Shown()[1].Text.contains(u"broken.bwdoc"_s));
    EXPECT_FALSE(boxes.Script().Shown()[1].Text.contains(u"one.bwdoc"_s));
    EXPECT_EQ(boxes.Script().Shown()[2].Caption, u"Open Exported Document?"_s);
    const TReadPdf read = ReadPdf(output);
    EXPECT_EQ(read.PageSizes.size(), 2) << read.Error.toStdString();   // one page of each document with words
    EXPECT_TRUE(read.Title.isEmpty());
    EXPECT_TRUE(read.Author.isEmpty());
    EXPECT_EQ(WordTexts(), before);   // the current document untouched
    EXPECT_TRUE(Editor().isEnabled());
}

// The cancel of one export, read and discarded, must not stop the next:
// ProgressCancelled is clear when each export ends.
TEST_F(ExportCommandsTest, ACancelledExportWritesNothingAndLeavesNothingToStopTheNext)
{
    AddPagedWords(2, {});
    const QString output = Path(u"all.pdf"_s);
    QFile old(output);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old file");
    old.close();
    {
        TScopedFilesDialog dialogs({{WriteDocument(u"one.bwdoc"_s, 3), WriteDocument(u"two.bwdoc"_s, 3),
                                     WriteDocument(u"three.bwdoc"_s, 3)},
                                    {output}});
        // OK to start; Yes: discard the pages exported so far.
        TScopedMessageBoxScript boxes({idOk, idYes});
        const TCancelSoon cancel;
        Trigger("actFileExportMultiToPDF");
        EXPECT_EQ(boxes.Script().Shown().size(), 2);
        EXPECT_EQ(ReadBytes(output), QByteArray("old file"));
        EXPECT_FALSE(ProgressCancelled);
    }
    {
        // Yes: discard (or, when the cancel came too late, open).
        TScopedFileDialogScript dialogs({Path(u"single.pdf"_s)});
        TScopedMessageBoxScript boxes({idYes});
        const TCancelSoon cancel;
        Trigger("actFileExportToPDF");
    }
    EXPECT_FALSE(ProgressCancelled);
    // A page loop run without a scope of its own (the several-documents
    // export's) starts from a clear flag.
    TBWPdfDocument pdf;
    EXPECT_TRUE(Doc().ExportPdfPages(pdf, 0, false, false, 0, -1, ColorUnset));
    EXPECT_EQ(pdf.PageCount(), 1);
}

TEST_F(ExportCommandsTest, PrintingDrawsTheChosenPagesOfTheRangeAndCopies)
{
    const struct {
        int From, To;    // 0 0: all pages
        int Copies;
        bool Portrait;
        int Pages;       // in the printed file
    } cases[] = {
        {0, 0, 1, true, 5},
        {3, 99, 1, true, 3},   // beyond the last page: up to it
        {2, 3, 2, false, 4},   // two copies of two landscape pages
    };
    AddPagedWords(5, {0, 1, 2, 3});
    for (const auto& c : cases) {
        const QString output = Path(QStringLiteral("print-%1-%2.pdf").arg(c.From).arg(c.Copies));
        Doc().SetPortrait(c.Portrait);
        int offered = 0;
        SetPrintDialogHandler([&](QWidget*, QPrinter& printer, int pages) {
            offered = pages;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(output);
            printer.setCopyCount(c.Copies);
            if (c.From > 0) {
                printer.setPrintRange(QPrinter::PageRange);
                printer.setFromTo(c.From, c.To);
            }
            return true;
        });
        TScopedMessageBoxScript boxes;
        Trigger("actPrint");
        EXPECT_EQ(offered, 5);
        const TReadPdf read = ReadPdf(output);
        ASSERT_EQ(read.PageSizes.size(), c.Pages) << c.From << ' ' << read.Error.toStdString();
        const QSizeF size = read.PageSizes[0];
        EXPECT_EQ(size.width() < size.height(), c.Portrait) << size.width() << 'x' << size.height();
        EXPECT_TRUE(Editor().isEnabled());
    }
}

TEST_F(ExportCommandsTest, PrintingNothingWritesNothing)
{
    AddPagedWords(2, {0});
    const QString output = Path(u"never.pdf"_s);
    bool confirm = false;
    SetPrintDialogHandler([&](QWidget*, QPrinter& printer, int) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(output);
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(7, 9);
        return confirm;
    });
    {
        TScopedMessageBoxScript boxes;
        Trigger("actPrint");   // cancelled
    }
    confirm = true;
    TScopedMessageBoxScript boxes({idOk});
    Trigger("actPrint");   // pages beyond the document
    EXPECT_EQ(boxes.Script().Shown().size(), 1);
    EXPECT_FALSE(QFile::exists(output));
}

// A document whose 一 and 不 read as spoken, as a paste leaves them (有一不乐
// and 下一不净): opening it, laying it out, exporting it (a PDF cancelled
// too) and saving it change no reading and leave it saved; opened again it
// reads the same.
TEST_F(ExportCommandsTest, OpeningLayingOutAndExportingLeaveTheTonesAndTheSavedMark)
{
    const QList<std::pair<QString, QString>> words = {
        {u"有"_s, u"you3"_s}, {u"一"_s, u"yi2"_s}, {u"不"_s, u"bu2"_s},          {u"乐"_s, u"le4"_s},
        {u"下"_s, u"xia4"_s}, {u"一"_s, u"yi2"_s}, {u"不净"_s, u"bu2 jing4"_s},
    };
    const QString path = Path(u"tones.bwdoc"_s);
    {
        TBWDocument file;
        file.YiBuAdjustments = 1;
        for (const auto& [main, reading] : words) {
            auto* word = new TBWWord(&file.Words, nullptr);
            word->SetSimplified(main);
            word->SetMandarinReading(reading);
            file.Words.Add(word);
        }
        file.Words.GetItem(3)->SetTrailingText(u"。"_s);
        ASSERT_TRUE(file.SaveToFile(path, false, false, true, true, true));
    }
    auto readingsOf = [](const TBWDocument& doc) {
        QStringList r;
        for (const TBWWord* w : doc.Words)
            r << w->Data.MandarinReading;
        return r.join(u'|');
    };
    auto readings = [&] { return readingsOf(Doc()); };
    const QString stored = u"you3|yi2|bu2|le4|xia4|yi2|bu2 jing4"_s;
    auto open = [&] {
        TScopedFileDialogScript dialogs({path});
        TScopedMessageBoxScript boxes;
        Trigger("actFileOpen");
        ASSERT_EQ(Doc().FileName, path);
        Editor().UpdateActionStates();
    };
    Editor().show();
    open();
    EXPECT_EQ(readings(), stored);
    EXPECT_TRUE(Doc().Saved);
    Doc().SetLayoutDirty(true);
    Editor().RefreshViews(-1, false, false);
    EXPECT_EQ(readings(), stored);
    EXPECT_TRUE(Doc().Saved) << "laid out";
    for (const char* action : {"actFileExportToPDF", "actFileExportToHTML", "actFileExportToDocx"}) {
        TScopedFileDialogScript dialogs({Path(QLatin1String(action))});
        TScopedMessageBoxScript boxes({idNo});
        Trigger(action);
        EXPECT_EQ(readings(), stored) << action;
        EXPECT_TRUE(Doc().Saved) << action;
    }
    {
        TScopedFileDialogScript dialogs({Path(u"cancelled.pdf"_s)});
        TScopedMessageBoxScript boxes({idYes});
        const TCancelSoon cancel;
        Trigger("actFileExportToPDF");
    }
    EXPECT_EQ(readings(), stored);
    EXPECT_TRUE(Doc().Saved) << "export cancelled";
    // Saved, a new document, the file opened again: the same readings.
    {
        TScopedMessageBoxScript boxes;
        Trigger("actFileSave");
        TBWDocument saved;
        ASSERT_TRUE(saved.LoadFromFile(path, true));
        EXPECT_EQ(readingsOf(saved), stored);
        Trigger("actFileNew");
    }
    EXPECT_EQ(Doc().Words.Count(), 0);
    open();
    EXPECT_EQ(readings(), stored);
    EXPECT_TRUE(Doc().Saved);
}

// A saved document of three pages, its PDF export stopped on page 2: kept,
// the question that offers the file first says what it lacks; discarded,
// nothing is asked. Either way the document stays as saved: New asks
// nothing.
TEST_F(ExportCommandsTest, AStoppedExportSaysWhatTheFileLacksAndChangesNothing)
{
    const QString path = Path(u"three.bwdoc"_s);
    {
        TBWDocument file;
        for (int i = 0; i < 6; ++i) {
            auto* word = new TBWWord(&file.Words, nullptr);
            word->SetSimplified(u"中国"_s);
            word->SetPageBreak(i == 1 || i == 3);
            file.Words.Add(word);
        }
        ASSERT_TRUE(file.SaveToFile(path, false, false, true, true, true));
    }
    const struct {
        const char* Name;
        QList<int> Answers;   // to "discard the pages?", then to "open?"
        int Boxes;
    } cases[] = {
        {"kept", {idNo, idNo}, 2},
        {"discarded", {idYes}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        {
            TScopedFileDialogScript dialogs({path});
            TScopedMessageBoxScript boxes;
            Trigger("actFileOpen");
        }
        ASSERT_TRUE(Doc().Saved);
        Editor().UpdateActionStates();
        // Cancel once the second page is under way; every round of events
        // outlasts the pacing interval, so each page lets events run.
        QTimer canceller;
        canceller.setInterval(0);
        QObject::connect(&canceller, &QTimer::timeout, [] {
            if (!ProgressCancelled && GetProgressForm()->windowTitle().contains(u"Page 2/3"_s))
                QTest::mouseClick(GetProgressForm()->btnCancel, Qt::LeftButton);
            QThread::msleep(60);
        });
        canceller.start();
        TScopedFileDialogScript dialogs({Path(u"stopped.pdf"_s)});
        TScopedMessageBoxScript boxes(c.Answers);
        Trigger("actFileExportToPDF");
        canceller.stop();
        const auto& shown = boxes.Script().Shown();
        ASSERT_EQ(shown.size(), c.Boxes);
        EXPECT_EQ(shown[0].Caption, u"Cancel Export"_s);
        if (c.Boxes == 2) {
            EXPECT_EQ(shown[1].Caption, u"Open Exported Document?"_s);
            EXPECT_EQ(shown[1].Text, u"The export was stopped: the file holds only the first 1 of the document's 3 "
                                     "pages.\n\nDo you wish to open the exported document?"_s);
        }
        EXPECT_TRUE(Doc().Saved);
        TScopedMessageBoxScript none;   // New asks nothing of a saved document
        Trigger("actFileNew");
        EXPECT_TRUE(none.Script().Shown().isEmpty());
        EXPECT_EQ(Doc().Words.Count(), 0);
    }
}

// "Open the exported document?" Yes, and no program opens the file: the
// user is told so.
TEST_F(ExportCommandsTest, YesWithNoProgramForTheFileSaysSo)
{
    SetDesktopOpener([](const QUrl&) { return false; });
    AddPagedWords(2, {});
    TScopedFileDialogScript dialogs({Path(u"a.html"_s)});
    TScopedMessageBoxScript boxes({idYes, idOk});
    Trigger("actFileExportToHTML");
    const auto& shown = boxes.Script().Shown();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[1].Caption, u"Open Exported Document?"_s);
    EXPECT_EQ(shown[1].Text, u"No program on this computer opens "_s + Path(u"a.html"_s) + u", or it could not be "
                                                                                          "started."_s);
}
