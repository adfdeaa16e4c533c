// The Qt canvas: font sizes in device pixels, extents, glyph sides, the
// zero-width syllable boundary, and drawing colours. Real fonts are
// compared by relations, never by their pixel values.
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/canvas/QtCanvas.h"

namespace {

TCanvasFont Font(const char* Name, int Size, bool Bold = false, bool Italic = false)
{
    return TCanvasFont{QString::fromUtf8(Name), Size, Bold, Italic, 0};
}

} // namespace

TEST(QtCanvasTest, PointsBecomePixelsRoundedAsIntegerScaling)
{
    struct TCase {
        int Points, Ppi, Pixels;
    };
    // The size is points * ppi / 72, rounded to the nearest pixel with halves going away from
    // zero: 10 at 96 is 13.33 and gives 13, 1 at 108 is 1.5 and gives 2. A negative size keeps its
    // sign, so -3 gives -4.
    const TCase cases[] = {{10, 96, 13}, {9, 96, 12}, {12, 96, 16}, {3, 96, 4}, {1, 108, 2},
                           {12, 72, 12}, {10, 1200, 167}, {0, 96, 0}, {-3, 96, -4}};
    for (const TCase& c : cases)
        EXPECT_EQ(PointsToPixels(c.Points, c.Ppi), c.Pixels) << c.Points << "pt at " << c.Ppi;
}

TEST(QtCanvasTest, TheFontIsSizedInPixelsWithoutKerningOrHinting)
{
    // A canvas made from a resolution alone has no painter and serves for measuring. At 96 pixels
    // per inch, 12 points are the 16 pixels expected below.
    TQtCanvas canvas(96);
    EXPECT_EQ(canvas.PixelsPerInch(), 96);
    canvas.SetFont(Font("Arial", 12, true, true));
    EXPECT_EQ(canvas.GetFont(), Font("Arial", 12, true, true));
    const QFont font = canvas.CurrentQFont();
    EXPECT_EQ(font.pixelSize(), 16);
    EXPECT_TRUE(font.bold());
    EXPECT_TRUE(font.italic());
    EXPECT_FALSE(font.kerning());
    EXPECT_EQ(font.hintingPreference(), QFont::PreferNoHinting);
    // Without kerning a pair advances exactly as its two characters.
    const QFontMetricsF metrics(font);
    // A and V are a pair that kerning usually moves together, so a difference would show here.
    EXPECT_DOUBLE_EQ(metrics.horizontalAdvance(QStringLiteral("AV")),
                     metrics.horizontalAdvance(QStringLiteral("A")) + metrics.horizontalAdvance(QStringLiteral("V")));
}

TEST(QtCanvasTest, ExtentIsTheRoundedAdvanceAndTheFullHeight)
{
    TQtCanvas canvas(96);
    canvas.SetFont(Font("SimSun", 10));
    const QFontMetricsF metrics(canvas.CurrentQFont());
    const QString text = QString::fromUtf8("的的的abc");
    const QSize extent = canvas.TextExtent(text);
    // The extent is in whole pixels while the metrics are fractions, so they may differ by half a
    // pixel. The height is ascent plus descent, without the gap between lines.
    EXPECT_NEAR(extent.width(), metrics.horizontalAdvance(text), 0.5);
    EXPECT_NEAR(extent.height(), metrics.ascent() + metrics.descent(), 0.5);
    // An empty text has no width but keeps the height of a line.
    EXPECT_EQ(canvas.TextExtent(QString()).width(), 0);
    EXPECT_EQ(canvas.TextExtent(QString()).height(), extent.height());
    // Three ideographs of a CJK face are three times one.
    EXPECT_EQ(canvas.TextExtent(QString::fromUtf8("的的的")).width(), 3 * canvas.TextExtent(QString::fromUtf8("的")).width());
}

