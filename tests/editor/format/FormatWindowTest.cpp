// The "Home" and "Layout" pages' formatting commands on the real window:
// word formatting, the style list, alignment, the spins, borders, notes,
// paper and margins, links and the output options, with the ribbon's
// states after each.
#include <QComboBox>
#include <QTest>
#include <gtest/gtest.h>

#include "editor/dialogs/DocLinkForm.h"
#include "editor/dialogs/DocPageSetupForm.h"
#include "editor/dialogs/DocParStyleForm.h"
#include "editor/dialogs/DocWordForm.h"
#include "tests/editor/format/FormatFixture.h"
#include "tests/support/DialogAnswer.h"

namespace {

TEST_F(FormatWindowTest, WordFormattingOverMixedSelections)
{
    Doc().Words[1]->SetItalic(true);
    Doc().Words[2]->SetItalic(true);
    Select(0, 2);
    EXPECT_TRUE(Action("actItalic")->isEnabled());
    EXPECT_FALSE(Action("actItalic")->isChecked());   // not every word
    const int snapshots = Snapshots();
    Click("actBold");
    for (int i = 0; i <= 2; ++i) {
        EXPECT_TRUE(Doc().Words[i]->Data.Bold) << i;
        EXPECT_FALSE(Doc().Words[i]->Data.Italic) << i;
    }
    EXPECT_FALSE(Doc().Words[3]->Data.Bold);
    EXPECT_TRUE(Action("actBold")->isChecked());
    EXPECT_FALSE(Action("actItalic")->isChecked());
    EXPECT_EQ(Snapshots(), snapshots + 1);

    // Capitals: the button gives initial capitals, the menu any mode; the
    // menu's check follows a common mode and stays put over mixed ones.
    Click("actCapitalization");
    EXPECT_EQ(Doc().Words[0]->Data.Capitalization, 1);
    EXPECT_EQ(Doc().Words[2]->Data.Capitalization, 1);
    Editor().pmAutoCapsPopup();
    EXPECT_TRUE(Action("pmiAutoCaps1")->isChecked());
    Click("pmiAutoCaps3");
    EXPECT_EQ(Doc().Words[1]->Data.Capitalization, 3);
    Select(2, 3);   // modes 3 and 0
    Editor().pmAutoCapsPopup();
    EXPECT_TRUE(Action("pmiAutoCaps3")->isChecked());

    // Without a selection the group is disabled and a command does nothing.
    Doc().SelFirstWord = -1;
    Editor().UpdateRibbon();
    EXPECT_FALSE(Action("actBold")->isEnabled());
    const int before = Snapshots();
    Editor().WordItalicExecute();
    EXPECT_EQ(Snapshots(), before);
}

TEST_F(FormatWindowTest, TheStyleListShowsTheCommonStyleAndAppliesToEveryParagraph)
{
    const int second = Doc().AddParStyle(QStringLiteral("Second"), 0);
    ASSERT_GE(second, 1);
    Doc().ApplyParStyle(2, 3, second, -1, false);
    auto* combo = Widget<QComboBox>(QStringLiteral("cboParStyle"));
    Select(2, 3);
    EXPECT_EQ(combo->count(), Doc().GetParStyleCount());
    EXPECT_EQ(combo->currentIndex(), second);
    Select(1, 2);   // two paragraphs of different styles
    EXPECT_EQ(combo->currentIndex(), -1);

    combo->setCurrentIndex(second);
    Editor().cboParStyleChange();
    for (int key : {1, 3})
        EXPECT_EQ(Doc().Words[key]->GetParStyleIndex(), second) << key;
    EXPECT_EQ(Doc().Words[5]->GetParStyleIndex(), 0);
    EXPECT_EQ(combo->currentIndex(), second);
}

TEST_F(FormatWindowTest, AlignmentReachesTheViewAtOnce)
{
    const quint8 first = Style(1).Alignment;
    ASSERT_NE(first, 1);
    Select(2, 5);
    Click("actAlignCenter");
    EXPECT_EQ(Style(1).Alignment, first);
    EXPECT_EQ(Style(3).Alignment, 1);
    EXPECT_EQ(Style(5).Alignment, 1);
    // The page view laid the paragraphs out again with their alignment.
    bool centred = false;
    for (const TBWLineData& line : Doc().Lines)
        if (line.FirstWord == 2)
            centred = line.Alignment == 1;
    EXPECT_TRUE(centred);
    EXPECT_TRUE(Action("actAlignCenter")->isChecked());
    Select(0, 5);   // justified and centred
    for (const char* name : {"actAlignLeft", "actAlignCenter", "actAlignRight", "actAlignJustify"})
        EXPECT_FALSE(Action(QLatin1String(name))->isChecked()) << name;
}

TEST_F(FormatWindowTest, SpinsShowCommonValuesAndTakeOnlyTheUsersEdits)
{
    for (int key : {1, 3}) {
        Doc().EnsureParOverride(key);
        Doc().GetWordParStylePtr(key)->IndentLeft = float(key * 10);
        Doc().GetWordParStylePtr(key)->IndentRight = 5;
    }
    Select(0, 3, 1);
    auto* left = Widget<TBlankableDoubleSpin>(QStringLiteral("spnIndentLeft"));
    auto* right = Widget<TBlankableDoubleSpin>(QStringLiteral("spnIndentRight"));
    auto* above = Widget<TBlankableDoubleSpin>(QStringLiteral("spnSpaceAbove"));
    EXPECT_TRUE(left->IsBlank());
    EXPECT_FALSE(right->IsBlank());
    EXPECT_DOUBLE_EQ(right->value(), 5.0);
    Select(2, 3, 1);
    EXPECT_DOUBLE_EQ(left->value(), 30.0);

    // The ribbon's own values are no edits: no snapshot, nothing written.
    const int snapshots = Snapshots();
    Select(0, 5, 1);
    EXPECT_EQ(Snapshots(), snapshots);
    Editor().RibbonUpdating = true;
    above->SetValue(30);
    Editor().spnIndentChange(above);
    Editor().RibbonUpdating = false;
    EXPECT_EQ(Style(1).SpaceAbove, 0.0f);

    // An arrow step is the user's edit: every selected paragraph takes it.
    Select(0, 3, 1);
    QTest::keyClick(right, Qt::Key_Up);
    EXPECT_FLOAT_EQ(Style(1).IndentRight, 6.0f);
    EXPECT_FLOAT_EQ(Style(3).IndentRight, 6.0f);
    EXPECT_FLOAT_EQ(Style(5).IndentRight, 0.0f);
    EXPECT_EQ(Snapshots(), snapshots + 1);
}

TEST_F(FormatWindowTest, BorderPatternsOverOneTwoAndThreeParagraphs)
{
    const struct {
        int Pattern, First, Last;
        const char* Borders;   // "top bottom left right" of each paragraph
    } cases[] = {
        {0, 0, 5, "0 0 0 0|0 0 0 0|0 0 0 0"},
        {1, 0, 5, "3 0 3 3|0 0 3 3|0 3 3 3"},   // one box round three
        {1, 2, 3, "0 0 0 0|3 3 3 3|2 2 0 0"},
        {1, 0, 3, "3 0 3 3|0 3 3 3|2 2 0 0"},
        {2, 0, 5, "3 0 0 0|0 0 0 0|2 2 0 0"},
        {3, 0, 3, "0 0 0 0|0 3 0 0|2 2 0 0"},
        {4, 0, 5, "0 0 3 0|0 0 3 0|2 2 3 0"},
        {5, 2, 5, "0 0 0 0|0 0 0 3|2 2 0 3"},
        {6, 0, 5, "3 0 0 0|0 0 0 0|2 3 0 0"},
        {7, 2, 3, "0 0 0 0|0 0 3 3|2 2 0 0"},
    };
    for (const auto& c : cases) {
        Doc().ParOverrides.clear();
        for (TBWWord* word : Doc().Words)
            word->SetParOverride(-1);
        Doc().SetParBorders(5, 2, 2, -1, -1, -1.0f, ColorUnset);
        Select(c.First, c.Last);
        Click(QStringLiteral("pmiBorderWidth3"));
        Editor().pmBordersPopup();
        Click(QStringLiteral("pmiBorder%1").arg(c.Pattern));
        SCOPED_TRACE(testing::Message() << c.Pattern << " over " << c.First << "-" << c.Last);
        EXPECT_EQ(Borders(), QLatin1String(c.Borders));
        EXPECT_EQ(Action("actBorders")->property("ImageIndex").toInt(), c.Pattern);
    }
}

// "All Borders" makes room for the box's space from the text (4 pt),
// counted from the margins the indents count from; the first line's
// indent counts from the left indent.
TEST_F(FormatWindowTest, AllBordersRaisesIndentsToTheSpaceFromTheText)
{
    const struct {
        float Left, First, Right;
        float WantLeft, WantFirst, WantRight;
    } cases[] = {
        {0, 0, 0, 4, 0, 4},
        {10, 2, 6, 10, 2, 6},     // room enough: kept
        {10, -8, 0, 10, -6, 4},   // a hanging first line stays out of the box's space
        {2, 5, 9, 4, 5, 9},
    };
    for (const auto& c : cases) {
        Doc().ParOverrides.clear();
        for (TBWWord* word : Doc().Words)
            word->SetParOverride(-1);
        Doc().EnsureParOverride(1);
        TBWParStyle& own = *Doc().GetWordParStylePtr(1);
        own.IndentLeft = c.Left;
        own.IndentFirstLine = c.First;
        own.IndentRight = c.Right;
        Select(0, 1);
        Click(QStringLiteral("pmiBorder1"));
        SCOPED_TRACE(testing::Message() << c.Left << " " << c.First << " " << c.Right);
        EXPECT_FLOAT_EQ(Style(1).IndentLeft, c.WantLeft);
        EXPECT_FLOAT_EQ(Style(1).IndentFirstLine, c.WantFirst);
        EXPECT_FLOAT_EQ(Style(1).IndentRight, c.WantRight);
    }
}

TEST_F(FormatWindowTest, BorderMenuChecksAndTheWidthSelector)
{
    auto* selector = Widget<QToolButton>(QStringLiteral("selBorderWidth"));
    Select(0, 5);
    EXPECT_EQ(selector->text(), "1 pt");   // no borders
    EXPECT_FALSE(Action("actBorders")->isChecked());
    Click("pmiBorderWidth3");
    Click("pmiBorder1");
    Select(0, 5);
    Editor().pmBordersPopup();
    QStringList checked;
    for (QAction* item : Editor().pmBorders->actions())
        if (item->isChecked())
            checked.append(item->text());
    EXPECT_EQ(checked, QStringList({"Left Border", "Right Border"}));
    EXPECT_TRUE(Action("actBorders")->isChecked());
    EXPECT_EQ(selector->text(), "");   // sides of 0 and 3
    EXPECT_EQ(selector->property("ItemIndex").toInt(), -1);
    Select(0, 1);
    Editor().pmBordersPopup();
    EXPECT_TRUE(Action("pmiBorder2")->isChecked());
    EXPECT_FALSE(Action("pmiBorder0")->isChecked());   // never checked

    // Every paragraph has a top: choosing "Top Border" takes the first
    // paragraph's away (width 0, the button up).
    Click("pmiBorder2");
    EXPECT_EQ(Style(1).BorderWidthTop, 0);
    EXPECT_EQ(Style(1).BorderWidthLeft, 3);
    // Showing a width leaves the width for new borders as it was.
    Click("pmiBorder1");
    Select(2, 3);
    EXPECT_EQ(selector->property("Tag").toInt(), 3);
}

TEST_F(FormatWindowTest, NotesAndTheirResetQuestion)
{
    Select(0, 2, 1);
    EXPECT_FALSE(Action("actFNSource")->isEnabled());   // several words
    Editor().btnFNSourceClick();   // acts on the last selected word
    EXPECT_TRUE(Doc().Words[2]->Data.FootnoteSource);
    EXPECT_FALSE(Doc().Words[0]->Data.FootnoteSource);

    Select(2, 2, 1);
    EXPECT_TRUE(Action("actFNSource")->isChecked());
    Click("actIsFootnote");
    EXPECT_EQ(Style(3).ParagraphType, 2);
    EXPECT_TRUE(Action("actIsFootnote")->isChecked());
    EXPECT_FALSE(Action("actFNSource")->isEnabled());

    // A note style on paragraphs 2 and 3; the reset of one keeps the other.
    const int note = Doc().AddParStyle(QStringLiteral("Note"), 0);
    Doc().ParStyles[note].ParagraphType = 1;
    Doc().ApplyParStyle(2, 5, note, -1, false);
    Select(2, 3, 1);
    Editor().pmFootnotesPopup();
    EXPECT_TRUE(Action("pmiResetParaNotes")->isEnabled());
    EXPECT_TRUE(Action("pmiResetFootnotes")->isEnabled());
    {
        TScopedMessageBoxScript boxes({idCancel});
        Click("pmiResetAllNotes");
        ASSERT_EQ(boxes.Script().Shown().size(), 1);
        EXPECT_EQ(boxes.Script().Shown()[0].Text, "Notes in selection will be returned to main text");
        EXPECT_EQ(boxes.Script().Shown()[0].Caption, "Reset Notes");
    }
    EXPECT_TRUE(Doc().Words[2]->Data.FootnoteSource);
    {
        TScopedMessageBoxScript boxes({idOk});
        Click("pmiResetParaNotes");
    }
    EXPECT_EQ(Style(3).ParagraphType, 0);
    EXPECT_EQ(Style(5).ParagraphType, 1);
    EXPECT_TRUE(Doc().Words[2]->Data.FootnoteSource);   // only paragraphs reset
    {
        TScopedMessageBoxScript boxes({idOk});
        Click("pmiResetFootnotes");
    }
    EXPECT_FALSE(Doc().Words[2]->Data.FootnoteSource);

    Click("pmiNotesAtPageBottom");
    Editor().pmFootnotesPopup();
    EXPECT_EQ(Action("pmiNotesAtPageBottom")->isChecked(), Doc().NotesAtPageBottom);
}

TEST_F(FormatWindowTest, PaperOrientationAndMargins)
{
    Select(0, 0, 1);
    Click("pmiPaperSize4");
    EXPECT_EQ(Doc().PageLayout.PaperSize, 4);
    Editor().pmPaperSizePopup();
    EXPECT_TRUE(Action("pmiPaperSize4")->isChecked());
    EXPECT_FALSE(Action("pmiPaperSize3")->isChecked());
    Click("pmiLandscape");
    EXPECT_FALSE(Doc().PageLayout.Portrait);
    Editor().pmPaperOrientationPopup();
    EXPECT_TRUE(Action("pmiLandscape")->isChecked());
    EXPECT_FALSE(Action("pmiPortrait")->isChecked());

    auto* top = Widget<TBlankableDoubleSpin>(QStringLiteral("spnMarginTop"));
    Select(0, 0, 1);
    EXPECT_DOUBLE_EQ(top->value(), Doc().PageLayout.MarginTop);
    top->SetValue(72.5);
    Editor().spnMarginChange(top);
    EXPECT_FLOAT_EQ(Doc().PageLayout.MarginTop, 72.5f);
}

TEST_F(FormatWindowTest, LinkButtonsToggleTheDocumentsFlagsAndOutputOptions)
{
    const struct {
        const char* Action;
        bool TBWDocument::*Flag;
        bool Snapshot;
    } rows[] = {
        {"actAutoRefreshLinks", &TBWDocument::AutoRefreshLinks, true},
        {"actExportLinks", &TBWDocument::ExportLinks, true},
        {"actLinksBold", &TBWDocument::ReferencesBold, true},
        {"actLinksItalic", &TBWDocument::ReferencesItalic, true},
        {"actLinkBorder", &TBWDocument::LinkBorder, false},
        {"pmiDualPagePDF", &TBWDocument::DualPDFOutput, false},
    };
    for (const auto& row : rows) {
        Select(0, 0, 1);
        // The flag turns whatever the button showed.
        Doc().*row.Flag = true;
        const int snapshots = Snapshots();
        Click(QLatin1String(row.Action));
        EXPECT_FALSE(Doc().*row.Flag) << row.Action;
        EXPECT_EQ(Snapshots(), snapshots + int(row.Snapshot)) << row.Action;
        Select(0, 0, 1);
        Editor().pmOutputOptionsPopup();
        EXPECT_FALSE(Action(QLatin1String(row.Action))->isChecked()) << row.Action;
    }
}

TEST_F(FormatWindowTest, DialogOpenersEndAsTheirDialogsReport)
{
    Select(0, 0);
    int snapshots = Snapshots();
    AnswerNextDialog<TfrmDocPageSetup>([](TfrmDocPageSetup* form) { form->reject(); });
    Editor().OpenPageForm();   // reports no change
    FreeDocPageSetupForm();
    EXPECT_EQ(Snapshots(), snapshots);
    AnswerNextDialog<TfrmDocParStyle>([](TfrmDocParStyle* form) { form->reject(); });
    Editor().EditParStyle();   // always ends with a snapshot
    EXPECT_EQ(Snapshots(), snapshots + 1);
    snapshots = Snapshots();
    AnswerNextDialog<TfrmDocWord>([](TfrmDocWord* form) { form->reject(); });
    Editor().EditWordFormat();
    FreeDocWordForm();
    // The link dialog left with Cancel reports no change.
    AnswerNextDialog<TfrmDocLink>([](TfrmDocLink* form) { form->reject(); });
    Editor().tlbLinksOptionClick();
    FreeDocLinkForm();
    EXPECT_EQ(Snapshots(), snapshots);
}

TEST_F(FormatWindowTest, TheLayoutPageFollowsTheSelectionAndThePageChange)
{
    Select(4, 4, 1);
    EXPECT_TRUE(Action("actIsFootnote")->isEnabled());
    EXPECT_TRUE(Action("actIsParanote")->isEnabled());
    Select(4, 5, 1);
    EXPECT_FALSE(Action("actIsFootnote")->isEnabled());
    EXPECT_FALSE(Action("actFNSource")->isEnabled());
    // A page change refreshes that page's controls.
    Doc().SetMarginLeft(33);
    Editor().tbcMain->SetCurrentPage(0);
    Editor().tbcMain->SetCurrentPage(1);
    EXPECT_DOUBLE_EQ(Widget<TBlankableDoubleSpin>(QStringLiteral("spnMarginLeft"))->value(), 33.0);
}

}  // namespace

