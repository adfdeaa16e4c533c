// An import with "Save to PDF after import" read back by poppler: the
// chosen paper size and the chapters' text are in the PDF.
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "document/import/EpubReader.h"
#include "editor/import/EpubHTMLForm.h"
#include "tests/document/annotation/AnnotationFixture.h"
#include "tests/support/EpubBuilder.h"
#include "tests/support/ScriptedFileDialog.h"
#include "tests/support/ScriptedMessageBox.h"

#include <QCheckBox>
#include <QComboBox>

namespace {

// The standard output of a poppler tool; a missing tool fails the test,
// naming its package.
QString Poppler(const QString& Program, const QStringList& Arguments)
{
    const QString path = u"/usr/bin/"_s + Program;
    // ADD_FAILURE records the failure without leaving the function, so the empty string goes back
    // and the caller's contains() checks fail as well.
    if (!QFileInfo::exists(path)) {
        ADD_FAILURE() << Program.toStdString() << " is missing (Debian package poppler-utils)";
        return QString();
    }
    QProcess process;
    process.start(path, Arguments);
    // After two minutes the tool is killed, and whatever it had printed by then is still returned;
    // the exit code is not looked at.
    if (!process.waitForFinished(120000))
        process.kill();
    return QString::fromUtf8(process.readAllStandardOutput());
}

class EpubPdfIntegrationTest : public AnnotationTest {
protected:
    void TearDown() override
    {
        // Prepare() gave the form a pointer to Doc(), so the form goes before the base fixture is
        // torn down.
        FreeEpubHtmlForm();
        FreeEpubReader();
        AnnotationTest::TearDown();
    }
    QTemporaryDir m_dir;
};

TEST_F(EpubPdfIntegrationTest, ThePdfHasThePaperSizeAndTheChapters)
{
    EpubBuilder book;
    book.Add(u"静夜思"_s, u"<p>床前明月光</p>"_s).Add(u"学而"_s, u"<p>学而时习之</p>"_s);
    const QString path = m_dir.filePath(u"Poems.epub"_s);
    ASSERT_TRUE(book.Write(path));
    const QString pdf = m_dir.filePath(u"Poems.pdf"_s);
    // Both scripts must outlive btnOKClick(), which runs the import. The book's path goes straight
    // to Prepare(), so the only file answer scripted is the PDF's.
    TScopedFileDialogScript files({pdf});
    TScopedMessageBoxScript boxes({idNo});
    TfrmEpubHTML& form = *GetEpubHtmlForm();
    ASSERT_TRUE(form.Prepare(&Doc(), path, false));
    form.chkSaveToPDF->setChecked(true);
    // setChecked() emits no clicked signal, so the click handler is called by hand.
    form.chkSaveToPDFClick();
    form.cboPageSize->setCurrentIndex(3);   // A5
    form.SetAllChecks(true);
    form.btnOKClick();
    ASSERT_TRUE(QFileInfo::exists(pdf));
    const QString info = Poppler(u"pdfinfo"_s, {pdf});
    EXPECT_TRUE(info.contains(u"(A5)"_s)) << info.toStdString();
    // The final "-" sends the text to standard output. Whitespace is stripped because a line break
    // in the layout could split a phrase: "床前\n明月光" becomes "床前明月光".
    const QString text = Poppler(u"pdftotext"_s, {u"-enc"_s, u"UTF-8"_s, pdf, u"-"_s}).remove(QRegularExpression(u"\\s"_s));
    EXPECT_TRUE(text.contains(u"床前明月光"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"学而时习之"_s)) << text.toStdString();
}

} // namespace
