// The Paste Special dialog run through PasteSpecialDialog over the
// clipboard document and a capturing system clipboard, answered while it
// is open: when it opens, what each opening loads, the rules between its
// controls, and what OK and Cancel give back.
#include <QButtonGroup>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <gtest/gtest.h>

#include "editor/dialogs/DocPasteForm.h"
#include "tests/document/DocumentFixture.h"
#include "tests/support/CapturingClipboard.h"
#include "tests/support/DialogAnswer.h"

namespace {

// The dialog's in-and-out values.
struct TPasteChoice {
    quint8 Source = poAutomatic;
    bool NewDocument = false;
    bool AutoFormat = true;
    bool NoDefFilter = false;
    bool FormatOnly = false;
    bool operator==(const TPasteChoice&) const = default;
};

void PrintTo(const TPasteChoice& c, std::ostream* os)
{
    *os << "{source " << int(c.Source) << ", new " << c.NewDocument << ", format " << c.AutoFormat << ", filter "
        << c.NoDefFilter << ", format only " << c.FormatOnly << '}';
}

class DocPasteForm : public DocumentTest {
protected:
    void TearDown() override
    {
        FreeDocPasteForm();
        DocumentTest::TearDown();
    }

    // What there is to paste: words in the clipboard document, text on
    // the system clipboard.
    void Offer(bool words, bool text)
    {
        TBWClipboard* clip = GetClipboardDocument();
        clip->Words.Clear();
        if (words)
            clip->Words.Add(new TBWWord(&clip->Words, nullptr));
        m_clipboard.Board.PlacedText = text ? QStringLiteral("你好") : QString();
    }

    // Runs the dialog on choice; when it opens, act works on it and closes it.
    bool Run(TPasteChoice& choice, std::function<void(TfrmDocPaste*)> act)
    {
        AnswerNextDialog<TfrmDocPaste>(std::move(act));
        return Run(choice);
    }
    // Runs the dialog with no answer queued: for the runs that must not open.
    bool Run(TPasteChoice& choice)
    {
        return PasteSpecialDialog(choice.Source, choice.NewDocument, choice.AutoFormat, choice.NoDefFilter,
                                  choice.FormatOnly);
    }

    TScopedCapturingClipboard m_clipboard;
};

TEST_F(DocPasteForm, OpensOnlyWhenTheChosenSourceHasSomethingToPaste)
{
    const struct {
        quint8 source;
        bool words, text;
        bool opens;
    } cases[] = {
        {poAutomatic, true, false, false},   // words alone do not do for the automatic source
        {poAutomatic, false, true, true},
        {poInternal, false, true, false},
        {poInternal, true, false, true},
        {poPlainSegmented, true, false, false},
        {poPlainSegmented, false, true, true},
        {9, false, false, false},
        {9, false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.source) << " words " << c.words << " text " << c.text);
        Offer(c.words, c.text);
        TPasteChoice choice{c.source, true, false, true, true};
        const TPasteChoice given = choice;
        if (c.opens) {
            EXPECT_TRUE(Run(choice, [](TfrmDocPaste* form) { form->btnOK->click(); }));
        } else {
            // An opened dialog would be rejected by the test main's watch and fail the test.
            EXPECT_FALSE(Run(choice));
            EXPECT_EQ(choice, given);
        }
    }
}

