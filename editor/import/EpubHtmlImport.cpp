#include "editor/import/EpubHtmlImport.h"

#include "editor/import/EpubHTMLForm.h"
#include "foundation/Global.h"

bool ImportEpubHtmlDialog(TBWDocument* Doc, const QString& FileName, bool Append,
                          const std::function<void()>& StartDocument)
{
    if (!Doc)
        return false;
    TfrmEpubHTML* form = GetEpubHtmlForm();
    bool accepted = false;
    if (form->Prepare(Doc, FileName, Append)) {
        if (StartDocument) {
            StartDocument();
            form->DocumentStarted();
        }
        accepted = form->exec() == QDialog::Accepted;
    }
    ProgressCancelled = false;
    return accepted;
}
