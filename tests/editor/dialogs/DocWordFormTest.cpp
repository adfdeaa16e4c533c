// The "Word Formatting" dialog: the merge of several words and its writing
// over a small document, and the dialog itself opened from the ribbon and
// answered as a user would.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include "editor/dialogs/WordFormatModel.h"
#include "foundation/fonts/FontText.h"
#include "foundation/ui/ChooseFontForm.h"
#include "platform/widgets/BlankableSpin.h"
#include "platform/widgets/TriStateCheckBox.h"
#include "tests/dictionary/dialogs/OpenedHelpPages.h"
#include "tests/editor/format/FormatFixture.h"
#include "tests/editor/view/PageViewFixture.h"
#include "tests/support/DialogAnswer.h"
#include "tests/support/QtPrinters.h"

using namespace Qt::StringLiterals;

class DocWordFormTest : public FormatWindowTest {
protected:
    void TearDown() override
    {
        FreeDocWordForm();
        FreeChooseFontForm();
        FormatWindowTest::TearDown();
    }
    TBWWord& W(int i) { return *Doc().Words[i]; }
    TBWFont Font(const char* Text, bool InUse)
    {
        TBWFont font;
        SetFontUnset(font);
        TextToFont(QString::fromUtf8(Text), font, true, false);
        font.InUse = InUse;
        return font;
    }
};

// Each kind of value goes blank where a later word differs; OK then leaves
// it alone on every word and writes only what is shown.
TEST_F(DocWordFormTest, DifferingValuesGoBlankAndOkLeavesThemAlone)
{
    W(0).SetBold(true);
    W(1).SetBold(true);
    W(0).SetTabsBefore(1);
    W(1).SetTabsBefore(2);
    W(0).SetSectionID(3);
    W(1).SetSectionID(5);
    W(0).SetChapterID(7);
    W(1).SetChapterID(7);
    W(1).SetCapitalization(capUpper);
    W(1).Data.FontDef = Font("\"Serif\", 9, Normal, Automatic", true);
    TWordFormatEdit edit;
    // Invalid indexes are skipped, also before the first valid one.
    ASSERT_TRUE(WordFormatOf(Doc(), {-1, 0, 99, 1, 2}, edit));
    EXPECT_FALSE(edit.Flags[0].has_value());    // Bold: 2 of 3
    EXPECT_EQ(edit.Flags[1], false);            // Italic: none
    EXPECT_FALSE(edit.TabsBefore.has_value());
    EXPECT_FALSE(edit.SectionID.has_value());
    EXPECT_FALSE(edit.ChapterID.has_value());   // word 2 has -1
    EXPECT_FALSE(edit.Capitalization.has_value());
    EXPECT_FALSE(edit.SuffixLength.has_value());
    EXPECT_FALSE(edit.Override[3].has_value());
    EXPECT_EQ(edit.Override[0], false);
    EXPECT_EQ(edit.SizePercent, 100);
    edit.Flags[2] = true;   // Superscript
    EXPECT_EQ(ApplyWordFormat(Doc(), {-1, 0, 99, 1, 2}, edit), 3);
    const struct {
        bool Bold;
        int Tabs, Section, Caps;
        bool DefInUse;
    } kept[] = {{true, 1, 3, capAutomatic, false}, {true, 2, 5, capUpper, true}, {false, 0, -1, capAutomatic, false}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(W(i).Data.Bold, kept[i].Bold) << i;
        EXPECT_EQ(W(i).Data.TabsBefore, kept[i].Tabs) << i;
        EXPECT_EQ(W(i).Data.SectionID, kept[i].Section) << i;
        EXPECT_EQ(W(i).Data.Capitalization, kept[i].Caps) << i;
        EXPECT_EQ(W(i).Data.FontDef->InUse, kept[i].DefInUse) << i;
        EXPECT_TRUE(W(i).Data.Superscript) << i;
        EXPECT_TRUE(W(i).Changed) << i;
    }
    EXPECT_FALSE(WordFormatOf(Doc(), {-1, 6}, edit));
}

TEST_F(DocWordFormTest, OneWordsSuffixRangeAndAnOverrideKeptOff)
{
    W(0).SetSimplified(u"abcd"_s);
    TWordFormatEdit edit;
    ASSERT_TRUE(WordFormatOf(Doc(), {0}, edit));
    EXPECT_EQ(edit.SuffixMax, 3);
    EXPECT_EQ(edit.SuffixLength, 0);
    edit.SuffixLength = 2;
    // An override box left unchecked stores the font, not in use.
    edit.Fonts[2] = Font("\"Arial\", 11, Normal, Automatic", true);
    edit.Override[2] = false;
    ApplyWordFormat(Doc(), {0}, edit);
    EXPECT_EQ(W(0).GetSuffixLength(), 2);
    EXPECT_EQ(W(0).Data.FontRom->Name, u"Arial"_s);
    EXPECT_FALSE(W(0).Data.FontRom->InUse);
    // Loaded back: the box unchecked, its text shown.
    ASSERT_TRUE(WordFormatOf(Doc(), {0}, edit));
    EXPECT_EQ(edit.Override[2], false);
    EXPECT_TRUE(OverrideFontText(edit.Fonts[2], 2).contains(u"Arial"_s));
    EXPECT_TRUE(OverrideFontText(edit.Fonts[3], 3).isEmpty());
}

