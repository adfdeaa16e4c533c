#pragma once
// Random answers to whatever a command asks during a random walk: a message
// box, an input box, a file dialog or a dialog of the program's own gets
// OK with its defaults or Cancel, chosen with the running step's dice. The
// answers given are recorded, so that a printed step tells them.
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QPushButton>

#include "platform/desktop/DesktopOpener.h"
#include "platform/desktop/FileDialogs.h"
#include "platform/desktop/InputBox.h"
#include "platform/desktop/MessageBox.h"
#include "tests/support/DialogAnswer.h"
#include "tests/support/RandomWalk.h"

class TWalkAnswers : public TMessageBoxHandler {
public:
    // Installs the answers for the life of the object; files to open are
    // OpenFile, files to save go into Folder.
    TWalkAnswers(const QString& OpenFile, const QString& Folder) : m_openFile(OpenFile), m_folder(Folder)
    {
        m_previousBox = CurrentMessageBoxHandler();
        m_previousDialogs = CurrentFileDialogHandler();
        SetMessageBoxHandler(this);
        SetFileDialogHandler([this](QWidget*, const TFileDialogRequest& Request) { return FileAnswer(Request); });
        SetInputBoxHandler([this](QWidget*, const QString& Caption, const QString&, QString&) {
            return Said(Caption, Ok());
        });
        // An export the user asks to see opens in no other program.
        SetDesktopOpener([this](const QUrl& Url) {
            Given.append(QStringLiteral("opened %1").arg(Url.fileName()));
            return true;
        });
    }
    ~TWalkAnswers() override
    {
        DropDialogAnswers();
        SetDesktopOpener({});
        SetInputBoxHandler({});
        SetFileDialogHandler(m_previousDialogs);
        SetMessageBoxHandler(m_previousBox);
    }

    // A step begins: its dice answer what it asks. The dialogs of the
    // program's own that it may open get their answers queued.
    void BeginStep(TWalkDice& Dice)
    {
        DropDialogAnswers();
        m_dice = &Dice;
        Given.clear();
        for (int i = 0; i < 3; ++i) {
            const bool ok = Dice.Chance(50);
            AnswerNextDialog<QDialog>([this, ok](QDialog* Dialog) { AnswerDialog(Dialog, Said(Dialog->windowTitle(), ok)); });
        }
    }
    // The step's answers, queued and not taken, are dropped.
    void EndStep()
    {
        DropDialogAnswers();
        m_dice = nullptr;
    }

    int Show(QWidget*, const QString&, const QString& Caption, int Flags) override
    {
        const bool ok = Ok();
        Said(Caption, ok);
        return ok ? MessageBoxDefaultResult(Flags) : MessageBoxEscapeResult(Flags);
    }

    // What was answered in the step, in order.
    QStringList Given;
    // Every box and file dialog answered with OK (a test that writes the
    // steps out), not at random.
    bool AllOk = false;

private:
    TWalkDice& Dice()
    {
        if (!m_dice)
            m_fallback = std::make_unique<TWalkDice>(0);
        return m_dice ? *m_dice : *m_fallback;
    }

    bool Ok() { return AllOk || Dice().Chance(50); }

    bool Said(const QString& Caption, bool Ok)
    {
        Given.append(QStringLiteral("\"%1\" %2").arg(Caption, Ok ? QStringLiteral("OK") : QStringLiteral("Cancel")));
        return Ok;
    }

    QStringList FileAnswer(const TFileDialogRequest& Request)
    {
        if (!Said(Request.Title, Ok()))
            return {};
        if (Request.Kind != fdSaveFile)
            return {m_openFile};
        QString name = Request.FileName.isEmpty() ? QStringLiteral("walk") : Request.FileName;
        if (!Request.DefaultSuffix.isEmpty() && !name.contains(u'.'))
            name += u'.' + Request.DefaultSuffix;
        return {QDir(m_folder).filePath(name)};
    }

    // OK as its default button gives it, or Cancel as Escape does; a
    // dialog that refuses its defaults is cancelled, as the user would.
    static void AnswerDialog(QDialog* Dialog, bool Ok)
    {
        if (!Ok) {
            Dialog->reject();
            return;
        }
        for (QPushButton* button : Dialog->findChildren<QPushButton*>()) {
            if (button->isDefault() && button->isVisible() && button->isEnabled()) {
                button->click();
                break;
            }
        }
        if (Dialog->isVisible())
            Dialog->reject();
    }

    QString m_openFile;
    QString m_folder;
    TWalkDice* m_dice = nullptr;
    std::unique_ptr<TWalkDice> m_fallback;
    TMessageBoxHandler* m_previousBox = nullptr;
    TFileDialogHandler m_previousDialogs;
};
