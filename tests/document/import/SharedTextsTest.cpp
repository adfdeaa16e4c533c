// Short texts handed out shared: always equal to the text asked for, shared
// with an earlier equal text while it holds its slot.
#include <gtest/gtest.h>

#include <QStringList>

#include "document/import/SharedTexts.h"

using namespace Qt::Literals::StringLiterals;

TEST(SharedTextsTest, TextsAreEqualToTheirCharactersAndRepeatsShare)
{
    TSharedTexts texts;
    const QString run = u"中华人民共和国中华"_s;
    const QString first = texts.Get(QStringView(run).left(2));
    const QString again = texts.Get(QStringView(run).mid(7, 2));
    EXPECT_EQ(first, u"中华"_s);
    EXPECT_EQ(again.constData(), first.constData());
    // Longer texts are copies of their own.
    const QString whole = texts.Get(run);
    EXPECT_EQ(whole, run);
    EXPECT_NE(texts.Get(run).constData(), whole.constData());
    EXPECT_TRUE(texts.Get(QStringView()).isEmpty());

    // Far more texts than slots: every answer is still its own text, and a
    // text handed out keeps its characters when its slot is taken over.
    QStringList asked, given;
    for (char16_t a = 0x4E00; a < 0x4E00 + 300; ++a)
        for (char16_t b = 0x4E00; b < 0x4E00 + 100; ++b) {
            const QString text = QString(QChar(a)) + QChar(b);
            asked.append(text);
            given.append(texts.Get(text));
        }
    EXPECT_EQ(given, asked);
}
