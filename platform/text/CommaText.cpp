/*
 * Cuts a comma text into items in one forward pass; the helpers share one position by reference
 * and leave it just after what they read.
 */
#include "platform/text/CommaText.h"

namespace {

bool IsBlank(QChar ch)
{
    return ch.unicode() <= 0x20;
}

void SkipBlanks(const QString& text, qsizetype& pos)
{
    while (pos < text.size() && IsBlank(text[pos]))
        ++pos;
}

// pos stands on the opening quote; leaves pos after the closing one.
QString ReadQuotedItem(const QString& text, qsizetype& pos)
{
    QString item;
    ++pos;
    while (pos < text.size()) {
        const QChar ch = text[pos++];
        if (ch != u'"') {
            item += ch;
        } else if (pos < text.size() && text[pos] == u'"') {
            item += ch;
            ++pos;
        } else {
            break;
        }
    }
    return item;
}

QString ReadPlainItem(const QString& text, qsizetype& pos)
{
    const qsizetype start = pos;
    while (pos < text.size() && !IsBlank(text[pos]) && text[pos] != u',')
        ++pos;
    return text.mid(start, pos - start);
}

} // namespace

QStringList SplitCommaText(const QString& text)
{
    QStringList items;
    qsizetype pos = 0;
    SkipBlanks(text, pos);
    while (pos < text.size()) {
        // A plain item comes out empty only when pos stands on a comma, which is passed below, so
        // each round moves on.
        items.append(text[pos] == u'"' ? ReadQuotedItem(text, pos) : ReadPlainItem(text, pos));
        SkipBlanks(text, pos);
        if (pos < text.size() && text[pos] == u',') {
            // Passing a final comma ends the loop, so its empty item is added here: "a," gives "a"
            // and "", but "a, " gives only "a".
            if (pos + 1 == text.size())
                items.append(QString());
            ++pos;
            SkipBlanks(text, pos);
        }
    }
    return items;
}
