#pragma once
// How a random user answers what a command asks: every message box with
// one of its buttons, every file dialog by cancelling or with a name in
// the walk's own folder, every other modal dialog with OK (its defaults)
// or Cancel. The choices come from the dice of the step that runs, so a
// replayed step answers as it did; what was asked and answered is kept for
// the step's line in a report.
#include <QString>
#include <QStringList>

#include "platform/desktop/FileDialogs.h"
#include "platform/desktop/MessageBox.h"
#include "tests/support/RandomWalk.h"

class QDialog;

class TWalkAnswers : public TMessageBoxHandler {
public:
    // Files a save dialog is answered with go into folder.
    explicit TWalkAnswers(const QString& folder);
    ~TWalkAnswers() override;
    TWalkAnswers(const TWalkAnswers&) = delete;
    TWalkAnswers& operator=(const TWalkAnswers&) = delete;

    // The dice of the step now running; nullptr between steps (a box then
    // is answered with its escape result).
    void SetDice(TWalkDice* dice) { m_dice = dice; }
    // What was asked and answered since the last call, and forgotten.
    QStringList TakeAsked();
    // The error boxes of commands that failed with an escaped error.
    QStringList TakeEscapedErrors();

    int Show(QWidget* owner, const QString& text, const QString& caption, int flags) override;
    QStringList ShowFileDialog(const TFileDialogRequest& request);

    // Queues answers for the next modal dialogs a command opens: OK or
    // Cancel at random, then Cancel for any dialog that stayed open or
    // opened after it. DropModalAnswers forgets those not given.
    void QueueModalAnswers();
    static void DropModalAnswers();
    // Closes a dialog as its OK button would, else rejects it; a dialog
    // that refuses to close (it asked a question answered No) is rejected.
    static void AcceptOrReject(QDialog* dialog, bool accept);

private:
    int Pick(int n);
    QString m_folder;
    TWalkDice* m_dice = nullptr;
    QStringList m_asked;
    QStringList m_escapedErrors;
    TMessageBoxHandler* m_previousBoxes;
    TFileDialogHandler m_previousFiles;
};
