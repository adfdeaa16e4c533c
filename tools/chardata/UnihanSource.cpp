/*
 * Splits each line at its tabs, drops properties outside the used list, and stores the rest in the
 * record of the line's code point. Lines of one character may come from several calls, since they
 * all meet in the same map entry. A repeated property replaces the earlier value, except for the
 * located readings, which add to their list.
 */
#include "tools/chardata/UnihanSource.h"

#include <QStringView>

#include <algorithm>

#include "tools/chardata/SourceLines.h"

namespace {

QStringList Values(QStringView text)
{
    return text.toString().split(u' ', Qt::SkipEmptyParts);
}

// "0352.090:gān" or "10405.050:gān,gàn,àn" -> the readings after the colon.
void AppendLocatedReadings(QStringView text, QStringList& readings)
{
    for (const QString& value : Values(text)) {
        const qsizetype colon = value.indexOf(u':');
        if (colon < 0)
            continue;
        // A reading listed at several locations keeps its first place: "1:gān,gàn 2:gàn,àn" gives
        // gān, gàn, àn.
        for (const QString& reading : value.mid(colon + 1).split(u',', Qt::SkipEmptyParts))
            if (!readings.contains(reading))
                readings.append(reading);
    }
}

// "gàn(1464) gān(482)" -> the readings, most frequent first (the listed
// order breaks ties).
QStringList PinluReadings(QStringView text)
{
    struct Counted { QString Reading; int Count; };
    QList<Counted> counted;
    for (const QString& value : Values(text)) {
        const qsizetype open = value.indexOf(u'(');
        // For "gàn(1464)" the text after the bracket is "1464)", and chopping one character leaves
        // the count 1464.
        if (open > 0)
            counted.append({value.left(open), value.mid(open + 1).chopped(1).toInt()});
    }
    std::stable_sort(counted.begin(), counted.end(),
                     [](const Counted& a, const Counted& b) { return a.Count > b.Count; });
    QStringList readings;
    for (const Counted& c : counted)
        readings.append(c.Reading);
    return readings;
}

// Without a '<', indexOf gives -1 and left(-1) keeps the whole value. Unreadable values and
// repeats are left out.
QList<char32_t> CodePoints(QStringView text)
{
    QList<char32_t> codes;
    for (const QString& value : Values(text)) {
        // A variant may carry a source after '<'.
        const char32_t code = CodePointFromUnihan(QStringView(value).left(value.indexOf(u'<')));
        if (code != 0 && !codes.contains(code))
            codes.append(code);
    }
    return codes;
}

int FirstNumber(QStringView text)
{
    // An empty value gives 0, the same as a property that is absent.
    return Values(text).value(0).toInt();
}

void StoreProperty(TUnihanChar& c, QStringView name, QStringView value)
{
    if (name == u"kMandarin")
        c.Mandarin = Values(value);
    else if (name == u"kHanyuPinlu")
        c.HanyuPinlu = PinluReadings(value);
    else if (name == u"kXHC1983")
        AppendLocatedReadings(value, c.XHC1983);
    else if (name == u"kTGHZ2013")
        AppendLocatedReadings(value, c.TGHZ2013);
    else if (name == u"kHanyuPinyin")
        AppendLocatedReadings(value, c.HanyuPinyin);
    else if (name == u"kCantonese")
        c.Cantonese = Values(value);
    else if (name == u"kSimplifiedVariant") {
        // Set even when no code point can be read from the value, so the flag can be true beside
        // an empty list.
        c.HasSimplifiedVariant = true;
        c.SimplifiedVariants = CodePoints(value);
    } else if (name == u"kTraditionalVariant") {
        c.HasTraditionalVariant = true;
        c.TraditionalVariants = CodePoints(value);
    } else if (name == u"kTotalStrokes")
        c.TotalStrokes = FirstNumber(value);
    else if (name == u"kRSUnicode")
        c.RSUnicode = Values(value).value(0);
    else if (name == u"kFrequency")
        c.Frequency = FirstNumber(value);
    else if (name == u"kGradeLevel")
        c.GradeLevel = FirstNumber(value);
}

// Must name the same properties as StoreProperty: one missing here is never stored.
bool IsUsedProperty(QStringView name)
{
    static const QStringList used = {
        "kMandarin", "kHanyuPinlu", "kXHC1983", "kTGHZ2013", "kHanyuPinyin", "kCantonese",
        "kSimplifiedVariant", "kTraditionalVariant", "kTotalStrokes", "kRSUnicode",
        "kFrequency", "kGradeLevel"};
    return used.contains(name);
}

} // namespace

char32_t CodePointFromUnihan(QStringView text)
{
    if (!text.startsWith(u"U+"))
        return 0;
    bool ok = false;
    const uint code = text.mid(2).toUInt(&ok, 16);
    return ok && code <= 0x10FFFF ? char32_t(code) : 0;
}

void ReadUnihanText(const QString& text, TUnihan& unihan)
{
    for (QStringView line : SourceLines(text)) {
        const QList<QStringView> fields = line.split(u'\t');
        if (fields.size() < 3 || !IsUsedProperty(fields[1]))
            continue;
        const char32_t code = CodePointFromUnihan(fields[0]);
        // The map's operator[] inserts a record, so code 0 has to be ruled out before it.
        if (code != 0)
            StoreProperty(unihan[code], fields[1], fields[2]);
    }
}
