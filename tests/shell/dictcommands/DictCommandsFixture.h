#pragma once
// The main window over the result rows' dictionary (ResultsFixture.h) for
// the dictionary commands, with the ways the tests answer them: the entry
// editor and the other dictionary dialogs through an answer queued for
// the dialog's class (AnswerNextDialog), the file dialogs through a
// script, and the clock fixed.
#include <QFile>

#include "dictionary/dialogs/DictionaryEditor.h"
#include "foundation/text/WallClock.h"
#include "tests/shell/results/ResultsFixture.h"
#include "tests/support/DialogAnswer.h"
#include "tests/support/ScriptedFileDialog.h"

class DictCommandsTest : public ResultsTest {
protected:
    void SetUp() override
    {
        ResultsTest::SetUp();
        SetWallClock([] { return QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)); });
    }

    void TearDown() override
    {
        SetWallClock({});
        ResultsTest::TearDown();
    }

    // The headword of each row's entry, as the dictionary has it now.
    static QStringList RowWords(const TMainForm& form)
    {
        QStringList words;
        for (int row = 0; row < form.ResultCount(); ++row)
            words << GetDictionary()->GetSimplified(form.ResultRows->Row(row)->Id);
        return words;
    }

    // Shows the entries as rows (in rank order) and selects the row of
    // selected.
    static void ShowWords(TMainForm& form, const QStringList& words, const QString& selected)
    {
        QList<int> ids;
        for (const QString& word : words)
            ids << EntryOf(word);
        form.FillResults(ids, {}, false);
        form.ResultRows->SortBySortValue();
        const int row = RowWords(form).indexOf(selected);
        if (row >= 0)
            form.SelectResultRow(row);
    }

    static QByteArray FileBytes(const QString& name)
    {
        QFile file(name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static QString SelectedWord(const TMainForm& form)
    {
        return form.SelectedResult() ? GetDictionary()->GetSimplified(form.SelectedResult()->Id) : QString();
    }
};
