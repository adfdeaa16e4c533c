#pragma once
// The marks of a rendered result row, as the tests of the rows read them.
#include <QList>
#include <QString>

#include "foundation/text/DefLinkMarkup.h"
#include "shell/results/ResultSenses.h"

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

// The senses a rendered row written by hand offers, as the renderer would
// list them: each link's number (its href), text and mark.
inline TResultSenses SensesOfRendered(const QString& html)
{
    TResultSenses senses;
    qsizetype from = 0;
    for (int n = 1; n <= CountDefLinks(html); ++n) {
        TResultSense sense;
        GetNthDefLinkText(n, html, sense.Chosen, sense.Text);
        const qsizetype href = html.indexOf(QStringLiteral("href=\""), from) + 6;
        const qsizetype close = html.indexOf(u'"', href);
        sense.Number = html.mid(href, close - href).toInt();
        from = close;
        senses.append(sense);
    }
    return senses;
}
