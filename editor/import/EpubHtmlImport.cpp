#include "editor/import/EpubHtmlImport.h"

#include "editor/import/EpubHTMLForm.h"
#include "foundation/Global.h"

bool ImportEpubHtmlDialog(TBWDocument* Doc, const QString& FileName, bool Append)
{
    if (!Doc)
        return false;
    TfrmEpubHTML* form = GetEpubHtmlForm();
    const bool accepted = form->Prepare(Doc, FileName, Append) && form->exec() == QDialog::Accepted;
    ProgressCancelled = false;
    return accepted;
}
