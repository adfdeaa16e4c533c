// "Paste Special...": the dialog answered while it is open, then the paste
// it describes (its source, format only, a new document first), and the
// runs that paste nothing.
#include <QCheckBox>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

#include "editor/dialogs/DocPasteForm.h"
#include "tests/editor/clipboard/ClipboardFixture.h"
#include "tests/support/DialogAnswer.h"

namespace {

class EditorPasteSpecialTest : public EditorClipboardTest {
protected:
    void TearDown() override
    {
        FreeDocPasteForm();
        EditorClipboardTest::TearDown();
    }

    // The sentence with 是 (bold) in the internal clipboard and another
    // program's text on the system clipboard, divided by blanks where the
    // dictionary would not divide it; the caret after the last word.
    void OfferBoth()
    {
        AddSentence();
        Doc().Words[1]->SetBold(true);
        Select(1, 1);
        Run("actCopyChin");
        OtherProgramCopies(u"中 文学 生"_s);
        Select(3, 3, 2);
        Doc().ClearRestorePoints(false);
    }

    // Paste Special with the dialog answered by Choose, then OK.
    void PasteSpecial(std::function<void(TfrmDocPaste*)> Choose)
    {
        AnswerNextDialog<TfrmDocPaste>([Choose](TfrmDocPaste* form) {
            Choose(form);
            form->btnOK->click();
        });
        Run("pmiPasteSpecial");
    }
};

TEST_F(EditorPasteSpecialTest, TheChosenSourceIsPastedAtTheCaret)
{
    struct TCase {
        const char* Button;
        QStringList Added;
    } cases[] = {
        // The system clipboard no longer holds our text; a short text with
        // blanks keeps them as divisions.
        {"rbAutoDetect", {u"中"_s, u"文"_s, u"学生¶"_s}},
        {"rbBWClipboard", {u"是¶"_s}},
        {"rbPlainTextDeseg", {u"中文"_s, u"学生¶"_s}},
    };
    for (const TCase& c : cases) {
        Doc().Words.Clear();
        OfferBoth();
        PasteSpecial([&c](TfrmDocPaste* form) { form->findChild<QRadioButton*>(QLatin1String(c.Button))->click(); });
        EXPECT_EQ(MainTexts().mid(4), c.Added) << c.Button;
        EXPECT_EQ(Snapshots(), 1) << c.Button;
        EXPECT_TRUE(Editor().lstPreview->isEnabled());
    }
}

// A hard-wrapped text of six lines pasted with "Automatically apply
// formatting" (the default) where the caret stands in or after a styled
// paragraph: the text's first line continues that paragraph, which keeps
// its style; the paragraphs the paste brings in are formatted.
TEST_F(EditorPasteSpecialTest, AutoFormatLeavesTheParagraphItJoinsAlone)
{
    const QString text = u"我们是学生我们是学生中文学生中文\n学生是我们中文\n中文是学生\n我们是中文学生\n"
                         u"是我们学生中文学生是我们中文\n学生中文"_s;
    struct TCase {
        int Word;          // the caret after it
        int First, Last;   // its paragraph
    } cases[] = {
        {3, 3, 3},   // after the document's last word
        {0, 0, 2},   // in the middle of the first paragraph
    };
    for (const TCase& c : cases) {
        Doc().Words.Clear();
        AddSentence();
        const int indent = Doc().FindParStyle(u"Indent"_s);
        ASSERT_GT(indent, 0);
        Doc().ApplyParStyle(c.First, c.Last, indent, -1, false);
        OtherProgramCopies(text);
        Select(c.Word, c.Word, 2);
        Doc().ClearRestorePoints(false);
        PasteSpecial([](TfrmDocPaste*) {});
        ASSERT_GT(Doc().Words.Count(), 12) << c.Word;
        // The paragraph's old words, the pasted line that joined them and
        // its end keep the style.
        const int pastedEnd = Doc().GetParagraphEnd(c.Word + 1);
        for (int i : {c.First, c.Word, c.Word + 1, pastedEnd})
            EXPECT_EQ(Doc().Words[i]->GetParStyleIndex(), indent) << "word " << i << " caret after " << c.Word;
        // The next pasted paragraph was formatted.
        EXPECT_NE(Doc().Words[pastedEnd + 1]->GetParStyleIndex(), indent) << c.Word;
        EXPECT_NE(Doc().Words[pastedEnd + 1]->GetParStyleIndex(), 0) << c.Word;
        EXPECT_EQ(Snapshots(), 1);
    }
}

TEST_F(EditorPasteSpecialTest, FormatOnlyGivesTheSelectionTheCopiedFormat)
{
    OfferBoth();
    Select(2, 3);
    PasteSpecial([](TfrmDocPaste* form) {
        form->rbBWClipboard->click();
        form->chkPasteFormat->click();
    });
    EXPECT_EQ(Doc().Words.Count(), 4);
    EXPECT_TRUE(Doc().Words[2]->Data.Bold);
    EXPECT_TRUE(Doc().Words[3]->Data.Bold);
    EXPECT_EQ(Snapshots(), 1);
}

TEST_F(EditorPasteSpecialTest, AsANewDocumentStopsWhenTheSaveQuestionIsCancelled)
{
    OfferBoth();
    Doc().SetSaved(false);
    const QStringList kept = MainTexts();
    {
        TScopedMessageBoxScript boxes({idCancel});
        PasteSpecial([](TfrmDocPaste* form) { form->chkPasteNewDoc->click(); });
        EXPECT_EQ(boxes.Script().Shown().size(), 1);
    }
    EXPECT_EQ(MainTexts(), kept) << "nothing goes into the document the user kept";
    EXPECT_EQ(Snapshots(), 0);

    TScopedMessageBoxScript boxes({idNo});
    PasteSpecial([](TfrmDocPaste* form) { form->chkPasteNewDoc->click(); });
    EXPECT_EQ(MainTexts(), (QStringList{u"中"_s, u"文"_s, u"学生¶"_s}));
    // The new document's first state, and the paste.
    EXPECT_EQ(Snapshots(), 2);
}

TEST_F(EditorPasteSpecialTest, CancelOrNoTextPastesNothing)
{
    OfferBoth();
    AnswerNextDialog<TfrmDocPaste>([](TfrmDocPaste* form) { form->btnCancel->click(); });
    Editor().pmiPasteSpecialClick();
    // Without text on the system clipboard the dialog does not open.
    OtherProgramCopies(QString());
    Q_EMIT Editor().pmPaste->aboutToShow();
    EXPECT_FALSE(Action("pmiPasteSpecial")->isEnabled());
    Editor().pmiPasteSpecialClick();
    EXPECT_EQ(Doc().Words.Count(), 4);
    EXPECT_EQ(Snapshots(), 0);
}

}  // namespace
