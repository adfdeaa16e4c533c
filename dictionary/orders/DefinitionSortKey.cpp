#include "dictionary/orders/DefinitionSortKey.h"

#include <QLatin1String>
#include <QList>
#include <QStringView>
#include <QVarLengthArray>

#include <array>

#include "foundation/text/CharClasses.h"

// The steps that cut the key out of a definition only ever take a part of
// the text: they work on views, the same for UTF-16 text and for ASCII
// bytes, which lets the sort of every definition skip the conversion for
// the many definitions written in ASCII.
namespace {

bool IsWhiteSpace(QChar ch)
{
    const ushort u = ch.unicode();
    if ((u >= 9 && u <= 13) || u == 0x20 || u == 0x85 || u == 0xA0)
        return true;
    const QChar::Category c = ch.category();
    return c == QChar::Separator_Space || c == QChar::Separator_Line || c == QChar::Separator_Paragraph;
}

bool IsSkippable(QChar ch)
{
    // The scans meet mostly ASCII characters: those are looked up.
    static const std::array<bool, 0x80> ascii = [] {
        std::array<bool, 0x80> table{};
        for (char16_t c = 0; c < 0x80; ++c)
            table[c] = IsWhiteSpace(QChar(c)) || IsUnicodePunctuation(QChar(c));
        return table;
    }();
    const ushort u = ch.unicode();
    return u < 0x80 ? ascii[u] : IsWhiteSpace(ch) || IsUnicodePunctuation(ch);
}

// The text without spaces and control characters at either end.
template <typename TView>
TView TrimBlanks(TView text)
{
    qsizetype first = 0;
    qsizetype last = text.size() - 1;
    while (first <= last && QChar(text[first]).unicode() <= ' ')
        ++first;
    while (last >= first && QChar(text[last]).unicode() <= ' ')
        --last;
    return text.mid(first, last - first + 1);
}

// The partner of a bracket that opens a group when met in the scan's
// direction, U+0000 for any other character.
QChar GroupPartner(QChar ch, bool backward)
{
    constexpr char16_t opening[] = u"(<[{";
    constexpr char16_t closing[] = u")>]}";
    for (int i = 0; i < 4; ++i)
        if (ch == (backward ? closing : opening)[i])
            return QChar((backward ? opening : closing)[i]);
    return QChar();
}

// Scans from one end over white space, punctuation and whole bracket
// groups. Returns the index of the first character outside every group
// that is neither (-1 or size when none); groupPassed tells whether a
// group was closed on the way. complete is false when the text ran out
// inside a group that never closed: such a text is left as it is.
template <typename TView>
qsizetype ScanToWord(TView text, bool backward, bool& groupPassed, bool& complete)
{
    QVarLengthArray<QChar, 16> awaited;
    groupPassed = false;
    complete = true;
    const int step = backward ? -1 : 1;
    qsizetype i = backward ? text.size() - 1 : 0;
    for (; i >= 0 && i < text.size(); i += step) {
        const QChar ch = text[i];
        if (!awaited.isEmpty() && ch == awaited.back()) {
            awaited.removeLast();
            if (awaited.isEmpty())
                groupPassed = true;
            continue;
        }
        const QChar partner = GroupPartner(ch, backward);
        if (!partner.isNull()) {
            awaited.append(partner);
            continue;
        }
        if (awaited.isEmpty() && !IsSkippable(ch))
            return i;
    }
    complete = awaited.isEmpty();
    return i;
}

// Drops white space, punctuation and bracket groups from the end (backward)
// or the start of the text, when it ends (starts) with punctuation or a
// group was passed; a group that never closes leaves the text as it is.
template <typename TView>
TView DropBracketsAtEnd(TView text, bool backward)
{
    if (text.isEmpty())
        return text;
    bool groupPassed = false;
    bool complete = true;
    const qsizetype word = ScanToWord(text, backward, groupPassed, complete);
    if (!complete || !(groupPassed || IsUnicodePunctuation(QChar(backward ? text.back() : text.front()))))
        return text;
    return backward ? text.first(word + 1) : TrimBlanks(text.mid(word));
}

// Function words in the order they are tried; the first that begins the
// text decides. A word marked kept ends the search without being removed.
struct TFunctionWord {
    const char* Word;
    bool Kept;
};

const QList<TFunctionWord>& FunctionWords(quint8 kind)
{
    static const QList<TFunctionWord> english = {
        {"to the ", true}, {"to and ", true}, {"to be the ", false}, {"abbr. for ", false},
        {"abbr. to ", false}, {"abbr. of ", false}, {"surname ", false}, {"to be a ", false},
        {"to be ", false}, {"abbr. ", false}, {"abbr: ", false}, {"be a ", false},
        {"the ", false}, {"to ", false}, {"an ", false}, {"be ", false}, {"a ", false}};
    static const QList<TFunctionWord> german = {
        {"jemanden ", false}, {"jemandem ", false}, {"jemand ", false}, {"etwas ", false},
        {"jmdn. ", false}, {"sich ", false}, {"etw. ", false}, {"eine ", false},
        {"jmd. ", false}, {"jmdn ", false}, {"die ", false}, {"ein ", false},
        {"das ", false}, {"der ", false}, {"den ", false}, {"etw ", false},
        {"jmd ", false}, {"jm. ", false}, {"jm ", false}};
    static const QList<TFunctionWord> none;
    return kind == lkEnglish ? english : (kind == lkGerman ? german : none);
}

// The text begins with word (ASCII, lower case), letters A-Z compared
// without regard to case.
template <typename TView>
bool BeginsWith(TView text, const char* word)
{
    int i = 0;
    for (; word[i]; ++i)
        if (i >= text.size() || LowerAsciiChar(text[i]) != QLatin1Char(word[i]))
            return false;
    return true;
}

template <typename TView>
TView DropFunctionWord(TView text, quint8 kind)
{
    for (const TFunctionWord& w : FunctionWords(kind)) {
        if (!BeginsWith(text, w.Word))
            continue;
        return w.Kept ? text : TrimBlanks(text.mid(qstrlen(w.Word)));
    }
    return text;
}

// The part of the definition that makes its key, before capitals are
// marked and lowered.
template <typename TView>
TView KeyPartOf(TView text, quint8 kind)
{
    text = TrimBlanks(text);
    if (text.isEmpty())
        return text;
    text = DropBracketsAtEnd(text, true);
    text = DropBracketsAtEnd(text, false);
    text = DropFunctionWord(text, kind);
    return DropBracketsAtEnd(text, false);
}

bool IsAscii(QByteArrayView text)
{
    for (const char c : text)
        if (quint8(c) >= 0x80)
            return false;
    return true;
}

} // namespace

