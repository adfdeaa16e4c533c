#pragma once
// The word grid's column filters: a condition per column, kept as the text
// of the column's header, matched against the whole displayed cell text,
// case-sensitively, "?" for one character and "*" for any run, a leading
// "!" negating. "?*" keeps the cells that are not blank, "!?*" the blank
// ones. A filtered header shows "Title: condition", the title on yellow
// and the condition in red.
#include <QList>
#include <QString>

class TGridCondition {
public:
    explicit TGridCondition(const QString& Condition);

    // An empty condition, or a bare "!", filters nothing.
    bool IsFilter() const { return m_kind != ckNone; }
    // Whether the matching needs the cell's text, or only whether it is
    // blank (rendering every row's reading costs far more than a look at
    // whether one is stored).
    bool NeedsText() const { return m_kind == ckPattern; }
    bool Passes(bool Blank, const QString& Text) const;

private:
    enum TKind { ckNone, ckNonBlank, ckPattern };
    TKind m_kind = ckNone;
    bool m_negated = false;
    QString m_pattern;
};

// False for a condition that could never match: more than five "*"
// (a run of them counting as one).
bool IsUsableGridCondition(const QString& Condition);

// A column that filters and its condition.
struct TGridFilter {
    int Column = 0;
    QString Condition;
};

// The filters of the non-empty conditions (index = column).
QList<TGridFilter> GridFiltersOf(const QList<QString>& Conditions);

// "Blanks" for "!?*", "Non-Blanks" for "?*", else the condition.
QString GridConditionCaption(const QString& Condition);
// The mini-HTML of a filtered header.
QString GridFilteredHeaderHtml(const QString& Title, const QString& Condition);
