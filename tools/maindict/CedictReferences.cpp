#include "tools/maindict/CedictReferences.h"

#include <QList>
#include <QStringList>

#include "dictionary/chardata/RomanizationPunctuation.h"
#include "foundation/romanization/MandarinRendering.h"
#include "foundation/romanization/PinyinTextFiles.h"
#include "foundation/text/CharClasses.h"

namespace {

enum TReferenceKind { rkFull, rkSimplified, rkPair, rkReading };

struct TReference {
    qsizetype Start = 0;   // 0-based, in the text
    qsizetype End = 0;     // just after the reference
    TReferenceKind Kind = rkReading;
    QString Full;          // the readable form
    QString Short;         // the simplified form alone (a reading alone: the reading)
};

struct THeadword {
    qsizetype Start = -1;   // -1: no headword
    QString Traditional;    // empty when the reference names one form
    QString Simplified;
};

// A character of a headword as CC-CEDICT writes them in its definitions.
bool IsHeadwordChar(QChar ch)
{
    const char16_t u = ch.unicode();
    if (u < 0x80)
        return IsAsciiLetterOrDigit(ch);
    if (u == u'，' || u == u'·' || u == u'、')
        return true;
    return u != 0x3000 && !IsSpaceLike(ch) && !IsPunctuationOrSpace(ch);
}

bool IsChineseHeadwordChar(QChar ch)
{
    return ch.unicode() >= 0x80 && IsHeadwordChar(ch);
}

bool HasChineseHeadwordChar(const QString& text)
{
    for (QChar ch : text) {
        if (IsChineseHeadwordChar(ch))
            return true;
    }
    return false;
}

// The ellipses that may join two Chinese parts of one headword
// ("以...為例", "看在 ... 的份上").
const QStringList& HeadwordJoins()
{
    static const QStringList joins = {QStringLiteral(" ... "), QStringLiteral("...")};
    return joins;
}

// Where a join that ends at P (a Chinese character follows) starts, when a
// Chinese character stands before it and it starts after Floor; else -1.
qsizetype JoinBefore(const QString& text, qsizetype p, qsizetype floor)
{
    if (p >= text.size() || !IsChineseHeadwordChar(text[p]))
        return -1;
    for (const QString& join : HeadwordJoins()) {
        const qsizetype start = p - join.size();
        if (start > floor && QStringView(text).mid(start, join.size()) == join
            && IsChineseHeadwordChar(text[start - 1])) {
            return start;
        }
    }
    return -1;
}

// Where a join that starts at P (after a Chinese character) ends, when a
// Chinese character follows it; else -1.
qsizetype JoinAfter(const QString& text, qsizetype p)
{
    if (p == 0 || !IsChineseHeadwordChar(text[p - 1]))
        return -1;
    for (const QString& join : HeadwordJoins()) {
        const qsizetype end = p + join.size();
        if (end < text.size() && QStringView(text).mid(p, join.size()) == join && IsChineseHeadwordChar(text[end]))
            return end;
    }
    return -1;
}

// The start of the headword run that ends at End, not before Floor.
qsizetype RunStart(const QString& text, qsizetype end, qsizetype floor)
{
    qsizetype p = end;
    while (true) {
        while (p > floor && IsHeadwordChar(text[p - 1]))
            --p;
        const qsizetype join = p < end ? JoinBefore(text, p, floor) : -1;
        if (join < 0)
            return p;
        p = join;
    }
}

// The end of the headword run that starts at Start.
qsizetype RunEnd(const QString& text, qsizetype start)
{
    qsizetype p = start;
    while (true) {
        while (p < text.size() && IsHeadwordChar(text[p]))
            ++p;
        const qsizetype join = p > start ? JoinAfter(text, p) : -1;
        if (join < 0)
            return p;
        p = join;
    }
}

// The headword, S or T|S, that ends at End. The traditional form has as
// many characters as the simplified one: a longer run before the bar keeps
// its last characters.
THeadword HeadwordBefore(const QString& text, qsizetype end, qsizetype floor)
{
    THeadword headword;
    const qsizetype start = RunStart(text, end, floor);
    if (start == end)
        return headword;
    headword.Start = start;
    headword.Simplified = text.mid(start, end - start);
    if (start <= floor || text[start - 1] != u'|')
        return headword;
    const qsizetype bar = start - 1;
    const qsizetype traditional = qMax(RunStart(text, bar, floor), bar - headword.Simplified.size());
    if (traditional < bar) {
        headword.Start = traditional;
        headword.Traditional = text.mid(traditional, bar - traditional);
    }
    return headword;
}

// Numbered Pinyin as CC-CEDICT writes it: syllables with tone digits 1..5
// (u: for ü), letter names ("san1 C"), ',' and '·', at least one toned
// syllable.
bool IsCedictPinyin(const QString& text)
{
    bool toned = false;
    for (const QString& token : text.split(u' ', Qt::SkipEmptyParts)) {
        if (token == u"," || token == u"·")
            continue;
        qsizetype k = 0;
        while (k < token.size() && (IsAsciiLetter(token[k]) || (k > 0 && token[k] == u':')))
            ++k;
        if (k == 0)
            return false;
        if (k == token.size())
            continue;
        if (k + 1 != token.size() || token[k] < u'1' || token[k] > u'5')
            return false;
        toned = true;
    }
    return toned;
}

// The readable forms of a headword with its reading (empty when none).
void SetForms(const THeadword& headword, const QString& reading, TReference& ref)
{
    const bool traditional = !headword.Traditional.isEmpty() && headword.Traditional != headword.Simplified;
    QStringList inBrackets;
    if (traditional)
        inBrackets.append(headword.Traditional);
    if (!reading.isEmpty())
        inBrackets.append(reading);
    ref.Short = headword.Simplified;
    ref.Full = inBrackets.isEmpty() ? headword.Simplified
                                    : headword.Simplified + QStringLiteral(" (") + inBrackets.join(QStringLiteral(", "))
                                          + u')';
}

// The reference whose reading is in the brackets at Open, if any.
bool BracketReference(const QString& text, qsizetype open, qsizetype floor, TReference& ref)
{
    const qsizetype close = text.indexOf(u']', open + 1);
    if (close < 0 || !IsCedictPinyin(text.mid(open + 1, close - open - 1)))
        return false;
    const QString reading = ReadablePinyin(text.mid(open + 1, close - open - 1));
    // A space may stand between a headword and its reading, not between an
    // English word and a reading ("Taiwan pr. for this sense is [ji2]").
    const bool gap = open > floor && text[open - 1] == u' ';
    THeadword headword = HeadwordBefore(text, gap ? open - 1 : open, floor);
    if (gap && !HasChineseHeadwordChar(headword.Simplified))
        headword = THeadword();
    ref.End = close + 1;
    if (headword.Start < 0) {
        ref.Start = open;
        ref.Kind = rkReading;
        ref.Full = ref.Short = reading;
        return true;
    }
    ref.Start = headword.Start;
    ref.Kind = !headword.Traditional.isEmpty() && headword.Traditional != headword.Simplified ? rkFull : rkSimplified;
    SetForms(headword, reading, ref);
    return true;
}

// The T|S pair around the bar at Bar, if any (not one with a reading, which
// its brackets give).
bool PairReference(const QString& text, qsizetype bar, qsizetype floor, TReference& ref)
{
    const qsizetype end = RunEnd(text, bar + 1);
    if (end == bar + 1)
        return false;
    const qsizetype open = end < text.size() && text[end] == u' ' ? end + 1 : end;
    if (open < text.size() && text[open] == u'[') {
        const qsizetype close = text.indexOf(u']', open + 1);
        if (close > 0 && IsCedictPinyin(text.mid(open + 1, close - open - 1)))
            return false;
    }
    const THeadword headword = HeadwordBefore(text, end, floor);
    if (headword.Traditional.isEmpty() || !HasChineseHeadwordChar(headword.Traditional)
        || !HasChineseHeadwordChar(headword.Simplified)) {
        return false;
    }
    ref.Start = headword.Start;
    ref.End = end;
    ref.Kind = rkPair;
    SetForms(headword, QString(), ref);
    return true;
}

QList<TReference> FindReferences(const QString& text)
{
    QList<TReference> refs;
    qsizetype floor = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (ch != u'[' && ch != u'|')
            continue;
        TReference ref;
        const bool found = ch == u'[' ? BracketReference(text, i, floor, ref) : PairReference(text, i, floor, ref);
        if (!found)
            continue;
        refs.append(ref);
        floor = ref.End;
        i = ref.End - 1;
    }
    return refs;
}

