/*
 * Estimates the width that shows a window's title whole, from the displayed text and bold metrics.
 */
#include "platform/widgets/TitleWidth.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

QString TitleShown(const QString& caption)
{
    const QString program = QGuiApplication::applicationDisplayName();
    // With no program name, or one the caption already ends with, nothing is appended.
    if (program.isEmpty() || caption.endsWith(program))
        return caption.isEmpty() ? QCoreApplication::applicationName() : caption;
    return caption.isEmpty() ? program : caption + QStringLiteral(" \u2014 ") + program;
}

int WholeTitleWidth(const QWidget& window)
{
    QFont bold = window.font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    // A bold height of 16 pixels adds 6 * (16 + 8) = 144 to the text's width.
    const int width = metrics.horizontalAdvance(TitleShown(window.windowTitle())) + 6 * (metrics.height() + 8);
    if (const QScreen* screen = window.screen())
        return std::min(width, screen->availableGeometry().width() * 9 / 10);
    return width;
}
