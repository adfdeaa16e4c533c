#include "document/export/MultiPdfExport.h"

#include <QFileInfo>

#include "dictionary/progress/ProgressScope.h"
#include "document/BWDocuments.h"
#include "foundation/Global.h"
#include "platform/pdf/PdfDocument.h"
#include "platform/text/Translation.h"

namespace {

// Clears ProgressCancelled when the export ends by any path: its cancel
// has been read by then, and a flag left set would stop the next export
// or import of the process at its first step.
class TCancelFlagReset {
public:
    TCancelFlagReset() = default;
    ~TCancelFlagReset() { ProgressCancelled = false; }
    TCancelFlagReset(const TCancelFlagReset&) = delete;
    TCancelFlagReset& operator=(const TCancelFlagReset&) = delete;
};

// Appends the pages of the documents to Pdf; false once the user stopped.
bool AppendDocuments(const QStringList& Files, TBWPdfDocument& Pdf, QStringList& Skipped)
{
    TBWDocument doc;
    int pageOffset = 0;
    for (int i = 0; i < Files.size(); ++i) {
        doc.ResetToNew();
        QString error;
        if (!doc.LoadFromFile(Files[i], true, &error)) {
            Skipped.append(QFileInfo(Files[i]).fileName() + QStringLiteral(": ") + error);
            continue;
        }
        if (!doc.ExportPdfPages(Pdf, pageOffset, true, true, int(Files.size()), i + 1, doc.OutputMonoColor) ||
            ProgressCancelled)
            return false;
        // A document without words was not laid out: it has no pages.
        if (doc.Words.Count() > 0)
            pageOffset += doc.GetPageCount();
    }
    return true;
}

}  // namespace

TMultiPdfResult ExportDocumentsToPdf(const QStringList& Files, const QString& OutputFile)
{
    const TCancelFlagReset reset;
    TMultiPdfResult result;
    TBWPdfDocument pdf;
    pdf.SetTitle(QString());
    pdf.SetCreator(QString());
    pdf.SetAuthor(QString());
    {
        const TProgressScope progress(_("Preparing to export to PDF..."));
        AppendDocuments(Files, pdf, result.Skipped);
    }
    // Stopped and discarded; a stop that kept the pages writes them.
    result.Cancelled = ProgressCancelled;
    if (result.Cancelled || pdf.PageCount() == 0)
        return result;
    result.Written = pdf.SaveToFile(OutputFile, result.Error);
    return result;
}
