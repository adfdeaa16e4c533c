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
// The folder a document's Save As or export dialog starts in: the
// document's own when it has a file, else LastFolder (the one the user
// chose last), else the user's documents folder (the home folder when
// there is none), never the folder the program was started from.
QString DocDialogFolder(const QString& DocFileName, const QString& LastFolder);
