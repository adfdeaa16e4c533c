// Widths of texts on the measuring canvas, and the seam tests use.
#include <gtest/gtest.h>

#include "foundation/TextMeasure.h"
#include "tests/foundation/rtf/RtfTestFonts.h"

TEST(TextMeasure, CanvasWidthsGrowWithTextAndSize)
{
    // A TBWFont holds a name and a size here, with colour, style and offset left at RtfFont's
    // defaults, so size is the one difference between the two.
    const TBWFont small = RtfFont(QStringLiteral("Arial"), 10);
    const TBWFont large = RtfFont(QStringLiteral("Arial"), 20);
    EXPECT_EQ(MeasureTextWidth(QString(), small), 0);
    const int one = MeasureTextWidth(QStringLiteral("m"), small);
    EXPECT_GT(one, 0);
    // Four letters must beat three single widths, not equal four, so rounding of a single width
    // does not upset the check.
    EXPECT_GT(MeasureTextWidth(QStringLiteral("mmmm"), small), 3 * one);
    EXPECT_GT(MeasureTextWidth(QStringLiteral("mmmm"), large), MeasureTextWidth(QStringLiteral("mmmm"), small));
    // Sizes count in whole points, halves to even: 10.5 measures as 10.
    EXPECT_EQ(MeasureTextWidth(QStringLiteral("mmmm"), RtfFont(QStringLiteral("Arial"), 10.5f)),
              MeasureTextWidth(QStringLiteral("mmmm"), small));
}

TEST(TextMeasure, AnInstalledMeasurerAnswersUntilRemoved)
{
    const TBWFont font = RtfFont(QStringLiteral("Arial"), 10);
    const int canvas = MeasureTextWidth(QStringLiteral("abc"), font);
    {
        // The constructor installs the object as measurer and the destructor uninstalls it, so the
        // block sets its reach: 3 characters × 7 = 21.
        TFixedWidthMeasurer fixed(7);
        EXPECT_EQ(MeasureTextWidth(QStringLiteral("abc"), font), 21);
    }
    EXPECT_EQ(MeasureTextWidth(QStringLiteral("abc"), font), canvas);
    // Freeing the canvas must not change later widths.
    FreeTextMeasureCanvas();
    EXPECT_EQ(MeasureTextWidth(QStringLiteral("abc"), font), canvas);
}
