// What random walks at the editor found, as the steps a user takes on the
// walk's document.
#include <gtest/gtest.h>

#include "tests/editor/walk/EditorWalkFixture.h"

namespace {

using EditorWalkFindingsTest = RandomWalkEditorTest;

// The zoom and the dual-page PDF are the user's settings, not edits: Undo
// and Redo after an edit leave them as the user set them.
TEST_F(EditorWalkFindingsTest, UndoAndRedoKeepTheZoomAndTheDualPagePdf)
{
    const struct {
        const char* Command;
        std::function<int(const TBWDocument&)> Setting;
    } cases[] = {
        {"pmiZoom50", [](const TBWDocument& d) { return d.PreviewZoom; }},
        {"pmiDualPagePDF", [](const TBWDocument& d) { return int(d.DualPDFOutput); }},
    };
    Subject();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Command);
        StartWalk();
        TypeInCell(241, 3, u"文件"_s, true);
        const int before = c.Setting(Doc());
        Trigger(c.Command);
        const int chosen = c.Setting(Doc());
        ASSERT_NE(chosen, before);
        Key(Editor().lstPreview, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(c.Setting(Doc()), chosen);
        Key(Editor().lstPreview, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(c.Setting(Doc()), chosen);
    }
}

// While the full text shows on the romanization line, the punctuation
// stays beside the main text: a click on its item leaves the document as
// its file can store it, and the item shows checked and disabled in the
// 3-line button's menu.
TEST_F(EditorWalkFindingsTest, PunctuationStaysBesideTheMainTextWhileTheFullTextShows)
{
    Subject();
    StartWalk();
    ASSERT_TRUE(Doc().ShowFullRomWithChin);
    Trigger("pmiLCPunctNextToMain");
    EXPECT_TRUE(Doc().PunctNextToMainText);
    EXPECT_EQ(CheckSavedFile(), "");
    QAction* item = Editor().findChild<QAction*>(u"pmiLCPunctNextToMain"_s);
    Editor().btn123LineDropDown(3);
    Editor().pmLineContentPopup();
    EXPECT_TRUE(item->isChecked());
    EXPECT_FALSE(item->isEnabled());
    // Without the full text, the user's choice holds.
    Trigger("pmiLCShowFullRom");
    ASSERT_FALSE(Doc().ShowFullRomWithChin);
    Editor().pmLineContentPopup();
    EXPECT_TRUE(item->isEnabled());
    Trigger("pmiLCPunctNextToMain");
    EXPECT_FALSE(Doc().PunctNextToMainText);
    EXPECT_EQ(CheckSavedFile(), "");
}

// The draft view shows no numbers: a switch to it takes off the numbers
// the print view showed, and Undo and Redo there do not bring them back.
TEST_F(EditorWalkFindingsTest, UndoAndRedoInTheDraftViewBringBackNoNumbers)
{
    Subject();
    StartWalk();
    ASSERT_FALSE(Editor().SimpleView);
    Trigger("actShowCharNums");
    ASSERT_TRUE(Doc().ShowCharNumbers);
    Trigger("actViewDraftView");
    ASSERT_TRUE(Editor().SimpleView);
    ASSERT_FALSE(Doc().ShowCharNumbers);
    Key(Editor().lstPreview, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(Doc().ShowCharNumbers);
    Key(Editor().lstPreview, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(Doc().ShowCharNumbers);
}

// The numbers the draft view took off stay off back in the print view:
// Undo gives them back as the undo of that switch, and Redo takes them off
// again (the walk's shortened steps: numbers on, to the draft view, back).
TEST_F(EditorWalkFindingsTest, NumbersTheDraftViewTookOffStayOffThroughUndoAndRedo)
{
    Subject();
    StartWalk();
    Trigger("actShowWordNums");
    ASSERT_TRUE(Doc().ShowWordNumbers);
    Trigger("actViewPrintView");
    ASSERT_TRUE(Editor().SimpleView);
    Trigger("actViewDraftView");
    ASSERT_FALSE(Editor().SimpleView);
    ASSERT_FALSE(Doc().ShowWordNumbers);
    Key(Editor().lstPreview, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(Doc().ShowWordNumbers);
    Key(Editor().lstPreview, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(Doc().ShowWordNumbers);
    EXPECT_EQ(CheckUndoRedo(), "");
}

// Notes at the bottom of a phone's page, turned on again after the paper
// size took them off, stay there in the saved file.
TEST_F(EditorWalkFindingsTest, NotesAtTheBottomOfAPhonesPageStayInTheFile)
{
    Subject();
    StartWalk();
    if (!Doc().NotesAtPageBottom)
        Trigger("pmiNotesAtPageBottom");
    ASSERT_TRUE(Doc().NotesAtPageBottom);
    Trigger("pmiPaperSize6");
    ASSERT_FALSE(Doc().NotesAtPageBottom);
    Trigger("pmiNotesAtPageBottom");
    ASSERT_TRUE(Doc().NotesAtPageBottom);
    EXPECT_EQ(CheckSavedFile(), "");
    m_answers->AllOk = true;
    Key(Editor().lstPreview, Qt::Key_S, Qt::ControlModifier);
    Trigger("actFileOpen");
    EXPECT_TRUE(Doc().NotesAtPageBottom);
    EXPECT_EQ(Doc().PageLayout.PaperSize, 6);
}

}  // namespace
