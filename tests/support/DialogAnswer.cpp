#include "tests/support/DialogAnswer.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

struct TQueuedAnswer {
    const QMetaObject* DialogClass;
    std::function<void(QWidget*)> Answer;
};

QList<TQueuedAnswer>& Queue()
{
    static QList<TQueuedAnswer> queue;
    return queue;
}

// The dialogs whose answer is running (it may run an event loop of its own).
QList<QWidget*>& Answering()
{
    static QList<QWidget*> answering;
    return answering;
}

void AnswerActiveDialog();

// Looks for the dialog every few milliseconds while answers wait; the
// timer belongs to the application, so no static destructor frees it.
QTimer& PollTimer()
{
    static QTimer* timer = [] {
        auto* made = new QTimer(QCoreApplication::instance());
        made->setInterval(5);
        QObject::connect(made, &QTimer::timeout, AnswerActiveDialog);
        return made;
    }();
    return *timer;
}

void AnswerActiveDialog()
{
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog || Answering().contains(dialog))
        return;
    for (qsizetype i = 0; i < Queue().size(); ++i) {
        if (!dialog->metaObject()->inherits(Queue()[i].DialogClass))
            continue;
        const std::function<void(QWidget*)> answer = Queue().takeAt(i).Answer;
        if (Queue().isEmpty())
            PollTimer().stop();
        // Run from the event loop, not from the timer: a timer does not
        // fire while its own slot runs, and an answer may open a dialog
        // that a later answer takes.
        Answering().append(dialog);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [dialog = QPointer<QWidget>(dialog), raw = dialog, answer] {
                if (dialog)
                    answer(dialog);
                Answering().removeOne(raw);
            },
            Qt::QueuedConnection);
        return;
    }
}

}  // namespace

void AnswerNextModal(const QMetaObject& dialogClass, std::function<void(QWidget*)> answer)
{
    Queue().append({&dialogClass, std::move(answer)});
    PollTimer().start();
}

int PendingDialogAnswers()
{
    return int(Queue().size());
}

int DropDialogAnswers()
{
    const int dropped = PendingDialogAnswers();
    Queue().clear();
    PollTimer().stop();
    return dropped;
}

TUnansweredDialogWatch::TUnansweredDialogWatch(int grace) : m_grace(grace)
{
    QCoreApplication::instance()->installEventFilter(this);
}

TUnansweredDialogWatch::~TUnansweredDialogWatch()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

bool TUnansweredDialogWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->isWindow() && widget->isModal())
            Watch(widget);
    }
    return QObject::eventFilter(watched, event);
}

// Each showing of a dialog is watched on its own: a dialog shown again
// (the forms are kept) is not judged by the watch of an earlier showing.
void TUnansweredDialogWatch::Watch(QWidget* dialog)
{
    Recheck(dialog, ++m_showings[dialog]);
}

void TUnansweredDialogWatch::Recheck(QWidget* dialog, int showing)
{
    QTimer::singleShot(m_grace, this, [this, dialog = QPointer<QWidget>(dialog), showing] {
        if (!dialog || !dialog->isVisible() || m_showings.value(dialog) != showing)
            return;
        if (!RejectUnansweredDialog(dialog))
            Recheck(dialog, showing);   // something is on top of it, or its answer runs
    });
}

bool RejectUnansweredDialog(QWidget* dialog)
{
    if (QApplication::activeModalWidget() != dialog || Answering().contains(dialog))
        return false;
    ADD_FAILURE() << "A modal dialog that no test answered was rejected: " << dialog->metaObject()->className()
                  << " \"" << dialog->windowTitle().toStdString() << "\" (answer it with AnswerNextDialog)";
    if (auto* box = qobject_cast<QDialog*>(dialog))
        box->reject();
    else
        dialog->close();
    return true;
}

void TDialogAnswersLeftOver::OnTestEnd(const ::testing::TestInfo&)
{
    if (const int left = DropDialogAnswers())
        ADD_FAILURE() << left << " dialog answer(s) queued, but no such dialog opened";
}
