#pragma once
// Random sequences of edits, undo and redo over a small annotated
// document: after every step the document is laid out as the editor's
// views lay it out, and its saved form must be the one the user saw at
// that step. The edits are the document's own operations; a test adds the
// editor's (the word grid, the dialogs) through RunSequences.
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "document/model/EditScope.h"
#include "foundation/fonts/FontText.h"
#include "foundation/romanization/RomanizationSchemes.h"
#include "tests/document/file/DocFileFixture.h"

// With the sample character tables, which a split or a merge may read,
// and a dictionary in which 一 and 不 change their tones before 起 and 是.
class UndoSequenceTest : public LegacyFileTest {
protected:
    void SetUp() override
    {
        LegacyFileTest::SetUp();
        FillDictionary({{u"一起"_s, u"一起"_s, "yi1 qi3", "", {Def("together")}},
                        {u"一"_s, u"一"_s, "yi1", "", {Def("one")}},
                        {u"起"_s, u"起"_s, "qi3", "", {Def("to rise")}},
                        {u"不是"_s, u"不是"_s, "bu4 shi4", "", {Def("no")}},
                        {u"不"_s, u"不"_s, "bu4", "", {Def("not")}},
                        {u"是"_s, u"是"_s, "shi4", "", {Def("to be")}},
                        {u"学习"_s, u"學習"_s, "xue2 xi2", "", {Def("to learn")}}});
    }

