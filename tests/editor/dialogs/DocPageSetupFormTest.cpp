// The "Page Setup" dialog: its values read from and written to a small
// document, its rules, and the dialog itself opened from the ribbon and
// answered as a user would.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <functional>

#include "document/layout/PageTextParts.h"
#include "editor/dialogs/DocPageSetupForm.h"
#include "foundation/Global.h"
#include "foundation/fonts/FontText.h"
#include "foundation/ui/ChooseFontForm.h"
#include "tests/dictionary/dialogs/OpenedHelpPages.h"
#include "tests/editor/format/FormatFixture.h"
#include "tests/support/DialogAnswer.h"
#include "tests/support/QtPrinters.h"

using namespace Qt::StringLiterals;

class DocPageSetupFormTest : public FormatWindowTest {
protected:
    void TearDown() override
    {
        FreeDocPageSetupForm();
        FreeChooseFontForm();
        FormatWindowTest::TearDown();
    }
    TBWPageLayout& Page() { return Doc().PageLayout; }
};

TEST_F(DocPageSetupFormTest, PaperCodesAndSizesAsTheBoxesShowAndOkWritesThem)
{
    const struct {
        quint8 Code;
        bool Portrait;
        float Width, Height;   // stored, for Custom
        int Shown;
        double BoxWidth, BoxHeight;
    } cases[] = {
        {9, true, 0, 0, 3, 595.28, 841.89},         // unknown: A4
        {4, true, 0, 0, 4, 419.53, 595.28},         // a named paper at its size
        {0, false, 300, 500, 0, 500, 300},          // Custom landscape, oriented
        {0, true, 500, 300, 0, 300, 500},           // Custom portrait
    };
    for (const auto& c : cases) {
        Page().PaperSize = c.Code;
        Page().Portrait = c.Portrait;
        Page().PaperWidth = c.Width;
        Page().PaperHeight = c.Height;
        const TPageSetupEdit edit = PageSetupOf(Doc());
        EXPECT_EQ(edit.PaperCode, c.Shown) << int(c.Code);
        EXPECT_NEAR(edit.PaperWidth, c.BoxWidth, 0.01) << int(c.Code);
        EXPECT_NEAR(edit.PaperHeight, c.BoxHeight, 0.01) << int(c.Code);
        ApplyPageSetup(Doc(), edit);
        EXPECT_EQ(Page().PaperSize, c.Shown) << int(c.Code);
        EXPECT_NEAR(Doc().GetPageWidth(), c.BoxWidth, 0.01) << int(c.Code);
        EXPECT_NEAR(Doc().GetPageHeight(), c.BoxHeight, 0.01) << int(c.Code);
        EXPECT_EQ(Page().Portrait, c.Portrait) << int(c.Code);
    }
}

TEST_F(DocPageSetupFormTest, OkWritesTheMarginsAfterThePaperAndEachKindsTextsAndFonts)
{
    Page().PaperSize = 1;
    TPageSetupEdit edit = PageSetupOf(Doc());
    edit.PaperCode = 6;   // Phone: the paper change sets small margins
    edit.MarginLeft = 11;
    edit.MarginTop = 12;
    edit.MarginRight = 13;
    edit.MarginBottom = 14;
    edit.HeaderFromEdge = 7;
    edit.DiffOddEven = true;
    edit.HeaderText[pkEvenPages] = u"|{PageNum}"_s;
    edit.FooterFont[pkFirstPage] = u"\"Serif\", 9, Bold, Automatic"_s;
    edit.HeaderFont[pkOddPages].clear();   // none: the definition font
    ApplyPageSetup(Doc(), edit);
    EXPECT_EQ(Page().PaperSize, 6);
    EXPECT_EQ(Page().MarginLeft, 11);
    EXPECT_EQ(Page().MarginTop, 12);
    EXPECT_EQ(Page().MarginRight, 13);
    EXPECT_EQ(Page().MarginBottom, 14);
    EXPECT_EQ(Page().HeaderFromEdge, 7);
    EXPECT_TRUE(Page().HeadFootDiffOddEven);
    EXPECT_EQ(Doc().GetHeaderText(pkEvenPages), u"|{PageNum}"_s);
    EXPECT_EQ(Page().FooterFont[pkFirstPage].Name, u"Serif"_s);
    EXPECT_EQ(Page().FooterFont[pkFirstPage].Size, 9);
    EXPECT_EQ(Page().HeaderFont[pkOddPages].Name, Doc().DefaultFonts[dfDefinition][0].Name);
    EXPECT_TRUE(Doc().LayoutDirty);
}

