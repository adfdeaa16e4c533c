/*
 * Works on cuts through one shared digit list: one function splits a text by it, one checks a
 * pattern's cut against known word lengths, and one builds the other script's words from the
 * first. A cut not above 0 yields no digits. The functions keep no state; Runs carries the star
 * lengths of a match from the caller.
 */
#include "dictionary/patterns/PatternCut.h"

namespace {

// The decimal digits of a positive number, most significant first.
QList<int> CutDigits(int Cut)
{
    QList<int> digits;
    for (const QChar ch : QString::number(Cut))
        digits.append(ch.unicode() - u'0');
    return Cut > 0 ? digits : QList<int>();
}

} // namespace

void SplitByCut(const QString& Text, int Cut, QString& Result)
{
    if (Text.size() <= 1 || Cut <= 0) {
        Result = Text;
        return;
    }
    QStringList words;
    qsizetype next = 0;
    for (const int d : CutDigits(Cut)) {
        if (next >= Text.size())
            break;
        if (d > 0) {
            words.append(Text.mid(next, d));
            next += d;
        }
    }
    // Cut 21 on five characters gives pieces of two and one, then the remaining two as a last
    // word.
    if (next < Text.size())
        words.append(Text.mid(next));
    Result = words.join(u'/');
}

bool CutFitsRequired(const QString& Pattern, int SegPattern, int RequiredCut, const TIntegerArray& Runs)
{
    if (RequiredCut == 0)
        return true;
    const QList<int> own = CutDigits(SegPattern);
    const QList<int> required = CutDigits(RequiredCut);
    qsizetype i = 0;
    qsizetype j = 0;
    for (qsizetype k = 0; k < own.size(); ++k) {
        if (k < Pattern.size() && Pattern[k] == u'*') {
            if (j >= Runs.size())
                return false;
            // For a run of 3, required digits 2 and 1 fit, while 2 and 2 overshoot to 4 and
            // reject.
            int sum = 0;
            while (sum < Runs[j] && i < required.size())
                sum += required[i++];
            if (sum != Runs[j])
                return false;
            ++j;
        } else {
            if (i >= required.size() || own[k] != required[i])
                return false;
            ++i;
        }
    }
    // Required digits beyond those consumed are not examined.
    return true;
}

QString OtherScriptWords(const QString& Pattern, int SegPattern, const TIntegerArray& Runs)
{
    QString words;
    SplitByCut(Pattern, SegPattern, words);
    if (Runs.size() != 1)
        return words;
    QString marked;
    bool first = true;
    // Marking follows the split because inserted digits would shift the cut positions: "*^" with
    // cut 11 and a run of 3 becomes "*3/^".
    for (const QChar ch : words) {
        marked += ch;
        if (ch != u'*')
            continue;
        marked += first ? QString::number(Runs[0]).left(1) : QStringLiteral("0");
        first = false;
    }
    return marked;
}
