// Opening a file in the editor: the Open command, a document file loaded
// with its caret put back, or an ePub book or HTML page imported into a
// new document.
#include <QFileInfo>

#include <optional>

#include "document/BWDocuments.h"
#include "document/file/DocFileCheck.h"
#include "document/model/EditScope.h"
#include "editor/DocViewForm.h"
#include "editor/files/DocFileDialogs.h"
#include "editor/import/EpubHtmlImport.h"
#include "editor/view/CaretScroll.h"
#include "foundation/desktop/MessageHelpers.h"
#include "foundation/settings/Options.h"
#include "platform/text/Translation.h"

namespace {

// The selection colours the editor's views use.
constexpr TColor EditorSelectionColor = 15387318;   // $EACAB6, a light blue
constexpr TColor EditorSelectionTextColor = 0;

void ShowOpenFailure(QWidget* Owner, const QString& FileName, const QString& Reason)
{
    ShowMessageBox(Owner, _("The document %1 could not be opened.").arg(FileName) + QStringLiteral("\n\n") + Reason,
                   _("Open Document"), mbOk | mbIconError);
}

void LayOutWholeDocument(TBWDocument& Doc)
{
    Doc.LayoutDocument(true, -1, 1, nullptr, 1.0f, true, false);
}

}  // namespace

void TfrmDocViewer::actFileOpenExecute(QObject* Sender)
{
    // Given in another window (the main window's Document menu), the
    // command keeps that window in front with the focus when the dialog
    // closes: its dialog is that window's, and only an opened file brings
    // the editor forward.
    const bool ownCommand = Sender == this;
    QWidget* owner = !ownCommand && Sender && Sender->isWidgetType() ? static_cast<QWidget*>(Sender) : this;
    const QStringList chosen = ShowFileDialog(owner, DocOpenRequest(GetOptions()->LastBWDocFolder));
    if (chosen.isEmpty() || !QFileInfo::exists(chosen.first()))
        return;
    if (OpenDocumentFile(chosen.first()) && !ownCommand) {
        show();
        raise();
        activateWindow();
    }
}

bool TfrmDocViewer::OpenDocumentFile(const QString& FileName)
{
    return IsDocumentFileName(FileName) ? LoadDocumentFile(FileName, true) : ImportIntoNewDocument(FileName);
}

bool TfrmDocViewer::ImportIntoNewDocument(const QString& FileName)
{
    // Nothing is imported into a document the user chose to keep.
    if (!QuerySaveDocument())
        return false;
    TBWDocument* doc = GetCurrentDocument();
    // The import is one edit of the new document; its views refresh here,
    // before the caret's row is scrolled to. The document is replaced only
    // when the user chose OK in the dialog: Cancel leaves it as it was.
    std::optional<TEditScope> edit;
    const bool imported = ImportEpubHtmlDialog(doc, FileName, false, [this, doc, &edit] {
        StartNewDocument();
        edit.emplace(*doc, TDocChange{.Update = vuNone});
    });
    if (!edit)
        return false;
    LayOutWholeDocument(*doc);
    if (doc->Words.Count() > 0) {
        doc->SelectWord(0, false);
        doc->SetCaretMode(1);
    }
    FillParStyleCombo();
    RefreshViews(-1, false, false);
    ScrollToCaretFromTop(*this);
    if (imported)
        NoteDocumentFile(FileName);
    if (imported && doc->Words.Count() > 0)
        doc->SetSaved(false);
    ArrangeGridColumns();
    LastExportName.clear();
    return imported;
}

bool TfrmDocViewer::LoadDocumentFile(const QString& FileName, bool WithWords)
{
    TBWDocument* doc = GetCurrentDocument();
    AddRecentFile(doc->FileName, doc->GetSelFirstWord());
    if (!QuerySaveDocument())
        return false;
    const bool exists = QFileInfo::exists(FileName);
    QStringList lines;
    QString error;
    // A file that is there but cannot be read, or is no document, is
    // refused while the open document is still as it was.
    if (exists && !ReadDocumentFile(FileName, WithWords, lines, error)) {
        ShowOpenFailure(this, FileName, error);
        return false;
    }
    lines.clear();
    // A file of its own starts without the grid's sorts and filters.
    ClearGridSortsAndFilters();
    doc->SetShowLineNumbers(false);
    doc->SetShowWordNumbers(false);
    doc->SetShowCharNumbers(false);
    doc->ResetToNew();
    doc->SetSelectionColor(EditorSelectionColor);
    doc->SetSelectionTextColor(EditorSelectionTextColor);
    if (!exists) {
        RefreshViews(-1, false, false);
        ScrollToCaretFromTop(*this);
        return false;
    }
    if (!doc->LoadFromFile(FileName, WithWords, &error)) {
        RefreshViews(-1, false, false);
        ScrollToCaretFromTop(*this);
        ShowOpenFailure(this, FileName, error);
        return false;
    }
    const int caret = RecentCaretOf(FileName);
    if (doc->Words.Count() > 0 && doc->LayoutDirty)
        LayOutWholeDocument(*doc);
    if (caret > 0 && caret != doc->GetSelFirstWord())
        doc->SetSelFirstWord(caret);
    doc->SetCaretMode(doc->GetSelFirstWord() < 1 ? 1 : 0);
    FillParStyleCombo();
    RefreshViews(-1, false, false);
    ScrollToCaretFromTop(*this);
    NoteDocumentFile(FileName);
    doc->SetSaved(true);
    ArrangeGridColumns();
    LastExportName.clear();
    doc->ClearRestorePoints(false);
    doc->AddRestorePoint();
    return true;
}
