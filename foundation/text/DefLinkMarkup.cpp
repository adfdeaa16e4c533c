/*
 * Selects definition links in HTML by putting a bold tag directly before the link tag, and reads
 * the selection back from those tags, so the text itself holds the state. Edits go through
 * EditBeforeTail, which changes the part up to the last closing link tag and joins the rest back
 * on untouched. Links are addressed by 1-based position or by the quoted number in their tag.
 * Stepping mixes the two, so it relies on links being numbered 0, 1, 2 in text order.
 */
#include "foundation/text/DefLinkMarkup.h"

namespace {

const QString kLinkStart = QStringLiteral("<a href=");
const QString kLinkEnd = QStringLiteral("</a>");
const QString kMark = QStringLiteral("<b>");

QString OpeningTag(const QString& number)
{
    return kLinkStart + u'"' + number + QStringLiteral("\">");
}

QString MarkedTag(const QString& number)
{
    return kMark + OpeningTag(number);
}

bool IsMarked(const QString& html, int number)
{
    return html.contains(MarkedTag(QString::number(number)));
}

// 0-based index of the n-th (1-based) "<a href=", -1 when there is none.
qsizetype NthLinkStart(const QString& html, int n)
{
    if (n < 1)
        return -1;
    qsizetype pos = -1;
    for (int i = 0; i < n; ++i) {
        pos = html.indexOf(kLinkStart, pos + 1);
        if (pos < 0)
            return -1;
    }
    return pos;
}

// Drops only the opening tags. The closing ones stay behind, and DefLinksToText skips a closing
// tag that has no open bold before it.
QString WithoutMarks(const QString& head)
{
    QString result = head;
    result.remove(kMark, Qt::CaseInsensitive);
    return result;
}

void SelectNthAlone(const QString& html, int n, QString& result)
{
    SetNthDefLinkBold(html, n, {.KeepOthers = false, .Toggle = false, .SetBold = true}, result);
}

// Applies edit to the part before the tail; a text without links comes
// back unchanged.
template <typename TEdit>
void EditBeforeTail(const QString& html, QString& result, TEdit edit)
{
    if (!html.contains(kLinkStart)) {
        result = html;
        return;
    }
    QString head = html;
    QString tail;
    SplitOffDefTail(head, tail);
    edit(head);
    result = head + tail;
}

} // namespace

// Cuts after the last closing link tag, so that tag stays in html. Without one, html keeps
// everything and tail is emptied.
void SplitOffDefTail(QString& html, QString& tail)
{
    const qsizetype end = html.lastIndexOf(kLinkEnd);
    if (end < 0) {
        tail.clear();
        return;
    }
    tail = html.mid(end + kLinkEnd.size());
    html.truncate(end + kLinkEnd.size());
}

int CountDefLinks(const QString& html)
{
    return int(html.count(kLinkStart));
}

void RemoveDefLinkBold(const QString& html, QString& result)
{
    EditBeforeTail(html, result, [](QString& head) { head = WithoutMarks(head); });
}

void SetDefLinkBold(const QString& html, const QString& number, TDefLinkBoldMode mode, QString& result)
{
    const QString plain = OpeningTag(number);
    const QString marked = MarkedTag(number);
    // Read before the edit, because WithoutMarks would erase the state that Toggle depends on.
    const bool selected = html.contains(marked);
    EditBeforeTail(html, result, [&](QString& head) {
        // Toggle outranks SetBold in both branches. With links 0 and 1 marked, toggling 1 without
        // KeepOthers clears both; with KeepOthers it clears only 1.
        if (!mode.KeepOthers) {
            head = WithoutMarks(head);
            if ((mode.Toggle && !selected) || (mode.SetBold && !mode.Toggle))
                head.replace(plain, marked, Qt::CaseInsensitive);
        } else if (selected) {
            if (mode.Toggle || !mode.SetBold)
                head.replace(marked, plain, Qt::CaseInsensitive);
        } else if (mode.Toggle || mode.SetBold) {
            head.replace(plain, marked, Qt::CaseInsensitive);
        }
    });
}

void SetNthDefLinkBold(const QString& html, int n, TDefLinkBoldMode mode, QString& result)
{
    // Set first so that each early return below hands back the text unchanged.
    result = html;
    const qsizetype start = NthLinkStart(html, n);
    if (start < 0)
        return;
    const qsizetype open = start + kLinkStart.size();
    if (open >= html.size() || html[open] != u'"')
        return;
    const qsizetype close = html.indexOf(u'"', open + 1);
    if (close < 0)
        return;
    // From here the number decides, not the position: links that share the number change together.
    SetDefLinkBold(html, html.mid(open + 1, close - open - 1), mode, result);
}

