#include "document/import/EpubToc.h"

#include <QDir>
#include <QDomDocument>
#include <QUrl>

#include "document/import/HtmlEntities.h"
#include "foundation/text/TextConvert.h"

namespace {

bool IsXmlReference(QStringView Text)
{
    for (const char16_t* own : {u"&#", u"&amp;", u"&lt;", u"&gt;", u"&quot;", u"&apos;"})
        if (Text.startsWith(own))
            return true;
    return false;
}

// A navigation document without a DTD (<!DOCTYPE html>) may still use
// HTML's named references (&nbsp;), on which an XML parse fails: each
// becomes its character first. XML's own and numeric references stay.
QString WithXmlReferencesOnly(const QString& Xhtml)
{
    QString out;
    out.reserve(Xhtml.size());
    qsizetype i = 0;
    while (i < Xhtml.size()) {
        const qsizetype amp = Xhtml.indexOf(u'&', i);
        out.append(QStringView(Xhtml).mid(i, (amp < 0 ? Xhtml.size() : amp) - i));
        if (amp < 0)
            break;
        const qsizetype used = IsXmlReference(QStringView(Xhtml).mid(amp)) ? 0 : DecodeHtmlReference(Xhtml, amp, out);
        if (used == 0)
            out.append(u'&');
        i = amp + qMax<qsizetype>(used, 1);
    }
    return out;
}

// The nav whose epub:type names it the table of contents, else the first
// one (a book may also carry landmarks and a page list).
QDomElement FindTocNav(const QDomDocument& Dom)
{
    const QDomNodeList navs = Dom.elementsByTagName(QStringLiteral("nav"));
    for (int i = 0; i < navs.size(); ++i) {
        const QDomElement nav = navs.at(i).toElement();
        if (nav.attribute(QStringLiteral("epub:type")).split(u' ').contains(QLatin1String("toc")))
            return nav;
    }
    return navs.isEmpty() ? QDomElement() : navs.at(0).toElement();
}

} // namespace

QString EpubMemberPath(const QString& Folder, const QString& Reference)
{
    return QDir::cleanPath(Folder + QUrl::fromPercentEncoding(Reference.section(u'#', 0, 0).toUtf8()));
}

QString EpubFolderOf(const QString& Path)
{
    return Path.left(Path.lastIndexOf(u'/') + 1);
}

bool ReadEpubNavEntries(const QString& Xhtml, const QString& Folder, QList<TEpubTocEntry>& Entries)
{
    Entries.clear();
    QDomDocument dom;
    // Namespace processing off: the attribute is named "epub:type".
    if (!dom.setContent(WithXmlReferencesOnly(Xhtml), false))
        return false;
    const QDomElement list = FindTocNav(dom).firstChildElement(QStringLiteral("ol"));
    for (QDomElement item = list.firstChildElement(QStringLiteral("li")); !item.isNull();
         item = item.nextSiblingElement(QStringLiteral("li"))) {
        const QDomElement link = item.firstChildElement(QStringLiteral("a"));
        const QString href = link.attribute(QStringLiteral("href"));
        if (!href.isEmpty())
            Entries.append({EpubMemberPath(Folder, href), TrimBlanksAndControls(link.text())});
    }
    return true;
}
