#pragma once
#include <QList>
#include <QString>
#include <QStringList>

#include "platform/desktop/FileDialogs.h"

// A file-dialog handler for tests: answers each dialog with the next
// scripted file (an empty one cancels) and records the requests. A dialog
// with no answer left fails the test and counts as cancelled. Install it
// with TScopedFileDialogScript.
class TScriptedFileDialog {
public:
    explicit TScriptedFileDialog(QStringList answers = {}) : m_answers(std::move(answers)) {}

    QStringList Show(QWidget* owner, const TFileDialogRequest& request);
    // The handler that answers through this script (which must outlive it).
    TFileDialogHandler Handler();

    const QList<TFileDialogRequest>& Requests() const { return m_requests; }
    void AddAnswer(const QString& file) { m_answers.append(file); }

private:
    QStringList m_answers;
    QList<TFileDialogRequest> m_requests;
};

// Installs a script for the life of the object, then restores the previous
// handler.
class TScopedFileDialogScript {
public:
    explicit TScopedFileDialogScript(QStringList answers = {});
    ~TScopedFileDialogScript();
    TScopedFileDialogScript(const TScopedFileDialogScript&) = delete;
    TScopedFileDialogScript& operator=(const TScopedFileDialogScript&) = delete;
    TScriptedFileDialog& Script() { return m_script; }

private:
    TScriptedFileDialog m_script;
    TFileDialogHandler m_previous;
};
