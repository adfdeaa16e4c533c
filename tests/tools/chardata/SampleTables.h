#pragma once
// The tables the builder makes from the authored sample sources, built
// once per test program, and small look-ups over their rows.
#include <QList>
#include <QString>

#include "tests/support/CharDataFixture.h"
#include "tools/chardata/CharDataBuilder.h"
#include "tools/chardata/SyllableIds.h"

struct TSampleBuild {
    TBuildReport Report;
    TCharDataTables Tables;
};

inline const TSampleBuild& SampleBuild()
{
    static const TSampleBuild build = [] {
        TSampleBuild b;
        b.Tables = BuildCharDataTables(ParseSourceTexts(SampleCharDataSources()), b.Report);
        return b;
    }();
    return build;
}

inline const TCharDataTables& SampleTables()
{
    return SampleBuild().Tables;
}

inline char32_t Ch(const char* utf8)
{
    return QString::fromUtf8(utf8).toUcs4().value(0);
}

inline int Mand(const char* numbered)
{
    return MandarinIdFromNumbered(QString::fromLatin1(numbered));
}

inline int Cant(const char* yale)
{
    const QString text = QString::fromLatin1(yale);
    return CantoneseSyllableId(text.chopped(1), text.back().digitValue());
}

// The Mandarin rows whose simplified or traditional code is the character,
// in row order.
template <typename Predicate>
QList<TMandCharRow> MandRows(Predicate keep)
{
    QList<TMandCharRow> rows;
    for (const TMandCharRow& row : SampleTables().MandChars)
        if (keep(row))
            rows.append(row);
    return rows;
}

inline const TCharInfoRow* CharInfo(char32_t code)
{
    for (const TCharInfoRow& row : SampleTables().CharInfo)
        if (row.CharCode == code)
            return &row;
    return nullptr;
}
