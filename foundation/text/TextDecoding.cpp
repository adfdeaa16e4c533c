/*
 * Turns raw bytes into text and text into lines, and wraps locale comparison and time stamps.
 * Reading a stream decodes all of it first and then uses the same line splitter that callers can
 * use directly.
 */
#include "foundation/text/TextDecoding.h"

#include "platform/text/LocaleCollator.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <cstring>

int CompareTextLocale(const QString& a, const QString& b, bool ignoreCase, const QLocale& locale)
{
    return TLocaleCollator::Compare(a, b, ignoreCase, locale);
}

QString Utf8ToText(const char* buffer, bool lowerCase, QChar marker, int byteCount)
{
    if (!buffer)
        return QString();
    const qsizetype size = byteCount > 0 ? byteCount : qsizetype(std::strlen(buffer));
    if (size == 0)
        return QString();
    // Stateless makes a sequence cut off at the end of the buffer count as an error instead of
    // being held back for a next call.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(QByteArrayView(buffer, size));
    if (decoder.hasError())
        return QString();   // undecodable: nothing rather than replacement characters
    if (lowerCase) {
        const QString lower = text.toLower();
        // The marker records a lost initial capital: "Paris" with '^' gives "paris^", while
        // "paris" stays bare.
        const bool firstChanged = !text.isEmpty() && lower[0] != text[0];
        text = lower;
        if (firstChanged && !marker.isNull())
            text.append(marker);
    }
    return text;
}

void ReadUtf8Lines(QIODevice& stream, QStringList& lines)
{
    QByteArray bytes = stream.readAll();
    bytes.replace('\0', ' ');
    SplitTextLines(QString::fromUtf8(bytes), lines);
}

void SplitTextLines(const QString& text, QStringList& lines)
{
    // CR LF must come first in the pattern, or each such pair would count as two breaks and add an
    // empty line.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    lines = text.split(lineBreak);
    // A final line break ends the last line; it does not start another.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
}

QString DateTimeToFileStamp(const QDateTime& time)
{
    return time.toString(QStringLiteral("yyyy.MM.dd HH.mm.ss"));
}
