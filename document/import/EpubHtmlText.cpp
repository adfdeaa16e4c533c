/*
 * Turns the raw bytes of an HTML page into text and takes from that text what an import shows or
 * decides on. DecodeHtmlPage comes first: it tries a byte-order mark, the declared charset, UTF-8
 * and GB18030 in turn and takes the first that fits. The other functions work on the decoded
 * string by plain searches for tags, without building a document tree. They share no state, and
 * the preview is made in two steps, HtmlPreviewText and then HtmlPreviewPart to shorten it.
 */
#include "document/import/EpubHtmlText.h"

#include <QRegularExpression>
#include <QStringDecoder>

#include "foundation/text/CharClasses.h"
#include "foundation/text/TextConvert.h"

namespace {

// A declaration sits in the head; a page that declares its charset later
// than this is read as undeclared.
constexpr qsizetype DeclarationWindow = 4096;

bool IsValidUtf8(const QByteArray& Bytes)
{
    // Stateless makes a sequence cut off at the end of the bytes an error, instead of one kept
    // back for a next call. The error flag is set by decoding, so the text is produced only to be
    // dropped.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString text = decoder.decode(Bytes);
    return !decoder.hasError();
}

// Decodes with the named decoder (Qt's own, or ICU's through Qt); false
// when no decoder knows the name.
bool DecodeAs(const QByteArray& Name, const QByteArray& Bytes, QString& Text)
{
    QStringDecoder decoder(Name.constData());
    if (!decoder.isValid())
        return false;
    Text = decoder.decode(Bytes);
    return true;
}

} // namespace

QString HtmlTitle(const QString& Html)
{
    const qsizetype headStart = Html.indexOf(QLatin1String("<head"));
    if (headStart < 0)
        return QString();
    const qsizetype headEnd = Html.indexOf(QLatin1String("</head"), headStart);
    const qsizetype tag = Html.indexOf(QLatin1String("<title"), headStart);
    const qsizetype tagEnd = tag < 0 ? -1 : Html.indexOf(QLatin1Char('>'), tag);
    if (headEnd < 0 || tagEnd < 0)
        return QString();
    const qsizetype start = tagEnd + 1;
    const qsizetype end = Html.indexOf(QLatin1String("</title"), start);
    // The search for "<title" runs on past the head, so a title found in the body, such as one
    // inside an SVG image, is turned away here.
    const auto inHead = [&](qsizetype at) { return at >= headStart && at <= headEnd; };
    return end >= 0 && inHead(start) && inHead(end) ? Html.mid(start, end - start) : QString();
}

QString HtmlPreviewText(const QString& Html)
{
    QString text = Html;
    const qsizetype head = Html.indexOf(QLatin1String("<head"));
    const qsizetype headEnd = head < 0 ? -1 : Html.indexOf(QLatin1String("</head"), head);
    // Without the ">" that ends "</head" the page is kept whole rather than cut at a guessed
    // place.
    const qsizetype close = headEnd < 0 ? -1 : Html.indexOf(QLatin1Char('>'), headEnd);
    if (close >= 0)
        text = Html.mid(close + 1);
    text = RemoveControlChars(text);
    text.replace(QLatin1String("<strong>"), QLatin1String("<b>")).replace(QLatin1String("</strong>"), QLatin1String("</b>"));
    for (int n = 1; n <= 6; ++n) {
        text.replace(QStringLiteral("<h%1>").arg(n), QLatin1String("<p>"));
        text.replace(QStringLiteral("</h%1>").arg(n), QLatin1String("</p>"));
    }
    return text;
}

QString HtmlPreviewPart(const QString& Preview, qsizetype Limit)
{
    if (Preview.size() <= Limit)
        return Preview;
    // The backward search starts at Limit itself, so a tag beginning exactly there is found and
    // left out. With Limit 10 and the last "<" at 7, seven characters remain. A tag at 0 would
    // leave nothing, so the plain cut is used then.
    const qsizetype tag = Preview.lastIndexOf(QLatin1Char('<'), Limit);
    return Preview.left(tag > 0 ? tag : Limit);
}

bool HtmlBodyHasChinese(const QString& Html)
{
    const qsizetype start = Html.indexOf(QLatin1String("<body"));
    const qsizetype end = start < 0 ? -1 : Html.indexOf(QLatin1String("</body"), start);
    // Covers a missing "<body" too, as both positions are then -1.
    if (end <= start)
        return false;
    bool inTag = false;
    // The scan starts on the "<" of the body tag, so that tag's own attributes are skipped like
    // those of the other tags.
    for (qsizetype i = start; i <= end; ++i) {
        const QChar ch = Html.at(i);
        if (ch == QLatin1Char('<'))
            inTag = true;
        else if (ch == QLatin1Char('>'))
            inTag = false;
        else if (!inTag && IsCjkIdeograph(ch))
            return true;
    }
    return false;
}

QByteArray DeclaredHtmlCharset(const QByteArray& Bytes)
{
    // <meta charset="x">, content="text/html; charset=x" and
    // <?xml ... encoding="x"?> all name it after one of these words.
    static const QRegularExpression declaration(
        QStringLiteral(R"((?:charset\s*=\s*["']?|<\?xml[^>]*encoding\s*=\s*["'])([A-Za-z0-9_.:-]+))"),
        QRegularExpression::CaseInsensitiveOption);
    // Latin-1 turns each byte into one character and cannot fail, so the declaration can be
    // searched for before the encoding is known.
    const QString head = QString::fromLatin1(Bytes.left(DeclarationWindow));
    const QRegularExpressionMatch match = declaration.match(head);
    return match.hasMatch() ? match.captured(1).toLower().toLatin1() : QByteArray();
}

QString DecodeHtmlPage(const QByteArray& Bytes)
{
    QString text;
    if (const auto bom = QStringConverter::encodingForData(Bytes)) {
        QStringDecoder decoder(*bom);
        return decoder.decode(Bytes);
    }
    QByteArray charset = DeclaredHtmlCharset(Bytes);
    // GB2312 and GBK pages use GB18030's subsets; their own decoders would
    // garble the characters such pages often carry beyond the subset.
    if (charset == "gb2312" || charset == "gbk" || charset == "x-gbk")
        charset = "GB18030";
    // A charset name that no decoder knows is not an error: the page goes on to the tests below as
    // if it had declared none.
    if (!charset.isEmpty() && DecodeAs(charset, Bytes, text))
        return text;
    if (IsValidUtf8(Bytes))
        return QString::fromUtf8(Bytes);
    if (DecodeAs("GB18030", Bytes, text))
        return text;
    // Reached only when there is no GB18030 decoder; bytes that are not UTF-8 then turn into
    // replacement characters.
    return QString::fromUtf8(Bytes);
}
