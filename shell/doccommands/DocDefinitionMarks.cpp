#include "shell/doccommands/DocDefinitionMarks.h"

#include <QStringList>

#include "foundation/text/DefLinkMarkup.h"

namespace {

QChar AsciiLower(QChar c)
{
    return c >= u'A' && c <= u'Z' ? QChar(c.unicode() + (u'a' - u'A')) : c;
}

// The first unmarked link (1-based) whose text is part; 0 when none.
int FirstUnmarkedLinkWithText(const QString& html, const QString& part)
{
    const int links = CountDefLinks(html);
    for (int n = 1; n <= links; ++n) {
        bool marked = false;
        QString text;
        GetNthDefLinkText(n, html, marked, text);
        if (!marked && SameTextIgnoringAsciiCase(text, part))
            return n;
    }
    return 0;
}

}  // namespace

bool SameTextIgnoringAsciiCase(const QString& a, const QString& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (AsciiLower(a[i]) != AsciiLower(b[i]))
            return false;
    return true;
}

QString MarkDocumentDefinitions(const QString& rendered, const QString& definition)
{
    QString html;
    RemoveDefLinkBold(rendered, html);
    // A part the row lacks, or one more than the row offers, marks nothing.
    for (const QString& part : definition.split(u'/')) {
        const int n = FirstUnmarkedLinkWithText(html, part);
        if (n == 0)
            continue;
        QString marked;
        SetNthDefLinkBold(html, n, {true, false, true}, marked);
        html = marked;
    }
    return html;
}
