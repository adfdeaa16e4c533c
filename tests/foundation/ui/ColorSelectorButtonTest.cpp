// The colour selector driven through its palette: the swatches in rows of
// eight with their colours in stored byte order, Automatic, the mark of
// the shown colour, "More Colors..." through Qt's colour dialog (answered
// by the test's dialog answers), and no signal for a colour the program
// sets.
#include <QColorDialog>
#include <QFrame>
#include <QGridLayout>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

#include "foundation/fonts/ColorNames.h"
#include "foundation/ui/ColorSelectorButton.h"
#include "tests/support/DialogAnswer.h"
#include "tests/support/QtPrinters.h"

namespace {

// A TColor keeps red in its lowest byte and blue in its third, so 0x0000FF is full red and not
// blue.
constexpr TColor RedColor = 0x0000FF;
constexpr TColor Gray60 = 0x666666;   // a colour-list colour the palette lacks

// A new button is built for each test, and chosen collects what SelectColor emits, in order. An
// empty list therefore means that nothing was announced as a choice.
class ColorSelectorButton : public ::testing::Test {
protected:
    void SetUp() override
    {
        button = std::make_unique<TColorSelectorButton>();
        QObject::connect(button.get(), &TColorSelectorButton::SelectColor,
                         [this](TColor color) { chosen.append(color); });
    }

