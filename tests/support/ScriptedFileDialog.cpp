#include "tests/support/ScriptedFileDialog.h"

#include <gtest/gtest.h>

QStringList TScriptedFileDialog::Show(QWidget*, const TFileDialogRequest& request)
{
    // Recorded before the answer check, so Requests() also holds a dialog that had no answer.
    m_requests.append(request);
    if (m_answers.isEmpty()) {
        ADD_FAILURE() << "unexpected file dialog: " << request.Title.toStdString();
        return {};
    }
    const QString answer = m_answers.takeFirst();
    return answer.isEmpty() ? QStringList() : QStringList{answer};
}

TFileDialogHandler TScriptedFileDialog::Handler()
{
    return [this](QWidget* owner, const TFileDialogRequest& request) { return Show(owner, request); };
}

TScopedFileDialogScript::TScopedFileDialogScript(QStringList answers)
    : m_script(std::move(answers)), m_previous(CurrentFileDialogHandler())
{
    // m_previous was read in the initializer list, before this replaces the current handler.
    SetFileDialogHandler(m_script.Handler());
}

TScopedFileDialogScript::~TScopedFileDialogScript()
{
    SetFileDialogHandler(m_previous);
}
