// Choosing where the document commands and the insertions go: Microsoft
// Word, OpenOffice.org Writer or the own document editor, and the
// editor's window and Open command.
#include "document/DocEditorServices.h"
#include "shell/Main.h"
#include "targets/AppInterface.h"

namespace {

// A click ticks or unticks the choice before it runs; the ticks are put
// back to the setting at once rather than at the next idle moment.
void ChooseTarget(TMainForm& form, int kind)
{
    form.SetTargetApp(kind);
    form.UpdateActions();
}

}  // namespace

void TMainForm::SetDocMicrosoftWord()
{
    ChooseTarget(*this, tkMSWord);
}

void TMainForm::SetDocOpenOffice()
{
    ChooseTarget(*this, tkWriter);
}

void TMainForm::actDocBWDocExecute()
{
    ChooseTarget(*this, tkOwnEditor);
}

void TMainForm::actShowBWDocEditorExecute()
{
    ChooseTarget(*this, tkOwnEditor);
    DocEditorServices().ShowDocEditor();
}

void TMainForm::actFileOpenExecute()
{
    DocEditorServices().OpenDocumentCommand();
}

// The document commands never ask the user to start an application or
// open a document: a target that is not ready ends them quietly.
TTargetApp* TMainForm::ConnectedTarget()
{
    return TargetApp && TargetApp->ConnectTarget(false) ? TargetApp.get() : nullptr;
}
