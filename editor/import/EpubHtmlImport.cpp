#include "editor/import/EpubHtmlImport.h"

#include <memory>

#include "document/BWDocuments.h"
#include "editor/import/EpubHTMLForm.h"
#include "foundation/Global.h"

bool ImportEpubHtmlDialog(TBWDocument* Doc, const QString& FileName, bool Append,
                          const std::function<void()>& StartDocument)
{
    if (!Doc)
        return false;
    TfrmEpubHTML* form = GetEpubHtmlForm();
    // Until OK a document made afresh stands for the new one: the dialog
    // reads the source and sets its output controls for it, while the
    // document open in the editor stays as it is.
    std::unique_ptr<TBWDocument> standIn;
    if (StartDocument)
        standIn = std::make_unique<TBWDocument>();
    bool accepted = false;
    if (form->Prepare(standIn ? standIn.get() : Doc, FileName, Append)) {
        form->SetImportTarget(Doc, StartDocument);
        accepted = form->exec() == QDialog::Accepted;
    }
    form->SetImportTarget(Doc);
    ProgressCancelled = false;
    return accepted;
}
