// The Font Details dialog on a real X server, for a person to look at:
// a romanization font of a numbered scheme, so that the tone controls and
// the raised, coloured tone digits show. Saves the dialog as
// build/screenshots/font-details.png, its opened face list as
// font-details-faces.png and its opened tone colour list as
// font-details-colors.png, and checks that each has its window's size and
// more than one colour. The suite runs only under xvfb-run with the xcb
// platform (tests/CMakeLists.txt).
#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "foundation/ui/ChooseFontForm.h"
#include "tests/support/ScreenshotCheck.h"

namespace {

// Saves the widget's window as it is drawn; its size in pixels.
QSize Save(QWidget* window, const QString& path)
{
    const QPixmap shot = window->grab();
    EXPECT_TRUE(shot.save(path)) << path.toStdString();
    return shot.size();
}

// Opens the list, saves it and closes it again; the picture's size.
QSize SaveOpenedList(QComboBox* box, const QString& path)
{
    box->showPopup();
    QWidget* popup = box->view()->window();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(popup));
    QTest::qWait(100);
    const QSize size = Save(popup, path);
    EXPECT_EQ(size, popup->size());
    box->hidePopup();
    return size;
}

void ExpectPictureOfSize(const QString& path, const QSize& size)
{
    const QImage image(path);
    ASSERT_FALSE(image.isNull()) << path.toStdString();
    EXPECT_EQ(image.size(), size) << path.toStdString();
    QSet<QRgb> colours;
    for (int y = 0; y < image.height() && colours.size() < 2; y += 3)
        for (int x = 0; x < image.width(); x += 3)
            colours.insert(image.pixel(x, y));
    EXPECT_GT(colours.size(), 1) << path.toStdString() << " is of one colour";
}

TEST(FontDetailsScreenshotOnX11, ShowsTheToneControlsAndAColouredToneDigitPreview)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    TBWFont font;
    font.Name = QStringLiteral("Liberation Serif");
    font.Size = 16;
    font.Color = 0x800000;       // Dark_Blue
    font.ToneColor = 0x0000FF;   // Red
    font.ToneNumsColoured = true;
    font.ToneNumsRaised = true;
    const TBWFont stored = font;
    const QString dialogShot = ScreenshotPath(QStringLiteral("font-details.png"));
    const QString facesShot = ScreenshotPath(QStringLiteral("font-details-faces.png"));
    const QString colorsShot = ScreenshotPath(QStringLiteral("font-details-colors.png"));
    TfrmChooseFont* form = GetChooseFontForm();
    QSize dialogSize;
    QSize facesSize;
    QSize colorsSize;
    QTimer::singleShot(0, form, [&] {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form));
        QTest::qWait(100);   // the fonts and the window manager settle
        EXPECT_EQ(Save(form, dialogShot), form->size());
        dialogSize = form->size();
        facesSize = SaveOpenedList(form->cboFontName, facesShot);
        colorsSize = SaveOpenedList(form->cboToneNumColour, colorsShot);
        form->reject();
    });
    EXPECT_FALSE(EditFont(font, font, 0, rsPinyinDigits));
    EXPECT_EQ(font, stored);
    ExpectPictureOfSize(dialogShot, dialogSize);
    ExpectPictureOfSize(facesShot, facesSize);
    ExpectPictureOfSize(colorsShot, colorsSize);
    FreeChooseFontForm();
}

} // namespace
