#include "foundation/text/DefinitionCut.h"

#include <QtGlobal>

namespace {

// Fewer characters than this are not worth a cut.
constexpr qsizetype DefinitionCutMinimum = 5;

bool IsControlOrSpaceInDefinition(QChar c)
{
    return c.unicode() <= 32;
}

QString DefinitionWithoutOuterControls(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && IsControlOrSpaceInDefinition(text[first]))
        ++first;
    while (last > first && IsControlOrSpaceInDefinition(text[last - 1]))
        --last;
    return text.mid(first, last - first);
}

// The length of the longest start of Text no wider than Limit. Widths grow
// with the length, so a search by halves finds it in a few measures, where
// a definition of 200 characters cut one at a time took a hundred.
qsizetype FittingLength(const QString& Text, int Limit, const TDefinitionWidthOf& WidthOf)
{
    qsizetype fits = 0;
    qsizetype tooWide = Text.size() + 1;
    while (tooWide - fits > 1) {
        const qsizetype middle = fits + (tooWide - fits) / 2;
        if (WidthOf(Text.left(middle)) <= Limit)
            fits = middle;
        else
            tooWide = middle;
    }
    // Never half of a character outside the basic plane.
    if (fits > 0 && Text[fits - 1].isHighSurrogate())
        --fits;
    return fits;
}

// What stays of Definition within Limit, ended at the last word boundary
// and without a dangling separator or opening bracket.
QString KeptPart(const QString& Definition, int Limit, const TDefinitionWidthOf& WidthOf)
{
    QString kept = Definition.left(FittingLength(Definition, Limit, WidthOf));
    for (qsizetype i = kept.size() - 1; i >= 1; --i) {
        if (kept[i] == u';' || kept[i] == u'/' || kept[i] == u' ') {
            kept.truncate(i);
            break;
        }
    }
    while (!kept.isEmpty() && QStringLiteral("[{(;/ ").contains(kept.back()))
        kept.chop(1);
    return kept;
}

// The kept part with the cut's mark and its open brackets closed.
QString WithCutMark(const QString& Kept)
{
    const qsizetype rounds = Kept.count(u'(') - Kept.count(u')');
    const qsizetype squares = Kept.count(u'[') - Kept.count(u']');
    return DefinitionWithoutOuterControls(Kept) + QStringLiteral("..") + QString(qMax<qsizetype>(rounds, 0), u')')
           + QString(qMax<qsizetype>(squares, 0), u']');
}

} // namespace

int DefinitionCutLimit(int WordWidth, int Ratio, int Threshold)
{
    return qMax(WordWidth * Ratio / 100, Threshold);
}

bool CutDefinition(QString& Definition, int Limit, const TDefinitionWidthOf& WidthOf)
{
    if (Definition.size() <= DefinitionCutMinimum)
        return false;
    const int dots = WidthOf(QStringLiteral(".."));
    if (WidthOf(Definition.left(Definition.size() - DefinitionCutMinimum)) < dots + Limit)
        return false;
    const QString kept = KeptPart(Definition, Limit, WidthOf);
    if (Definition.size() - kept.size() < DefinitionCutMinimum)
        return false;
    Definition = WithCutMark(kept);
    return true;
}

bool CutDefinitionToFit(QString& Definition, int Limit, const TDefinitionWidthOf& WidthOf)
{
    if (WidthOf(Definition) <= Limit)
        return false;
    // The mark and the closing brackets take room too: the kept part gets
    // less until the whole fits.
    int room = Limit - WidthOf(QStringLiteral(".."));
    QString cut = WithCutMark(KeptPart(Definition, room, WidthOf));
    for (int excess = WidthOf(cut) - Limit; excess > 0 && room > 0; excess = WidthOf(cut) - Limit) {
        room -= excess;
        cut = WithCutMark(KeptPart(Definition, room, WidthOf));
    }
    Definition = cut;
    return true;
}