// The text with the references from ShortFrom on in their short form.
QString Compose(const QString& text, const QList<TReference>& refs, qsizetype shortFrom)
{
    QString result;
    result.reserve(text.size() + 16 * refs.size());
    qsizetype pos = 0;
    for (qsizetype k = 0; k < refs.size(); ++k) {
        result += QStringView(text).mid(pos, refs[k].Start - pos);
        result += k >= shortFrom ? refs[k].Short : refs[k].Full;
        pos = refs[k].End;
    }
    result += QStringView(text).mid(pos);
    return result;
}

qsizetype Utf8Size(QStringView text)
{
    return text.toUtf8().size();
}

// The full text, ended before the reference the store's cut at MaxBytes
// would fall in (when there is one).
QString CutBeforeCrossingReference(const QString& text, const QList<TReference>& refs, int maxBytes,
                                   TReferenceCounts& counts)
{
    const QString full = Compose(text, refs, refs.size());
    qsizetype pos = 0;
    qsizetype composed = 0;   // where the text's position pos stands in full
    qsizetype bytes = 0;
    for (const TReference& ref : refs) {
        bytes += Utf8Size(QStringView(text).mid(pos, ref.Start - pos));
        composed += ref.Start - pos;
        if (bytes >= maxBytes)
            break;
        if (bytes + Utf8Size(ref.Full) > maxBytes) {
            ++counts.CutBefore;
            return full.left(composed).trimmed();
        }
        bytes += Utf8Size(ref.Full);
        composed += ref.Full.size();
        pos = ref.End;
    }
    return full;
}