    // Finds a button by its object name. A missing one is recorded as a failure and comes back as
    // null, because EXPECT does not end the test.
    QAbstractButton* PaletteButton(const QString& name) const
    {
        auto* found = button->Palette()->findChild<QAbstractButton*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    QAbstractButton* Swatch(int index) const { return PaletteButton(QStringLiteral("btnPaletteColor%1").arg(index)); }
    // The colour in the middle of an icon as drawn at that size.
    static QColor IconColor(const QIcon& icon, const QSize& size)
    {
        // The middle pixel is read, (8, 8) for a 16 by 16 size, so a frame along the edge of the
        // icon cannot change the answer.
        return icon.pixmap(size).toImage().pixelColor(size.width() / 2, size.height() / 2);
    }
    // Which of the palette's buttons are checked, by name.
    QStringList CheckedButtons() const
    {
        // The tests compare the whole list, so a second mark left behind fails as surely as a
        // missing one.
        QStringList names;
        for (const QAbstractButton* item : button->Palette()->findChildren<QAbstractButton*>())
            if (item->isChecked())
                names.append(item->objectName());
        return names;
    }

    std::unique_ptr<TColorSelectorButton> button;
    QList<TColor> chosen;
};

TEST_F(ColorSelectorButton, EachSwatchSitsInItsRowOfEightAndChoosesItsStoredColour)
{
    // The index is row * 8 + column: 13 is row 1, column 5. The stored value and the shown colour
    // hold the same bytes in opposite order, so 0x003399 shows as red 0x99, green 0x33, blue 0x00.
    // Case 6 has a tip in hexadecimal, written red first.
    const struct {
        int index;
        int row, column;
        TColor stored;
        QColor shown;
        const char* tip;
    } cases[] = {
        {0, 0, 0, 0x000000, QColor(0, 0, 0), "Black"},
        {1, 0, 1, 0x003399, QColor(0x99, 0x33, 0x00), "Brown"},
        {6, 0, 6, 0x353333, QColor(0x33, 0x33, 0x35), "#333335"},
        {9, 1, 1, 0x0066FF, QColor(0xFF, 0x66, 0x00), "Orange"},
        {13, 1, 5, 0xFF0000, QColor(0x00, 0x00, 0xFF), "Blue"},
        {16, 2, 0, 0x0000FF, QColor(0xFF, 0x00, 0x00), "Red"},
        {19, 2, 3, 0x669933, QColor(0x33, 0x99, 0x66), "Sea Green"},
        {39, 4, 7, 0xFFFFFF, QColor(0xFF, 0xFF, 0xFF), "White"},
    };
    const auto* grid = button->Palette()->findChild<QGridLayout*>();
    ASSERT_NE(grid, nullptr);
    // Five full rows of eight, so the last swatch is number 39 at row 4, column 7.
    EXPECT_EQ(grid->count(), 40);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        // One button serves all the cases, so the choice of the previous case has to be dropped
        // first.
        chosen.clear();
        QAbstractButton* swatch = Swatch(c.index);
        ASSERT_NE(swatch, nullptr);
        int row = -1, column = -1, rows = 0, columns = 0;
        // The layout numbers its items in its own way, so indexOf translates the swatch into that
        // number. The start values of -1 match no expected place.
        grid->getItemPosition(grid->indexOf(swatch), &row, &column, &rows, &columns);
        EXPECT_EQ(std::pair(row, column), std::pair(c.row, c.column));
        EXPECT_EQ(swatch->toolTip(), QString::fromLatin1(c.tip));
        EXPECT_EQ(IconColor(swatch->icon(), swatch->iconSize()), c.shown);

        // The palette has to be open before the swatch is clicked, or the check that the choice
        // closes it would prove nothing.
        button->click();
        EXPECT_TRUE(button->Palette()->isVisible());
        swatch->click();
        EXPECT_FALSE(button->Palette()->isVisible());
        EXPECT_EQ(chosen, QList<TColor>{c.stored});
        EXPECT_EQ(button->SelectedColor(), c.stored);
        EXPECT_EQ(IconColor(button->icon(), button->iconSize()), c.shown);
    }
}

TEST_F(ColorSelectorButton, AutomaticChoosesTheAutomaticColourAndTheOpenPaletteMarksTheShownColour)
{
    // Red is swatch 16. Setting it emits nothing, which is why chosen holds only the automatic
    // colour further down.
    button->SetSelectedColor(RedColor);
    button->click();
    EXPECT_EQ(CheckedButtons(), QStringList{QStringLiteral("btnPaletteColor16")});
    PaletteButton(QStringLiteral("btnAutomatic"))->click();
    EXPECT_EQ(chosen, QList<TColor>{AutomaticColor});
    EXPECT_EQ(button->SelectedColor(), AutomaticColor);
    EXPECT_EQ(button->toolTip(), QStringLiteral("Automatic"));

    // Opened again to see that the mark has moved from red to Automatic.
    button->click();
    EXPECT_EQ(CheckedButtons(), QStringList{QStringLiteral("btnAutomatic")});
    button->Palette()->hide();
    // A colour the palette lacks marks nothing.
    button->SetSelectedColor(Gray60);
    button->click();
    EXPECT_EQ(CheckedButtons(), QStringList());
    // The tip still names the colour although no swatch shows it.
    EXPECT_EQ(button->toolTip(), QStringLiteral("Gray 60%"));
    button->Palette()->hide();
}

TEST_F(ColorSelectorButton, MoreColorsOpensTheColourDialogOnTheShownColourAndItsOkChoosesItsColour)
{
    // The dialog is answered with QColor(10, 20, 30), in hexadecimal 0A, 14, 1E, which is stored
    // as 0x1E140A. The automatic colour opens the dialog on black. The last case cancels, so it
    // expects no signal and the old colour.
    const struct {
        TColor shown;
        QColor opensOn;
        bool accept;
        QList<TColor> chosen;
        TColor after;
    } cases[] = {
        {RedColor, QColor(255, 0, 0), true, {0x1E140A}, 0x1E140A},
        {AutomaticColor, QColor(0, 0, 0), true, {0x1E140A}, 0x1E140A},
        {Gray60, QColor(0x66, 0x66, 0x66), false, {}, Gray60},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        chosen.clear();
        button->SetSelectedColor(c.shown);
        QColor openedOn;
        // The answer is prepared before the click that opens the dialog. It captures openedOn and
        // c by reference, and both are still alive when it runs.
        AnswerNextDialog<QColorDialog>([&](QColorDialog* dialog) {
            // Read before the next line replaces it. The new colour is set even when the dialog is
            // then rejected, which shows that a cancelled colour is dropped.
            openedOn = dialog->currentColor();
            dialog->setCurrentColor(QColor(10, 20, 30));
            if (c.accept)
                dialog->accept();
            else
                dialog->reject();
        });
        button->click();
        PaletteButton(QStringLiteral("btnMoreColors"))->click();
        EXPECT_EQ(openedOn, c.opensOn);
        EXPECT_FALSE(button->Palette()->isVisible());
        EXPECT_EQ(chosen, c.chosen);
        EXPECT_EQ(button->SelectedColor(), c.after);
    }
}

TEST_F(ColorSelectorButton, AColourSetByTheProgramIsShownWithoutASignal)
{
    button->SetSelectedColor(RedColor);
    EXPECT_EQ(button->SelectedColor(), RedColor);
    EXPECT_EQ(IconColor(button->icon(), button->iconSize()), QColor(255, 0, 0));
    EXPECT_EQ(button->toolTip(), QStringLiteral("Red"));
    EXPECT_TRUE(chosen.isEmpty());
}

} // namespace
