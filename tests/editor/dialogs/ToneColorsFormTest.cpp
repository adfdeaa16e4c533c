// The Tone Colors dialog run through ToneColorsDialog, answered while it
// is open: the selectors and labels of each language, OK's enabling,
// Defaults, the colours chosen through the palette and the colour dialog,
// and Mandarin's own sixth colour.
#include <QColorDialog>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <functional>
#include <gtest/gtest.h>

#include "editor/dialogs/ToneColorsForm.h"
#include "foundation/ui/ColorSelectorButton.h"
#include "tests/support/DialogAnswer.h"
#include "tests/support/QtPrinters.h"

namespace {

// TColor keeps red in the lowest byte and blue in the highest, so 0x0000FF is red and 0xFF6633 a
// light blue.
constexpr TColor Black = 0x000000;
constexpr TColor Red = 0x0000FF;
constexpr TColor LightOrange = 0x0099FF;
constexpr TColor SeaGreen = 0x669933;
constexpr TColor LightBlue = 0xFF6633;
constexpr TColor Gray60 = 0x666666;
constexpr TColor Violet = 0x800080;

// Seven colours no default and no palette colour equals.
constexpr TToneColors Scheme = {0x010203, 0x111213, 0x212223, 0x313233, 0x414243, 0x515253, 0x616263};

// One form serves all the runs within a test and keeps state between them, such as whether OK is
// enabled. Freeing it after each test lets the next one start with OK disabled.
class ToneColorsForm : public ::testing::Test {
protected:
    void TearDown() override { FreeToneColorsForm(); }

    // Runs the dialog on scheme; act works on the open dialog and closes it.
    bool Run(TToneColors& scheme, bool mandarin, std::function<void(TfrmToneColors*)> act)
    {
        // The answer is queued first because ToneColorsDialog returns only after the dialog has
        // closed; act must therefore end by clicking OK or Cancel.
        AnswerNextDialog<TfrmToneColors>(std::move(act));
        return ToneColorsDialog(scheme, mandarin);
    }