namespace {

// Both directions: forward moves to the link after the highest marked one,
// backward to the link before the lowest marked one.
void MoveDefLinkSelection(const QString& html, bool keepOthers, bool forward, QString& result)
{
    const int count = CountDefLinks(html);
    if (count == 0) {
        result = html;
        return;
    }
    if (count == 1) {
        if (keepOthers || !IsMarked(html, 0))
            SelectNthAlone(html, 1, result);
        else
            RemoveDefLinkBold(html, result);
        return;
    }
    // The scan runs inward from the end the selection moves towards, so it stops at the outermost
    // mark. With numbers 0 and 2 of four links marked, forward tries 3, stops at 2 and then marks
    // 3.
    const int step = forward ? -1 : 1;
    const int edge = forward ? count - 1 : 0;
    int k = edge;
    while (k >= 0 && k < count && !IsMarked(html, k))
        k += step;
    // The end link is already marked, so there is no neighbour to move to. Without keepOthers the
    // selection is cleared, and the next call starts from the opposite end.
    if (k == edge) {
        if (keepOthers)
            result = html;
        else
            RemoveDefLinkBold(html, result);
    } else if (k < 0 || k == count) {
        // No mark found: forward begins at the first link, backward at the last.
        SelectNthAlone(html, forward ? 1 : count, result);
    } else {
        // Sense number k is link k + 1; its neighbour is link k + 2 or k.
        SetNthDefLinkBold(html, forward ? k + 2 : k, {.KeepOthers = keepOthers, .Toggle = false, .SetBold = true},
                          result);
    }
}

} // namespace

void BoldNextDefLink(const QString& html, bool keepOthers, QString& result)
{
    MoveDefLinkSelection(html, keepOthers, true, result);
}

void BoldPrevDefLink(const QString& html, bool keepOthers, QString& result)
{
    MoveDefLinkSelection(html, keepOthers, false, result);
}

// The position n is 1-based. The text stays empty and isBold false unless the whole link, up to
// its closing tag, is found.
void GetNthDefLinkText(int n, const QString& html, bool& isBold, QString& text)
{
    isBold = false;
    text.clear();
    const qsizetype start = NthLinkStart(html, n);
    if (start < 0)
        return;
    const qsizetype tagEnd = html.indexOf(u'>', start);
    if (tagEnd < 0)
        return;
    const qsizetype close = html.indexOf(kLinkEnd, tagEnd + 1);
    if (close < 0)
        return;
    text = html.mid(tagEnd + 1, close - tagEnd - 1);
    isBold = start >= kMark.size() && QStringView(html).mid(start - kMark.size(), kMark.size()) == kMark;
}

void DefLinksToText(const QString& html, bool boldOnly, QString& result)
{
    result.clear();
    if (html.isEmpty())
        return;
    QString head = html;
    QString tail;
    SplitOffDefTail(head, tail);
    bool inBold = false;
    for (qsizetype i = 0; i < head.size(); ++i) {
        if (head[i] != u'<') {
            if (!boldOnly || inBold)
                result += head[i];
            continue;
        }
        const qsizetype tagEnd = head.indexOf(u'>', i + 1);
        // An unclosed tag swallows the rest of the text and ends the loop.
        const qsizetype nameEnd = tagEnd < 0 ? head.size() : tagEnd;
        const QString name = head.mid(i + 1, nameEnd - i - 1);
        i = nameEnd;
        if (!boldOnly)
            continue;
        if (name.compare(QLatin1String("b"), Qt::CaseInsensitive) == 0) {
            inBold = true;
        } else if (name.compare(QLatin1String("/b"), Qt::CaseInsensitive) == 0 && inBold) {
            inBold = false;
            // A slash follows each marked run, so marked links a and b give "a/b". The chop at the
            // end removes the slash left over when an unmarked link comes last.
            if (!result.isEmpty())
                result += u'/';
        }
    }
    if (!boldOnly) {
        const qsizetype slash = result.indexOf(QLatin1String("/ "));
        if (slash >= 0)
            result.remove(slash + 1, 1);
    }
    if (result.endsWith(u'/'))
        result.chop(1);
}
