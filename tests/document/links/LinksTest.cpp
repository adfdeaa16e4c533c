// Bookmark links, scripture references and link runs over hand-made
// documents.
#include <gtest/gtest.h>

#include "tests/document/DocumentFixture.h"
#include "tests/support/QtPrinters.h"

namespace {

// Checks how links find their target words and how the words around a source are gathered into one
// clickable run. A test builds plain words, marks some as bookmarks, links or references, and
// calls ResolveLinks, which fills in the target of each source. Tests of runs then call
// AssignLinkRuns, which must come second because it normally gives runs only to links that have a
// target. Targets and Runs read the outcome back as one number per word, -1 standing for none.
class LinksTest : public DocumentTest {
protected:
    TBWWord* W(int i) { return Doc().Words[i]; }

    void Bookmark(int i, const QString& name) { W(i)->Range.Edit().BookmarkName = name; }
    void Link(int i, const QString& target, quint8 start = 0, quint8 end = 0)
    {
        W(i)->Range.Edit().LinkTarget = target;
        W(i)->Range.Edit().LinkStartCode = start;
        W(i)->Range.Edit().LinkEndCode = end;
    }
    void Reference(int i, const QString& text)
    {
        W(i)->SetSimplified(text);
        W(i)->SetIsReference(true);
    }
    QList<int> Targets()
    {
        QList<int> result;
        for (TBWWord* word : Doc().Words)
            result.append(word->Range->TargetWord);
        return result;
    }
    QList<int> Runs()
    {
        QList<int> result;
        for (TBWWord* word : Doc().Words)
            result.append(word->Range->LinkRunStart);
        return result;
    }
    // Stands in for a layout: each pair is the first and last word of a line, both included.
    // Nothing checks the pairs against the word list, which the test with stale lines relies on.
    void SetLines(std::initializer_list<std::pair<int, int>> ranges)
    {
        Doc().Lines.clear();
        for (auto [first, last] : ranges) {
            TBWLineData line;
            line.FirstWord = first;
            line.LastWord = last;
            Doc().Lines.append(line);
        }
    }
};

} // namespace

TEST_F(LinksTest, ResolvesToTheFirstOtherWordWithTheBookmark)
{
    AddPlainWords(5);
    Bookmark(1, u"b"_s);
    Bookmark(3, u"b"_s);
    Bookmark(4, u"B"_s);          // names compare exactly
    Link(0, u"b"_s);
    Link(1, u"b"_s);              // the source itself is passed over
    Link(2, u"-"_s);
    Link(4, u"none"_s);
    Doc().LinksDirty = true;
    Doc().ResolveLinks(false);
    // Word 0 takes the first "b", word 1 skips itself and takes word 3. Word 2 has the target "-"
    // and word 4 a name nobody bears, so both stay at -1.
    EXPECT_EQ(Targets(), (QList<int>{1, 3, -1, -1, -1}));
    EXPECT_TRUE(W(1)->Range->IsTarget);
    EXPECT_TRUE(W(3)->Range->IsTarget);
    EXPECT_FALSE(W(0)->Range->IsTarget);
    EXPECT_FALSE(Doc().LinksDirty);
}

TEST_F(LinksTest, ResolvesOnlyWhenDirtyOrForced)
{
    AddPlainWords(2);
    Bookmark(1, u"b"_s);
    Link(0, u"b"_s);
    ClearMarks();
    // Without the dirty mark an unforced call does nothing, although a matching bookmark exists.
    Doc().ResolveLinks(false);
    EXPECT_EQ(W(0)->Range->TargetWord, -1);
    Doc().ResolveLinks(true);
    EXPECT_EQ(W(0)->Range->TargetWord, 1);
    Bookmark(1, QString());
    Doc().ResolveLinks(true);     // stale results are cleared
    EXPECT_EQ(W(0)->Range->TargetWord, -1);
    EXPECT_FALSE(W(1)->Range->IsTarget);
}

TEST_F(LinksTest, PairsReferencesWithTheMarkedSection)
{
    // main text: John 3:16，17 ... ; section: 3:16,17 and its note
    AddPlainWords(8, {3, 7});
    Doc().AutoRefreshLinks = true;
    Bookmark(0, u"MainText"_s);
    // The literal is split because a hex escape takes in every hex digit that follows, so "17"
    // would become part of it. The full-width comma still has to match the plain one in word 5.
    Reference(2, QString::fromUtf8("3:16\xEF\xBC\x8C" "17"));
    Bookmark(4, u"My References"_s);
    Reference(5, u"3:16,17"_s);
    Doc().ResolveLinks(true);
    EXPECT_EQ(W(2)->Range->TargetWord, 5);
    // The two directions get different codes: the reference in the main text starts its run at
    // code 1, the one in the section uses 3 on both sides, which reaches over its paragraph.
    EXPECT_EQ(W(2)->Range->LinkStartCode, 1);
    EXPECT_EQ(W(5)->Range->TargetWord, 2);
    EXPECT_EQ(W(5)->Range->LinkStartCode, 3);
    EXPECT_EQ(W(5)->Range->LinkEndCode, 3);
    EXPECT_TRUE(W(2)->Range->IsTarget);
    EXPECT_TRUE(W(5)->Range->IsTarget);
}