    // Three paragraphs in two scripts with a reading and a definition; the
    // second paragraph has an override; 一 and 不 before words that change
    // their tones, with the tones changed by context.
    void MakeFixture()
    {
        TBWDocument& doc = Doc();
        doc.SetChineseScripts(1, 2);
        doc.SetRomanization1(rsPinyinDigits);
        doc.AddDefLanguage(QStringLiteral("English"));
        doc.SetYiBuAdjustments(1);
        const QStringList texts = {u"我"_s, u"一"_s, u"起"_s, u"学习"_s, u"不"_s, u"是"_s, u"他"_s,
                                   u"说"_s, u"一起"_s, u"看"_s, u"不是"_s, u"大"_s};
        const QStringList readings = {u"wo3"_s, u"yi4"_s, u"qi3"_s, u"xue2 xi2"_s, u"bu2"_s, u"shi4"_s,
                                      u"ta1"_s, u"shuo1"_s, u"yi4 qi3"_s, u"kan4"_s, u"bu2 shi4"_s, u"da4"_s};
        for (int i = 0; i < 18; ++i) {
            TBWWord* word = AddWord(texts[i % texts.size()], texts[i % texts.size()], readings[i % readings.size()]);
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
    int PickWord() { return Pick(Doc().Words.Count()); }

    // The number of kinds RandomEdit knows.
    static constexpr int DocumentEditKinds = 21;

    // One edit through the document's operations, at a word chosen at
    // random: the editing commands' operations (a split or a merge looks the
    // words up again and locks them), a reading chosen as the word grid
    // writes it, lock and check, styles and notes. Without a snapshot to
    // follow, no paragraph break: ending a paragraph is an edit of its own,
    // which takes its restore point.
    void RandomEdit(int Kind, bool snapshotFollows = true)
    {
        TBWDocument& doc = Doc();
        const int i = PickWord();
        TBWWord& word = *doc.Words[i];
        switch (Kind) {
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
            if (!snapshotFollows)
                break;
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
            made->SetMainText(Pick(2) == 0 ? u"新"_s : u"一"_s);
            made->SetEndParagraph(Pick(2) == 0);
            doc.Words.InsertWordsAfter(i - 1, {made});
            break;
        }
        case 9:
            word.EditRange().BookmarkName = QStringLiteral("mark%1").arg(Pick(3));
            break;
        case 10:   // the format of another word, its font overrides with it
            doc.Words.CopyWordFormat(PickWord(), i);
            break;
        case 11:   // a split as the command makes it
            word.SetLocked(false);
            if (doc.SplitWord(i, int(word.Data.LeadingText.size()) + 1, true, true))
                doc.Words[i + 1]->SetLocked(true);
            word.SetLocked(true);
            break;
        case 12:   // a merge as the command makes it
            if (doc.MergeWords(i, i + 1, false, true))
                word.SetLocked(true);
            break;
        case 13: {   // a reading chosen: the word locked, the one before checked for its tone
            static const QStringList choices = {u"yi1"_s, u"yi2"_s, u"yi4"_s, u"bu4"_s, u"bu2"_s, u"qi3"_s};
            word.SetMandarinReading(choices[Pick(int(choices.size()))]);
            if (i > 0)
                doc.Words[i - 1]->SetYiBuPending(true);
            doc.LookupWordEntry(i, true);
            doc.RefreshWordFields(i, false, false);
            word.SetLocked(true);
            break;
        }
        case 14:
            word.SetLocked(!word.Data.Locked);
            break;
        case 15:
            word.SetChecked(!word.Data.Checked);
            break;
        case 16:   // a style chosen for the paragraph
            doc.ApplyParStyle(i, i, Pick(doc.GetParStyleCount()), -1, true);
            break;
        case 17:   // the paragraph made a note, or main text again
            doc.EnsureParOverride(i);
            doc.GetWordParStylePtr(i)->ParagraphType = quint8(Pick(3));
            doc.SetLayoutDirty(true);
            break;
        case 18:
            word.SetFootnoteSource(!word.Data.FootnoteSource);
            break;
        default:   // the fields looked up again
            word.SetLocked(false);
            doc.RefreshWordFields(i, true, false);
            break;
        case 20:   // the selection alone
            doc.SelectWord(i, Pick(2) == 0);
            break;
        }
    }

    // What the editor's views do after every change: the layout settles
    // what it settles (the tones of 一 and 不, the paragraph ends).
    void ShowToUser()
    {
        Doc().LayoutDocument(false, -1, msLayout, nullptr, 1.0f, true, false);
    }

    // The form with the selection First..Last in place of the one it stored.
    static QStringList WithSelection(QStringList Form, const QPair<int, int>& Selection)
    {
        for (QString& line : Form) {
            if (line.startsWith(u"SelFirstWord="_s))
                line = u"SelFirstWord=%1"_s.arg(Selection.first);
            else if (line.startsWith(u"SelLastWord="_s))
                line = u"SelLastWord=%1"_s.arg(Selection.second);
        }
        return Form;
    }

    // The lines where Form differs from Expected, with their numbers;
    // empty when they are the same.
    static std::string Difference(const QStringList& Form, const QStringList& Expected)
    {
        std::string lines;
        for (qsizetype k = 0; k < std::max(Form.size(), Expected.size()); ++k)
            if (Form.value(k) != Expected.value(k))
                lines += QStringLiteral("line %1: \"%2\" where \"%3\" was saved\n")
                             .arg(k + 1)
                             .arg(Form.value(k), Expected.value(k))
                             .toStdString();
        return lines;
    }

    // Each step either edits and takes a snapshot, goes back or forth, or
    // edits without a snapshot and goes back to the current one; after
    // every move and the layout that follows it the saved form is the one
    // saved at that step, except that a step back selects what the edit
    // undone started from. Edit makes one random edit (false: no snapshot
    // follows).
    void RunSequences(const std::function<void(bool SnapshotFollows)>& Edit)
    {
        for (unsigned seed = 1; seed <= 12; ++seed) {
            m_random.seed(seed);
            Doc().ResetToNew();
            MakeFixture();
            ShowToUser();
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
                        Edit(true);
                        // The editor leaves a word selected after every
                        // command (a snapshot of a selection past the end
                        // reads back as none).
                        if (Doc().GetSelFirstWord() < 0 || Doc().GetSelFirstWord() >= Doc().Words.Count())
                            Doc().SelectWord(PickWord(), false);
                    }
                    ShowToUser();
                    forms.resize(++current);
                    forms.append(SavedLines());
                    starts.resize(current);
                    starts.append(start);
                    ASSERT_EQ(Doc().RestorePoints.CurrentIndex(), current);
                    continue;
                }
                bool back = false;
                if (move < 7 && current > 0) {
                    --current;
                    back = true;
                } else if (move < 9 && current + 1 < forms.size()) {
                    ++current;
                } else {
                    Edit(false);
                }
                ASSERT_TRUE(Doc().GotoRestorePoint(current));
                ShowToUser();
                const QStringList expected = back ? WithSelection(forms[current], starts[current + 1]) : forms[current];
                ASSERT_EQ(Difference(SavedLines(), expected), "")
                    << "seed " << seed << " step " << step << (back ? " undo" : " redo or back to the current");
            }
            for (int k = 0; k < forms.size(); ++k)
                ASSERT_EQ(Difference(Doc().RestorePoints.GetItem(k)->GetLines(), forms[k]), "")
                    << "seed " << seed << " point " << k;
        }
    }

    std::mt19937 m_random;
};
