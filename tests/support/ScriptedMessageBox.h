#pragma once
#include <QList>
#include <QString>
#include <QStringList>

#include "platform/desktop/MessageBox.h"

// A message-box handler for tests: answers each box with the next scripted
// result and records what was shown. A box with no answer left fails the
// test and returns idCancel. Install it with TScopedMessageBoxScript.
class TScriptedMessageBox : public TMessageBoxHandler {
public:
    struct TShownBox {
        QString Text;
        QString Caption;
        int Flags = 0;
    };

    explicit TScriptedMessageBox(QList<int> answers = {}) : m_answers(std::move(answers)) {}

    int Show(QWidget* owner, const QString& text, const QString& caption, int flags) override;

    const QList<TShownBox>& Shown() const { return m_shown; }
    // The captions of the boxes shown, in turn.
    QStringList ShownCaptions() const;
    void AddAnswer(int answer) { m_answers.append(answer); }

private:
    QList<int> m_answers;
    QList<TShownBox> m_shown;
};

// Installs a script for the life of the object, then restores the previous
// handler.
class TScopedMessageBoxScript {
public:
    explicit TScopedMessageBoxScript(QList<int> answers = {});
    ~TScopedMessageBoxScript();
    TScriptedMessageBox& Script() { return m_script; }

private:
    TScriptedMessageBox m_script;
    TMessageBoxHandler* m_previous;
};
