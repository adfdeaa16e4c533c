// PDF export: the page loop that draws every page of the page view onto a
// page of a PDF document (twice for dual output), with the pages'
// navigation, and the single-document export to a file.
#include <QPageSize>

#include "dictionary/progress/ProgressDisplay.h"
#include "dictionary/progress/ProgressScope.h"
#include "document/BWDocuments.h"
#include "document/export/PdfPaper.h"
#include "foundation/Global.h"
#include "foundation/vocabulary/DocVocabulary.h"
#include "foundation/desktop/MessageHelpers.h"
#include "platform/desktop/MessageBox.h"
#include "platform/events/EventPacer.h"
#include "platform/pdf/PdfDocument.h"
#include "platform/text/Translation.h"
#include "platform/values/Rounding.h"

namespace {

// The progress of one document's pages: its caption and its share of the
// bar, the display released on the paths that end the export.
class TPdfProgress {
public:
    TPdfProgress(bool Show, int FileCount, int FileIndex) : m_show(Show)
    {
        const bool several = FileCount > 0 && FileIndex >= 1;
        m_caption = several ? _("Exporting to PDF. Document ") + QString::number(FileIndex) : _("Exporting to PDF");
        m_start = several ? (FileIndex - 1) * 100.0 / FileCount : 0;
        m_width = several ? 100.0 / FileCount : 100;
        if (TProgressDisplay* display = m_show ? GetProgressDisplay() : nullptr)
            display->setWindowTitle(m_caption + QStringLiteral("..."));
    }

    // Page Page of Count is next: caption and bar, and pending events now
    // and then, so that Cancel can be pressed.
    void Report(int Page, int Count)
    {
        if (!m_show)
            return;
        m_pageCaption = m_caption + QStringLiteral(": Page %1/%2...").arg(Page).arg(Count);
        m_position = RoundHalfEven(m_start + m_width * Page / Count);
        if (TProgressDisplay* display = GetProgressDisplay()) {
            display->setWindowTitle(m_pageCaption);
            display->SetProgress(m_position, false);
        }
        m_pacer.ProcessEventsIfDue();
    }

    // Cancel was pressed: true to go on (the user resumed), false to stop,
    // with ProgressCancelled still set when the pages are to be discarded.
    bool Resume(bool AskOnCancel)
    {
        if (AskOnCancel) {
            const int answer = ShowMessageBox(
                nullptr,
                _("Do you wish to discard the pages that have already been exported?\r(Click <Cancel> to resume "
                  "export.)"),
                _("Cancel Export"), mbYesNoCancel | mbIconQuestion);
            if (answer == idCancel) {
                ProgressCancelled = false;
                if (TProgressDisplay* display = m_show ? GetProgressDisplay() : nullptr) {
                    display->setWindowTitle(m_pageCaption);
                    display->SetProgress(m_position, false);
                    display->ShowProgress();
                }
                return true;
            }
            if (answer == idNo)
                ProgressCancelled = false;
        }
        FreeProgressDisplay();
        return false;
    }

private:
    bool m_show;
    QString m_caption, m_pageCaption;
    double m_start = 0, m_width = 100;
    int m_position = 0;
    TEventPacer m_pacer;
};

} // namespace

bool TBWDocument::ExportPdfPages(TBWPdfDocument& Pdf, int PageOffset, bool AskOnCancel, bool ShowProgress,
                                 int FileCount, int FileIndex, TColor MonoColour)
{
    DualPassActive = false;
    TPdfProgress progress(ShowProgress, FileCount, FileIndex);
    // Nothing to add, but nothing was cancelled: a multi-document export
    // goes on with its next document.
    if (Words.Count() == 0)
        return true;
    ResolveLinks(true);
    LayoutDocument(true, -1, msLayout, nullptr, 1.0f, true, false);
    Paginate(0, false, msLayout);
    AssignLinkRuns(FileCount > 1);
    const QPageSize paper = PdfPaper(PageLayout);
    const bool landscape = !PageLayout.Portrait;
    const int pages = GetPageCount();
    for (int page = 1; page <= pages; ++page) {
        progress.Report(page, pages);
        if (ProgressCancelled && !progress.Resume(AskOnCancel))
            return false;
        for (bool second : {false, true}) {
            if (second && !DualPDFOutput)
                break;
            DualPassActive = second;
            DrawPage(Pdf.AddPage(paper, landscape), 0, PageOffset, false, MonoColour, page, 0);
            if (ExportLinks)
                ExportPageLinks(Pdf, page, FileIndex);
        }
        DualPassActive = false;
    }
    return true;
}

bool TBWDocument::ExportPdf(const QString& FileName, bool AskOnCancel, bool ShowProgress, TColor MonoColour,
                            int* PagesKept)
{
    DualPassActive = false;
    if (PagesKept)
        *PagesKept = -1;
    if (Words.Count() == 0) {
        ShowMessageBox(nullptr, _("The document has no words, so there is nothing to export."), _("Brushwell"),
                       mbOk | mbIconInformation);
        return false;
    }
    std::unique_ptr<TProgressScope> scope;
    if (ShowProgress)
        scope = std::make_unique<TProgressScope>(QString());
    else
        ProgressCancelled = false;
    TBWPdfDocument pdf;
    pdf.SetLinkBorder(LinkBorder);
    QString title;
    ExpandPlaceholders(Title, -1, title, QStringLiteral(" + "), -1);
    pdf.SetTitle(title);
    pdf.SetCreator(QString());
    pdf.SetAuthor(Author);
    const bool whole = ExportPdfPages(pdf, 0, AskOnCancel, ShowProgress, 0, -1, MonoColour);
    scope.reset();
    // Cancelled and discarded, or cancelled before the first page: the
    // old file stays as it was. The cancel is read now; left set, it would
    // stop the next export of the process at its first page.
    const bool cancelled = ProgressCancelled;
    ProgressCancelled = false;
    if (cancelled || pdf.PageCount() == 0)
        return false;
    QString error;
    if (!pdf.SaveToFile(FileName, error)) {
        ShowMessageBox(nullptr, _("The document could not be exported to %1:\n%2").arg(FileName, error),
                       _("Brushwell"), mbOk | mbIconError);
        return false;
    }
    // Stopped and kept: each page of the document went in whole (twice
    // with dual output), up to the one the user stopped at.
    if (PagesKept && !whole)
        *PagesKept = pdf.PageCount() / (DualPDFOutput ? 2 : 1);
    return true;
}