TEST_F(DocPageSetupFormTest, TabRulesAndFieldCodesGoInAtTheCursor)
{
    TPageSetupEdit edit;
    const struct {
        bool First, Second, OddEven;
        bool Allowed[4];
    } cases[] = {
        {false, false, false, {false, false, true, false}},
        {true, false, true, {true, false, true, true}},
        {false, true, false, {false, true, true, false}},
    };
    for (const auto& c : cases) {
        edit.DiffFirst = c.First;
        edit.DiffSecond = c.Second;
        edit.DiffOddEven = c.OddEven;
        for (int tab = 0; tab < 4; ++tab) {
            EXPECT_EQ(HFTabAllowed(tab, edit), c.Allowed[tab]) << tab;
            EXPECT_EQ(ShownHFTab(tab, edit), c.Allowed[tab] ? tab : int(pkOddPages)) << tab;
        }
        EXPECT_EQ(ShownHFTab(-1, edit), pkOddPages);
        EXPECT_EQ(ShownHFTab(4, edit), pkOddPages);
    }
    int cursor = 4;
    EXPECT_EQ(InsertFieldCode(u"Page of"_s, cursor, u" {PageNum}"_s), u"Page {PageNum} of"_s);
    EXPECT_EQ(cursor, 14);
    cursor = 99;
    EXPECT_EQ(InsertFieldCode(u"p"_s, cursor, u"{X}"_s), u"p{X}"_s);
}

// The dialog from the ribbon: the paper boxes, the tabs and their refused
// changes, a footer typed and a code chosen, a font through Font Details,
// Help; OK lays the document out again and takes a snapshot. The tab and
// "Use these settings" carry over to the next opening, which Cancel ends.
TEST_F(DocPageSetupFormTest, TheDialogFromTheRibbonEditsAndWritesTheLayout)
{
    Select(0, 0, 1);
    Page().PaperSize = 3;
    Page().HeadFootDiffFirst = true;
    Page().FooterText[pkFirstPage] = u"a%|b|c"_s;
    Page().FooterText[pkEvenPages] = u"even"_s;
    const int snapshots = Snapshots();
    QList<QUrl> help;
    QString helpPage;
    AnswerNextDialog<TfrmChooseFont>([](TfrmChooseFont* font) {
        font->cboFontSize->setEditText(u"20"_s);
        font->btnOK->click();
    });
    AnswerNextDialog<TfrmDocPageSetup>([&](TfrmDocPageSetup* form) {
        // At its own size, not maximized over a screen it leaves half empty.
        EXPECT_FALSE(form->windowState() & Qt::WindowMaximized);
        EXPECT_FALSE(form->spnPaperWidth->isEnabled());
        form->cboPaperSize->setCurrentIndex(4);   // A5
        EXPECT_NEAR(form->spnPaperWidth->value(), 419.5, 0.001);
        EXPECT_NEAR(form->spnPaperHeight->value(), 595.3, 0.001);
        form->cboPaperSize->setCurrentIndex(0);   // Custom keeps them
        EXPECT_TRUE(form->spnPaperWidth->isEnabled());
        EXPECT_NEAR(form->spnPaperWidth->value(), 419.5, 0.001);
        // First Page shows its footer parts, the escaped bar whole.
        form->tsHFPages->setCurrentIndex(pkFirstPage);
        EXPECT_EQ(form->cboFooterParts[0]->currentText(), u"a|b"_s);
        EXPECT_EQ(form->cboFooterParts[1]->currentText(), u"c"_s);
        form->tsHFPages->setCurrentIndex(pkEvenPages);   // refused
        EXPECT_EQ(form->tsHFPages->currentIndex(), pkFirstPage);
        form->chkDifferentFirstPage->click();             // its tab goes
        EXPECT_EQ(form->tsHFPages->currentIndex(), pkOddPages);
        form->cboFooterParts[1]->lineEdit()->selectAll();
        QTest::keyClicks(form->cboFooterParts[1]->lineEdit(), u"Page"_s);
        QComboBox* right = form->cboFooterParts[2];
        right->setCurrentIndex(0);
        Q_EMIT right->activated(0);
        EXPECT_EQ(right->currentText(), u"{PageNum}"_s);
        form->findChild<QToolButton*>(u"btnHeaderFont"_s)->click();
        EXPECT_TRUE(form->edtHeaderFont->text().contains(u"20"_s));
        help = OpenedHelpPages(u"Page_Setup"_s, [form] { form->findChild<QPushButton*>(u"btnHelp"_s)->click(); },
                               helpPage);
        form->chkSaveSettingsForNewDocs->setChecked(true);
        form->btnOK->click();
    });
    Editor().OpenPageForm();
    EXPECT_EQ(help, QList<QUrl>{QUrl::fromLocalFile(helpPage)});
    EXPECT_EQ(Page().PaperSize, 0);
    EXPECT_NEAR(Doc().GetPageWidth(), 419.5, 0.01);
    EXPECT_FALSE(Page().HeadFootDiffFirst);
    EXPECT_EQ(Page().FooterText[pkFirstPage], u"a%|b|c"_s);
    EXPECT_EQ(Page().FooterText[pkOddPages], u"|Page|{PageNum}"_s);
    EXPECT_EQ(Page().HeaderFont[pkOddPages].Size, 20);
    EXPECT_TRUE(QFile::exists(UserFolder + u"BWDocDefaultPageLayout.ini"_s));
    EXPECT_FALSE(Doc().LayoutDirty);   // laid out again
    EXPECT_EQ(Snapshots(), snapshots + 1);

    // Reopened: the tab and the box carried over; Cancel writes nothing.
    Page().HeadFootDiffOddEven = true;
    AnswerNextDialog<TfrmDocPageSetup>([](TfrmDocPageSetup* form) {
        EXPECT_EQ(form->tsHFPages->currentIndex(), pkOddPages);
        EXPECT_TRUE(form->chkSaveSettingsForNewDocs->isChecked());
        form->tsHFPages->setCurrentIndex(pkEvenPages);
        form->cboFooterParts[0]->setEditText(u"changed"_s);
        form->reject();
    });
    Editor().OpenPageForm();
    EXPECT_EQ(Page().FooterText[pkEvenPages], u"even"_s);
    EXPECT_EQ(Snapshots(), snapshots + 1);
}

