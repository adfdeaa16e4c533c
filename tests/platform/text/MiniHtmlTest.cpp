#include <gtest/gtest.h>

#include "platform/text/MiniHtml.h"

TEST(MiniHtml, BecomesQtRichText)
{
    const QString html = MiniHtmlToRichText(
        QStringLiteral("<BR>Hi <B>there</B><UL><UL><LI type=circle><A href=\"X\">x</A><BR></UL></UL>"));
    EXPECT_TRUE(html.startsWith(QStringLiteral("<html><body><br>Hi <b>there</b><ul><ul type=\"circle\"><li><a href=\"X\">")));
    EXPECT_TRUE(html.endsWith(QStringLiteral("</ul></ul></body></html>")));
}

// Result rows: unclosed font tags with a face, a size in points and a
// colour; a link's stray </b>.
TEST(MiniHtml, FontRunsWithPointSizesAndStrayBoldEnds)
{
    const QString html = MiniHtmlToRichText(QStringLiteral(
        "<font name=\"SimSun\" size=24 color=\"#008000\">中<font name=\"Arial\" size=14 color=\"#000000\"> zhong1 "
        "<font name=\"Arial\" size=13 ><a href=\"0\">middle</a></b>/ <b><a href=\"1\">centre</a></b>"));
    EXPECT_EQ(html, QStringLiteral("<html><body>"
                                   "<span style=\"font-family:'Noto Serif CJK SC';font-size:24pt;color:#008000;\">中"
                                   "<span style=\"font-family:'Liberation Sans';font-size:14pt;color:#000000;\"> zhong1 "
                                   "<span style=\"font-family:'Liberation Sans';font-size:13pt;\"><a href=\"0\">middle</a>"
                                   "/ <b><a href=\"1\">centre</a></b></body></html>"));
    // Closed tags, as the labels write them, close their span.
    EXPECT_EQ(MiniHtmlToRichText(QStringLiteral("<FONT color=#ff0000>red</FONT> plain")),
              QStringLiteral("<html><body><span style=\"color:#ff0000;\">red</span> plain</body></html>"));
}
