#pragma once
// The file dialogs of the dictionary's file commands: their titles,
// filters, proposed names (stamped with the date and time) and folders.
#include <QDateTime>
#include <QString>

#include "platform/desktop/FileDialogs.h"

class QWidget;

// Opening a file of entries to import (own format, CEDICT or plain text).
TFileDialogRequest ImportDialogRequest(const QString& Folder);
// Saving the exported entries: "Brushwell Export <stamp>.txt".
TFileDialogRequest ExportDialogRequest(const QString& Folder, const QDateTime& Now);
// Saving the backup archive: "Brushwell Dictionary <stamp>.zip".
TFileDialogRequest BackupDialogRequest(const QString& Folder, const QDateTime& Now);
// Opening a backup archive to restore.
TFileDialogRequest RestoreDialogRequest(const QString& Folder);

// The file chosen in the dialog; empty when it was cancelled.
QString ChosenFile(QWidget* owner, const TFileDialogRequest& Request);
// The folder of a chosen file, as the settings keep it (no trailing
// separator).
QString FolderOfFile(const QString& FileName);
