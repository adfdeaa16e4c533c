// The editor's export commands: the current document to PDF, XHTML or
// DOCX, and several document files into one PDF; their menu items in the
// application menu's "Export" and "Print" sub-menus.
#include <QAction>
#include <QFileInfo>
#include <QMenu>

#include "document/BWDocuments.h"
#include "document/export/MultiPdfExport.h"
#include "editor/DocViewForm.h"
#include "editor/export/ExportNames.h"
#include "editor/export/ExportPrompts.h"
#include "editor/files/DocFileDialogs.h"
#include "editor/window/WindowParts.h"
#include "foundation/desktop/MessageHelpers.h"
#include "foundation/settings/Options.h"
#include "platform/desktop/MessageBox.h"
#include "platform/text/Translation.h"

namespace {

// The export itself, with the document's mono colour; true on success.
// Each export tells its own failures. PagesKept: see ExportPdf.
bool RunExport(TBWDocument& Doc, int Kind, const QString& FileName, int& PagesKept)
{
    const int lastWord = Doc.Words.Count() - 1;
    PagesKept = -1;
    switch (Kind) {
    case ekPdf: return Doc.ExportPdf(FileName, true, true, Doc.OutputMonoColor, &PagesKept);
    case ekHtml: return Doc.ExportHtml(FileName, 0, Doc.OutputMonoColor, lastWord);
    default: return Doc.ExportDocx(FileName, Doc.OutputMonoColor, lastWord);
    }
}

void TellMultiExportResult(QWidget* Owner, const TMultiPdfResult& Result, const QString& FileName)
{
    const QString caption = _("Export To PDF");
    if (!Result.Skipped.isEmpty())
        ShowMessageBox(Owner,
                       _("These documents could not be read and were left out:") + QStringLiteral("\n\n") +
                           Result.Skipped.join(u'\n'),
                       caption, mbOk | mbIconWarning);
    if (!Result.Error.isEmpty())
        ShowMessageBox(Owner, _("The document could not be exported to %1:\n%2").arg(FileName, Result.Error),
                       caption, mbOk | mbIconError);
    else if (!Result.Written && !Result.Cancelled)
        ShowMessageBox(Owner, _("The selected documents have no pages to export; no file was written."), caption,
                       mbOk | mbIconInformation);
}

}  // namespace

void TfrmDocViewer::SetUpExportMenus()
{
    actFileExportToPDF = NewAction(this, QStringLiteral("actFileExportToPDF"), "Export to &PDF", nullptr);
    actFileExportToHTML = NewAction(this, QStringLiteral("actFileExportToHTML"), "Export to &HTML", nullptr);
    actFileExportToDocx = NewAction(this, QStringLiteral("actFileExportToDocx"), "Export to &Word Document", nullptr);
    actFileExportMultiToPDF =
        NewAction(this, QStringLiteral("actFileExportMultiToPDF"), "Export &Multiple Documents to PDF", nullptr);
    actPrint = NewAction(this, QStringLiteral("actPrint"), "&Print", "Ctrl+P");
    // A Qt menu runs no item that has a sub-menu: "Export to HTML" is an
    // item of its own.
    QMenu* exportMenu = mnuPreview->addMenu(QStringLiteral("&Export"));
    exportMenu->setObjectName(QStringLiteral("mnuExport"));
    exportMenu->addActions({actFileExportToPDF, actFileExportToHTML, actFileExportToDocx});
    exportMenu->addSeparator();
    exportMenu->addAction(actFileExportMultiToPDF);
    QMenu* printMenu = mnuPreview->addMenu(QStringLiteral("&Print"));
    printMenu->setObjectName(QStringLiteral("mnuPrint"));
    printMenu->addAction(actPrint);
    // Neither has a command: the preview is shown disabled, the printer
    // set-up (the print dialog's own) not at all.
    QAction* preview = printMenu->addAction(QStringLiteral("Print Pre&view"));
    preview->setObjectName(QStringLiteral("mmiPrintPreview"));
    preview->setEnabled(false);
    QAction* setup = printMenu->addAction(QStringLiteral("Printer &Setup"));
    setup->setObjectName(QStringLiteral("mmiPrinterSetup"));
    setup->setVisible(false);
}

void TfrmDocViewer::RegisterExportActions()
{
    const auto needsWords = [this](QAction* action) { EnableIfWordsPresent(action); };
    aclDocViewForm.Add(actFileExportToPDF, [this] { ExportCurrentDocument(ekPdf); }, needsWords);
    aclDocViewForm.Add(actFileExportToHTML, [this] { ExportCurrentDocument(ekHtml); }, needsWords);
    aclDocViewForm.Add(actFileExportToDocx, [this] { ExportCurrentDocument(ekDocx); }, needsWords);
    aclDocViewForm.Add(actFileExportMultiToPDF, [this] { actFileExportMultiToPDFExecute(); });
    aclDocViewForm.Add(actPrint, [this] { actPrintExecute(); }, needsWords);
    addAction(actPrint);
}

void TfrmDocViewer::ExportCurrentDocument(int Kind)
{
    if (ExportExtension(Kind).isEmpty() || RefuseEmptyDocument(this, _("Export")))
        return;
    TBWDocument* doc = GetCurrentDocument();
    const QString proposed = DefaultExportFileName(ExportNameSourceOf(*doc, LastExportName), ExportExtension(Kind));
    const QString folder = DocDialogFolder(doc->FileName, GetOptions()->LastExportFolder);
    const QStringList chosen = ShowFileDialog(this, ExportSaveRequest(Kind, folder, proposed));
    if (chosen.isEmpty())
        return;
    const QString fileName = chosen.first();
    LastExportName = fileName;
    GetOptions()->SetLastExportFolder(QFileInfo(fileName).absolutePath());
    bool written = false;
    int pagesKept = -1;
    {
        const TWindowDisabled disabled(this);
        written = RunExport(*doc, Kind, fileName, pagesKept);
    }
    // A file the user stopped and kept says so before it is offered.
    if (written)
        OfferToOpenExport(this, fileName, pagesKept >= 0 ? PartialPdfNote(pagesKept, doc->GetPageCount()) : QString());
    // The exports lay the document out at their own measures; the view
    // takes its own again.
    doc->SetLayoutDirty(true);
    GetCurrentDocument()->AnnounceChange();
}

void TfrmDocViewer::actFileExportMultiToPDFExecute()
{
    const QStringList files = ShowFileDialog(this, MultiExportOpenRequest(GetOptions()->LastBWDocFolder));
    if (files.isEmpty())
        return;
    const QStringList output =
        ShowFileDialog(this, ExportSaveRequest(ekPdf, GetOptions()->LastExportFolder, QString()));
    if (output.isEmpty())
        return;
    if (ShowMessageBox(this, _("The selected documents will be exported to pdf"), _("Export To PDF"),
                       mbOkCancel | mbIconInformation) != idOk)
        return;
    GetOptions()->SetLastExportFolder(QFileInfo(output.first()).absolutePath());
    TMultiPdfResult result;
    {
        const TWindowDisabled disabled(this);
        result = ExportDocumentsToPdf(files, output.first());
    }
    TellMultiExportResult(this, result, output.first());
    if (result.Written)
        OfferToOpenExport(this, output.first());
}
