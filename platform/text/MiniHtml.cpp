#include "platform/text/MiniHtml.h"

#include <QRegularExpression>

namespace {

// Tag names to lower case; attributes and text stay as written.
QString LowerTagNames(const QString& html)
{
    static const QRegularExpression tag(QStringLiteral("<(/?)([A-Za-z]+)"));
    QString result;
    qsizetype last = 0;
    for (auto it = tag.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        result += html.mid(last, m.capturedStart() - last);
        result += QLatin1Char('<') + m.captured(1) + m.captured(2).toLower();
        last = m.capturedEnd();
    }
    return result + html.mid(last);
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

}  // namespace

QString MiniHtmlToRichText(const QString& html)
{
    return QStringLiteral("<html><body>") + MoveBulletStyles(LowerTagNames(html)) + QStringLiteral("</body></html>");
}
