/*
 * Decides which of the two text formats a set of rows is in and turns an own-format header row
 * into a column map. DetectImportFormat lets the rows vote, using IsCedictLine on each one.
 * ParseImportHeader matches column names by their beginnings, and reading columns also by their
 * last character.
 */
#include "dictionary/exchange/ImportFormat.h"

#include <QStringList>

#include "foundation/text/TextScan.h"

namespace {

// An index, not a count: rows 0 to 500 may be looked at.
constexpr int DetectRowLimit = 500;
constexpr int DetectDecisiveCount = 10;

// Keywords are upper case because ParseImportHeader upper-cases the names first. Matching by
// prefix lets "DEFINITIONS (ENGLISH)" through, so a new keyword that extends another must stand
// before it.
struct TColumnKeyword {
    const char* Keyword;
    TDictTextField Code;
};

// In this order: the first keyword a name begins with decides.
constexpr TColumnKeyword ColumnKeywords[] = {
    {"TRADITIONAL", dtfTraditional}, {"SIMPLIFIED", dtfSimplified},       {"MANDARIN", dtfMandarin},
    {"CANTONESE", dtfCantonese},     {"LEVEL", dtfLevel},                 {"RANK", dtfRank},
    {"FREQUENCY", dtfFrequency},     {"SEG_FREQUENCY", dtfSegFrequency}, {"SEG_SUFFIX", dtfSegSuffix},
    {"DEFINITIONS", dtfDefinitions},
};

TDictTextField ColumnCode(const QString& upperName)
{
    for (const TColumnKeyword& column : ColumnKeywords) {
        if (StartsWithText(upperName, QLatin1String(column.Keyword)))
            return column.Code;
    }
    return dtfNone;
}

// The scheme a reading column's last character names; -1 for none.
int MandarinColumnScheme(QChar last)
{
    // Failure needs -1 because rsNone is a valid answer. A bare "MANDARIN" ends in N and so names
    // no scheme.
    switch (last.unicode()) {
    case u'0': return rsNone;
    case u'1': return rsPinyinMarks;
    case u'2': return rsPinyinDigits;
    default: return -1;
    }
}

int CantoneseColumnScheme(QChar last)
{
    switch (last.unicode()) {
    case u'0': return rsNone;
    case u'1': return rsYaleMarks;
    case u'2': return rsYaleDigits;
    case u'3': return rsSidneyLau;
    case u'4': return rsJyutping;
    default: return -1;
    }
}

void SetPlusMark(TDictTextColumns& columns, TDictTextField code)
{
    switch (code) {
    case dtfTraditional: columns.PlusTraditional = 1; break;
    case dtfSimplified: columns.PlusSimplified = 1; break;
    case dtfMandarin: columns.PlusMandarin = 1; break;
    case dtfCantonese: columns.PlusCantonese = 1; break;
    default: break;
    }
}

} // namespace

bool IsCedictLine(const QString& Line)
{
    if (Line.contains(u'\t'))
        return false;
    // Positions counted from 1, as the shape is described.
    const qsizetype n = Line.size();
    // A failed search gives 0 and is refused by the tests below. In "中 中 [zhong1] /middle/" n is
    // 21, a is 4, b is 12, and the '/' is found after the bracket.
    const qsizetype a = Line.indexOf(QLatin1String(" [")) + 1;
    if (a < 4 || a > n - 5)
        return false;
    const qsizetype b = Line.indexOf(QLatin1String("] ")) + 1;
    if (b < a || b > n - 2)
        return false;
    return Line.indexOf(u'/', b - 1) >= 0;
}

bool DetectImportFormat(const TStringList& Rows)
{
    int cedict = 0;
    int other = 0;
    const int last = qMin(Rows.Count() - 1, DetectRowLimit);
    // Stops once either side reaches 11 votes. A tie, or no rows at all, means own format.
    for (int i = 0; i <= last && cedict <= DetectDecisiveCount && other <= DetectDecisiveCount; ++i) {
        const QString row = Rows.Strings(i);
        if (row.isEmpty() || row.startsWith(u'#'))
            continue;
        if (IsCedictLine(row))
            ++cedict;
        else
            ++other;
    }
    return cedict > other;
}

bool ParseImportHeader(const QString& Line, TDictTextColumns& Columns)
{
    Columns = TDictTextColumns();
    const QStringList names = Line.split(u'\t');
    for (int i = 0; i < names.size() && i < MaxDictTextColumns; ++i) {
        QString name = names[i].toUpper();
        const bool plus = name.startsWith(u'+');
        if (plus)
            name.remove(0, 1);
        TDictTextField code = ColumnCode(name);
        if (code == dtfMandarin || code == dtfCantonese) {
            const int scheme = code == dtfMandarin ? MandarinColumnScheme(name.back())
                                                   : CantoneseColumnScheme(name.back());
            // The column becomes ignored but keeps its slot, so later codes still match their
            // positions in the rows. Its '+' then has no effect either.
            if (scheme < 0)
                code = dtfNone;
            else if (code == dtfMandarin)
                Columns.MandarinScheme = TRomanizationScheme(scheme);
            else
                Columns.CantoneseScheme = TRomanizationScheme(scheme);
        }
        Columns.Codes[i] = code;
        if (plus)
            SetPlusMark(Columns, code);
    }
    const bool chinese = Columns.Has(dtfTraditional) || Columns.Has(dtfSimplified);
    const bool reading = Columns.Has(dtfMandarin) || Columns.Has(dtfCantonese);
    // Columns stays filled in even when the header is refused.
    return chinese && reading;
}