namespace {

// Autonumber Paragraphs is an undo step of its own: Ctrl+Z takes its
// bookmark away and leaves the superscript before it, Ctrl+Shift+Z brings
// the bookmark back, and the file saved then holds it.
TEST_F(FormatWindowTest, AutonumberParagraphsIsAnUndoStepOfItsOwn)
{
    Doc().Words[2]->SetSimplified(QStringLiteral("2"));   // the second paragraph's number
    Doc().ClearRestorePoints(false);
    Doc().AddRestorePoint();
    Editor().show();
    Editor().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Editor()));
    Select(2, 2);
    Click("actSuperscript");
    ASSERT_TRUE(Doc().Words[2]->Data.Superscript);
    Editor().pmOutputOptions->popup(QPoint());
    Action("pmiAutonumberPars")->trigger();
    Editor().pmOutputOptions->hide();
    // "superscript bookmark" of the numbered word.
    auto state = [this] {
        const TBWWord* word = Doc().Words[2];
        return QStringLiteral("%1 %2").arg(word->Data.Superscript).arg(word->Range->BookmarkName);
    };
    EXPECT_EQ(state(), "1 Paragraph 2");
    QWidget* view = Editor().lstPreview;
    view->setFocus();
    const struct {
        Qt::KeyboardModifiers Keys;
        const char* State;
    } steps[] = {
        {Qt::ControlModifier, "1 "},
        {Qt::ControlModifier, "0 "},
        {Qt::ControlModifier | Qt::ShiftModifier, "1 "},
        {Qt::ControlModifier | Qt::ShiftModifier, "1 Paragraph 2"},
    };
    for (const auto& step : steps) {
        QTest::keyClick(view, Qt::Key_Z, step.Keys);
        EXPECT_EQ(state(), QLatin1String(step.State));
    }
    const QString path = m_files.filePath(QStringLiteral("numbered.bwdoc"));
    TScopedFileDialogScript dialogs({path});
    TScopedMessageBoxScript boxes;
    Click("actFileSave");
    EXPECT_TRUE(ReadBytes(path).contains("Paragraph 2"));
}

}  // namespace
