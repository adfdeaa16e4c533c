// Undo and redo after random edits give back the saved form of each step
// exactly, whichever of the document's own operations made it.
#include <gtest/gtest.h>

#include <random>

#include "document/model/EditScope.h"
#include "foundation/fonts/FontText.h"
#include "tests/document/file/DocFileFixture.h"

namespace {

// With the sample character tables, which a split or a merge may read.
class UndoSequenceTest : public LegacyFileTest {
protected:
    // Three paragraphs in two scripts with a reading and a definition; the
    // second paragraph has an override.
    void MakeFixture()
    {
        TBWDocument& doc = Doc();
        doc.SetChineseScripts(1, 2);
        doc.SetRomanization1(rsPinyinDigits);
        doc.AddDefLanguage(QStringLiteral("English"));
        const QStringList texts = {u"我"_s, u"们"_s, u"学习"_s, u"中文"_s, u"很"_s, u"好"_s, u"他"_s,
                                   u"说"_s, u"书"_s, u"看"_s, u"人"_s, u"大"_s};
        for (int i = 0; i < 18; ++i) {
            TBWWord* word = AddWord(texts[i % texts.size()], texts[i % texts.size()], u"wo3"_s);
            word->SetDefinition(1, QStringLiteral("d%1").arg(i));
        }
        for (int end : {5, 11, 17})
            doc.Words[end]->SetEndParagraph(true);
        doc.Words[2]->SetTrailingText(u"，"_s);
        TBWFont font;
        SetFontUnset(font);
        font.InUse = true;
        font.Name = QStringLiteral("Arial");
        font.Size = 12;
        doc.Words[3]->SetFontOverride(&TBWWordData::FontRom, font);
        doc.SetParBorders(11, 2, -1, -1, -1, -1, ColorUnset);
    }

    int Pick(int Count) { return std::uniform_int_distribution<int>(0, Count - 1)(m_random); }

    // One edit through the document's operations, at a word chosen at random.
    // Without a snapshot to follow, no paragraph break: ending a paragraph
    // is an edit of its own, which takes its restore point.
    void RandomEdit(bool snapshotFollows = true)
    {
        TBWDocument& doc = Doc();
        const int i = Pick(doc.Words.Count());
        TBWWord& word = *doc.Words[i];
        int kind = Pick(12);
        while (!snapshotFollows && kind == 4)
            kind = Pick(12);
        switch (kind) {
        case 0:   // typing
            word.SetMainText(word.GetMainText() + u"字"_s);
            break;
        case 1:
            if (doc.Words.Count() > 4)
                doc.Words.Delete(i);
            break;
        case 2:
            doc.SplitWord(i, 1, false, false);
            break;
        case 3:
            doc.MergeWords(i, i + 1, Pick(2) == 0, false);
            break;
        case 4:
            doc.SelectWord(i, false);
            doc.SetCaretMode(quint8(Pick(3)));
            doc.InsertParagraphBreak();
            break;
        case 5:
            word.SetBold(!word.Data.Bold);
            word.SetFontSizeRatio(50 + Pick(100));
            break;
        case 6:   // an override changed in place
            doc.SetParBorders(i, Pick(5), -1, Pick(3), -1, -1, ColorUnset);
            break;
        case 7:
            doc.SetTitle(QStringLiteral("Title %1").arg(Pick(3)));
            break;
        case 8: {
            auto* made = new TBWWord(&doc.Words, nullptr);
            made->SetMainText(u"新"_s);
            made->SetEndParagraph(Pick(2) == 0);
            doc.Words.InsertWordsAfter(i - 1, {made});
            break;
        }
        case 9:
            word.EditRange().BookmarkName = QStringLiteral("mark%1").arg(Pick(3));
            break;
        case 10:   // the format of another word, its font overrides with it
            doc.Words.CopyWordFormat(Pick(doc.Words.Count()), i);
            break;
        default:   // the selection alone
            doc.SelectWord(i, Pick(2) == 0);
            break;
        }
    }

    std::mt19937 m_random;
};

} // namespace

// The form with the selection First..Last in place of the one it stored.
QStringList WithSelection(QStringList Form, const QPair<int, int>& Selection)
{
    for (QString& line : Form) {
        if (line.startsWith(u"SelFirstWord="_s))
            line = u"SelFirstWord=%1"_s.arg(Selection.first);
        else if (line.startsWith(u"SelLastWord="_s))
            line = u"SelLastWord=%1"_s.arg(Selection.second);
    }
    return Form;
}

// Each step either edits and takes a snapshot, goes back or forth, or edits
// without a snapshot and goes back to the current one; after every move the
// saved form is the one saved at that step, except that a step back selects
// what the edit undone started from.
TEST_F(UndoSequenceTest, RandomEditsUndoAndRedoToTheSavedForms)
{
    for (unsigned seed = 1; seed <= 12; ++seed) {
        m_random.seed(seed);
        Doc().ResetToNew();
        MakeFixture();
        TRestorePoints& history = Doc().RestorePoints;
        Doc().ClearRestorePoints(false);
        Doc().AddRestorePoint();
        QList<QStringList> forms = {SavedLines()};
        QList<QPair<int, int>> starts = {{0, 0}};   // the selection each edit started from
        int current = 0;
        for (int step = 0; step < 160; ++step) {
            const int move = Pick(10);
            if (move < 5) {
                const QPair<int, int> start(Doc().GetSelFirstWord(), Doc().GetSelLastWord());
                {
                    // One edit, as a command makes it: its end takes the
                    // restore point.
                    TEditScope edit(Doc());
                    RandomEdit();
                    // The editor leaves a word selected after every command
                    // (a snapshot of a selection past the end reads back as
                    // none).
                    if (Doc().GetSelFirstWord() < 0)
                        Doc().SelectWord(Pick(Doc().Words.Count()), false);
                }
                forms.resize(++current);
                forms.append(SavedLines());
                starts.resize(current);
                starts.append(start);
                ASSERT_EQ(history.CurrentIndex(), current);
                continue;
            }
            bool back = false;
            if (move < 7 && current > 0) {
                --current;
                back = true;
            } else if (move < 9 && current + 1 < forms.size()) {
                ++current;
            } else {
                RandomEdit(false);
            }
            ASSERT_TRUE(Doc().GotoRestorePoint(current));
            const QStringList expected = back ? WithSelection(forms[current], starts[current + 1]) : forms[current];
            ASSERT_EQ(SavedLines().join(u'\n').toStdString(), expected.join(u'\n').toStdString())
                << "seed " << seed << " step " << step;
        }
        for (int k = 0; k < forms.size(); ++k)
            ASSERT_EQ(history.GetItem(k)->GetLines(), forms[k]) << "seed " << seed << " point " << k;
    }
}
