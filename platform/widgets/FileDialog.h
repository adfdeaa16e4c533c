#pragma once
// The file dialogs as Qt's own QFileDialog rather than the desktop's, so
// that the title and the accept button's text show as the request gives
// them on every desktop.
#include <QStringList>

#include "platform/desktop/FileDialogs.h"

class QWidget;

// The chosen files; empty when the dialog was cancelled.
QStringList ShowQtFileDialog(QWidget* owner, const TFileDialogRequest& Request);
