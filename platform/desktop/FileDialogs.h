#pragma once
// The file dialogs: choosing a file to open (one or several) or a name to
// save under. The window library installs QFileDialog as the default
// (platform/widgets/FileDialog.h); without it no dialog can be answered and
// every request counts as cancelled. Tests install their own handler so
// that no test waits on a modal dialog.
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

enum TFileDialogKind { fdOpenFile, fdOpenFiles, fdSaveFile };

// One request. An open dialog takes only existing files; a save dialog
// takes a name in an existing folder.
struct TFileDialogRequest {
    TFileDialogKind Kind = fdOpenFile;
    QString Title;
    // The accept button's text; empty: the dialog's own ("Open", "Save").
    QString AcceptText;
    QString InitialFolder;
    // The proposed file name, without folder.
    QString FileName;
    // Added to a typed name without a suffix, without the dot ("txt").
    QString DefaultSuffix;
    // A save asks before it replaces an existing file.
    bool ConfirmOverwrite = false;
    // Pairs of a description and its patterns, all joined by "|":
    // "Text Files (*.txt)|*.txt|CEDICT Files (*.u8)|*.u8".
    QString Filter;
};

// The chosen files (one, except for fdOpenFiles), absolute; empty when the
// dialog was cancelled.
QStringList ShowFileDialog(QWidget* owner, const TFileDialogRequest& Request);

using TFileDialogHandler = std::function<QStringList(QWidget* owner, const TFileDialogRequest& Request)>;
// An empty handler restores the default one.
void SetFileDialogHandler(TFileDialogHandler handler);
// The handler installed by SetFileDialogHandler; empty when the default
// answers.
TFileDialogHandler CurrentFileDialogHandler();
// The handler that an empty one restores; empty: the windowless default,
// which cancels every request.
void SetDefaultFileDialogHandler(TFileDialogHandler handler);

// A request's filter as Qt's name filters, one "Description (*.a *.b)" per
// pair. The patterns decide what the dialog lists: a parenthesised part at
// the end of the description is replaced by them, empty patterns (after a
// trailing ";") are dropped, "*.*" means every file, and a pair without
// patterns is left out.
QStringList FileDialogNameFilters(const QString& Filter);
