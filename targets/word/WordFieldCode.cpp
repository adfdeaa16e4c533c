// Positions below are 0-based; "the next X from k" is the first X at or
// after k. The offsets keep at least one character between a mark and the
// one searched after it, as the fields are written.
#include "targets/word/WordFieldCode.h"

namespace {

// Sets part to the text between open and close (both exclusive).
void Take(const QString& code, qsizetype open, qsizetype close, TAnnotationFieldPart& part)
{
    part.Pos = int(open + 1);
    part.Text = code.mid(open + 1, close - open - 1);
}

bool ParsePhoneticGuide(const QString& code, QChar sep, TAnnotationFieldParts& parts)
{
    const qsizetype s = code.lastIndexOf(sep);
    if (s < 0)
        return false;
    const qsizetype p = s > 0 ? code.lastIndexOf(u'(', s - 1) : -1;
    const qsizetype charsEnd = code.indexOf(u')', s + 1);
    if (charsEnd < 0)
        return false;
    Take(code, s, charsEnd, parts.Chars);
    const qsizetype readingEnd = p < 0 ? -1 : code.indexOf(u')', p + 1);
    if (p < 0 || readingEnd > s || readingEnd < p + 2)
        return false;
    Take(code, p, readingEnd, parts.Reading);
    parts.Reading.Up = ReadFieldRaise(code);
    return true;
}

bool ParseArray(const QString& code, QChar sep, TAnnotationFieldParts& parts)
{
    const qsizetype p = code.lastIndexOf(u'(');
    const qsizetype s1 = p < 0 ? -1 : code.indexOf(sep, p + 1);
    if (s1 < 0)
        return false;
    const qsizetype s2 = code.indexOf(sep, s1 + 1);
    const qsizetype charsStart = s2 < 0 ? s1 : s2;
    const qsizetype charsEnd = code.indexOf(u')', charsStart + 2);
    if (charsEnd < 0)
        return false;
    if (s2 < 0) {
        Take(code, p, s1, parts.Reading);
    } else {
        Take(code, p, s1, parts.Definition);
        Take(code, s1, s2, parts.Reading);
    }
    Take(code, charsStart, charsEnd, parts.Chars);
    return true;
}

// The characters first, then the raised reading group and optionally the
// raised definition group. Each part's \up is read up to and with the
// "(" that opens its text.
bool ParseCharsFirst(const QString& code, QChar sep, qsizetype p1, qsizetype p2, qsizetype p3, qsizetype s1,
                     TAnnotationFieldParts& parts)
{
    const qsizetype r = code.indexOf(u')', p2 + 2);
    if (r < 0)
        return false;
    Take(code, p1, s1, parts.Chars);
    Take(code, p2, r, parts.Reading);
    parts.Reading.Up = ReadFieldRaise(code.mid(s1, p2 - s1 + 1));
    const qsizetype s2 = code.indexOf(sep, r + 1);
    if (p3 >= 0 && s2 >= 0 && s2 < p3) {
        const qsizetype d = code.indexOf(u')', p3);
        if (d > p3 + 1) {
            Take(code, p3, d, parts.Definition);
            parts.Definition.Up = ReadFieldRaise(code.mid(s2, p3 - s2 + 1));
        }
    }
    return true;
}

// The raised reading group, the separator, then the characters.
bool ParseReadingFirst(const QString& code, QChar sep, qsizetype p2, qsizetype s1, TAnnotationFieldParts& parts)
{
    const qsizetype stack = code.indexOf(QStringLiteral("\\s\\"), s1);
    if (stack >= 0 || code.indexOf(sep, s1 + 1) >= 0 || p2 >= s1 - 1)
        return false;
    const qsizetype charsEnd = code.indexOf(u')', s1 + 2);
    const qsizetype readingEnd = code.indexOf(u')', p2 + 2);
    if (charsEnd < 0 || readingEnd < 0)
        return false;
    Take(code, s1, charsEnd, parts.Chars);
    Take(code, p2, readingEnd, parts.Reading);
    parts.Reading.Up = ReadFieldRaise(code.left(s1));
    return true;
}

bool ParseOverstrike(const QString& code, QChar sep, TAnnotationFieldParts& parts)
{
    const qsizetype p1 = code.indexOf(u'(');
    const qsizetype p2 = p1 < 0 ? -1 : code.indexOf(u'(', p1 + 2);
    if (p2 < 0)
        return false;
    const qsizetype p3 = code.indexOf(u'(', p2 + 2);
    const qsizetype s1 = code.indexOf(sep, p1 + 2);
    if (s1 > p1 && s1 < p2)
        return ParseCharsFirst(code, sep, p1, p2, p3, s1, parts);
    return s1 >= 0 && ParseReadingFirst(code, sep, p2, s1, parts);
}

} // namespace

TAnnotationFieldParts ParseAnnotationFieldCode(const QString& code, QChar separator)
{
    TAnnotationFieldParts parts;
    bool found = false;
    quint8 layout = afOverstrike;
    if (code.contains(QStringLiteral("\\*"))) {
        layout = afPhoneticGuide;
        found = ParsePhoneticGuide(code, separator, parts);
    } else if (code.contains(QStringLiteral("\\co1"))) {
        layout = afArray;
        found = ParseArray(code, separator, parts);
    } else {
        found = ParseOverstrike(code, separator, parts);
    }
    if (!found)
        return TAnnotationFieldParts();
    parts.Layout = layout;
    return parts;
}

int ReadFieldRaise(const QString& code)
{
    const qsizetype up = code.indexOf(QStringLiteral("\\up"));
    const qsizetype open = up < 0 ? -1 : code.indexOf(u'(', up + 3);
    if (open < 0)
        return 0;
    bool ok = false;
    const int value = code.mid(up + 3, open - up - 3).trimmed().toInt(&ok);
    return ok ? value : 0;
}
