#pragma once
// A random user at the main window, with the document editor joined as
// the program joins it and the own editor as the target: commands of the
// window's action list that are enabled now, typing and pasting into the
// search box, index tab changes, view switches, copies in another program
// that the clipboard watch looks up, dictionary edits through the entry
// dialog and insertions into the editor. After every step the dictionary
// survives a save and a load, the search box holds what was typed, no
// window is left modal and the main window still takes a key.
#include <QLineEdit>
#include <memory>
#include <optional>

#include "tests/program/walk/WalkAnswers.h"
#include "tests/shell/results/ResultsFixture.h"
#include "tests/support/RandomWalk.h"

class TfrmDictionary;

class RandomWalkMainWindowTest : public ResultsTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The walk: a fresh main window before every walk and replay, the
    // steps and the check.
    TWalkSubject Subject();
    TMainForm& Form() { return *m_form; }

    // The commands a walk leaves out, each with the reason.
    static const QList<std::pair<const char*, const char*>>& LeftOutCommands();

private:
    void StartFresh();
    void EndTheProgram();
    void StartTheProgram();
    bool RestartWhenEnded();
    QString Check();
    QString StaleResultRows();
    // Runs a step's body with its dice answering what it asks; the step's
    // words with what was asked and answered.
    QString RunStep(TWalkDice& dice, const std::function<QString(TWalkDice&)>& body);

    QString RunCommand(TWalkDice& dice);
    QString TypeIntoSearchBox(TWalkDice& dice);
    QString PasteIntoSearchBox(TWalkDice& dice);
    QString CopyElsewhere(TWalkDice& dice);
    QString ChangeIndexTab(TWalkDice& dice);
    QString SwitchView(TWalkDice& dice);
    QString ClickResultRow(TWalkDice& dice);
    QString ClickIndexRow(TWalkDice& dice);
    QString PressKeyInSearchBox(TWalkDice& dice);
    QString EditEntry(TWalkDice& dice);
    QString InsertIntoEditor(TWalkDice& dice);

    // Triggers the action as a click does, the dialogs it opens answered.
    void Trigger(QAction* action, TWalkDice& dice);
    // Queues the entry dialog's answer: a few edits, then OK or Cancel.
    void AnswerEntryDialog(TWalkDice& dice);
    QString EditEntryField(TfrmDictionary& editor, TWalkDice& dice, int kind);
    // The box and its plain twin at the same text, cursor and selection.
    void SyncTwin();
    QStringList EnabledActions(const QStringList& names = {});

    QString m_walkFolder;
    std::unique_ptr<TWalkAnswers> m_answers;
    std::unique_ptr<QLineEdit> m_twin;
    qint64 m_now = 100000;
    // What the search box must hold after the step; none when the step may
    // change it.
    std::optional<QString> m_boxExpected;
    // Another program copied while the step's dialog was open.
    bool m_copiedDuringStep = false;
    QStringList m_stepNotes;
};
