// The editor's Print command: the document laid out for the printer, the
// print dialog (through its seam), the chosen pages drawn page by page.
#include <QPrinter>

#include "document/BWDocuments.h"
#include "editor/DocViewForm.h"
#include "editor/export/DocumentPrinting.h"
#include "editor/export/ExportPrompts.h"
#include "editor/export/PrintDialog.h"
#include "foundation/desktop/MessageHelpers.h"
#include "platform/desktop/MessageBox.h"
#include "platform/text/Translation.h"

namespace {

void ShowPrintFailure(QWidget* Owner, const QString& Reason)
{
    ShowMessageBox(Owner, _("The document could not be printed.") + QStringLiteral("\n\n") + Reason, _("Print"),
                   mbOk | mbIconError);
}

// Prints the chosen pages; false, after telling the user, on a failure.
bool PrintChosenPages(QWidget* Owner, TBWDocument& Doc, QPrinter& Printer)
{
    int first = 0, last = 0;
    PrintedPageRange(Printer, Doc.GetPageCount(), first, last);
    if (first > last) {
        ShowMessageBox(Owner, _("The chosen pages lie beyond the document's last page; nothing was printed."),
                       _("Print"), mbOk | mbIconInformation);
        return false;
    }
    QString error;
    TPdfGlyphTexts drawn;
    if (!PrintDocumentPages(Doc, Printer, first, last, error, &drawn)) {
        ShowPrintFailure(Owner, error);
        return false;
    }
    // Printed into a PDF file: its text maps mended like an export's.
    if (Printer.outputFormat() == QPrinter::PdfFormat && !Printer.outputFileName().isEmpty() &&
        !MendPrintedPdf(Printer.outputFileName(), drawn, error)) {
        ShowPrintFailure(Owner, error);
        return false;
    }
    return true;
}

}  // namespace

void TfrmDocViewer::actPrintExecute()
{
    if (RefuseEmptyDocument(this, _("Print")))
        return;
    TBWDocument* doc = GetCurrentDocument();
    doc->LayoutDocument(true, -1, msLayout, nullptr, 1.0f, true, false);
    doc->Paginate(0, false, msLayout);
    QPrinter printer(QPrinter::HighResolution);
    PreparePrinter(*doc, printer);
    if (RunPrintDialog(this, printer, doc->GetPageCount())) {
        // The page is laid out for the document's orientation, whatever
        // the dialog was left at.
        printer.setPageOrientation(doc->PageLayout.Portrait ? QPageLayout::Portrait : QPageLayout::Landscape);
        const TWindowDisabled disabled(this);
        PrintChosenPages(this, *doc, printer);
    }
    // Printing measured for the printer: the view lays out its own again.
    doc->SetLayoutDirty(true);
    GetCurrentDocument()->AnnounceChange();
}
