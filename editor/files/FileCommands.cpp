// The editor's file commands: New, Save, Save As, Close, Exit and New from
// the clipboard, and the save question before a document is replaced.
#include <QFileInfo>

#include "document/BWDocuments.h"
#include "editor/DocViewForm.h"
#include "editor/files/DocFileDialogs.h"
#include "editor/files/SaveQuestion.h"
#include "editor/view/CaretScroll.h"
#include "foundation/settings/Options.h"
#include "platform/text/Translation.h"

void TfrmDocViewer::actFileNewExecute()
{
    NewDocument();
}

bool TfrmDocViewer::NewDocument()
{
    if (!QuerySaveDocument())
        return false;
    StartNewDocument();
    return true;
}

void TfrmDocViewer::StartNewDocument()
{
    TBWDocument* doc = GetCurrentDocument();
    // The document being left keeps its caret in the recent list.
    AddRecentFile(doc->FileName, doc->GetSelFirstWord());
    ClearGridSortsAndFilters();
    doc->ResetToNew();
    doc->SetShowLineNumbers(false);
    doc->SetShowWordNumbers(false);
    doc->SetShowCharNumbers(false);
    ArrangeGridColumns();
    FillParStyleCombo();
    RefreshViews(-1, false, false);
    ScrollToCaretFromTop(*this);
}

bool TfrmDocViewer::QuerySaveDocument()
{
    if (GetCurrentDocument()->Saved)
        return true;
    switch (AskSaveDocument(this)) {
    case idYes:
        SaveDocument();
        return GetCurrentDocument()->Saved;
    case idNo:
        return true;
    default:
        return false;
    }
}

void TfrmDocViewer::actFileSaveExecute()
{
    SaveDocument();
}

void TfrmDocViewer::actFileSaveAsExecute()
{
    SaveDocumentAs();
}

TDocSaveResult TfrmDocViewer::SaveDocument()
{
    const QString fileName = GetCurrentDocument()->FileName;
    if (fileName.isEmpty())
        return SaveDocumentAs();
    ShowStatusMessage(_("Saving..."), 10000);
    const TDocSaveResult result = WriteDocument(fileName);
    if (result == dsrSaved)
        ShowStatusMessage(_("Document saved."), 10000);
    else
        RefreshStatusbar();
    return result;
}

TDocSaveResult TfrmDocViewer::SaveDocumentAs()
{
    const QString current = GetCurrentDocument()->FileName;
    const QStringList chosen = ShowFileDialog(
        this, DocSaveRequest(DocDialogFolder(current, GetOptions()->LastBWDocFolder), QFileInfo(current).fileName()));
    if (chosen.isEmpty())
        return dsrCancelled;
    return WriteDocument(chosen.first());
}

TDocSaveResult TfrmDocViewer::WriteDocument(const QString& FileName)
{
    TBWDocument* doc = GetCurrentDocument();
    QString error;
    if (!doc->SaveToFile(FileName, true, false, true, true, true, &error)) {
        ShowSaveFailure(this, FileName, error);
        return dsrFailed;
    }
    NoteDocumentFile(FileName);
    RefreshForm();
    return dsrSaved;
}

void TfrmDocViewer::NoteDocumentFile(const QString& FileName)
{
    AddRecentFile(FileName, GetCurrentDocument()->GetSelFirstWord());
    CurrentFileName = FileName;
    GetOptions()->SetLastBWDocFolder(QFileInfo(FileName).absolutePath());
}

void TfrmDocViewer::actFileCloseExecute()
{
    if (GetCurrentDocument()->Saved) {
        actFileNewExecute();
        return;
    }
    switch (AskSaveDocument(this)) {
    case idYes: {
        // A failed save has told why; a Save As the user cancelled tells
        // nothing: either way the document stays.
        if (SaveDocument() == dsrSaved)
            actFileNewExecute();
        break;
    }
    case idNo:
        // The user has answered: the document goes without a second
        // question.
        StartNewDocument();
        break;
    default:
        break;
    }
}

void TfrmDocViewer::actExitExecute()
{
    close();
}

void TfrmDocViewer::actFileNewPasteCheckExecute()
{
    // Nothing is pasted into a document the user chose to keep.
    if (!NewDocument())
        return;
    GetCurrentDocument()->ClearRestorePoints(false);
    actPasteAutoExecute();
    ApplyGridPresetNoDefinitions();
}
