// The desktop clipboard offers the text and the RTF under every name a
// word processor looks for.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "platform/desktop/Clipboard.h"

TEST(QtClipboard, OffersTextAndRtfUnderEveryName)
{
    SetClipboardBackend(nullptr);
    ASSERT_TRUE(Clipboard().SetTextAndRtf(QStringLiteral("你好"), QByteArray("{\\rtf1 x}")));
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    for (const char* mime : {"text/rtf", "text/richtext", "application/rtf"})
        EXPECT_EQ(data->data(QString::fromLatin1(mime)), QByteArray("{\\rtf1 x}")) << mime;
    EXPECT_TRUE(data->formats().contains(QStringLiteral("text/plain")));
    EXPECT_EQ(data->text(), QStringLiteral("你好"));
    EXPECT_EQ(Clipboard().Text(), QStringLiteral("你好"));
}
