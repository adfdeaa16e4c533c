// The import dialog's OK handler: the chosen chapters (or the page) go
// through the document's HTML import with the bar moving and Cancel live,
// article bookmarks, the document's scripts and output settings, the
// result message and the optional PDF.
#include <QFileInfo>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>

#include <utility>

#include "document/BWDocuments.h"
#include "document/import/EpubImportRules.h"
#include "document/import/EpubReader.h"
#include "editor/export/ExportPrompts.h"
#include "editor/import/EpubHTMLForm.h"
#include "foundation/Global.h"
#include "foundation/desktop/MessageHelpers.h"
#include "platform/desktop/FileDialogs.h"
#include "platform/desktop/MessageBox.h"
#include "ui_TfrmEpubHTML.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>

namespace {

constexpr int ProgressMaximum = 10000;
constexpr TColor PdfColourMode = 0x1FFFFFFF;
const QString EndedCaption = QStringLiteral("Import Ended");

// One file of the run and its place in the bar.
struct TImportFile {
    // -1 stands for the HTML page, whose text is already in HtmlText and is not read through
    // ReadChapter.
    int Entry = -1;
    int Group = 0;   // 1-based top-level row
    // Only a weight for the file's share of the bar: RunImport may set it to 1.
    qint64 Size = 0;
};

} // namespace

// Called back by ImportHtml while it works. The bar is touched only when the value has changed.
void TfrmEpubHTML::UpdateProgress(int Value)
{
    if (prgMain->value() != Value)
        prgMain->setValue(Value);
    // Runs even when the value stood still, so that Cancel can be handled during a stretch without
    // visible progress.
    m_pacer.ProcessEventsIfDue();
}

// The Cancel button is not among the controls switched off here, so it stays usable. m_importing
// also makes btnOKClick return at once while events are handled in the middle of a run.
void TfrmEpubHTML::SetWorking(bool Working)
{
    m_importing = Working;
    prgMain->setVisible(Working);
    for (QWidget* control : {static_cast<QWidget*>(grpSourceDoc), static_cast<QWidget*>(grpImportSettings),
                             static_cast<QWidget*>(grpPDFSettings), static_cast<QWidget*>(btnOK)})
        control->setEnabled(!Working);
}

// The main script is the one the source is written in, 1 simplified or 2 traditional. The other
// script becomes the sub script if the document had one or the output needs it. A simplified
// source with traditional output gives (1, 2); with simplified output and no earlier sub script it
// gives (1, 0).
void TfrmEpubHTML::SetScripts()
{
    const bool hadSub = Document->ChineseSub != 0;
    const bool outputSimp = chkOutputSimp->isChecked();
    // Both at once: a swap keeps each word's two font overrides.
    if (chkSimpChinese->isChecked())
        Document->SetChineseScripts(1, hadSub || !outputSimp ? 2 : Document->ChineseSub);
    else
        Document->SetChineseScripts(2, hadSub || outputSimp ? 1 : Document->ChineseSub);
}

void TfrmEpubHTML::SetOutputSettings()
{
    Document->SetOutputChars(chkOutputSimp->isChecked() ? 1 : 2);
    const quint8 scheme = OutputSchemeFromText(cboOutputRom->currentText());
    Document->SetRomanization1(scheme);
    Document->SetOutputRom(scheme);
    const QString language = cboOutputLang->currentText();
    if (language == QLatin1String("-")) {
        Document->SetOutputDefLang(-1);   // no language named "-"
        return;
    }
    Document->RemoveDefLanguage(language);
    Document->SetOutputDefLang(Document->AddDefLanguage(language));
}

