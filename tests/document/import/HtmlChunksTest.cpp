// The chunk reader of the HTML import: text chunks and tag names.
#include <QStringList>
#include <gtest/gtest.h>

#include "document/import/HtmlChunks.h"
#include "document/import/HtmlEntities.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Every step as chunk|tag, joined by " ; ".
QString Steps(const QString& html, bool altText = false)
{
    THtmlChunkReader reader(html, altText);
    QStringList steps;
    QString chunk, tag;
    while (reader.NextHtmlChunk(chunk, tag))
        steps.append(chunk + u'|' + tag);
    EXPECT_EQ(reader.Remaining(), 0);
    return steps.join(u" ; ");
}

TEST(HtmlChunks, StepsAreTextChunksAndTagNames)
{
    struct TCase {
        QString Html;
        bool AltText;
        QString Steps;
    };
    const TCase cases[] = {
        {u"<p>中文</p>"_s, false, u"|p ; 中文|/p"_s},
        {u"<P CLASS=\"x\">中文</P>"_s, false, u"|p ; 中文|/p"_s},
        {u"<xÄ>a</XÄ>"_s, false, u"|xä ; a|/xä"_s},
        // Blank rules hold inside runs of text: space-likes shrink, no blank
        // between two opening brackets or two closing marks.
        {u"a\u00A0\u00A0b ( (c) )"_s, false, u"a\u00A0b ((c))|"_s},
        // Names end at white space, "/" or ">", also across a line break.
        {u"a<br/>b<br />c<BR>d<p\nclass=\"x\">e</p\n>"_s, false, u"a|br ; b|br ; c|br ; d|p ; e|/p"_s},
        // A '>' in a quoted value does not end the tag.
        {u"<a title=\"x>y\">t</a>"_s, false, u"|a ; t|/a"_s},
        // HTML white space is a blank, runs shrink, one trailing blank stays.
        {u"\n  <b>\n    中文\t\t学生\r\n  </b>"_s, false, u"|b ; 中文 学生 |/b"_s},
        // <wbr> continues the chunk, in any case, up to the next tag.
        {u"中<wbr/>文<wbr>学</wbr>生"_s, false, u"中文学生|"_s},
        {u"中<WBR>文</B>学</Wbr>生"_s, false, u"中文|/b ; 学生|"_s},
        // A comment ends at "-->" only, whatever it holds.
        {u"<!-- a > b <p> -->x<!---->y"_s, false, u"|!-- ; x|!-- ; y|"_s},
        // Declarations, processing instructions and CDATA are not text.
        {u"<?xml version=\"1.0\"?><!DOCTYPE html>\n<![CDATA[<p>x</p>]]>y"_s, false, u"y|"_s},
        {u"a<!"_s, false, u"a|"_s},
        {u"a<?b"_s, false, u"a|"_s},
        // The contents of script and style are skipped.
        {u"<script>if (a<b) x(\"</p>\");</script>z<STYLE>p>b{}</style>"_s, false,
         u"|script ; |/script ; z|style ; |/style"_s},
        // A '<' that opens no tag is text.
        {u"a < b <3 <"_s, false, u"a < b <3 <|"_s},
        {u"<p>unclosed <b"_s, false, u"|p ; unclosed <b|"_s},
        // Alt texts, in either quotes, when asked for.
        {u"<img src=\"a.png\" alt='图&amp;'/>x"_s, true, u"|alt_ ; <img>图&|/alt_ ; x|"_s},
        {u"<img alt=\"图\">"_s, false, u"|img"_s},
        {u"<img src=\"a.png\">"_s, true, u"|img"_s},
        {u""_s, false, u""_s},
        {u" \r\n\t "_s, false, u""_s},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(Steps(c.Html, c.AltText), c.Steps) << c.Html.toStdString();
}

TEST(HtmlChunks, ReferencesAreDecodedOnceAndNeverBecomeTags)
{
    struct TCase {
        QString Html, Steps;
    };
    const TCase cases[] = {
        {u"&amp;lt;b&amp;gt;"_s, u"&lt;b&gt;|"_s},
        {u"&lt;b&gt;x&lt;/b&gt;"_s, u"<b>x</b>|"_s},
        {u"&#20013;&#x6587;&#X5B66;&quot;&apos;&hellip;&eacute;&euro;"_s, u"中文学\"'…é€|"_s},
        {u"&#128512;"_s, QString::fromUcs4(U"\U0001F600") + u"|"_s},
        // Unknown, unfinished and invalid references stay as they are.
        {u"&bogus; &amp &#xD800; &#0; a&b"_s, u"&bogus; &amp &#xD800; &#0; a&b|"_s},
        // A decoded line feed is a blank like any other.
        {u"a&#10;b"_s, u"a b|"_s},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(Steps(c.Html), c.Steps) << c.Html.toStdString();
}

} // namespace
