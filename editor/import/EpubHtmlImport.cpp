#include "editor/import/EpubHtmlImport.h"

// The dialog is not there yet: nothing is imported.
bool ImportEpubHtmlDialog(TBWDocument* Doc, const QString& FileName, bool Append)
{
    (void)Doc;
    (void)FileName;
    (void)Append;
    return false;
}
