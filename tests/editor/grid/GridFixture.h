#pragma once
// The editor window with its word grid over a small document: simplified
// main script, Pinyin with tone digits, English in definition slot 1; a
// clipboard of the test's own. Rows, cells and the selection read as the
// grid shows them.
#include <QApplication>
#include <QHeaderView>
#include <QTableView>
#include <QTest>

#include "dictionary/chardata/CharDataModule.h"
#include "editor/grid/DocGridHeader.h"
#include "foundation/Global.h"
#include "platform/desktop/Clipboard.h"
#include "tests/editor/EditorFixture.h"
#include "tests/support/CharDataFixture.h"

// The sample character data in the test's shared folder: a reading typed
// into the grid is converted with it. FreeCharData lets it go again.
inline void WriteSampleCharData()
{
    FreeCharData();
    QString error;
    ASSERT_TRUE(WriteCharDataFixture(SharedFolder, SampleCharDataSources(), error)) << error.toStdString();
}

class GridTest : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        WriteSampleCharData();
        SetClipboardBackend(&m_clipboard);
    }

    void TearDown() override
    {
        SetClipboardBackend(nullptr);
        EditorTest::TearDown();
        FreeCharData();
    }

    // The words as "main reading definition" triples ("-" for none), the
    // grid filled.
    void UseWords(const QList<QStringList>& Words)
    {
        Editor();
        TBWDocument& doc = Doc();
        doc.ChineseMain = 1;
        doc.ChineseSub = 0;
        doc.Romanization1 = rsPinyinDigits;
        doc.Romanization2 = 0;
        doc.DefLanguages = {"English", "", "", "", "", "", "", "", "", ""};
        for (const QStringList& w : Words) {
            TBWWord* word = AddWord(w[0], QString(), w.value(1) == "-" ? QString() : w.value(1));
            if (w.value(2) != "-")
                word->SetDefinition(1, w.value(2));
        }
        doc.SelectWord(0, false);
        doc.SetCaretMode(0);
        Refresh();
    }

    void Refresh() { Editor().RefreshViews(-1, false, false); }

    // The window shown and active, the grid 250 pixels high.
    void ShowActive()
    {
        Editor().resize(900, 700);
        Editor().show();
        Editor().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Editor()));
        Editor().SetDocGridHeight(250);
        QApplication::processEvents();
    }

    QTableView& Grid() { return *Editor().grdDoc; }
    TDocGridHeader& Header() { return *Editor().grdDocHeader; }
    QAbstractItemModel& Model() { return *Grid().model(); }

    // One column's displayed texts, top to bottom.
    QStringList ColumnTexts(int Column)
    {
        QStringList texts;
        for (int row = 0; row < Model().rowCount(); ++row)
            texts.append(Model().index(row, Column).data().toString());
        return texts;
    }
    QStringList MainTexts() { return ColumnTexts(Editor().GridColMain); }
    // The numbers of the displayed rows, as their row headers show them.
    QList<int> Numbers()
    {
        QList<int> numbers;
        for (int row = 0; row < Model().rowCount(); ++row)
            numbers.append(Model().headerData(row, Qt::Vertical).toInt());
        return numbers;
    }

    // Cells Top..Bottom of columns Left..Right selected as the user does.
    void SelectCells(int Top, int Left, int Bottom, int Right)
    {
        Grid().selectionModel()->select(QItemSelection(Model().index(Top, Left), Model().index(Bottom, Right)),
                                        QItemSelectionModel::ClearAndSelect);
    }
    // The grid's selection as "top..bottom:left..right" (one range).
    QString GridSelection()
    {
        const QItemSelection selection = Grid().selectionModel()->selection();
        if (selection.isEmpty())
            return QStringLiteral("none");
        const QItemSelectionRange& r = selection.first();
        return QStringLiteral("%1..%2:%3..%4").arg(r.top()).arg(r.bottom()).arg(r.left()).arg(r.right());
    }
    // The document's selection as "first..last".
    QString Selection() { return QStringLiteral("%1..%2").arg(Doc().GetSelFirstWord()).arg(Doc().GetSelLastWord()); }

    void TriggerGrid(const char* Name)
    {
        QAction* action = Editor().findChild<QAction*>(QLatin1String(Name));
        ASSERT_NE(action, nullptr) << Name;
        action->trigger();
    }

    TMemoryClipboard m_clipboard;
};
