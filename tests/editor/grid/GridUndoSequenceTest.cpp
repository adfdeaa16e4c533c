// Undo and redo after random edits of the editor's commands give back the
// saved form of each step exactly: the word grid's cell edits in every
// column (typed, or chosen from the cell's list), its Paste and Blank, the
// Word Formatting dialog's edit, split, merge, lock, check, punctuation and
// the refresh of the words' fields, among the document's own edits. Each
// runs the operations its command runs.
#include <gtest/gtest.h>

#include "editor/dialogs/WordFormatModel.h"
#include "editor/editing/WordCommands.h"
#include "editor/grid/GridCells.h"
#include "editor/grid/GridClipboard.h"
#include "editor/grid/GridColumns.h"
#include "editor/grid/GridWriteBack.h"
#include "tests/document/file/UndoSequenceFixture.h"

namespace {

class GridUndoSequenceTest : public UndoSequenceTest {
protected:
    static constexpr int EditorEditKinds = 6;

    // A text for a cell of the column kind: a choice from the cell's list
    // where it offers one, else a typed text.
    QString CellText(TGridColumnKind Kind, int Column, int Word)
    {
        if (Pick(2) == 0) {
            const QStringList items = GridComboItems(Doc(), m_state, Column, Word);
            if (!items.isEmpty())
                return items[Pick(int(items.size()))];
        }
        static const QStringList main = {u"一"_s, u"起"_s, u"不是"_s, u"学习"_s, u"一起"_s, u"书"_s};
        static const QStringList readings = {u"yī"_s, u"yi4"_s, u"bù"_s, u"bu2"_s, u"qǐ"_s, u"xué xí"_s};
        static const QStringList punctuation = {QString(), u"《"_s, u"，"_s, u"。"_s};
        switch (Kind) {
        case gckMain:
        case gckSub:
            return main[Pick(int(main.size()))];
        case gckRom1:
        case gckRom2:
            return readings[Pick(int(readings.size()))];
        case gckLeading:
        case gckTrailing:
            return punctuation[Pick(int(punctuation.size()))];
        default:
            return QStringLiteral("def %1").arg(Pick(4));
        }
    }

    // A column the grid shows, other than the number column.
    int PickColumn()
    {
        QList<int> columns;
        for (int column = 1; column < m_state.GridColumnCount(); ++column)
            if (m_state.GridColumnKind(column) != gckNone && m_state.GridColumnKind(column) != gckExtra)
                columns.append(column);
        return columns[Pick(int(columns.size()))];
    }

    // One edit of the editor's commands at a random word: Kind
    // 0..EditorEditKinds-1.
    void EditorEdit(int Kind)
    {
        TBWDocument& doc = Doc();
        AssignGridColumns(doc, m_state);
        const int word = PickWord();
        doc.SelectWord(word, false);
        TWordCommands commands(doc);
        switch (Kind) {
        case 0: {   // a cell edited and its editor closed
            const int column = PickColumn();
            const QString text = CellText(m_state.GridColumnKind(column), column, word);
            if (text != GridCellText(doc, m_state, column, word, true))
                ApplyWordCellText(doc, m_state, column, word, text);
            break;
        }
        case 1: {   // the grid's Paste: two rows of two fields over the cell
            const int column = PickColumn();
            QStringList lines;
            for (int row = 0; row < 2; ++row)
                lines.append(CellText(m_state.GridColumnKind(column), column, word) + u'\t' +
                             CellText(m_state.GridColumnKind(column), column, word));
            const QList<TGridPasteCell> cells = PlaceGridPaste(ParseGridPaste(lines.join(u'\n')), word, word, column,
                                                               doc.Words.Count(), m_state.GridColumnCount(),
                                                               [](int) { return true; });
            for (const TGridPasteCell& cell : cells)
                ApplyWordCellText(doc, m_state, cell.Column, cell.RealRow, cell.Text);
            break;
        }
        case 2: {   // the grid's Blank over two rows and two columns
            const int left = PickColumn();
            for (int row = word; row <= qMin(word + 1, doc.Words.Count() - 1); ++row) {
                for (int column = left; column <= qMin(left + 1, m_state.GridColumnCount() - 1); ++column) {
                    const TGridColumnKind kind = m_state.GridColumnKind(column);
                    const bool punctuation = kind == gckLeading || kind == gckTrailing;
                    ApplyWordCellText(doc, m_state, column, row, punctuation ? QString() : u" "_s);
                }
            }
            break;
        }
        case 3: {   // the Word Formatting dialog's OK
            TWordFormatEdit edit;
            const TBWWordIDArray words = {word};
            WordFormatOf(doc, words, edit);
            edit.SizePercent = 50 + Pick(100);
            edit.Flags[size_t(Pick(WordFlagCount))] = Pick(2) == 0;
            edit.Capitalization = Pick(6);
            edit.TabsBefore = Pick(3);
            edit.SuffixLength = Pick(int(doc.Words[word]->GetMainText().size()) + 1);
            ApplyWordFormat(doc, words, edit);
            break;
        }
        case 4: {   // split and merge as their commands make them
            const int modes[] = {smAutomatic, smSingleChars, smBeforeLast, 1};
            if (Pick(2) == 0) {
                commands.SplitSelectedWord(modes[Pick(4)]);
            } else {
                doc.SelectWord(qMin(word + 1, doc.Words.Count() - 1), true);
                if (Pick(2) == 0)
                    commands.MergeSelection();
                else
                    commands.MergeAsSuffix();
            }
            break;
        }
        default:   // the words' marks, punctuation, the fields refreshed
            switch (Pick(4)) {
            case 0:
                commands.SetWordsLocked(!doc.Words[word]->Data.Locked);
                break;
            case 1:
                commands.SetWordsChecked(!doc.Words[word]->Data.Checked);
                break;
            case 2:
                commands.InsertPunctuation(Pick(2) == 0 ? QChar(u'。') : QChar(u'《'));
                break;
            default:
                commands.RefreshWordFields();
                break;
            }
            break;
        }
    }

    TDocGridState m_state;
};

TEST_F(GridUndoSequenceTest, TheEditorsEditsUndoAndRedoToTheSavedForms)
{
    RunSequences([this](bool SnapshotFollows) {
        const int kind = Pick(DocumentEditKinds + EditorEditKinds);
        if (kind < DocumentEditKinds)
            RandomEdit(kind, SnapshotFollows);
        else
            EditorEdit(kind - DocumentEditKinds);
    });
}

}  // namespace
