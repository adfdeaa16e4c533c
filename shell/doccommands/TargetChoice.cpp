// Choosing where the document commands and the insertions go: Microsoft
// Word, OpenOffice.org Writer or the own document editor, and the
// editor's window and Open command.
#include "document/DocEditorServices.h"
#include "foundation/settings/Options.h"
#include "platform/text/Translation.h"
#include "shell/Main.h"
#include "targets/AppInterface.h"

namespace {

// A click ticks or unticks the choice before it runs; the ticks are put
// back to the setting at once rather than at the next idle moment.
void ChooseTarget(TMainForm& form, int kind)
{
    form.SetTargetApp(kind);
    // The own editor may already be in use in place of a stored kind that
    // cannot work here: choosing it makes it the setting.
    if (GetOptions()->TargetApplication != kind)
        GetOptions()->SetTargetApplication(kind);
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
    DocEditorServices().OpenDocumentCommand(this);
}

// The document commands never ask the user to start an application or
// open a document: a target that is not ready ends them quietly.
TTargetApp* TMainForm::ConnectedTarget()
{
    return TargetApp && TargetApp->ConnectTarget(false) ? TargetApp.get() : nullptr;
}

void TMainForm::CheckTargetKinds()
{
    m_unavailableTargets.clear();
    for (const int kind : {tkMSWord, tkWriter}) {
        QString reason;
        if (!TargetKindAvailable(kind, &reason))
            m_unavailableTargets.insert(kind, reason);
    }
}

bool TMainForm::TargetKindOffered(int kind) const
{
    return !m_unavailableTargets.contains(kind);
}

QString TMainForm::TargetKindReason(int kind) const
{
    return m_unavailableTargets.value(kind);
}

int TMainForm::TargetKindInUse() const
{
    const int setting = GetOptions()->TargetApplication;
    return TargetKindOffered(setting) ? setting : tkOwnEditor;
}

// A stored kind that cannot work here (Word, or a Writer without windows)
// stays the setting, so that it comes back where it can; meanwhile the
// words go into the own editor, and the user is told why.
void TMainForm::StartTargetApp()
{
    const int setting = GetOptions()->TargetApplication;
    if (TargetKindOffered(setting)) {
        SetTargetApp(setting);
        return;
    }
    TargetApp.reset();
    TargetApp = CreateTargetApp(tkOwnEditor);
    m_startNote = TargetKindReason(setting) + u' ' + _("Text is inserted into the Brushwell Document Editor.");
    ShowStatusMessage(m_startNote, 10000);
}
