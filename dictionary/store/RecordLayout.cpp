/*
 * Cuts texts to a size limit, first at a zero and then at the limit, backing up where that would
 * split a character.
 */
#include "dictionary/store/RecordLayout.h"

namespace RecordLayout {

QByteArray CutUtf8(const QByteArray& text, int maxBytes)
{
    qsizetype n = text.indexOf('\0');
    if (n < 0)
        n = text.size();
    if (n > maxBytes) {
        n = maxBytes;
        // Step back over continuation bytes so no character is split.
        while (n > 0 && (quint8(text.at(n)) & 0xC0) == 0x80)
            --n;
    }
    return text.left(n);
}

QString CutUtf16(const QString& text, int maxUnits)
{
    qsizetype n = text.indexOf(QChar(0));
    if (n < 0)
        n = text.size();
    if (n > maxUnits) {
        n = maxUnits;
        // With a limit of 10, a pair at indexes 9 and 10 is left out whole, so 9 units remain.
        if (text.at(n).isLowSurrogate() && text.at(n - 1).isHighSurrogate())
            --n;
    }
    return text.left(n);
}

} // namespace RecordLayout