// OK leaves alone what the user did not change: no value is rounded to
// the boxes' one decimal, no font size to a whole point. A margin typed
// is written as typed.
TEST_F(DocPageSetupFormTest, OkWritesBackOnlyWhatTheUserChanged)
{
    Select(0, 0, 1);
    Page().PaperSize = 0;
    Page().Portrait = true;
    Page().PaperWidth = 500.27f;
    Page().PaperHeight = 700.33f;
    Page().MarginLeft = 56.69f;
    Page().MarginTop = 56.71f;
    Page().MarginRight = 40.04f;
    Page().MarginBottom = 30.06f;
    Page().HeaderFromEdge = 20.05f;
    Page().FooterFromEdge = 10.01f;
    Page().HeaderFont[pkOddPages].Size = 10.5f;
    const TBWPageLayout before = Page();
    const auto expectAsBefore = [&](const char* when, float left) {
        SCOPED_TRACE(when);
        EXPECT_EQ(Page().PaperWidth, before.PaperWidth);
        EXPECT_EQ(Page().PaperHeight, before.PaperHeight);
        EXPECT_EQ(Page().MarginLeft, left);
        EXPECT_EQ(Page().MarginTop, before.MarginTop);
        EXPECT_EQ(Page().MarginRight, before.MarginRight);
        EXPECT_EQ(Page().MarginBottom, before.MarginBottom);
        EXPECT_EQ(Page().HeaderFromEdge, before.HeaderFromEdge);
        EXPECT_EQ(Page().FooterFromEdge, before.FooterFromEdge);
        EXPECT_EQ(Page().HeaderFont[pkOddPages].Size, 10.5f);
    };
    AnswerNextDialog<TfrmDocPageSetup>([](TfrmDocPageSetup* form) { form->btnOK->click(); });
    Editor().OpenPageForm();
    expectAsBefore("nothing changed", before.MarginLeft);

    AnswerNextDialog<TfrmDocPageSetup>([](TfrmDocPageSetup* form) {
        auto* left = form->findChild<QDoubleSpinBox*>(u"spnMarginLeft"_s);
        left->findChild<QLineEdit*>()->selectAll();
        QTest::keyClicks(left, u"30"_s);
        form->btnOK->click();
    });
    Editor().OpenPageForm();
    expectAsBefore("the left margin typed", 30.0f);
}

// Footer (Center) holds the page number, as a new document's does; the
// user goes into the box and out again, by a click and Tab or by Alt+F
// and the next Alt+F. The box keeps its text, and OK writes the footer as
// it was: leaving the box is no choice from its list, which alone inserts
// a field code.
TEST_F(DocPageSetupFormTest, LeavingAFooterBoxKeepsItsText)
{
    using TWay = std::function<void(QComboBox*)>;
    const auto focused = [] { return QApplication::focusWidget(); };
    const struct {
        const char* Name;
        TWay EnterAndLeave;
    } ways[] = {
        {"a click, then Tab",
         [&](QComboBox* box) {
             QTest::mouseClick(box->lineEdit(), Qt::LeftButton);
             ASSERT_EQ(focused(), box);
             QTest::keyClick(focused(), Qt::Key_Tab);
         }},
        {"Alt+F, then Alt+F again",
         [&](QComboBox* box) {
             // The dialog's captions with F lead from one to the next.
             for (int press = 0; press < 6 && focused() != box; ++press)
                 QTest::keyClick(focused(), Qt::Key_F, Qt::AltModifier);
             ASSERT_EQ(focused(), box);
             QTest::keyClick(focused(), Qt::Key_F, Qt::AltModifier);
         }},
    };
    const QString footer = JoinPageTextParts(QString(), u"{PageNum}"_s, QString());
    for (const auto& way : ways) {
        SCOPED_TRACE(way.Name);
        Select(0, 0, 1);
        Page().FooterText[pkOddPages] = footer;
        AnswerNextDialog<TfrmDocPageSetup>([&](TfrmDocPageSetup* form) {
            QComboBox* centre = form->cboFooterParts[1];
            ASSERT_EQ(centre->currentText(), u"{PageNum}"_s);
            way.EnterAndLeave(centre);
            EXPECT_NE(focused(), centre);
            EXPECT_EQ(centre->currentText(), u"{PageNum}"_s);
            form->btnOK->click();
        });
        Editor().OpenPageForm();
        EXPECT_EQ(Page().FooterText[pkOddPages], footer);
    }
}
