/*
 * Orders the items of a string list by their text and integer, and moves that integer into the
 * text and back. The comparisons take two row indexes, return -1, 0 or 1 from the tie-breaks here,
 * and fall through from one criterion to the next. The suffix pair rewrites items in place, and
 * stripping undoes appending when the suffix is a bracketed number.
 */
#include "foundation/text/ListHelpers.h"

#include "foundation/text/NumberHelpers.h"
#include "foundation/text/TextDecoding.h"

namespace {

// Compares instead of subtracting, since the difference of two 64-bit integers could overflow or
// lose its sign when narrowed to int.
template <typename T>
int Sign(T a, T b)
{
    return a < b ? -1 : (a > b ? 1 : 0);
}

// 1 when the first ASCII letter of text is upper case, else 0.
int FirstLetterIsUpper(const QString& text)
{
    for (QChar c : text) {
        const ushort u = c.unicode();
        if (u >= 'A' && u <= 'Z')
            return 1;
        if (u >= 'a' && u <= 'z')
            return 0;
    }
    return 0;
}

// A row without the separator is one field as long as the row.
qsizetype FieldEnd(const QString& row, QChar separator)
{
    const qsizetype p = row.indexOf(separator);
    return p < 0 ? row.size() : p;
}

// The longest text StripIndexSuffixes reads as a number.
constexpr int kMaxSuffixNumberLength = 997;

} // namespace

int CompareByObjectThenText(const TStringList& list, int i, int j)
{
    const int byObject = Sign(list.Objects(i), list.Objects(j));
    if (byObject != 0)
        return byObject;
    return CompareTextLocale(list.Strings(i), list.Strings(j), false, QLocale());
}

int CompareImportRows(const TStringList& list, int i, int j, QChar separator)
{
    if (i == j)
        return 0;
    // Rows without a rank (0 or less) come after ranked rows; two unranked
    // rows rank alike whatever their values.
    const qint64 rankI = list.Objects(i);
    const qint64 rankJ = list.Objects(j);
    if (rankI > 0 || rankJ > 0) {
        if (rankI <= 0)
            return 1;
        if (rankJ <= 0)
            return -1;
        // Equal positive ranks fall through to the text, just as two unranked rows do.
        if (rankI != rankJ)
            return Sign(rankI, rankJ);
    }
    const QString a = list.Strings(i);
    const QString b = list.Strings(j);
    if (const int r = CompareUpToSeparator(a, b, separator))
        return r;
    if (const int r = CompareFirstLetterCase(a, b))
        return r;
    // Reached when first field and letter case tie; the whole row by code unit then leaves only
    // identical texts equal.
    return Sign(QString::compare(a, b, Qt::CaseSensitive), 0);
}

int CompareUpToSeparator(const QString& a, const QString& b, QChar separator)
{
    const qsizetype endA = FieldEnd(a, separator);
    const qsizetype endB = FieldEnd(b, separator);
    for (qsizetype k = 0;; ++k) {
        const bool aEnded = k >= endA;
        const bool bEnded = k >= endB;
        // When only a has ended this gives 0 - 1 = -1, so "ab" sorts before "abc"; both ended
        // gives 0.
        if (aEnded || bEnded)
            return int(bEnded) - int(aEnded);
        if (a[k] != b[k])
            return Sign(a[k].unicode(), b[k].unicode());
    }
}

int CompareFirstLetterCase(const QString& a, const QString& b)
{
    return FirstLetterIsUpper(a) - FirstLetterIsUpper(b);
}

void AppendIndexSuffixes(TStringList& list, const QString& prefix, const QString& suffix)
{
    // The loop goes by index, so an item must keep its place while its text changes.
    TSortedOffGuard unsorted(list);
    for (int k = 0; k < list.Count(); ++k) {
        const QString item = list.Strings(k);
        const qint64 object = list.Objects(k);
        if (item.isEmpty())
            continue;
        // With "(" and ")", "x(a)" holding 0 becomes "x(a)(0)"; without the added number,
        // stripping would cut "(a)".
        const bool looksSuffixed = !suffix.isEmpty() && item.endsWith(suffix);
        if (object > 0 || looksSuffixed)
            list.SetStrings(k, item + prefix + QString::number(object) + suffix);
    }
}

void StripIndexSuffixes(TStringList& list)
{
    TSortedOffGuard unsorted(list);
    for (int k = 0; k < list.Count(); ++k) {
        const QString item = list.Strings(k);
        if (!item.endsWith(u')'))
            continue;
        const qsizetype open = item.lastIndexOf(u'(');
        if (open < 0)
            continue;   // no number to cut: the name stays whole
        // For "ab(12)", size 6 and open 2 give mid(3, 2), which is "12".
        const QString number = item.mid(open + 1, item.size() - open - 2).left(kMaxSuffixNumberLength);
        int value = 0;
        if (!TryStrToInt(number, value))
            value = 0;
        // The bracket goes even when its content is no number: "x(a)" becomes "x" with integer 0.
        list.SetStrings(k, item.left(open));
        list.SetObjects(k, value);
    }
}