TEST_F(DocPasteForm, EachOpeningEnablesTheSourcesThatHaveSomethingAndLoadsTheIncomingValues)
{
    const struct {
        quint8 source;
        bool words, text;
        int checked;
        bool internalEnabled, plainEnabled, formatOnlyEnabled;
    } cases[] = {
        {poInternal, true, false, poInternal, true, false, true},
        {poAutomatic, true, true, poAutomatic, true, true, false},
        {poPlainUnsegmented, false, true, poPlainUnsegmented, false, true, false},
        {9, false, true, poAutomatic, false, true, false},   // an unknown code checks "Automatic"
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.source));
        Offer(c.words, c.text);
        const bool flip = c.source % 2;   // both states of the boxes over the cases
        TPasteChoice choice{c.source, flip, !flip, flip, true};
        const bool accepted = Run(choice, [&](TfrmDocPaste* form) {
            EXPECT_EQ(form->grpSourceButtons->checkedId(), c.checked);
            EXPECT_TRUE(form->rbAutoDetect->isEnabled());
            EXPECT_EQ(form->rbBWClipboard->isEnabled(), c.internalEnabled);
            for (QRadioButton* plain : {form->rbPlainTextAuto, form->rbPlainTextSeg, form->rbPlainTextUnseg,
                                        form->rbPlainTextDeseg})
                EXPECT_EQ(plain->isEnabled(), c.plainEnabled) << plain->objectName().toStdString();
            EXPECT_EQ(form->chkPasteNewDoc->isChecked(), flip);
            EXPECT_EQ(form->chkAutoFormat->isChecked(), !flip);
            EXPECT_EQ(form->chkApplyNoDefFilter->isChecked(), flip);
            EXPECT_FALSE(form->chkPasteFormat->isChecked());
            EXPECT_EQ(form->chkPasteFormat->isEnabled(), c.formatOnlyEnabled);
            // Format only, checked in this run, must not carry over to the next.
            if (form->chkPasteFormat->isEnabled())
                form->chkPasteFormat->click();
            form->btnCancel->click();
        });
        EXPECT_FALSE(accepted);
    }
}

TEST_F(DocPasteForm, TheBoxesAndTheSourcesKeepFormatOnlyApartFromTheOtherChoices)
{
    Offer(true, true);
    TPasteChoice choice{poInternal, true, true, false, false};
    const bool accepted = Run(choice, [](TfrmDocPaste* form) {
        QCheckBox* formatOnly = form->chkPasteFormat;
        formatOnly->click();
        EXPECT_FALSE(form->chkPasteNewDoc->isChecked());
        EXPECT_FALSE(form->chkAutoFormat->isChecked());
        form->chkAutoFormat->click();
        EXPECT_FALSE(formatOnly->isChecked());
        formatOnly->click();
        form->chkPasteNewDoc->click();
        EXPECT_FALSE(formatOnly->isChecked());
        EXPECT_FALSE(form->chkAutoFormat->isChecked());
        // Unchecking a box leaves format only alone.
        form->chkPasteNewDoc->click();
        formatOnly->click();
        form->chkPasteNewDoc->click();
        form->chkPasteNewDoc->click();
        EXPECT_FALSE(formatOnly->isChecked());
        formatOnly->click();
        form->chkApplyNoDefFilter->click();
        EXPECT_TRUE(formatOnly->isChecked());

        // Another source unchecks and disables it; the clipboard's words
        // enable it again, unchecked.
        form->rbPlainTextSeg->click();
        EXPECT_FALSE(formatOnly->isChecked());
        EXPECT_FALSE(formatOnly->isEnabled());
        form->rbBWClipboard->click();
        EXPECT_TRUE(formatOnly->isEnabled());
        EXPECT_FALSE(formatOnly->isChecked());
        formatOnly->click();
        form->btnOK->click();
    });
    EXPECT_TRUE(accepted);
    EXPECT_EQ(choice, (TPasteChoice{poInternal, false, false, true, true}));
}

TEST_F(DocPasteForm, OkGivesTheCheckedSourceAndFormatOnlyWithTheBrushwellClipboardAlone)
{
    Offer(true, true);
    for (int id = poAutomatic; id <= poPlainIgnoreSegments; ++id) {
        SCOPED_TRACE(id);
        TPasteChoice choice{poInternal, false, true, false, true};
        const bool accepted = Run(choice, [id](TfrmDocPaste* form) {
            form->grpSourceButtons->button(id)->click();
            if (form->chkPasteFormat->isEnabled())
                form->chkPasteFormat->click();
            form->btnOK->click();
        });
        EXPECT_TRUE(accepted);
        const bool internal = id == poInternal;
        EXPECT_EQ(choice, (TPasteChoice{quint8(id), false, !internal, false, internal}));
    }
}

} // namespace
