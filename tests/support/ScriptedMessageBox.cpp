#include "tests/support/ScriptedMessageBox.h"

#include <gtest/gtest.h>

int TScriptedMessageBox::Show(QWidget*, const QString& text, const QString& caption, int flags)
{
    m_shown.append({text, caption, flags});
    if (m_answers.isEmpty()) {
        ADD_FAILURE() << "unexpected message box: " << caption.toStdString() << ": " << text.toStdString();
        return idCancel;
    }
    // The answer is returned as scripted, without checking that flags offers such a button.
    return m_answers.takeFirst();
}

QStringList TScriptedMessageBox::ShownCaptions() const
{
    QStringList captions;
    for (const TShownBox& box : m_shown)
        captions.append(box.Caption);
    return captions;
}

TScopedMessageBoxScript::TScopedMessageBoxScript(QList<int> answers)
    : m_script(std::move(answers)), m_previous(CurrentMessageBoxHandler())
{
    SetMessageBoxHandler(&m_script);
}

TScopedMessageBoxScript::~TScopedMessageBoxScript()
{
    // Runs before m_script is destroyed, so the installed pointer never dangles; nested scripts
    // must end in reverse order, or an outer one's handler is put back late.
    SetMessageBoxHandler(m_previous);
}
