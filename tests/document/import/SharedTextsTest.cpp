// Short texts handed out shared: always equal to the text asked for, shared
// with an earlier equal text.
#include <gtest/gtest.h>

#include <QStringList>

#include "document/import/SharedTexts.h"

using namespace Qt::Literals::StringLiterals;

TEST(SharedTextsTest, TextsAreEqualToTheirCharactersAndRepeatsShare)
{
    TSharedTexts texts;
    const QString run = u"中华人民共和国中华"_s;
    const TWordText first = texts.Get(QStringView(run).left(2));
    const TWordText again = texts.Get(QStringView(run).mid(7, 2));
    EXPECT_EQ(first, u"中华"_s);
    EXPECT_TRUE(again.SameAs(first));
    // Longer texts are not kept in the slots, yet equal to what was asked.
    const TWordText whole = texts.Get(run);
    EXPECT_EQ(whole, run);
    EXPECT_TRUE(texts.Get(QStringView()).isEmpty());

    // Far more texts than slots: every answer is still its own text, and a
    // text handed out keeps its characters when its slot is taken over.
    QStringList asked, given;
    for (char16_t a = 0x4E00; a < 0x4E00 + 300; ++a)
        for (char16_t b = 0x4E00; b < 0x4E00 + 100; ++b) {
            const QString text = QString(QChar(a)) + QChar(b);
            asked.append(text);
            given.append(texts.Get(text).Text());
        }
    EXPECT_EQ(given, asked);
}
