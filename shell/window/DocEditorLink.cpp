// The main window's hand-over to the document editor.
#include <QFileInfo>

#include "document/DocEditorServices.h"
#include "shell/Main.h"

void OpenInDocEditor(const QString& fileName)
{
    if (fileName.isEmpty() || !QFileInfo(fileName).isFile())
        return;
    DocEditorServices().ShowDocEditor();
    DocEditorServices().LoadDocumentFile(fileName, true);
}