// Base and Span are the part of the bar this chapter may fill. A negative Article means no article
// bookmarks; otherwise it holds the last number used and is counted up here.
bool TfrmEpubHTML::ImportChapter(const QString& Html, int Base, int Span, int& Article, int& Imported, int& Failed)
{
    // The word count before the import is the index where the chapter's first word is looked up
    // afterwards.
    const int start = Document->Words.Count();
    const int mode = cboWordDivs->currentIndex();
    QStringList unknownTags;
    // Any index outside 1 to 4, such as the -1 of a combo box without a choice, falls back to
    // automatic division.
    const TWordDivisionMode division = mode >= 1 && mode <= 4 ? TWordDivisionMode(mode) : TWordDivisionMode(wdAutomatic);
    const bool ok = Document->ImportHtml(Html, division,
                                         chkAutoFormat->isChecked(), Base, Span,
                                         [this](int value) { UpdateProgress(value); }, chkAltText->isChecked(),
                                         unknownTags);
    for (const QString& tag : std::as_const(unknownTags)) {
        if (!m_unknownTags.contains(tag))
            m_unknownTags.append(tag);
    }
    m_unknownTags.sort();
    if (!ok) {
        ++Failed;
        return false;
    }
    ++Imported;
    if (Article >= 0) {
        // With Article at 3 this chapter becomes "Article 4". A failed chapter has returned above
        // and uses up no number, but one without a word at start does.
        ++Article;
        if (TBWWord* first = Document->Words.GetItem(start)) {
            TDocRange& range = first->EditRange();
            range.BookmarkName = QStringLiteral("Article %1").arg(Article);
            range.InOutline = chkPDFAutoLink->isChecked();
        }
    }
    return true;
}

// Entry must be an index the reader knows, as its file info is used directly; RunImport takes it
// from rows that have one. On failure the reason is kept in m_failures, which btnOKClick adds to
// the result message.
bool TfrmEpubHTML::ReadChapter(int Entry, QString& Html)
{
    TBWEpubReader* reader = GetEpubReader();
    const QString href = reader->GetFileInfo(Entry)->Href;
    reader->ReadEpubMember(href, Html);
    if (reader->ReadError().isEmpty())
        return true;
    m_failures.append(href + QStringLiteral(": ") + reader->ReadError());
    return false;
}

// Works in two passes: the sizes of all chosen files must be summed before the first file's share
// of the bar can be worked out.
void TfrmEpubHTML::RunImport(int& Imported, int& Failed)
{
    QList<TImportFile> files;
    qint64 total = 0;
    if (SourceKind == skEpub) {
        for (int group = 0; group < trvContents->topLevelItemCount(); ++group) {
            QTreeWidgetItem* top = trvContents->topLevelItem(group);
            QList<QTreeWidgetItem*> rows{top};
            for (int i = 0; i < top->childCount(); ++i)
                rows.append(top->child(i));
            // The top row comes before its children, so chapters are imported in the order of the
            // tree. Only these two levels are visited.
            for (QTreeWidgetItem* row : rows) {
                if (const TBWEpubFileInfo* info = RowFile(row); info && row->checkState(0) == Qt::Checked) {
                    // A size is the archive's claim: one beyond what the
                    // reader accepts (a zip64 header may claim 2^62 bytes)
                    // counts as that much, so that the sum cannot overflow.
                    const qint64 size = qBound<qint64>(0, info->Size, EpubMaxMemberSize);
                    files.append({row->data(0, Qt::UserRole).toInt(), group + 1, size});
                    total += size;
                }
            }
        }
        // Books without a table of contents give every file size 0: each
        // then takes an equal share of the bar.
        if (total == 0) {
            for (TImportFile& file : files)
                file.Size = 1;
            total = files.size();
        }
    } else if (SourceKind == skHtml) {
        files.append({-1, 0, HtmlText.size()});
        total = HtmlText.size();
    }
    // Nothing ticked or an empty page: both counts stay 0, and no zero total reaches the position
    // calculation.
    if (files.isEmpty() || total <= 0)
        return;
    int article = LastArticleNumber(*Document, chkAutoFormat->isChecked(), int(files.size()));
    qint64 done = 0;
    m_firstGroup = files.first().Group;
    m_lastGroup = files.last().Group;
    for (const TImportFile& file : std::as_const(files)) {
        const int base = ImportProgressPosition(done, total);
        // The span is the difference of two positions, so rounding leaves no gap between files.
        // With sizes 100 and 300, the second file runs from the position of 100 in 400 to that of
        // 400 in 400.
        const int span = ImportProgressPosition(done + file.Size, total) - base;
        QString html = HtmlText;
        if (file.Entry >= 0 && !ReadChapter(file.Entry, html))
            ++Failed;
        else
            ImportChapter(html, base, span, article, Imported, Failed);
        // A failed file counts too, so the bar still reaches its end.
        done += file.Size;
        prgMain->setValue(ImportProgressPosition(done, total));
        prgMain->repaint();
    }
}

