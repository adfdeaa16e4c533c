#pragma once
// The marks of a rendered result row, as the tests of the rows read them.
#include <QList>
#include <QString>

#include "foundation/text/DefLinkMarkup.h"

// The numbers (1-based) of the marked definition links, in order.
inline QList<int> MarkedDefLinks(const QString& html)
{
    QList<int> marks;
    for (int n = 1; n <= CountDefLinks(html); ++n) {
        bool marked = false;
        QString text;
        GetNthDefLinkText(n, html, marked, text);
        if (marked)
            marks << n;
    }
    return marks;
}
