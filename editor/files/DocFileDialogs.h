#pragma once
// The editor's file dialogs and the rule that tells a document file from a
// file to import.
#include <QString>

#include "platform/desktop/FileDialogs.h"

// Open: documents, ePub books and HTML pages, starting in Folder.
TFileDialogRequest DocOpenRequest(const QString& Folder);
// Save As: a .bwdoc in Folder, proposing Name (the document's file name
// without its folder).
TFileDialogRequest DocSaveRequest(const QString& Folder, const QString& Name);
// Whether FileName is a Brushwell document (".bwdoc" in any letter case);
// any other file goes to the ePub and HTML import.
bool IsDocumentFileName(const QString& FileName);