// From the ribbon on three words: Bold grey, clicked to checked, unchecks
// Italic; an override box checked without a font unchecks itself and is
// checked once "..." chose one; Help; OK writes and the editor snapshots.
TEST_F(DocWordFormTest, TheDialogFromTheRibbonWritesItsControls)
{
    W(0).SetBold(true);
    W(1).SetBold(true);
    W(2).SetItalic(true);
    Select(0, 2);
    const int snapshots = Snapshots();
    QList<QUrl> help;
    QString helpPage;
    AnswerNextDialog<TfrmChooseFont>([](TfrmChooseFont* font) {
        font->cboFontName->setEditText(u"Times New Roman"_s);
        font->cboFontSize->setEditText(u"13"_s);
        font->btnOK->click();
    });
    AnswerNextDialog<TfrmDocWord>([&](TfrmDocWord* form) {
        EXPECT_TRUE(form->chkBold->IsGrey());
        EXPECT_TRUE(form->chkItalic->IsGrey());
        EXPECT_FALSE(form->spnSuffixLength->isEnabled());
        EXPECT_TRUE(form->spnSuffixLength->IsBlank());
        form->chkBold->click();
        EXPECT_TRUE(form->chkBold->isChecked());
        EXPECT_EQ(form->chkItalic->checkState(), Qt::Unchecked);
        form->chkOverrideFont[3]->click();
        EXPECT_EQ(form->chkOverrideFont[3]->checkState(), Qt::Unchecked);
        form->findChild<QToolButton*>(u"btnOverrideFontDef"_s)->click();
        EXPECT_EQ(form->chkOverrideFont[3]->checkState(), Qt::Checked);
        EXPECT_TRUE(form->edtOverrideFont[3]->text().contains(u"Times New Roman"_s));
        help = OpenedHelpPages(u"Word_Formatting"_s, [form] { form->findChild<QPushButton*>(u"btnHelp"_s)->click(); },
                               helpPage);
        form->btnOK->click();
    });
    Editor().EditWordFormat();
    EXPECT_EQ(help, QList<QUrl>{QUrl::fromLocalFile(helpPage)});
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(W(i).Data.Bold) << i;
        EXPECT_FALSE(W(i).Data.Italic) << i;
        EXPECT_EQ(W(i).Data.FontDef->Name, u"Times New Roman"_s) << i;
        EXPECT_TRUE(W(i).Data.FontDef->InUse) << i;
    }
    EXPECT_FALSE(W(3).Data.Bold);
    EXPECT_EQ(Snapshots(), snapshots + 1);
    // Cancel writes nothing and takes no snapshot.
    AnswerNextDialog<TfrmDocWord>([](TfrmDocWord* form) {
        form->chkBold->click();
        form->reject();
    });
    Editor().EditWordFormat();
    EXPECT_TRUE(W(0).Data.Bold);
    EXPECT_EQ(Snapshots(), snapshots + 1);
}

// The grid's "Word Format..." and the page view's "Edit Word Format...",
// chosen with the mouse from the menu a right click opened, open the
// dialog on the word that right click selected.
class WordFormatMenusTest : public PageViewWindowTest {
protected:
    void TearDown() override
    {
        FreeDocWordForm();
        PageViewWindowTest::TearDown();
    }

    // Clicks the item of that caption in an open menu.
    static void Choose(QMenu& Menu, const QString& Caption)
    {
        ASSERT_TRUE(Menu.isVisible()) << Caption.toStdString();
        QAction* item = nullptr;
        for (QAction* action : Menu.actions())
            if (action->text() == Caption)
                item = action;
        ASSERT_NE(item, nullptr) << Caption.toStdString();
        ASSERT_TRUE(item->isEnabled()) << Caption.toStdString();
        QTest::mouseClick(&Menu, Qt::LeftButton, {}, Menu.actionGeometry(item).center());
    }

    QString Flags(bool TBWWordData::*Flag)
    {
        QString flags;
        for (const TBWWord* word : Doc().Words)
            flags += word->Data.*Flag ? u'1' : u'0';
        return flags;
    }
};

TEST_F(WordFormatMenusTest, TheGridsAndThePageViewsMenusOpenTheDialogOnTheClickedWord)
{
    Shown(6);
    QTableView& grid = *Editor().grdDoc;
    const QPoint cell = grid.visualRect(grid.model()->index(2, Editor().GridColMain)).center();
    AnswerNextDialog<TfrmDocWord>([](TfrmDocWord* form) {
        form->chkBold->click();
        form->btnOK->click();
    });
    // The right button's context-menu event, as the window system sends it.
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, cell, grid.viewport()->mapToGlobal(cell));
    QApplication::sendEvent(grid.viewport(), &menuEvent);
    Choose(*Editor().findChild<QMenu*>(u"pmDocEdit"_s), u"Word Format..."_s);
    EXPECT_EQ(Flags(&TBWWordData::Bold), u"001000"_s);

    Paint();
    AnswerNextDialog<TfrmDocWord>([](TfrmDocWord* form) {
        form->chkItalic->click();
        form->btnOK->click();
    });
    Click(MiddleOf(4), Qt::RightButton);
    Choose(*Editor().pmPreview, u"Edit Word Format..."_s);
    EXPECT_EQ(Flags(&TBWWordData::Italic), u"000010"_s);
    EXPECT_EQ(PendingDialogAnswers(), 0);
}
