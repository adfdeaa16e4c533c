#include "platform/text/MiniHtml.h"

#include <QHash>
#include <QRegularExpression>
#include <functional>

#include "platform/fonts/FontSubstitutes.h"
#include "platform/values/Color.h"

namespace {

// The text with every match of pattern replaced by what replace makes of
// it, in order.
QString ReplaceMatches(const QString& html, const QRegularExpression& pattern,
                       const std::function<QString(const QRegularExpressionMatch&)>& replace)
{
    QString result;
    qsizetype last = 0;
    for (auto it = pattern.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        result += html.mid(last, m.capturedStart() - last);
        result += replace(m);
        last = m.capturedEnd();
    }
    return result + html.mid(last);
}

// Tag names to lower case; attributes and text stay as written.
QString LowerTagNames(const QString& html)
{
    static const QRegularExpression tag(QStringLiteral("<(/?)([A-Za-z]+)"));
    return ReplaceMatches(html, tag, [](const QRegularExpressionMatch& m) {
        return QLatin1Char('<') + m.captured(1) + m.captured(2).toLower();
    });
}

// Qt takes the bullet style from the list, not from the item: the style
// of an item is moved onto the innermost list opened before it.
QString MoveBulletStyles(QString html)
{
    static const QRegularExpression item(QStringLiteral("<li\\s+type\\s*=\\s*\"?(circle|disc|square)\"?\\s*>"),
                                         QRegularExpression::CaseInsensitiveOption);
    QRegularExpressionMatch m;
    while ((m = item.match(html)).hasMatch()) {
        const QString style = m.captured(1).toLower();
        html.replace(m.capturedStart(), m.capturedLength(), QStringLiteral("<li>"));
        const qsizetype list = html.lastIndexOf(QStringLiteral("<ul"), m.capturedStart());
        if (list >= 0 && QStringView(html).mid(list, 4) == QLatin1String("<ul>"))
            html.replace(list, 4, QStringLiteral("<ul type=\"%1\">").arg(style));
    }
    return html;
}

// The attributes of a tag by their lower-case names, values quoted or not.
QHash<QString, QString> Attributes(const QString& attributes)
{
    static const QRegularExpression attribute(
        QStringLiteral("([A-Za-z]+)\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)'|([^\\s>]+))"));
    QHash<QString, QString> values;
    for (auto it = attribute.globalMatch(attributes); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const int value = m.capturedStart(2) >= 0 ? 2 : (m.capturedStart(3) >= 0 ? 3 : 4);
        values.insert(m.captured(1).toLower(), m.captured(value));
    }
    return values;
}

// A colour as written in color= or bgcolor=: a standard colour's name
// ("clYellow") as #rrggbb, clNone and clDefault as no colour (empty),
// anything else ("#ff0000", "red") as written.
QString HtmlColor(const QString& value)
{
    TColor color = 0;
    if (!ColorFromName(value.trimmed(), color))
        return value.toHtmlEscaped();
    if (color == clNone || color == clDefault)
        return QString();
    return TColorToQColor(color).name();
}

// <font name= size= color=> names a face (drawn through its substitute)
// and a size in points, which Qt's own <font> does not know: it becomes a
// span. An unclosed one stays open, so the next one nests in it and keeps
// what it does not set, which gives successive runs.
QString FontTagsToSpans(const QString& html)
{
    static const QRegularExpression tag(QStringLiteral("<font\\b([^>]*)>|</font\\s*>"));
    return ReplaceMatches(html, tag, [](const QRegularExpressionMatch& m) {
        if (m.capturedStart(1) < 0)
            return QStringLiteral("</span>");
        const QHash<QString, QString> attributes = Attributes(m.captured(1));
        QString face = attributes.value(QStringLiteral("name"));
        if (face.isEmpty())
            face = attributes.value(QStringLiteral("face"));
        const QString size = attributes.value(QStringLiteral("size"));
        const QString color = HtmlColor(attributes.value(QStringLiteral("color")));
        QString style;
        if (!face.isEmpty())
            style += QStringLiteral("font-family:'%1';").arg(SubstituteFaceName(face).toHtmlEscaped());
        bool isNumber = false;
        const double points = size.toDouble(&isNumber);
        if (isNumber && points > 0)
            style += QStringLiteral("font-size:%1pt;").arg(points);
        if (!color.isEmpty())
            style += QStringLiteral("color:%1;").arg(color);
        return QStringLiteral("<span style=\"%1\">").arg(style);
    });
}

// A </b> with no <b> open is dropped (definition links close a bold
// that only a chosen link opens).
QString DropStrayBoldEnds(const QString& html)
{
    static const QRegularExpression tag(QStringLiteral("<(/?)b>"));
    int open = 0;
    return ReplaceMatches(html, tag, [&open](const QRegularExpressionMatch& m) {
        if (m.capturedLength(1) == 0) {
            ++open;
            return m.captured(0);
        }
        if (open == 0)
            return QString();
        --open;
        return m.captured(0);
    });
}

// The text's own <body bgcolor=..> and </body> tags are taken out: the
// background goes onto the body that wraps the whole. The colour of the
// last body tag that names one, else empty.
QString TakeBodyColor(QString& html)
{
    static const QRegularExpression tag(QStringLiteral("<body\\b([^>]*)>|</body\\s*>"));
    QString color;
    html = ReplaceMatches(html, tag, [&color](const QRegularExpressionMatch& m) {
        const QHash<QString, QString> attributes = Attributes(m.captured(1));
        if (attributes.contains(QStringLiteral("bgcolor")))
            color = HtmlColor(attributes.value(QStringLiteral("bgcolor")));
        return QString();
    });
    return color;
}

}  // namespace

QString MiniHtmlToRichText(const QString& html)
{
    QString text = LowerTagNames(html);
    const QString background = TakeBodyColor(text);
    const QString body = background.isEmpty() ? QStringLiteral("<body>")
                                              : QStringLiteral("<body bgcolor=\"%1\">").arg(background);
    return QStringLiteral("<html>") + body + MoveBulletStyles(DropStrayBoldEnds(FontTagsToSpans(text)))
           + QStringLiteral("</body></html>");
}