QChar LowerAsciiChar(QChar ch)
{
    return ch >= u'A' && ch <= u'Z' ? QChar(ch.unicode() + 32) : ch;
}

void LowerAsciiLetters(QString& text)
{
    for (QChar& ch : text)
        ch = LowerAsciiChar(ch);
}

QString DefinitionSortKey(QByteArrayView Def, bool LowerCase, quint8 Kind, QChar Marker)
{
    const QString whole = QString::fromUtf8(Def);
    QString text = KeyPartOf(QStringView(whole), Kind).toString();
    if (text.isEmpty())
        return text;
    if (!Marker.isNull() && StartsWithCapital(text))
        text.append(Marker);
    if (LowerCase)
        LowerAsciiLetters(text);
    text.remove(QChar(0x00B7));
    text.remove(QChar(0x2032));
    return text;
}

bool AsciiDefinitionSortKey(QByteArrayView Def, quint8 Kind, char Marker, QByteArray& Key)
{
    if (!IsAscii(Def))
        return false;
    const QLatin1String part = KeyPartOf(QLatin1String(Def.data(), Def.size()), Kind);
    const bool marked = Marker != '\0' && !part.isEmpty() && part.front() >= 'A' && part.front() <= 'Z';
    Key.resize(part.size() + (marked ? 1 : 0));
    char* out = Key.data();
    for (const char c : part)
        *out++ = c >= 'A' && c <= 'Z' ? char(c + 32) : c;
    if (marked)
        *out = Marker;
    return true;
}

QString DefinitionOrderKey(QByteArrayView Def, quint8 Kind)
{
    return DefinitionSortKey(Def, true, Kind, QChar(DefinitionOrderMarker));
}
