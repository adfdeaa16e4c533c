// The Document Languages dialog's result applied to the document in its
// order of steps, and the real dialog run from the window.
#include <QPushButton>
#include <QApplication>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "editor/dialogs/BWDocLanguages.h"
#include "editor/format/DocLanguagesApply.h"
#include "tests/editor/format/FormatFixture.h"
#include "tests/support/DialogAnswer.h"

namespace {

class DocLanguagesApplyTest : public FormatWindowTest {
protected:
    void TearDown() override
    {
        FreeDocLanguagesForm();
        FormatWindowTest::TearDown();
    }

    // Simplified first, traditional second, Pinyin; English in slot 1 and
    // German in slot 2, each word with both definitions and both script
    // fonts of its own.
    void Languages()
    {
        TBWDocument& doc = Doc();
        doc.ChineseMain = 1;
        doc.ChineseSub = 2;
        doc.Romanization1 = 1;
        doc.Romanization2 = 0;
        doc.DefLanguages.fill(QString());
        doc.DefLanguages[0] = QStringLiteral("English");
        doc.DefLanguages[1] = QStringLiteral("German");
        for (TBWWord* word : doc.Words) {
            word->SetDefinition(1, QStringLiteral("en"));
            word->SetDefinition(2, QStringLiteral("de"));
            word->Data.FontSimp.Edit([](TBWFont& f) { f.Name = QStringLiteral("Song"); });
            word->Data.FontTrad.Edit([](TBWFont& f) { f.Name = QStringLiteral("Ming"); });
        }
        doc.OutputChars = 1;
        doc.OutputRom = 1;
        doc.OutputDefLang = 2;
    }
};

TEST_F(DocLanguagesApplyTest, ASwapKeepsBothFontOverridesAndMovesTheOutput)
{
    Languages();
    TDocLangValues chosen = DocLanguageValues(Doc());
    chosen.MainScript = 2;
    chosen.SubScript = 1;
    ApplyDocLanguages(Doc(), chosen, false);
    EXPECT_EQ(Doc().ChineseMain, 2);
    EXPECT_EQ(Doc().ChineseSub, 1);
    EXPECT_EQ(Doc().Words[0]->Data.FontSimp->Name, "Song");
    EXPECT_EQ(Doc().Words[0]->Data.FontTrad->Name, "Ming");
    EXPECT_EQ(Doc().OutputChars, 2);   // it showed the old main script
}

TEST_F(DocLanguagesApplyTest, LanguagesLeaveWithTheirDefinitionsAndComeByExactName)
{
    Languages();
    Doc().DefLanguages[2] = QStringLiteral("French");
    Doc().OutputDefLang = 3;
    TDocLangValues chosen = DocLanguageValues(Doc());
    chosen.Languages[0] = QStringLiteral("english");   // kept, and added as well
    chosen.Languages[1].clear();                       // German goes
    chosen.Languages[2].clear();                       // French goes
    ApplyDocLanguages(Doc(), chosen, false);
    EXPECT_EQ(Doc().GetDefLanguageName(1), "English");
    EXPECT_EQ(Doc().GetDefLanguageName(2), "english");
    EXPECT_EQ(Doc().GetDefLanguageName(3), "");
    EXPECT_EQ(Doc().Words[3]->GetDefinition(1), "en");
    EXPECT_EQ(Doc().Words[3]->GetDefinition(2), "");
    // The output language's slot is no longer used: the first used one.
    EXPECT_EQ(Doc().GetOutputDefLang(), 1);
}

TEST_F(DocLanguagesApplyTest, AMissingScriptOrSchemeComesInFirst)
{
    Languages();
    Doc().ChineseSub = 0;
    TDocLangValues chosen = DocLanguageValues(Doc());
    chosen.MainScript = 2;
    chosen.SubScript = 1;
    chosen.Romanization1 = 21;
    chosen.Romanization2 = 1;
    ApplyDocLanguages(Doc(), chosen, false);
    EXPECT_EQ(Doc().ChineseMain, 2);
    EXPECT_EQ(Doc().ChineseSub, 1);
    EXPECT_EQ(Doc().Romanization1, 21);
    EXPECT_EQ(Doc().Romanization2, 1);
    // Both lines showed the old first values: they follow the new ones.
    EXPECT_EQ(Doc().OutputChars, 2);
    EXPECT_EQ(Doc().OutputRom, 21);
}

TEST_F(DocLanguagesApplyTest, TheDialogRunsFromTheWindowAndAsksBeforeApplying)
{
    Languages();
    Doc().ChineseSub = 0;
    const int snapshots = Snapshots();
    // Cancel in the confirmation: nothing changes.
    {
        TScopedMessageBoxScript boxes({idCancel});
        AnswerNextDialog<TfrmBWDocLangs>([](TfrmBWDocLangs* form) {
            form->findChild<QPushButton*>(QStringLiteral("btnRow2"))->click();
            form->btnOK->click();
        });
        Editor().ShowDocLanguagesForm();
        EXPECT_EQ(boxes.Script().Shown().size(), 1);
    }
    EXPECT_EQ(Doc().ChineseSub, 0);
    EXPECT_EQ(Snapshots(), snapshots);

    TScopedMessageBoxScript boxes({idOk});
    AnswerNextDialog<TfrmBWDocLangs>([](TfrmBWDocLangs* form) {
        EXPECT_FALSE(form->btnOK->isEnabled());
        QTableWidget* grid = form->grdDocLangs;
        EXPECT_EQ(grid->item(0, TfrmBWDocLangs::colDescription)->text(), "Simplified Chinese");
        EXPECT_FALSE(grid->item(0, TfrmBWDocLangs::colKey)->icon().isNull());
        EXPECT_TRUE(grid->item(1, TfrmBWDocLangs::colKey)->icon().isNull());
        auto* add = form->findChild<QPushButton*>(QStringLiteral("btnRow2"));
        EXPECT_EQ(add->text(), "Add");
        add->click();
        EXPECT_EQ(add->text(), "Remove");
        EXPECT_TRUE(form->btnOK->isEnabled());
        form->btnOK->click();
    });
    Editor().ShowDocLanguagesForm();
    ASSERT_EQ(boxes.Script().Shown().size(), 1);
    EXPECT_EQ(boxes.Script().Shown()[0].Text, "Press <OK> to apply changes");
    EXPECT_EQ(boxes.Script().Shown()[0].Caption, "Confirm Changes");
    EXPECT_EQ(Doc().ChineseMain, 1);
    EXPECT_EQ(Doc().ChineseSub, 2);
    EXPECT_EQ(Snapshots(), snapshots + 1);
}

// Without a mouse: the arrows reach a cell, Space chooses the key or
// toggles the language there as a click does, and Tab goes on.
TEST_F(DocLanguagesApplyTest, TheKeyboardWorksTheCellsAsClicksDo)
{
    Languages();
    Doc().ChineseSub = 0;
    TScopedMessageBoxScript boxes({idOk});
    AnswerNextDialog<TfrmBWDocLangs>([](TfrmBWDocLangs* form) {
        QTableWidget* grid = form->grdDocLangs;
        grid->setFocus();
        grid->setCurrentCell(0, TfrmBWDocLangs::colDocument);
        // Traditional Chinese added, then made the key.
        QTest::keyClick(grid, Qt::Key_Down);
        QTest::keyClick(grid, Qt::Key_Space);
        EXPECT_EQ(form->findChild<QPushButton*>(QStringLiteral("btnRow2"))->text(), "Remove");
        for (int i = TfrmBWDocLangs::colKey; i < TfrmBWDocLangs::colDocument; ++i)
            QTest::keyClick(grid, Qt::Key_Left);
        QTest::keyClick(grid, Qt::Key_Space);
        EXPECT_TRUE(grid->item(0, TfrmBWDocLangs::colKey)->icon().isNull());
        EXPECT_FALSE(grid->item(1, TfrmBWDocLangs::colKey)->icon().isNull());
        QTest::keyClick(grid, Qt::Key_Tab);
        EXPECT_NE(QApplication::focusWidget(), grid);
        form->btnOK->click();
    });
    Editor().ShowDocLanguagesForm();
    EXPECT_EQ(Doc().ChineseMain, 2);
    EXPECT_EQ(Doc().ChineseSub, 1);
}

}  // namespace
