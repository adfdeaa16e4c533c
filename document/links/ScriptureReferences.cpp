/*
 * Turns the text of a reference word into single references that can be compared as plain strings.
 * ParseReferences first brings the text into one spelling, then splits it at the commas and joins
 * neighbouring verse numbers into runs. PlainNumber decides which items can take part in a run.
 * Nothing is kept between calls, and the caller's list is emptied at the start of each.
 */
#include "document/links/ScriptureReferences.h"

#include <optional>

#include "foundation/text/CharClasses.h"
#include "foundation/text/NumberChars.h"

namespace {

QString NormalizedReference(const QString& Text)
{
    QString result;
    result.reserve(Text.size());
    for (QChar ch : Text) {
        if (IsSpaceLike(ch))
            continue;
        switch (ch.unicode()) {
        case 0xFF1A: result += u':'; break;            // ：
        case 0xFF0D: case 0x2010: result += u'-'; break;   // － ‐
        case 0xFF0C: result += u','; break;            // ，
        default: result += ch;
        }
    }
    // Cuts letters and punctuation after the last digit: "3:16a;" becomes "3:16". Text without a
    // digit ends up empty, which ParseReferences takes as no reference.
    while (!result.isEmpty() && !IsHalfOrFullWidthDigit(result.back()))
        result.chop(1);
    return result;
}

// The value of an item made only of digits (ASCII or full-width).
std::optional<qint64> PlainNumber(const QString& Item)
{
    if (Item.isEmpty() || Item.size() > 9)
        return std::nullopt;
    qint64 value = 0;
    for (QChar ch : Item) {
        if (!IsHalfOrFullWidthDigit(ch))
            return std::nullopt;
        // The full-width digits start at 0xFF10, far above the ASCII ones, so one comparison picks
        // the base to subtract.
        value = value * 10 + (ch.unicode() >= 0xFF10 ? ch.unicode() - 0xFF10 : ch.unicode() - u'0');
    }
    return value;
}

} // namespace

void ParseReferences(QStringList& List, const QString& Text)
{
    List.clear();
    const QString text = NormalizedReference(Text);
    if (text.isEmpty())
        return;
    if (!text.contains(u',')) {
        List.append(text);
        return;
    }
    const qsizetype colon = text.indexOf(u':');
    const QString prefix = colon < 0 ? QString() : text.left(colon + 1);
    const QStringList items = text.mid(colon + 1).split(u',', Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < items.size();) {
        const std::optional<qint64> first = PlainNumber(items[i]);
        if (!first) {
            // "16-18" and the like stand as written and start no run.
            List.append(prefix + items[i]);
            ++i;
            continue;
        }
        qint64 last = *first;
        qsizetype next = i + 1;
        // An item that is no plain number gives nullopt, which never equals last + 1, so it ends
        // the run just as a gap or a repeated number does. "3:5,6,9" gives "3:5,6" and then "3:9".
        while (next < items.size() && PlainNumber(items[next]) == last + 1) {
            ++last;
            ++next;
        }
        if (last == *first)
            List.append(prefix + QString::number(*first));
        else if (last == *first + 1)
            List.append(prefix + QString::number(*first) + u',' + QString::number(last));
        else
            List.append(prefix + QString::number(*first) + u'-' + QString::number(last));
        i = next;
    }
}
