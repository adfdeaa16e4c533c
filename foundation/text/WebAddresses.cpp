#include "foundation/text/WebAddresses.h"

#include "foundation/text/CharClasses.h"

namespace {

// The printable ASCII characters an address may hold: all but blanks and
// those that mark its end in text ("<>\"{}|\\^`").
bool IsAddressChar(QChar Ch)
{
    const char16_t u = Ch.unicode();
    return u > 0x20 && u < 0x7F && !QStringView(u"<>\"{}|\\^`").contains(Ch);
}

bool IsHostChar(QChar Ch)
{
    return IsAsciiLetterOrDigit(Ch) || Ch == u'-' || Ch == u'.';
}

// Length less the punctuation that follows an address in a sentence; a
// closing bracket stays when the address opened it.
qsizetype WithoutTrailingPunctuation(QStringView Text, qsizetype Length)
{
    while (Length > 0) {
        const QChar last = Text[Length - 1];
        if (QStringView(u".,;:!?'*").contains(last)) {
            --Length;
            continue;
        }
        const QChar open = last == u')' ? u'(' : last == u']' ? u'[' : QChar();
        if (open.isNull() || Text.left(Length).count(open) >= Text.left(Length).count(last))
            break;
        --Length;
    }
    return Length;
}

// An e-mail address: a name, '@' and a host of two or more labels.
qsizetype EmailLength(QStringView Text)
{
    qsizetype at = 0;
    while (at < Text.size() && IsEmailNameChar(Text[at]))
        ++at;
    if (at == 0 || at >= Text.size() || Text[at] != u'@')
        return 0;
    qsizetype end = at + 1;
    while (end < Text.size() && IsHostChar(Text[end]))
        ++end;
    // The host ends on a letter or digit and holds a dot inside.
    while (end > at + 1 && !IsAsciiLetterOrDigit(Text[end - 1]))
        --end;
    const QStringView host = Text.mid(at + 1, end - at - 1);
    const qsizetype dot = host.indexOf(u'.');
    return dot > 0 && dot < host.size() - 1 ? end : 0;
}

} // namespace

bool IsEmailNameChar(QChar Ch)
{
    return IsAsciiLetterOrDigit(Ch) || QStringView(u"._%+-").contains(Ch);
}

qsizetype WebAddressLength(QStringView Text)
{
    if (Text.isEmpty() || !IsAsciiLetterOrDigit(Text[0]))
        return 0;
    qsizetype prefix = 0;
    for (const QStringView start : {QStringView(u"http://"), QStringView(u"https://"), QStringView(u"www.")}) {
        if (Text.startsWith(start, Qt::CaseInsensitive))
            prefix = start.size();
    }
    if (prefix == 0)
        return EmailLength(Text);
    qsizetype length = prefix;
    while (length < Text.size() && IsAddressChar(Text[length]))
        ++length;
    length = WithoutTrailingPunctuation(Text, length);
    return length > prefix && IsAsciiLetterOrDigit(Text[prefix]) ? length : 0;
}

bool IsWebAddress(QStringView Text)
{
    return !Text.isEmpty() && WebAddressLength(Text) == Text.size();
}