    // Opens the selector's palette and clicks its button of that name.
    static void ChooseInPalette(TColorSelectorButton* selector, const QString& name)
    {
        selector->click();
        auto* item = selector->Palette()->findChild<QAbstractButton*>(name);
        // A failed ASSERT returns from this helper alone, so the caller's lambda still reaches the
        // click that closes the dialog.
        ASSERT_NE(item, nullptr) << name.toStdString();
        item->click();
    }
};

TEST_F(ToneColorsForm, EachOpeningShowsTheSchemeWithTheLabelsAndTonesOfItsLanguage)
{
    // The doubled ampersand is Qt's escape for a literal one, and text() returns it unreduced.
    const QStringList mandarin = {"Other text",         "1. High && level", "2. Mid rising", "3. Falling rising",
                                  "4. Falling sharply", "5. Neutral",       "6. -"};
    const QStringList cantonese = {"Other text",     "1. High && level", "2. Mid rising",  "3. Mid && level",
                                   "4. Low falling", "5. Low rising",    "6. Low && level"};
    // Cantonese comes round again after Mandarin to show that the labels change back and the sixth
    // tone reappears on the same form.
    for (bool isMandarin : {false, true, false}) {
        SCOPED_TRACE(isMandarin ? "Mandarin" : "Cantonese");
        TToneColors scheme = Scheme;
        const bool accepted = Run(scheme, isMandarin, [&](TfrmToneColors* form) {
            QStringList labels;
            for (size_t i = 0; i < Scheme.size(); ++i) {
                // Index 0 is the colour of other text and index i that of tone i, in the scheme,
                // the selectors and the labels alike.
                EXPECT_EQ(form->Selectors()[i]->SelectedColor(), Scheme[i]) << i;
                labels.append(form->Labels()[i]->text());
            }
            EXPECT_EQ(labels, isMandarin ? mandarin : cantonese);
            EXPECT_EQ(form->clsTone6->isVisible(), !isMandarin);
            EXPECT_EQ(form->lblTone6->isVisible(), !isMandarin);
            EXPECT_TRUE(form->clsTone5->isVisible());
            EXPECT_EQ(form->windowTitle(), QStringLiteral("Tone Colors"));
            // A choice in this run must not show in the next.
            ChooseInPalette(form->clsTone1, QStringLiteral("btnPaletteColor16"));
            form->btnCancel->click();
        });
        EXPECT_FALSE(accepted);
        EXPECT_EQ(scheme, Scheme);
    }
}

TEST_F(ToneColorsForm, OkWaitsForAChoiceAndStaysEnabledForTheLaterOpenings)
{
    TToneColors scheme = Scheme;
    Run(scheme, false, [](TfrmToneColors* form) {
        EXPECT_FALSE(form->btnOK->isEnabled());
        form->btnCancel->click();
    });
    Run(scheme, false, [](TfrmToneColors* form) {
        EXPECT_FALSE(form->btnOK->isEnabled());
        ChooseInPalette(form->clsTone3, QStringLiteral("btnPaletteColor16"));
        EXPECT_TRUE(form->btnOK->isEnabled());
        form->btnCancel->click();
    });
    // The choice in the second run enabled OK, and cancelling that run did not disable it. This
    // run chooses nothing, so OK hands back the scheme it was given.
    const bool accepted = Run(scheme, true, [](TfrmToneColors* form) {
        EXPECT_TRUE(form->btnOK->isEnabled());
        form->btnOK->click();
    });
    EXPECT_TRUE(accepted);
    EXPECT_EQ(scheme, Scheme);
}

TEST_F(ToneColorsForm, OkWritesTheColoursChosenInThePaletteAndTheColourDialog)
{
    TToneColors scheme = Scheme;
    const bool accepted = Run(scheme, false, [](TfrmToneColors* form) {
        ChooseInPalette(form->clsTone5, QStringLiteral("btnAutomatic"));
        ChooseInPalette(form->clsTone6, QStringLiteral("btnPaletteColor16"));
        // The colour dialog opens inside the click on btnMoreColors, so its answer has to be
        // queued before that click, while the outer dialog is still being answered.
        AnswerNextDialog<QColorDialog>([](QColorDialog* dialog) {
            dialog->setCurrentColor(QColor(10, 20, 30));
            dialog->accept();
        });
        ChooseInPalette(form->clsOtherText, QStringLiteral("btnMoreColors"));
        form->btnOK->click();
    });
    EXPECT_TRUE(accepted);
    TToneColors expected = Scheme;
    expected[5] = AutomaticColor;
    expected[6] = Red;
    // QColor(10, 20, 30) has blue 30 = 0x1E, green 20 = 0x14 and red 10 = 0x0A, which gives
    // 0x1E140A.
    expected[0] = 0x1E140A;
    EXPECT_EQ(scheme, expected);
}

TEST_F(ToneColorsForm, DefaultsThenOkStoresTheNamedColoursAndMandarinKeepsItsOwnSixthColour)
{
    for (bool isMandarin : {false, true}) {
        SCOPED_TRACE(isMandarin ? "Mandarin" : "Cantonese");
        TToneColors scheme = Scheme;
        const bool accepted = Run(scheme, isMandarin, [](TfrmToneColors* form) {
            form->btnDefaults->click();
            // Only the first pass shows Defaults enabling OK; by the second the reused form
            // already has it enabled.
            EXPECT_TRUE(form->btnOK->isEnabled());
            EXPECT_EQ(form->clsTone6->SelectedColor(), Violet);
            form->btnOK->click();
        });
        EXPECT_TRUE(accepted);
        // Defaults sets the hidden sixth selector to Violet for Mandarin too, yet OK leaves that
        // entry at the incoming 0x616263.
        const TToneColors expected = {Black, Red, LightOrange, SeaGreen, LightBlue, Gray60,
                                      isMandarin ? Scheme[6] : Violet};
        EXPECT_EQ(scheme, expected);
    }
}

} // namespace
