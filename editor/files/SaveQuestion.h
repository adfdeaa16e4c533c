#pragma once
// The editor's save question before an unsaved document is replaced or
// the window closes, and the box that tells a save failed.
#include <QString>

#include "platform/desktop/MessageBox.h"

class QWidget;

// "Do you wish to save the current document?" with Yes, No and Cancel;
// idYes, idNo or idCancel.
int AskSaveDocument(QWidget* Owner);
// "Sorry your document could not be saved", with the file it was to go to
// and the reason when there are.
void ShowSaveFailure(QWidget* Owner, const QString& FileName, const QString& Reason);
