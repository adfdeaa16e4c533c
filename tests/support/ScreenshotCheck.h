#pragma once
// Saving a window's picture for a person to look at, with the checks every
// screenshot test makes: the file was written, it has the window's size and
// more than one colour (a blank grab has one).
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QSet>
#include <QWidget>
#include <gtest/gtest.h>

// The path of a picture in build/screenshots/, the folder made when missing.
inline QString ScreenshotPath(const QString& name)
{
    const QString folder = QDir::cleanPath(QStringLiteral(BW_TEST_BINARY_DIR "/../screenshots"));
    QDir().mkpath(folder);
    return folder + u'/' + name;
}

inline void SaveAndCheckScreenshot(QWidget* window, const QString& path)
{
    const QPixmap shot = window->grab();
    ASSERT_TRUE(shot.save(path)) << path.toStdString();
    EXPECT_EQ(shot.size(), window->size());
    const QImage image(path);
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 4)
        for (int x = 0; x < image.width(); x += 4)
            colours.insert(image.pixel(x, y));
    EXPECT_GT(colours.size(), 1);
}