void TfrmEpubHTML::FinishDocument(quint8 OldMain, quint8 OldSub)
{
    Document->RefreshAllWordFields();
    Document->SetAutoCapitals();
    Document->AdjustYiBu(0, -1, false);
    Document->SetLayoutDirty(true);
    // Appending puts back the scripts the document had before SetScripts. A new document is turned
    // round when source and output differ: (1, 2) for a simplified source becomes (2, 1) for
    // traditional output.
    if (AppendMode)
        Document->SetChineseScripts(OldMain, OldSub);
    else if (chkOutputSimp->isChecked() != chkSimpChinese->isChecked())
        Document->SetChineseScripts(chkOutputSimp->isChecked() ? 1 : 2, chkOutputSimp->isChecked() ? 2 : 1);
}

void TfrmEpubHTML::btnOKClick()
{
    if (m_importing || SourceKind == skNothing)
        return;
    // The document open in the editor is replaced only now that the user
    // chose to import; the controls keep what the user set.
    if (m_startDocument) {
        // The member is emptied before the call, so the function cannot run a second time.
        std::exchange(m_startDocument, {})();
        Document = m_target;
    }
    ProgressCancelled = false;
    m_result.clear();
    m_unknownTags.clear();
    m_failures.clear();
    m_firstGroup = m_lastGroup = 0;
    int imported = 0, failed = 0;
    SetWorking(true);
    prgMain->setValue(0);
    m_pacer.ProcessEventsNow();
    // Must come before SetScripts, the first change the import makes.
    Document->AddRestorePoint();
    // Read before SetScripts overwrites them; FinishDocument needs them when appending.
    const quint8 oldMain = Document->ChineseMain;
    const quint8 oldSub = Document->ChineseSub;
    SetScripts();
    if (!AppendMode)
        SetOutputSettings();
    RunImport(imported, failed);
    FinishDocument(oldMain, oldSub);
    SetWorking(false);
    // SetWorking has just enabled the PDF group whatever the check box says, so the box's handler
    // runs again after it.
    chkSaveToPDFClick();
    m_result = ImportResultText(ProgressCancelled, imported, failed);
    for (const QString& failure : std::as_const(m_failures))
        m_result += u'\r' + failure;
    if (!ProgressCancelled && chkSaveToPDF->isChecked())
        SaveToPdf();
    else
        ShowMessageBox(this, m_result, EndedCaption, mbOk | mbIconInformation);
    // After a cancelled run ImportEpubHtmlDialog returns false, although the start function has
    // already run.
    done(ProgressCancelled ? QDialog::Rejected : QDialog::Accepted);
}

void TfrmEpubHTML::SaveToPdf()
{
    TFileDialogRequest request;
    request.Kind = fdSaveFile;
    request.Title = QStringLiteral("Save to PDF");
    request.InitialFolder = QFileInfo(SourceFile).absolutePath();
    request.FileName = ProposedPdfName(SourceFile, m_firstGroup, m_lastGroup);
    request.DefaultSuffix = QStringLiteral("pdf");
    request.ConfirmOverwrite = true;
    request.Filter = QStringLiteral("PDF (*.pdf)|*.pdf");
    const QStringList chosen = ShowFileDialog(this, request);
    // No PDF wanted, or nothing to put in one: the user sees the document
    // and needs no message.
    if (chosen.isEmpty() || chosen.first().isEmpty() || Document->Words.Count() == 0)
        return;
    Document->SetAutoRefreshLinks(chkPDFAutoLink->isChecked());
    // The list counts from 0, paper sizes from 1. No choice (-1) gives 0, which leaves the
    // document's paper as it is.
    const int paper = cboPageSize->currentIndex() + 1;
    if (paper >= 1 && paper <= 7)
        Document->SetPaperSize(quint8(paper));
    const bool saved = !ProgressCancelled && Document->ExportPdf(chosen.first(), false, true, PdfColourMode);
    if (!saved) {
        m_result += QStringLiteral("\rDocument not saved to PDF");
        ShowMessageBox(this, m_result, EndedCaption, mbOk | mbIconInformation);
        return;
    }
    m_result += QStringLiteral("\rDocument saved to PDF.\rDo you wish to open the saved PDF file?");
    // No and Cancel both just leave the saved file closed.
    if (ShowMessageBox(this, m_result, QStringLiteral("Open PDF?"), mbYesNoCancel | mbIconQuestion) == idYes)
        OpenWithDesktopProgram(this, chosen.first(), QStringLiteral("Open PDF?"));
}
