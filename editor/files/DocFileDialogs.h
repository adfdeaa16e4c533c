#pragma once
// The editor's file dialogs (and, from the document's files, the rule that
// tells a document file from a file to import).
#include <QString>

#include "document/file/DocFileName.h"
#include "platform/desktop/FileDialogs.h"

// Open: documents, ePub books and HTML pages, starting in Folder.
TFileDialogRequest DocOpenRequest(const QString& Folder);
// Save As: a .bwdoc in Folder, proposing Name (the document's file name
// without its folder).
TFileDialogRequest DocSaveRequest(const QString& Folder, const QString& Name);
