/*
 * Turns fragments of a small HTML dialect into Qt rich text and compares the result with the exact
 * string expected. A table of cases covers the conversion alone; a second test loads a converted
 * text into a QTextDocument and reads back the colours and the plain text.
 */
#include <QTextDocument>
#include <QTextFrame>
#include <gtest/gtest.h>

#include "platform/text/MiniHtml.h"

namespace {

// The texts are pointers to string literals, which live as long as the program, so the table owns
// nothing. What names the case when it fails.
struct TMiniHtmlCase {
    const char* What;
    const char16_t* Html;
    const char16_t* RichText;   // between <html> and </html>
};

// Labels, tree rows, grid headers and result rows as they write the
// dialect, and what Qt gets.
const TMiniHtmlCase kCases[] = {
    {"tags in any case, bullets of an item on its list", u"<BR>Hi <B>there</B><UL><UL><LI type=circle><A href=\"X\">x</A><BR></UL></UL>",
     u"<body><br>Hi <b>there</b><ul><ul type=\"circle\"><li><a href=\"X\">x</a><br></ul></ul></body>"},
    {"unclosed font runs nest, sizes in points, a link's stray </b>",
     u"<font name=\"SimSun\" size=24 color=\"#008000\">中<font name=\"Arial\" size=14 color=\"#000000\"> zhong1 "
     u"<font name=\"Arial\" size=13 ><a href=\"0\">middle</a></b>/ <b><a href=\"1\">centre</a></b>",
     u"<body><span style=\"font-family:'Noto Serif CJK SC';font-size:24pt;color:#008000;\">中"
     u"<span style=\"font-family:'Liberation Sans';font-size:14pt;color:#000000;\"> zhong1 "
     u"<span style=\"font-family:'Liberation Sans';font-size:13pt;\"><a href=\"0\">middle</a>"
     u"/ <b><a href=\"1\">centre</a></b></body>"},
    {"closed font tags close their span", u"<FONT color=#ff0000>red</FONT> plain",
     u"<body><span style=\"color:#ff0000;\">red</span> plain</body>"},
    {"face= names the face too, half points stay", u"<font face='Times New Roman' size=\"10.5\">t</font>",
     u"<body><span style=\"font-family:'Liberation Serif';font-size:10.5pt;\">t</span></body>"},
    {"a size that is no number is left out", u"<font size=big color=red>t</font>",
     u"<body><span style=\"color:red;\">t</span></body>"},
    {"named colours, in any case", u"<font color=\"clYellow\">y</font><font color=clnavy>n</font>",
     u"<body><span style=\"color:#ffff00;\">y</span><span style=\"color:#000080;\">n</span></body>"},
    {"clNone and clDefault set no colour", u"<font color=\"clNone\" size=9>a</font><font color=clDefault>b</font>",
     u"<body><span style=\"font-size:9pt;\">a</span><span style=\"\">b</span></body>"},
    {"the body's background, named", u"<BODY bgcolor=\"clYellow\">Note<BR>two lines</BODY>",
     u"<body bgcolor=\"#ffff00\">Note<br>two lines</body>"},
    {"the body's background as #rrggbb, with coloured text inside",
     u"<body bgcolor=#c0c0c0><font color=clRed><b>Error</b></font></body>",
     u"<body bgcolor=\"#c0c0c0\"><span style=\"color:#ff0000;\"><b>Error</b></span></body>"},
    {"a body of no colour, and one without bgcolor", u"<BODY bgcolor=clNone>a</BODY><body>b</body>",
     u"<body>ab</body>"},
    {"paragraphs and line breaks as written", u"<P>one</P><p>two<br>three</p>",
     u"<body><p>one</p><p>two<br>three</p></body>"},
    {"an unknown colour name is left to Qt, escaped", u"<body bgcolor='light\"blue'>x</body>",
     u"<body bgcolor=\"light&quot;blue\">x</body>"},
};

// The whole string is compared, so attribute order, quotes and the final semicolon in a style all
// count. Each result has exactly one body element, even where the input has none or two. As an
// example, size=24 with color="#008000" gives font-size:24pt;color:#008000; and a font tag left
// open leaves its span open, while a </b> that closes nothing is dropped.
TEST(MiniHtml, BecomesQtRichText)
{
    for (const TMiniHtmlCase& c : kCases) {
        // The table leaves out the html element, so it is put round the expected text here.
        EXPECT_EQ(MiniHtmlToRichText(QString::fromUtf16(c.Html)),
                  QStringLiteral("<html>") + QString::fromUtf16(c.RichText) + QStringLiteral("</html>"))
            << c.What;
    }
}

// What Qt makes of it: the body's background becomes the document's, a
// named colour the text's.
TEST(MiniHtml, QtReadsTheBackgroundAndTheNamedColours)
{
    QTextDocument document;
    // The body is left unclosed on purpose of the case: the colours must come through all the
    // same.
    document.setHtml(MiniHtmlToRichText(QStringLiteral("<BODY bgcolor=\"clAqua\"><FONT color=\"clMaroon\">x</FONT>")));
    // Qt keeps the background of a body on the root frame, not on the text. clAqua is green and
    // blue at full strength.
    EXPECT_EQ(document.rootFrame()->frameFormat().background().color(), QColor(0, 255, 255));
    // The first begin gives the first block, the second its first fragment; this relies on the
    // coloured x being the very first text.
    EXPECT_EQ(document.begin().begin().fragment().charFormat().foreground().color(), QColor(128, 0, 0));
    EXPECT_EQ(document.toPlainText(), QStringLiteral("x"));
}

}  // namespace
