// The "Bookmarks and Links" dialog: its lists and rules over a small
// document, and the dialog itself answered as a user would.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "editor/dialogs/DocLinkForm.h"
#include "tests/document/DocumentFixture.h"
#include "tests/support/DialogAnswer.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/ScriptedMessageBox.h"

using namespace Qt::StringLiterals;

// Checks the bookmark and link rules first as plain functions over a six-word document, then
// through the dialog. SetUp gives words 1, 3 and 4 bookmarks and words 2 and 5 links, while word 0
// starts with neither and is the word mostly edited. Tests change words through Range and check
// them through Read. Names are compared without regard to case throughout, which is why the
// spellings vary.
class DocLinkFormTest : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        AddPlainWords(6);
        Bookmark(1, u"Intro"_s);
        Bookmark(3, u"intro"_s);   // the same name, another spelling
        // Level 9 is beyond what the dialog offers, so that the clamping to 5 can be seen.
        Bookmark(4, u"Alpha"_s, true, 9, true);
        Range(2).LinkTarget = u"Later"_s;   // no bookmark defines it yet
        Range(5).LinkTarget = u"Alpha"_s;
    }
    void TearDown() override
    {
        FreeDocLinkForm();
        DocumentTest::TearDown();
    }

    TDocRange& Range(int i) { return Doc().Words[i]->Range.Edit(); }
    const TDocRange& Read(int i) { return *Doc().Words[i]->Range; }
    void Bookmark(int i, const QString& Name, bool Outline = false, int Level = 0, bool Global = false)
    {
        Range(i).BookmarkName = Name;
        Range(i).InOutline = Outline;
        Range(i).OutlineLevel = Level;
        Range(i).GlobalBookmark = Global;
    }
};

TEST_F(DocLinkFormTest, ListsOfferEachNameOnceAndTheLinksWithoutBookmarks)
{
    // Words 1 and 3 share one entry, in the spelling of word 1. Alpha comes first although its
    // word is later, so the list does not follow the document's order.
    EXPECT_EQ(ExistingBookmarkNames(Doc(), 0), (QStringList{u"-"_s, u"Alpha"_s, u"Intro"_s}));
    // Word 4's own bookmark is not among the others'.
    EXPECT_EQ(ExistingBookmarkNames(Doc(), 4), (QStringList{u"-"_s, u"Intro"_s}));
    const QStringList existing = ExistingBookmarkNames(Doc(), 0);
    // Word 5's target Alpha is left out because a bookmark has that name; only Later still lacks
    // one.
    EXPECT_EQ(BookmarkNameChoices(Doc(), 0, existing),
              (QStringList{u"-"_s, u"Main article"_s, u"References"_s, u"Later"_s}));
    Range(0).LinkTarget = u"main ARTICLE"_s;
    // The document's own spelling replaces the stock "Main article" instead of standing beside it,
    // and comes before Later because word 0 precedes word 2.
    EXPECT_EQ(BookmarkNameChoices(Doc(), 0, existing),
              (QStringList{u"-"_s, u"References"_s, u"main ARTICLE"_s, u"Later"_s}));
    // The level shows only for a word in the outline, clamped.
    EXPECT_EQ(LinkEditOf(Doc(), 4).OutlineLevel, 5);
    Range(4).InOutline = false;
    // The stored level is still 9; being out of the outline alone makes it read as 0.
    EXPECT_EQ(LinkEditOf(Doc(), 4).OutlineLevel, 0);
}

TEST_F(DocLinkFormTest, ControlStatesAndTheOverwriteRule)
{
    const QStringList existing = ExistingBookmarkNames(Doc(), 0);
    const struct {
        const char* Name;
        bool Outline;
        const char* Target;
        bool OutlineEnabled, LevelEnabled, Missing, Lists;
    } cases[] = {
        {"", true, "", false, false, false, true},
        {"-", true, "-", false, false, false, false},
        {"New", false, "alpha", true, false, false, true},
        {"New", true, "Nowhere", true, true, true, true},
    };
    // With no name or "-", the outline box is disabled even when ticked, and the level with it.
    // The target "alpha" finds Alpha, so no link is reported missing; "Nowhere" finds nothing and
    // is.
    for (const auto& c : cases) {
        TLinkEdit edit;
        edit.BookmarkName = QString::fromUtf8(c.Name);
        edit.InOutline = c.Outline;
        edit.LinkTarget = QString::fromUtf8(c.Target);
        const TLinkControlStates states = LinkControlStates(edit, existing);
        EXPECT_EQ(states.OutlineEnabled, c.OutlineEnabled) << c.Name << c.Target;
        EXPECT_EQ(states.LevelEnabled, c.LevelEnabled) << c.Name << c.Target;
        EXPECT_EQ(states.MissingLinkVisible, c.Missing) << c.Name << c.Target;
        EXPECT_EQ(states.RectListsEnabled, c.Lists) << c.Name << c.Target;
    }
    EXPECT_TRUE(BookmarkWouldOverwrite(u"INTRO"_s, existing));
    // "-" is itself an entry of the existing list, yet choosing it takes no name from a word.
    EXPECT_FALSE(BookmarkWouldOverwrite(u"-"_s, existing));
    EXPECT_FALSE(BookmarkWouldOverwrite(u"New"_s, existing));
}

