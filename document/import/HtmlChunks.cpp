// The chunk reader of the HTML import: one walk over the text by index.
#include "document/import/HtmlChunks.h"

#include <algorithm>

#include "document/import/HtmlEntities.h"
#include "foundation/text/CharClasses.h"

namespace {

bool IsHtmlBlank(QChar ch)
{
    const char16_t u = ch.unicode();
    return u == u' ' || u == u'\t' || u == u'\n' || u == u'\r' || u == u'\f';
}

// Tag names are nearly always ASCII: lowered in place, without the copy a
// full case mapping makes; any other name gets the full mapping.
void LowerTagName(QString& Tag)
{
    for (QChar& ch : Tag) {
        const char16_t u = ch.unicode();
        if (u >= 0x80) {
            Tag = std::move(Tag).toLower();
            return;
        }
        if (u >= u'A' && u <= u'Z')
            ch = QChar(char16_t(u + (u'a' - u'A')));
    }
}

bool IsNameStart(QChar ch)
{
    return IsAsciiLetter(ch);
}

// Appends one character of chunk text: a blank only after a character
// that is not one (so runs shrink to their first and leading blanks go),
// and no blank between two opening brackets or two closing marks.
void PushChunkChar(QChar ch, QString& Chunk)
{
    if (IsSpaceLike(ch)) {
        if (!Chunk.isEmpty() && !IsSpaceLike(Chunk.back()))
            Chunk.append(ch);
        return;
    }
    const qsizetype n = Chunk.size();
    if (n >= 2 && IsSpaceLike(Chunk[n - 1])) {
        const QChar before = Chunk[n - 2];
        if ((IsOpeningBracket(before) && IsOpeningBracket(ch)) ||
            (IsClosingPunctuation(before) && IsClosingPunctuation(ch)))
            Chunk.chop(1);
    }
    Chunk.append(ch);
}

// A character that PushChunkChar appends as it is once the chunk ends in
// one like it: no blank, no reference, nothing dropped.
bool IsPlainChunkChar(QChar ch)
{
    const char16_t u = ch.unicode();
    if (u > 0x20 && u < 0x7F)
        return u != u'&';
    return u != u'\v' && !IsHtmlBlank(ch) && !IsSpaceLike(ch);
}

// Appends Text as it is; into the room reserved, without the checks of a
// general append.
void AppendPlain(QStringView Text, QString& Chunk)
{
    const qsizetype at = Chunk.size();
    Chunk.resize(at + Text.size());
    std::copy(Text.begin(), Text.end(), Chunk.data() + at);
}

} // namespace

void AppendChunkText(QStringView Raw, QString& Chunk)
{
    // A reference never decodes to more characters than it is written with.
    Chunk.reserve(Chunk.size() + Raw.size());
    QString decoded;
    for (qsizetype i = 0; i < Raw.size(); ++i) {
        const QChar ch = Raw[i];
        if (IsPlainChunkChar(ch)) {
            // Only the first of a run of plain characters can meet a blank
            // before it; the rest go in at once.
            PushChunkChar(ch, Chunk);
            qsizetype end = i + 1;
            while (end < Raw.size() && IsPlainChunkChar(Raw[end]))
                ++end;
            AppendPlain(Raw.mid(i + 1, end - i - 1), Chunk);
            i = end - 1;
            continue;
        }
        if (ch == u'\v')
            continue;
        if (IsHtmlBlank(ch)) {
            // A run of blanks (the indentation of a pretty-printed page)
            // gives one blank at most: the rest would add nothing.
            PushChunkChar(QChar(u' '), Chunk);
            while (i + 1 < Raw.size() && IsHtmlBlank(Raw[i + 1]))
                ++i;
        } else if (ch == u'&') {
            decoded.clear();
            const qsizetype used = DecodeHtmlReference(Raw, i, decoded);
            if (used == 0) {
                PushChunkChar(ch, Chunk);
                continue;
            }
            for (QChar d : std::as_const(decoded))
                PushChunkChar(IsHtmlBlank(d) ? QChar(u' ') : d, Chunk);
            i += used - 1;
        } else {
            PushChunkChar(ch, Chunk);
        }
    }
}

THtmlChunkReader::THtmlChunkReader(const QString& Html, bool IncludeAltText)
    : m_html(Html), m_includeAltText(IncludeAltText)
{
}

bool THtmlChunkReader::NextHtmlChunk(QString& Chunk, QString& Tag)
{
    // Emptied, not freed: the buffers serve the next step again.
    Chunk.resize(0);
    Tag.resize(0);
    if (m_altPending) {
        m_altPending = false;
        Chunk = QStringLiteral("<img>") + m_altText;
        Tag = QStringLiteral("/alt_");
        return true;
    }
    const qsizetype n = m_html.size();
    while (m_pos < n && (m_html[m_pos].unicode() <= 0x20 || IsSpaceLike(m_html[m_pos])))
        ++m_pos;
    if (m_pos >= n)
        return false;
    while (m_pos < n) {
        const qsizetype open = m_html.indexOf(u'<', m_pos);
        const qsizetype textEnd = open < 0 ? n : open;
        AppendChunkText(QStringView(m_html).mid(m_pos, textEnd - m_pos), Chunk);
        m_pos = textEnd;
        if (open < 0)
            break;
        qsizetype next = open + 1;
        const TMarkup kind = ReadMarkup(open, Tag, next);
        m_pos = next;
        if (kind == mkTag)
            break;
        if (kind == mkText)
            PushChunkChar(QChar(u'<'), Chunk);
    }
    return true;
}