void Count(const QList<TReference>& refs, TReferenceCounts& counts)
{
    for (const TReference& ref : refs) {
        switch (ref.Kind) {
        case rkFull: ++counts.Full; break;
        case rkSimplified: ++counts.Simplified; break;
        case rkPair: ++counts.Pair; break;
        case rkReading: ++counts.Reading; break;
        }
    }
}

// A reading in numbered Pinyin as the program shows it stored.
QString RenderedPinyin(const QString& pinyin)
{
    QString stored;
    PinyinForImport(pinyin, stored);
    NormalizeRomanizationPunctuation(stored);
    QString shown;
    RenderMandarinRomanization(stored, rsPinyinMarks, false, shown);
    return shown;
}

bool HasToneSyllable(QStringView text)
{
    for (qsizetype k = 1; k < text.size(); ++k) {
        const bool digit = text[k] >= u'1' && text[k] <= u'5';
        if (digit && (IsAsciiLetter(text[k - 1]) || text[k - 1] == u':'))
            return true;
    }
    return false;
}

} // namespace

QString ReadablePinyin(const QString& CedictPinyin)
{
    // The parts between a comma or a name's dot are shown one by one: in a
    // stored reading the marks would be joined to the syllables by hyphens.
    QString result;
    QStringList part;
    for (const QString& token : CedictPinyin.split(u' ', Qt::SkipEmptyParts)) {
        if (token != u"," && token != u"·") {
            part.append(token);
            continue;
        }
        result += RenderedPinyin(part.join(u' ')) + (token == u"," ? QStringLiteral(", ") : token);
        part.clear();
    }
    return result + RenderedPinyin(part.join(u' '));
}

QString RewriteCedictReferences(const QString& Text, int MaxBytes, TReferenceCounts& Counts)
{
    const QList<TReference> refs = FindReferences(Text);
    if (refs.isEmpty())
        return Text;
    Count(refs, Counts);
    const QString full = Compose(Text, refs, refs.size());
    if (Utf8Size(full) <= MaxBytes)
        return full;
    if (Utf8Size(Compose(Text, refs, 0)) > MaxBytes)
        return CutBeforeCrossingReference(Text, refs, MaxBytes, Counts);
    for (qsizetype k = refs.size() - 1;; --k) {
        const QString shortened = Compose(Text, refs, k);
        if (Utf8Size(shortened) <= MaxBytes) {
            Counts.Shortened += int(refs.size() - k);
            return shortened;
        }
    }
}

int CountRawReferences(const QString& Text)
{
    int count = 0;
    for (qsizetype i = 1; i + 1 < Text.size(); ++i) {
        if (Text[i] == u'|' && Text[i - 1].unicode() >= 0x80 && Text[i + 1].unicode() >= 0x80)
            ++count;
    }
    for (qsizetype open = Text.indexOf(u'['); open >= 0; open = Text.indexOf(u'[', open + 1)) {
        const qsizetype close = Text.indexOf(u']', open + 1);
        if (close < 0)
            break;
        if (HasToneSyllable(QStringView(Text).mid(open + 1, close - open - 1)))
            ++count;
    }
    return count;
}