TEST_F(DocLinkFormTest, ApplyTakesTheNameFromEveryOtherWordAndClearsCodesWithoutTarget)
{
    Range(0).LinkTarget = u"Intro"_s;
    Range(0).LinkStartCode = 2;
    Range(0).LinkEndCode = 3;
    // Reset here so that the flag found set below comes from ApplyLinkEdit.
    Doc().LinksDirty = false;
    TLinkEdit edit = LinkEditOf(Doc(), 0);
    edit.BookmarkName = u"INTRO"_s;
    edit.InOutline = true;
    edit.OutlineLevel = 2;
    edit.LinkTarget.clear();
    ApplyLinkEdit(Doc(), 0, edit);
    // Both spellings lose the name, not just the first match, so INTRO is left on word 0 alone.
    EXPECT_TRUE(Read(1).BookmarkName.isEmpty());
    EXPECT_TRUE(Read(3).BookmarkName.isEmpty());
    EXPECT_EQ(Read(0).BookmarkName, u"INTRO"_s);
    EXPECT_TRUE(Read(0).InOutline);
    EXPECT_EQ(Read(0).OutlineLevel, 2);
    // The codes 2 and 3 belong to the link and go back to 0 once its target is empty.
    EXPECT_EQ(Read(0).LinkStartCode, 0);
    EXPECT_EQ(Read(0).LinkEndCode, 0);
    EXPECT_TRUE(Doc().LinksDirty);
    // "-" is stored as it stands, with the settings the controls show.
    edit.BookmarkName = u"-"_s;
    ApplyLinkEdit(Doc(), 0, edit);
    EXPECT_EQ(Read(0).BookmarkName, u"-"_s);
    EXPECT_TRUE(Read(0).InOutline);
    EXPECT_EQ(Read(4).BookmarkName, u"Alpha"_s);
}

TEST_F(DocLinkFormTest, TheDialogAsksBeforeTakingANameAndOnlyAChangeEnablesOk)
{
    EXPECT_FALSE(EditLinkDialog(6));   // no such word: nothing shown
    // Opened and left without a change: OK stays disabled.
    bool okEnabled = true;
    // The answer is set up before EditLinkDialog is called, since the call returns only when the
    // dialog is closed. okEnabled starts as true, so the check below also fails if the answer
    // never runs.
    AnswerNextDialog<TfrmDocLink>([&](TfrmDocLink* form) {
        okEnabled = form->btnOK->isEnabled();
        EXPECT_EQ(form->cbxBookmarkName->lineEdit()->maxLength(), 50);
        // isHidden tells the label's own state, whether or not its parent window is on screen.
        EXPECT_TRUE(form->lblMissingLink->isHidden() == true);
        form->reject();
    });
    EXPECT_FALSE(EditLinkDialog(0));
    EXPECT_FALSE(okEnabled);
    // Word 0 takes word 4's name: the question, Cancel keeps the dialog
    // open, OK then goes through.
    TScopedMessageBoxScript boxes({idCancel, idOk});
    bool stayedOpen = false;
    AnswerNextDialog<TfrmDocLink>([&](TfrmDocLink* form) {
        form->cbxBookmarkName->setEditText(u"alpha"_s);
        form->cbxTargetBookmark->setEditText(u"Nowhere"_s);
        EXPECT_TRUE(form->btnOK->isEnabled());
        EXPECT_FALSE(form->lblMissingLink->isHidden());
        // The first click gets Cancel from the script and the second gets OK, so the order of the
        // two answers matters.
        form->btnOK->click();
        stayedOpen = form->isVisible();
        form->btnOK->click();
    });
    EXPECT_TRUE(EditLinkDialog(0));
    EXPECT_TRUE(stayedOpen);
    // One question for each click: the missing target "Nowhere" shows the label but asks nothing.
    ASSERT_EQ(boxes.Script().Shown().size(), 2);
    EXPECT_EQ(boxes.Script().Shown()[0].Caption, u"Bookmark Exists"_s);
    EXPECT_EQ(boxes.Script().Shown()[0].Text,
              u"This bookmark name already exists and will be overwritten.\nClick <OK> to continue"_s);
    // The name is stored as typed, "alpha", not in the spelling word 4 had.
    EXPECT_EQ(Read(0).BookmarkName, u"alpha"_s);
    EXPECT_TRUE(Read(4).BookmarkName.isEmpty());
    EXPECT_EQ(Read(0).LinkTarget, u"Nowhere"_s);
}
