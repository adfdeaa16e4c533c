#include <gtest/gtest.h>

#include "platform/text/MiniHtml.h"

TEST(MiniHtml, BecomesQtRichText)
{
    const QString html = MiniHtmlToRichText(
        QStringLiteral("<BR>Hi <B>there</B><UL><UL><LI type=circle><A href=\"X\">x</A><BR></UL></UL>"));
    EXPECT_TRUE(html.startsWith(QStringLiteral("<html><body><br>Hi <b>there</b><ul><ul type=\"circle\"><li><a href=\"X\">")));
    EXPECT_TRUE(html.endsWith(QStringLiteral("</ul></ul></body></html>")));
}
