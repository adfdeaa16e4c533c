// What random walks at the editor found, as the steps a user takes on the
// walk's document.
#include <gtest/gtest.h>

#include "tests/editor/walk/EditorWalkFixture.h"

namespace {

using EditorWalkFindingsTest = RandomWalkEditorTest;

// Undo and Redo after a zoom give back the zoom the user chose.
TEST_F(EditorWalkFindingsTest, UndoAndRedoKeepTheZoom)
{
    Subject();
    StartWalk();
    TypeInCell(241, 3, u"文件"_s, true);
    Trigger("pmiZoom50");
    ASSERT_EQ(Doc().PreviewZoom, 50);
    Key(Editor().lstPreview, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Doc().PreviewZoom, 50);
    Key(Editor().lstPreview, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Doc().PreviewZoom, 50);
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

// A document option toggled by a menu item is an edit of its own: Undo
// takes it back, Redo gives it again, and the Undo of an earlier edit
// after it keeps it.
TEST_F(EditorWalkFindingsTest, DualPagePdfIsAnEditUndoAndRedoKeep)
{
    Subject();
    StartWalk();
    TypeInCell(100, 6, u"时间"_s, true);
    const bool before = Doc().DualPDFOutput;
    Trigger("pmiDualPagePDF");
    ASSERT_NE(Doc().DualPDFOutput, before);
    Key(Editor().lstPreview, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Doc().DualPDFOutput, before);
    Key(Editor().lstPreview, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_NE(Doc().DualPDFOutput, before);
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
