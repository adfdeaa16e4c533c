#pragma once
// Answering the modal dialogs a command opens, so that no test waits on
// one. An answer is queued before the command runs; once a dialog of its
// class is the active modal widget (QApplication::activeModalWidget()),
// the answer gets it and sets its controls or triggers its actions, then
// accepts or rejects it. Answers are given in the order they were queued,
// each to the first dialog of its class.
//
// So that an unexpected dialog fails a test instead of blocking it, the
// shared test main installs a TUnansweredDialogWatch: a modal dialog still
// open and on top a while after it showed is rejected and fails the
// running test. An answer still queued when its test ends fails the test
// too (the test main's TDialogAnswersLeftOver).
#include <QHash>
#include <QMetaObject>
#include <QObject>
#include <functional>
#include <gtest/gtest.h>

class QWidget;

// Queues answer for the next modal dialog whose class is dialogClass or
// derives from it.
void AnswerNextModal(const QMetaObject& dialogClass, std::function<void(QWidget*)> answer);

template <typename TDialog>
void AnswerNextDialog(std::function<void(TDialog*)> answer)
{
    AnswerNextModal(TDialog::staticMetaObject,
                    [answer = std::move(answer)](QWidget* dialog) { answer(static_cast<TDialog*>(dialog)); });
}

// The answers queued and not given yet.
int PendingDialogAnswers();
// Drops the answers not given yet; returns how many there were.
int DropDialogAnswers();

// Rejects a modal dialog that no answer took and fails the running test.
// A dialog counts as unanswered when, grace milliseconds after it showed,
// it is still open, on top of every other modal widget and not being
// answered; while another dialog is on top of it, it waits.
class TUnansweredDialogWatch : public QObject {
public:
    explicit TUnansweredDialogWatch(int grace = 1000);
    ~TUnansweredDialogWatch() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Watch(QWidget* dialog);
    void Recheck(QWidget* dialog, int showing);
    int m_grace;
    QHash<const QWidget*, int> m_showings;   // the showings of each dialog so far
};

// The check of the watch, now: when dialog is the active modal widget and
// no answer is working on it, it is rejected (closed, for a modal window
// that is no QDialog), the running test fails with its class and title,
// and the result is true.
bool RejectUnansweredDialog(QWidget* dialog);

// Fails a test that ends with answers still queued (no such dialog
// opened), and drops them, so that they never answer a later test's
// dialog.
class TDialogAnswersLeftOver : public ::testing::EmptyTestEventListener {
public:
    void OnTestEnd(const ::testing::TestInfo& test) override;
};