TEST(QtCanvasTest, TheSyllableBoundaryHasNoWidth)
{
    TQtCanvas canvas(96);
    canvas.SetFont(Font("Arial", 10));
    // The literals are split after \x1F because d and a are hexadecimal digits and would otherwise
    // be read as part of the escape.
    EXPECT_EQ(canvas.TextExtent(QStringLiteral("zh\x1F" "da\x1F" "o")), canvas.TextExtent(QStringLiteral("zhdao")));
    EXPECT_EQ(canvas.TextExtent(QStringLiteral("\x1F")).width(), 0);
    int a = 0, b = 0, c = 0;
    // The boundary has no glyph sides, so the call reports failure and not three zeros.
    EXPECT_FALSE(canvas.GetCharABCWidths(ZeroWidthBoundary, a, b, c));
}

TEST(QtCanvasTest, ABCWidthsAddUpToTheAdvanceAndFailWithoutAGlyph)
{
    TQtCanvas canvas(96);
    canvas.SetFont(Font("SimSun", 20));
    int a = 0, b = 0, c = 0;
    const QChar stop(0x3002);   // 。 sits at the left of its cell
    ASSERT_TRUE(canvas.GetCharABCWidths(stop, a, b, c));
    // a is the space before the ink, b the ink and c the space after it, so their sum is the
    // advance of the character.
    EXPECT_EQ(a + b + c, canvas.TextExtent(QString(stop)).width());
    EXPECT_GT(c, a);
    canvas.SetFont(Font("Arial", 20));
    EXPECT_FALSE(canvas.GetCharABCWidths(QChar(0x7684), a, b, c));   // no ideographs in Liberation Sans
}

TEST(QtCanvasTest, APdfWritersResolutionScalesEveryExtentAlike)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QPdfWriter writer(dir.filePath(QStringLiteral("m.pdf")));
    // Set before the painter begins on the writer, as the canvas takes its pixels per inch from
    // there.
    writer.setResolution(1200);
    QPainter painter(&writer);
    TQtCanvas pdf(&painter);
    TQtCanvas screen(96);
    EXPECT_EQ(pdf.PixelsPerInch(), 1200);
    const TCanvasFont font = Font("Times New Roman", 12);
    pdf.SetFont(font);
    screen.SetFont(font);
    const QString text = QStringLiteral("The quick brown fox jumps over the lazy dog");
    const double ratio = double(pdf.TextExtent(text).width()) / screen.TextExtent(text).width();
    // The 12 points are 200 pixels at 1200 per inch and 16 at 96, a ratio of 12.5. The tolerance
    // leaves room for both widths being rounded to whole pixels.
    EXPECT_NEAR(ratio, 1200.0 / 96.0, 0.25);
    painter.end();
}

TEST(QtCanvasTest, DrawsInTheGivenColoursAndAutomaticAsBlack)
{
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The painter lives only in this block, so the drawing is finished before the pixels are
        // read.
        QPainter painter(&image);
        TQtCanvas canvas(&painter);
        canvas.FillRect(QRect(0, 0, 10, 10), 0x0000FF);        // red, stored 0x00BBGGRR
        canvas.FillRect(QRect(10, 0, 10, 10), 0xFF000000u);    // automatic
        canvas.DrawLine(20, 15, 39, 15, 1, 0xFF0000);           // blue
        canvas.SetFont(Font("Arial", 10));
        // The point (3, 17) checked below lies just above the bottom of this text, where a box
        // drawn for an unknown character could show.
        canvas.TextOutBottom(0, 20, QStringLiteral("\x1F"));    // nothing to draw
    }
    EXPECT_EQ(image.pixelColor(5, 5), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(15, 5), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(30, 15), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(3, 17), QColor(Qt::white));
}

TEST(QtCanvasTest, AMeasuringCanvasDrawsNothing)
{
    // There is no painter behind this canvas, so the drawing calls must return without using one.
    TQtCanvas canvas(96);
    canvas.FillRect(QRect(0, 0, 5, 5), 0);
    canvas.TextOutBottom(0, 10, QStringLiteral("a"));
    canvas.DrawTextInRect(QRect(0, 0, 50, 20), QStringLiteral("a & b"), ctaCentre, ctfWrapFromTop);
    canvas.DrawLine(0, 0, 5, 5, 1, 0);
    // Nothing can be compared here: the test passes by getting this far.
    SUCCEED();
}
