/*
 * Stands in for the user while a walk step runs, answering message boxes, file dialogs and other
 * modal dialogs. The constructor installs the object as handler for the first two kinds, and
 * QueueModalAnswers prepares answers for the third. Choices go through Pick and so through the
 * dice set for the step, and what was chosen is added to m_asked until TakeAsked empties it. The
 * installed handlers and queued answers point back to this object, so the destructor has to undo
 * them.
 */
#include "tests/program/walk/WalkAnswers.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QPushButton>

#include "tests/support/DialogAnswer.h"

namespace {

// The index is the dialog result, so 6 reads "Yes". ButtonName gives results outside 1 to 7 as
// plain numbers.
const char* const ButtonNames[] = {"", "OK", "Cancel", "Abort", "Retry", "Ignore", "Yes", "No"};

QString ButtonName(int result)
{
    return result > 0 && result < int(std::size(ButtonNames)) ? QString::fromLatin1(ButtonNames[result])
                                                               : QString::number(result);
}

// The dialog's OK: the button box's, else a push button named or labelled
// so.
QPushButton* OkButtonOf(QDialog* dialog)
{
    for (QDialogButtonBox* box : dialog->findChildren<QDialogButtonBox*>())
        if (QPushButton* ok = box->button(QDialogButtonBox::Ok))
            return ok;
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
        // Without the mnemonic mark, "&OK" matches too.
        const QString caption = button->text().remove(u'&');
        if (button->isVisible() && button->isEnabled()
            && (button->objectName() == QStringLiteral("btnOK") || caption == QStringLiteral("OK")))
            return button;
    }
    return nullptr;
}

}  // namespace

// The earlier handlers are read in the initializer list, before the body replaces them, so that
// the destructor can put them back.
TWalkAnswers::TWalkAnswers(const QString& folder)
    : m_folder(folder), m_previousBoxes(CurrentMessageBoxHandler()), m_previousFiles(CurrentFileDialogHandler())
{
    SetMessageBoxHandler(this);
    SetFileDialogHandler([this](QWidget*, const TFileDialogRequest& request) { return ShowFileDialog(request); });
}

TWalkAnswers::~TWalkAnswers()
{
    // Queued answers hold this object's pointer and must be gone before it is.
    DropModalAnswers();
    SetFileDialogHandler(m_previousFiles);
    SetMessageBoxHandler(m_previousBoxes);
}

QStringList TWalkAnswers::TakeAsked()
{
    return std::exchange(m_asked, {});
}

QStringList TWalkAnswers::TakeEscapedErrors()
{
    return std::exchange(m_escapedErrors, {});
}

int TWalkAnswers::Pick(int n)
{
    // Without dice the pick is 0: a save is cancelled, an open takes the first listed file, and a
    // queued dialog answer is Cancel.
    return m_dice ? m_dice->Pick(n) : 0;
}

int TWalkAnswers::Show(QWidget*, const QString& text, const QString& caption, int flags)
{
    // The command guard's box: an error escaped a command.
    if (caption == QStringLiteral("Error") && (flags & 0xF0) == mbIconError)
        m_escapedErrors << text;
    const QList<int> buttons = MessageBoxButtonResults(flags);
    const int answer = m_dice ? buttons.value(Pick(int(buttons.size())), idOk) : MessageBoxEscapeResult(flags);
    m_asked << QStringLiteral("box \"%1\" (%2): %3").arg(caption, text.left(60).replace(u'\n', u' '), ButtonName(answer));
    return answer;
}

// A save writes into the walk's folder under the proposed name; an open
// takes a file of the walk's folder that the dialog lists (one the walk
// saved, a backup, the words prepared for an import); or the dialog is
// cancelled.
QStringList TWalkAnswers::ShowFileDialog(const TFileDialogRequest& request)
{
    QString chosen;
    // A save that is not picked leaves chosen empty, which means Cancel; it must not fall into the
    // branch for opening.
    if (request.Kind == fdSaveFile && Pick(2) == 1) {
        QString name = request.FileName.isEmpty() ? QStringLiteral("walk") : request.FileName;
        if (!request.DefaultSuffix.isEmpty() && !name.contains(u'.'))
            name += u'.' + request.DefaultSuffix;
        chosen = QDir(m_folder).filePath(name);
    } else if (request.Kind != fdSaveFile) {
        // Only the first filter counts: "Text (*.txt *.bak)" gives the patterns *.txt and *.bak.
        const QString listed = FileDialogNameFilters(request.Filter).value(0);
        const QStringList patterns =
            listed.section(u'(', -1).section(u')', 0, 0).split(u' ', Qt::SkipEmptyParts);
        const QStringList files = QDir(m_folder).entryList(patterns, QDir::Files, QDir::Name);
        // One number more than there are files stands for Cancel: with three files, 0 to 2 take a
        // file and 3 cancels.
        const int pick = Pick(int(files.size()) + 1);
        if (pick < files.size())
            chosen = QDir(m_folder).filePath(files[pick]);
    }
    m_asked << QStringLiteral("file \"%1\": %2").arg(request.Title, chosen.isEmpty() ? QStringLiteral("Cancel")
                                                                                       : QDir(m_folder).relativeFilePath(chosen));
    return chosen.isEmpty() ? QStringList() : QStringList{chosen};
}

void TWalkAnswers::QueueModalAnswers()
{
    // Rolled now, not when a dialog opens, so the step uses up the same dice whether or not one
    // appears.
    const bool accept = Pick(2) == 1;
    AnswerNextDialog<QDialog>([this, accept](QDialog* dialog) {
        m_asked << QStringLiteral("dialog %1: %2").arg(QString::fromLatin1(dialog->metaObject()->className()),
                                                       accept ? QStringLiteral("OK") : QStringLiteral("Cancel"));
        AcceptOrReject(dialog, accept);
    });
    // A dialog that asks another (a font dialog from the options).
    for (int more = 0; more < 3; ++more)
        AnswerNextDialog<QDialog>([this](QDialog* dialog) {
            m_asked << QStringLiteral("dialog %1: Cancel").arg(QString::fromLatin1(dialog->metaObject()->className()));
            AcceptOrReject(dialog, false);
        });
}

void TWalkAnswers::DropModalAnswers()
{
    DropDialogAnswers();
}

void TWalkAnswers::AcceptOrReject(QDialog* dialog, bool accept)
{
    if (accept)
        if (QPushButton* ok = OkButtonOf(dialog))
            ok->click();
    // Still visible means that no OK button was found or that its click did not close the dialog.
    if (dialog->isVisible())
        dialog->reject();
}
