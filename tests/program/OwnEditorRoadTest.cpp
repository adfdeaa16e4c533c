// The own editor as the main window's target, with the real editor window
// behind the seam as the program installs it: a word inserted from the
// main window lands at the editor's caret and shows in its page view, one
// undo step takes it out again, and the main window's Next and Previous
// Word move the editor's caret and list the word reached.

#include "document/BWDocuments.h"
#include "editor/DocViewForm.h"
#include "editor/window/EditorServices.h"
#include "tests/shell/results/ResultsFixture.h"

namespace {

class OwnEditorRoadTest : public ResultsTest {
protected:
    void TearDown() override
    {
        FreeDocEditor();
        ResultsTest::TearDown();
    }

    TMainForm& StartWithEditor()
    {
        TMainForm& form = StartResults();
        InstallDocEditorServices();
        return form;
    }

    static void Insert(TMainForm& form, const QString& simplified)
    {
        ShowEntry(form, EntryOf(simplified));
        form.UpdateActions();
        form.actDocInsSelected->trigger();
    }

    static QStringList Words()
    {
        QStringList words;
        for (const TBWWord* word : GetCurrentDocument()->Words)
            words.append(word->Simplified());
        return words;
    }

    static QString ListedChars(TMainForm& form)
    {
        const int row = form.SelectedResultRow();
        return row >= 0 ? form.ResultRows->Row(row)->Chars : QString();
    }
};

TEST_F(OwnEditorRoadTest, AWordFromTheMainWindowLandsAtTheCaretAndUndoTakesItOut)
{
    TMainForm& form = StartWithEditor();
    ASSERT_EQ(form.TargetApp->TargetKind(), tkOwnEditor);
    {
        // No editor yet: the user agrees to a new document.
        TScopedMessageBoxScript script({idYes});
        Insert(form, u"中国"_qs);
        ASSERT_EQ(script.Script().Shown().size(), 1);
        EXPECT_EQ(script.Script().Shown().first().Caption, QStringLiteral("New Document"));
    }
    ASSERT_TRUE(DocEditorExists());
    TScopedMessageBoxScript noBoxes;
    Insert(form, u"好"_qs);
    ASSERT_EQ(Words(), (QStringList{u"中国"_qs, u"好"_qs}));

    // The caret after the first word: the next word goes between.
    TBWDocument& doc = *GetCurrentDocument();
    doc.SelectWord(0, false);
    doc.SetCaretMode(2);
    GetDocEditor()->RefreshViews(0, false, false);
    const int points = doc.RestorePoints.Count();
    Insert(form, u"你好"_qs);
    EXPECT_EQ(Words(), (QStringList{u"中国"_qs, u"你好"_qs, u"好"_qs}));
    EXPECT_EQ(doc.GetSelFirstWord(), 1);
    EXPECT_EQ(doc.RestorePoints.Count(), points + 1);
    // The page view laid the new word out on a line of its rows.
    EXPECT_FALSE(doc.LayoutDirty);
    const int row = doc.GetLineOfWord(1, GetDocEditor()->SimpleView);
    ASSERT_GE(row, 0);
    EXPECT_LT(row, GetDocEditor()->findChild<TPageView*>(QStringLiteral("lstPreview"))->RowCount());

    ASSERT_TRUE(doc.GotoRestorePoint(doc.RestorePoints.CurrentIndex() - 1));
    EXPECT_EQ(Words(), (QStringList{u"中国"_qs, u"好"_qs}));
}

TEST_F(OwnEditorRoadTest, NextAndPreviousWordMoveTheEditorsCaretAndListTheWord)
{
    TMainForm& form = StartWithEditor();
    TScopedMessageBoxScript script({idYes});
    Insert(form, u"中国"_qs);
    Insert(form, u"你好"_qs);
    TBWDocument& doc = *GetCurrentDocument();
    doc.SelectWord(0, false);
    doc.SetCaretMode(0);
    const auto state = [&] {
        return QStringLiteral("%1/%2 %3").arg(doc.GetSelFirstWord()).arg(doc.GetCaretMode()).arg(ListedChars(form));
    };
    // Word 0 selected; half a word at a time to the right and back.
    const QString steps[] = {u"0/2 中国"_qs, u"1/0 你好"_qs, u"1/2 你好"_qs, u"1/2 你好"_qs};
    for (const QString& expected : steps) {
        form.UpdateActions();
        form.actDocNext->trigger();
        EXPECT_EQ(state(), expected);
    }
    const QString back[] = {u"1/0 你好"_qs, u"1/1 你好"_qs, u"0/0 中国"_qs};
    for (const QString& expected : back) {
        form.UpdateActions();
        form.actDocPrevious->trigger();
        EXPECT_EQ(state(), expected);
    }
}

}  // namespace
