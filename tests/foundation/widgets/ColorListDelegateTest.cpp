// The colour lists: their 60 names in table order, the selection of a
// stored colour and back, and the drawing of an item (background, swatch
// and its frame) on an image.
#include <QAbstractItemView>
#include <QComboBox>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include "foundation/fonts/BWFont.h"
#include "foundation/fonts/ColorNames.h"
#include "foundation/widgets/ColorListDelegate.h"
#include "tests/support/QtPrinters.h"

namespace {

constexpr TColor Red = 0x0000FF;
constexpr TColor DarkBlue = 0x800000;
constexpr TColor Gray25 = 0xC0C0C0;   // 192 in each: not light enough for a black frame

TEST(ColorList, SwatchFramesAreBlackAroundLightColoursElseWhiteWhenSelectedElseTheColour)
{
    struct TCase {
        TColor color;
        bool selected;
        TColor frame;
    };
    // One channel above 192 is enough for a black frame, selected or not: 0xC10000 has 193 in
    // blue. Below that a selected item gets white and an unselected one its own colour, which is
    // why black without selection also expects black.
    const TCase cases[] = {
        {0xFFFFFF, false, 0x000000}, {Red, true, 0x000000},       {0xC10000, false, 0x000000},
        {DarkBlue, true, 0xFFFFFF},  {DarkBlue, false, DarkBlue}, {Gray25, false, Gray25},
        {Gray25, true, 0xFFFFFF},    {0x000000, false, 0x000000},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(FontSwatchFrameColor(c.color, c.selected), c.frame) << std::hex << c.color << ' ' << c.selected;
}

class ColorListBox : public ::testing::Test {
protected:
    // The box is made a colour list first and then filled, so each test starts with all the names
    // and no selection.
    void SetUp() override
    {
        MakeColorList(&box);
        FillColorList(&box);
    }
    QComboBox box;
};

TEST_F(ColorListBox, HoldsTheTableNamesAsStoredInTableOrderWithNoneSelected)
{
    ASSERT_EQ(box.count(), int(ColorNameTable.size()));
    // The names are compared as the table stores them, underscores included. The two fixed
    // positions after the loop would also show a change in the order of the table itself, which
    // the loop cannot notice.
    for (int i = 0; i < box.count(); ++i)
        EXPECT_EQ(box.itemText(i), ColorNameTable[i].Name);
    EXPECT_EQ(box.itemText(4), QStringLiteral("Bright_Green"));
    EXPECT_EQ(box.itemText(39), QStringLiteral("Gray_12.5%"));
    EXPECT_EQ(box.currentIndex(), -1);
    // The closed box shows the chosen colour's swatch.
    EXPECT_FALSE(box.itemIcon(6).isNull());
    // Filled again, it still holds each name once.
    FillColorList(&box);
    EXPECT_EQ(box.count(), int(ColorNameTable.size()));
}

TEST_F(ColorListBox, SelectsTheItemOfAColourAndGivesItsEntryValueBack)
{
    struct TCase {
        TColor stored;
        int item;
        TColor written;   // what the selection gives back
    };
    // The way back is not always the value that went in: the automatic colour and a colour outside
    // the table both select item 0, and that gives back 1.
    const TCase cases[] = {
        {Red, 6, Red},
        {0x0C0C0C, 59, 0x0C0C0C},
        {1, 0, 1},                  // the "Automatic" entry
        {AutomaticColor, 0, 1},     // the automatic colour reads as that entry
        {0x123456, 0, 1},           // not in the table
    };
    for (const TCase& c : cases) {
        SelectListColor(&box, c.stored);
        EXPECT_EQ(box.currentIndex(), c.item) << std::hex << c.stored;
        // No case expects 0, so a call that wrote nothing would be noticed.
        TColor written = 0;
        EXPECT_TRUE(SelectedListColor(&box, written));
        EXPECT_EQ(written, c.written) << std::hex << c.stored;
    }
    // An unset colour clears the selection. With nothing selected the read returns false and must
    // leave the caller's variable alone, hence the 7.
    SelectListColor(&box, ColorUnset);
    EXPECT_EQ(box.currentIndex(), -1);
    TColor untouched = 7;
    EXPECT_FALSE(SelectedListColor(&box, untouched));
    EXPECT_EQ(untouched, 7u);
}

// Gives the colour as QImage::pixel reports it for an RGB32 image, with full alpha, so the two can
// be compared directly.
QRgb Rgb(TColor color)
{
    return TColorToQColor(color).rgb();
}

TEST_F(ColorListBox, AnItemIsItsBackgroundASwatchAsHighAsItFramedAndItsName)
{
    // The backgrounds are taken from the view's own palette, so the test does not depend on the
    // colours of the style in use.
    const QPalette palette = box.view()->palette();
    struct TCase {
        int item;
        bool selected;
        QRgb background;
        QRgb fill;
        QRgb frame;
    };
    const TCase cases[] = {
        {6, false, palette.base().color().rgb(), Rgb(Red), qRgb(0, 0, 0)},                    // Red
        {9, true, palette.highlight().color().rgb(), Rgb(DarkBlue), qRgb(255, 255, 255)},     // Dark_Blue
        {9, false, palette.base().color().rgb(), Rgb(DarkBlue), Rgb(DarkBlue)},
    };
    for (const TCase& c : cases) {
        // An item 20 pixels high has a swatch 20 wide, shrunk by one pixel on each side to 1 to
        // 18. The points (1, 1) and (18, 18) are therefore corners of its frame, while (0, 0) and
        // (19, 10) lie outside it.
        QImage image(120, 20, QImage::Format_RGB32);
        // Magenta is none of the expected colours, so a pixel left unpainted does not pass for
        // background.
        image.fill(Qt::magenta);
        QPainter canvas(&image);
        DrawColorListItem(&box, c.item, canvas, image.rect(), c.selected);
        // The painting is finished before the image is read.
        canvas.end();
        EXPECT_EQ(image.pixel(0, 0), c.background) << c.item;    // the swatch is shrunk by a pixel
        EXPECT_EQ(image.pixel(1, 1), c.frame) << c.item;
        EXPECT_EQ(image.pixel(18, 18), c.frame) << c.item;
        EXPECT_EQ(image.pixel(10, 10), c.fill) << c.item;
        EXPECT_EQ(image.pixel(19, 10), c.background) << c.item;
        EXPECT_EQ(image.pixel(119, 0), c.background) << c.item;
        bool text = false;   // the name, in another colour than the background, after the gap
        // The search starts well to the right of the swatch and stops at the first pixel that
        // differs. The shapes and shades of the letters depend on the font, so no exact pixel is
        // expected.
        for (int x = 25; x < 120 && !text; ++x)
            for (int y = 0; y < 20 && !text; ++y)
                text = image.pixel(x, y) != c.background;
        EXPECT_TRUE(text) << c.item;
    }
}

TEST(ColorList, ADialogsOwnHandlerDrawsTheItems)
{
    QComboBox box;
    struct TCall {
        QComboBox* control;
        int index;
        QRect rect;
        bool selected;
    };
    QList<TCall> calls;
    // The handler takes the place of the standard drawing and only notes what it was given.
    MakeColorList(&box, [&calls](QComboBox* control, int index, QPainter&, const QRect& rect, bool selected) {
        calls.append({control, index, rect, selected});
    });
    FillColorList(&box);
    QImage image(100, 40, QImage::Format_RGB32);
    QPainter canvas(&image);
    QStyleOptionViewItem option;
    // The rectangle starts at y = 20, so a handler given the origin instead of the item's own
    // place would be noticed.
    option.rect = QRect(0, 20, 100, 20);
    option.state = QStyle::State_Selected;
    // The delegate is called directly, so the box need not be shown. The list must be filled by
    // now, or there would be no row 3 to point at.
    box.itemDelegate()->paint(&canvas, option, box.model()->index(3, 0));
    // Ends the test if the handler was not called, since calls[0] is read next.
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0].control, &box);
    EXPECT_EQ(calls[0].index, 3);
    EXPECT_EQ(calls[0].rect, option.rect);
    EXPECT_TRUE(calls[0].selected);
}

} // namespace