TEST_F(LinksTest, GuessesTheSectionFromRepeatedReferences)
{
    struct TCase {
        const char* Name;
        QStringList Refs;          // one reference word each, in order
        QList<int> Targets;
    };
    // No bookmarks mark the section here, so the repeats alone must reveal it. In the second case
    // 9:9 stays unlinked without spoiling the pairs around it; in the last, one pair among ten
    // references is too little, and even that pair is dropped.
    const TCase cases[] = {
        {"two repeated at the end", {"1:1", "1:2", "1:1", "1:2"}, {2, 3, 0, 1}},
        {"an unpaired one inside the section", {"1:1", "1:2", "1:1", "9:9", "1:2"}, {2, 4, 0, -1, 1}},
        {"no pairs", {"1:1", "1:2", "1:3"}, {-1, -1, -1}},
        {"under a quarter paired", {"1:1", "1:2", "1:3", "1:4", "1:5", "1:6", "1:7", "1:8", "1:9", "1:1"},
         {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
    };
    for (const TCase& c : cases) {
        Doc().Words.Clear();
        Doc().AutoRefreshLinks = true;
        AddPlainWords(int(c.Refs.size()));
        for (int i = 0; i < c.Refs.size(); ++i)
            Reference(i, c.Refs[i]);
        Doc().ResolveLinks(true);
        EXPECT_EQ(Targets(), c.Targets) << c.Name;
    }
}

TEST_F(LinksTest, ReferencesStayUnlinkedWithoutAutoRefresh)
{
    AddPlainWords(2);
    Doc().AutoRefreshLinks = false;
    Reference(0, u"1:1"_s);
    Reference(1, u"1:1"_s);
    // Forcing does not override the switch: two equal references stay unlinked.
    Doc().ResolveLinks(true);
    EXPECT_EQ(Targets(), (QList<int>{-1, -1}));
}

TEST_F(LinksTest, RunsFollowTheStartAndEndCodes)
{
    struct TCase {
        const char* Name;
        quint8 Start, End;
        QList<int> Runs;
    };
    // Words 0..9; paragraphs end at 4 and 9; lines 0-2, 3-4, 5-7, 8-9;
    // the source is word 6, linked to a bookmark on word 0.
    const TCase cases[] = {
        {"this word", 0, 0, {-1, -1, -1, -1, -1, -1, 6, -1, -1, -1}},
        {"neighbours", 1, 1, {-1, -1, -1, -1, -1, 6, 6, 6, -1, -1}},
        {"line", 2, 2, {-1, -1, -1, -1, -1, 6, 6, 6, -1, -1}},
        {"paragraph", 3, 3, {-1, -1, -1, -1, -1, 6, 6, 6, 6, 6}},
    };
    for (const TCase& c : cases) {
        Doc().Words.Clear();
        AddPlainWords(10, {4, 9});
        SetLines({{0, 2}, {3, 4}, {5, 7}, {8, 9}});
        Bookmark(0, u"b"_s);
        Link(6, u"b"_s, c.Start, c.End);
        Doc().ResolveLinks(true);
        Doc().AssignLinkRuns(false);
        EXPECT_EQ(Runs(), c.Runs) << c.Name;
    }
}

TEST_F(LinksTest, StaleLinesStopALineRunAtItsWord)
{
    AddPlainWords(4);
    SetLines({{0, 5}});           // from a longer document
    Bookmark(0, u"b"_s);
    Link(2, u"b"_s, 2, 2);
    Doc().ResolveLinks(true);
    Doc().AssignLinkRuns(false);
    // The line claims words up to 5 but the last one is 3. The run is not cut to 0 to 3; it
    // shrinks to the source word alone.
    EXPECT_EQ(Runs(), (QList<int>{-1, -1, 2, -1}));
}

TEST_F(LinksTest, RunsDoNotCrossAnotherSource)
{
    AddPlainWords(6, {5});
    Bookmark(5, u"b"_s);
    Link(1, u"b"_s, 0, 3);        // forward to the paragraph end
    Link(3, u"b"_s, 3, 0);        // back to the paragraph start
    Doc().ResolveLinks(true);
    Doc().AssignLinkRuns(false);
    // Word 1 reaches forward until the source at 3 stops it. Word 3 has end code 0, so words 4 and
    // 5 stay free.
    EXPECT_EQ(Runs(), (QList<int>{-1, 1, 1, 3, -1, -1}));   // word 2 already runs with 1
}

TEST_F(LinksTest, UnresolvedLinksMakeRunsOnlyWhenAsked)
{
    AddPlainWords(3);
    Link(0, u"nowhere"_s, 0, 1);
    Link(2, u"-"_s, 1, 0);
    Doc().ResolveLinks(true);
    Doc().AssignLinkRuns(false);
    EXPECT_EQ(Runs(), (QList<int>{-1, -1, -1}));
    Doc().AssignLinkRuns(true);
    // When asked, the unresolved name gets a run over words 0 and 1, but the target "-" still gets
    // none.
    EXPECT_EQ(Runs(), (QList<int>{0, 0, -1}));
}
