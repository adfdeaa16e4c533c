// One edit, one restore point, one announcement: the edit scope and the
// document's listeners.
#include <gtest/gtest.h>

#include "tests/document/DocumentFixture.h"

namespace {

class EditScopeTest : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        Doc().ResetToNew();   // the history on, its first point taken
        AddPlainWords(4);
        Doc().SelectWord(1, false);
        // As after a layout: no word marked changed, the words in the history.
        for (TBWWord* word : Doc().Words)
            word->ClearChanged();
        Doc().AddRestorePoint();
        m_listener = AddDocListener([this](TBWDocument& doc, const TDocChange& change) {
            if (&doc == &Doc())
                Heard.append(change);
        });
    }
    void TearDown() override
    {
        RemoveDocListener(m_listener);
        DocumentTest::TearDown();
    }

    int Points() { return Doc().RestorePoints.Count(); }

    QList<TDocChange> Heard;

private:
    int m_listener = 0;
};

TEST_F(EditScopeTest, NestedScopesMakeOneRestorePointAndOneAnnouncementAtTheOuterEnd)
{
    const int before = Points();
    {
        TEditScope outer(Doc(), {.ShowWord = ShowSelectedWord, .FollowInMain = true});
        Doc().Words[2]->SetBold(true);
        {
            TEditScope inner(Doc());
            Doc().SelectWord(3, false);
        }
        // A model operation that is an edit of its own joins the open one.
        Doc().InsertParagraphBreak();
        Doc().AnnounceChange({.RefilterGrid = true});
        EXPECT_EQ(Points(), before);
        EXPECT_TRUE(Heard.isEmpty());
    }
    EXPECT_EQ(Points(), before + 1);
    ASSERT_EQ(Heard.size(), 1);
    const TDocChange& change = Heard[0];
    EXPECT_EQ(change.Update, vuAll);
    EXPECT_TRUE(change.Edited);
    EXPECT_TRUE(change.SelectionChanged);
    EXPECT_TRUE(change.LayoutDirty);
    EXPECT_TRUE(change.FollowInMain);
    EXPECT_TRUE(change.RefilterGrid);
    // The word to show is the selection as the edit ended.
    EXPECT_EQ(change.ShowWord, Doc().GetSelFirstWord());
    EXPECT_EQ(change.FirstChangedWord, 2);
}

// The restore point holds the edit's selection: undo to it and back
// restores that selection (the views refresh after the point is taken).
TEST_F(EditScopeTest, TheRestorePointComesBeforeTheAnnouncementAndHoldsTheSelection)
{
    int pointsWhenHeard = -1;
    const int listener = AddDocListener([&](TBWDocument&, const TDocChange&) { pointsWhenHeard = Points(); });
    {
        TEditScope edit(Doc());
        Doc().Words[0]->SetItalic(true);
        Doc().SelectWord(2, false);
    }
    RemoveDocListener(listener);
    EXPECT_EQ(pointsWhenHeard, Points());
    const int edited = Doc().RestorePoints.CurrentIndex();
    ASSERT_TRUE(Doc().GotoRestorePoint(edited - 1));
    EXPECT_EQ(Doc().GetSelFirstWord(), 1);
    EXPECT_FALSE(Doc().Words[0]->Data.Italic);
    ASSERT_TRUE(Doc().GotoRestorePoint(edited));
    EXPECT_EQ(Doc().GetSelFirstWord(), 2);
    EXPECT_TRUE(Doc().Words[0]->Data.Italic);
}

TEST_F(EditScopeTest, WhatAScopeAsksForIsWhatItGets)
{
    struct TCase {
        const char* Name;
        void (*End)(TEditScope&);
        int NewPoints;
        int Announcements;
    };
    const TCase cases[] = {
        {"an edit", [](TEditScope&) {}, 1, 1},
        {"cancelled: nothing happened", [](TEditScope& e) { e.Cancel(); }, 0, 0},
        {"an undo step: no point of its own", [](TEditScope& e) { e.SkipRestorePoint(); }, 0, 1},
    };
    for (const TCase& c : cases) {
        Heard.clear();
        const int before = Points();
        {
            TEditScope edit(Doc());
            c.End(edit);
        }
        EXPECT_EQ(Points() - before, c.NewPoints) << c.Name;
        EXPECT_EQ(Heard.size(), c.Announcements) << c.Name;
    }
    // A cancelled inner scope leaves the outer edit whole.
    Heard.clear();
    const int before = Points();
    {
        TEditScope outer(Doc());
        TEditScope inner(Doc());
        inner.Cancel();
    }
    EXPECT_EQ(Points() - before, 1);
    EXPECT_EQ(Heard.size(), 1);
}

TEST_F(EditScopeTest, APlainRefreshIsAnnouncedAtOnceWithoutARestorePoint)
{
    const int before = Points();
    Doc().AnnounceChange({.ShowWord = 3});
    EXPECT_EQ(Points(), before);
    ASSERT_EQ(Heard.size(), 1);
    EXPECT_FALSE(Heard[0].Edited);
    EXPECT_EQ(Heard[0].ShowWord, 3);
    // Another document's changes reach the listeners too, named by it.
    TBWDocument other;
    other.AnnounceChange();
    EXPECT_EQ(Heard.size(), 1);
}

}  // namespace