// What starts at the '<' at At: a tag (Tag set), markup that is no tag,
// or a '<' that is text. Next is where reading goes on.
THtmlChunkReader::TMarkup THtmlChunkReader::ReadMarkup(qsizetype At, QString& Tag, qsizetype& Next)
{
    const qsizetype n = m_html.size();
    // Only a '!' or '?' after the '<' opens anything but a tag.
    if (At + 1 >= n || (m_html[At + 1] != u'!' && m_html[At + 1] != u'?'))
        return ReadTag(At, Tag, Next);
    const QStringView rest = QStringView(m_html).mid(At);
    auto after = [&](QStringView Close) {
        const qsizetype end = m_html.indexOf(Close, At + 2);
        return end < 0 ? n : end + Close.size();
    };
    if (rest.startsWith(u"<!--")) {
        Next = m_html.indexOf(u"-->", At + 4);
        Next = Next < 0 ? n : Next + 3;
        Tag = QStringLiteral("!--");
        return mkTag;
    }
    if (rest.startsWith(u"<![CDATA[")) {
        Next = after(u"]]>");
        return mkSkipped;
    }
    if (rest.startsWith(u"<!") || rest.startsWith(u"<?")) {
        Next = after(u">");
        return mkSkipped;
    }
    return ReadTag(At, Tag, Next);
}

THtmlChunkReader::TMarkup THtmlChunkReader::ReadTag(qsizetype At, QString& Tag, qsizetype& Next)
{
    const qsizetype n = m_html.size();
    const bool closing = At + 1 < n && m_html[At + 1] == u'/';
    const qsizetype nameStart = At + (closing ? 2 : 1);
    const qsizetype end = nameStart < n && IsNameStart(m_html[nameStart]) ? TagEnd(nameStart) : -1;
    if (end < 0) {
        // A '<' that opens no tag is text.
        Next = At + 1;
        return mkText;
    }
    qsizetype nameEnd = nameStart;
    while (nameEnd < end && !IsHtmlBlank(m_html[nameEnd]) && m_html[nameEnd] != u'/')
        ++nameEnd;
    // The name is copied into Tag itself, which keeps its buffer from step
    // to step.
    Tag.resize(nameEnd - nameStart + (closing ? 1 : 0));
    QChar* out = Tag.data();
    if (closing)
        *out++ = u'/';
    std::copy(m_html.constData() + nameStart, m_html.constData() + nameEnd, out);
    LowerTagName(Tag);
    Next = end + 1;
    const QStringView name = QStringView(Tag).mid(closing ? 1 : 0);
    if (name == u"wbr") {
        Tag.resize(0);
        return mkSkipped;
    }
    if (closing)
        return mkTag;
    const bool selfClosing = m_html[end - 1] == u'/';
    if (name == u"img" && m_includeAltText)
        ReadAltText(nameEnd, end);
    else if ((name == u"script" || name == u"style") && !selfClosing)
        Next = SkipRawText(Tag, Next);
    if (m_altPending)
        Tag = QStringLiteral("alt_");
    return mkTag;
}

// The index of the '>' that ends the tag whose name starts at From (a
// '>' inside a quoted attribute value does not), or -1.
qsizetype THtmlChunkReader::TagEnd(qsizetype From) const
{
    const qsizetype n = m_html.size();
    for (qsizetype i = From; i < n; ++i) {
        const QChar ch = m_html[i];
        if (ch == u'>')
            return i;
        if (ch == u'"' || ch == u'\'') {
            const qsizetype close = m_html.indexOf(ch, i + 1);
            if (close < 0)
                return -1;
            i = close;
        }
    }
    return -1;
}

// Finds alt="..." or alt='...' (or an unquoted value) among the
// attributes in From..End.
void THtmlChunkReader::ReadAltText(qsizetype From, qsizetype End)
{
    qsizetype i = From;
    while (i < End) {
        while (i < End && (IsHtmlBlank(m_html[i]) || m_html[i] == u'/'))
            ++i;
        const qsizetype nameStart = i;
        while (i < End && !IsHtmlBlank(m_html[i]) && m_html[i] != u'=' && m_html[i] != u'/')
            ++i;
        const QStringView attribute = QStringView(m_html).mid(nameStart, i - nameStart);
        while (i < End && IsHtmlBlank(m_html[i]))
            ++i;
        if (i >= End || m_html[i] != u'=')
            continue;
        ++i;
        while (i < End && IsHtmlBlank(m_html[i]))
            ++i;
        qsizetype valueStart = i, valueEnd = i;
        if (i < End && (m_html[i] == u'"' || m_html[i] == u'\'')) {
            const QChar quote = m_html[i];
            valueStart = i + 1;
            valueEnd = m_html.indexOf(quote, valueStart);
            if (valueEnd < 0 || valueEnd > End)
                valueEnd = End;
            i = valueEnd + 1;
        } else {
            while (i < End && !IsHtmlBlank(m_html[i]))
                ++i;
            valueEnd = i;
        }
        if (attribute.compare(u"alt", Qt::CaseInsensitive) == 0) {
            m_altText.clear();
            AppendChunkText(QStringView(m_html).mid(valueStart, valueEnd - valueStart), m_altText);
            m_altPending = true;
            return;
        }
    }
}

// Where the closing tag of a script or style element begins (the end of
// the text when it has none).
qsizetype THtmlChunkReader::SkipRawText(const QString& Name, qsizetype From) const
{
    const qsizetype close = m_html.indexOf(QStringLiteral("</") + Name, From, Qt::CaseInsensitive);
    return close < 0 ? m_html.size() : close;
}
