#pragma once
// The Writer target's message boxes, shared by its UNO layer and the
// build without it. Each is task-modal, without an owner window.
#include <QString>

// "Connection Failed": the office could not be reached.
void ShowConnectionFailed();
// "Create New Document": true when the user answers Yes.
bool AskCreateNewDocument();
// "Merge Error" with the untranslated refusal text.
void ShowMergeError(const QString& Text);
// "Split Error".
void ShowSplitError();
