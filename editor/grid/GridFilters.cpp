/*
 * Parses a column's condition text into one of three kinds and tests cells against it, by
 * blankness alone or by a wildcard match. GridFiltersOf drops the conditions that filter nothing
 * and keeps each remaining one's column index. The constructor does not limit the number of "*",
 * so IsUsableGridCondition has to be asked beforehand.
 */
#include "editor/grid/GridFilters.h"

#include "foundation/text/Wildcards.h"
#include "platform/text/Translation.h"

TGridCondition::TGridCondition(const QString& Condition)
{
    // Only the first "!" negates: "!!a" means every text but "!a".
    m_negated = Condition.startsWith(u'!');
    m_pattern = m_negated ? Condition.mid(1) : Condition;
    NormalizeWildcards(m_pattern);
    if (m_pattern.isEmpty())
        m_kind = ckNone;
    else if (m_pattern == QLatin1String("?*") || m_pattern == QLatin1String("*"))
        m_kind = ckNonBlank;
    else
        m_kind = ckPattern;
}

bool TGridCondition::Passes(bool Blank, const QString& Text) const
{
    // A blank cell never matches a pattern.
    const bool matches = m_kind == ckNonBlank ? !Blank : !Blank && MatchWildcard(Text, m_pattern);
    // With "!abc" a blank cell passes: it does not match, and the negation turns that round.
    return m_kind == ckNone || matches != m_negated;
}

bool IsUsableGridCondition(const QString& Condition)
{
    // Counted as the matching sees the pattern: runs of "*" are one.
    QString pattern = Condition;
    NormalizeWildcards(pattern);
    return pattern.count(u'*') <= 5;
}

QList<TGridFilter> GridFiltersOf(const QList<QString>& Conditions)
{
    QList<TGridFilter> filters;
    for (int column = 0; column < Conditions.size(); ++column)
        if (TGridCondition(Conditions[column]).IsFilter())
            filters.append({column, Conditions[column]});
    return filters;
}

QString GridConditionCaption(const QString& Condition)
{
    if (Condition == QLatin1String("!?*"))
        return _("Blanks");
    if (Condition == QLatin1String("?*"))
        return _("Non-Blanks");
    return Condition;
}

QString GridFilteredHeaderHtml(const QString& Title, const QString& Condition)
{
    // Both texts are escaped so that a typed "<" shows as itself, and inserted in one call so that
    // a "%2" in the title is not replaced.
    return QStringLiteral("<BODY bgcolor=\"clYellow\">%1: <FONT color=\"clRed\">%2</FONT></BODY>")
        .arg(Title.toHtmlEscaped(), GridConditionCaption(Condition).toHtmlEscaped());
}
