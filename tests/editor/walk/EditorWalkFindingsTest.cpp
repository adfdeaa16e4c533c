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

}  // namespace
