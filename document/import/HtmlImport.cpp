// One XHTML chapter or HTML page into document words: the text between the
// tags goes through the plain-text segmentation chunk by chunk, inline tags
// give bold, italic and superscript, closing block tags end paragraphs and,
// with AutoFormat, give them their styles; the passes after segmentation
// run over the new words at the end.
#include "document/import/HtmlImport.h"

#include <QHash>

#include "document/BWDocuments.h"
#include "document/annotation/PostSegmentation.h"
#include "document/import/HtmlChunks.h"
#include "document/import/TextImport.h"
#include "foundation/Global.h"
#include "foundation/fonts/FontText.h"
#include "foundation/text/CharClasses.h"
#include "platform/values/Rounding.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// A chunk that begins with this text stands for an image; ImportChunk then gives the chunk's first
// word the symbol formatting.
const QString ImageMark = QStringLiteral("<img>");

// What a tag does in the import; a tag missing from the table is unknown.
enum THtmlTagKind : quint8 { tkBlockOpening, tkBlockClosing, tkIgnored, tkInline, tkLineBreak, tkBodyEnd };

// One look-up per tag instead of a search through several sets.
const QHash<QString, THtmlTagKind>& HtmlTagKinds()
{
    // Built on the first call and shared by later ones. Keys are lower case, without angle
    // brackets, and a closing tag keeps its slash; the look-up is case-sensitive, so a tag has to
    // arrive in this form.
    static const QHash<QString, THtmlTagKind> kinds = [] {
        QHash<QString, THtmlTagKind> table;
        for (const char16_t* tag : {u"p", u"h1", u"h2", u"h3", u"h4", u"h5", u"h6", u"nav", u"form", u"th", u"td",
                                    u"caption", u"figcaption", u"alt_", u"li"})
            table.insert(QString::fromUtf16(tag), tkBlockOpening);
        // "/li" ends a paragraph too: every list item is a paragraph of its
        // own, which the bullet lists of the auto-format rely on.
        for (const char16_t* tag : {u"/p", u"/div", u"/header", u"/h1", u"/h2", u"/h3", u"/h4", u"/h5", u"/h6",
                                    u"/nav", u"/form", u"/th", u"/td", u"/alt_", u"/caption", u"/figcaption",
                                    u"/li"})
            table.insert(QString::fromUtf16(tag), tkBlockClosing);
        // "div" and "header" stand here although their closing tags end a paragraph: opening them
        // records no block start, so "<div>text</div>" ends its paragraph but gets no style of its
        // own.
        for (const char16_t* tag :
             {u"div",   u"section", u"/section", u"header", u"article", u"/article", u"blockquote", u"/blockquote",
              u"q",     u"/q",      u"ruby",     u"/ruby",  u"rt",      u"/rt",      u"button",     u"/button",
              u"table", u"/table",  u"thead",    u"/thead", u"tbody",   u"/tbody",   u"trow",       u"/trow",
              u"!--",   u"sub",     u"/sub",     u"input",  u"span",    u"/span",    u"wbr",        u"/wbr",
              u"a",     u"/a",      u"ol",       u"/ol",    u"ul",      u"/ul",      u"aside",      u"/aside",
              u"figure", u"/figure", u"img"})
            table.insert(QString::fromUtf16(tag), tkIgnored);
        for (const char16_t* tag : {u"b", u"strong", u"i", u"em", u"sup"}) {
            // Both forms share one kind; SwitchFlag tells them apart by the slash.
            table.insert(QString::fromUtf16(tag), tkInline);
            table.insert(u'/' + QString::fromUtf16(tag), tkInline);
        }
        table.insert(u"br"_s, tkLineBreak);
        table.insert(u"/body"_s, tkBodyEnd);
        return table;
    }();
    return kinds;
}

// A text without a body tag is a fragment: all of it is the body.
bool HasBodyTag(const QString& Html)
{
    // Looks at each "<body" in turn, because the first may be only the beginning of a longer tag
    // name.
    for (qsizetype at = Html.indexOf(u"<body", 0, Qt::CaseInsensitive); at >= 0;
         at = Html.indexOf(u"<body", at + 5, Qt::CaseInsensitive)) {
        const qsizetype after = at + 5;
        if (after >= Html.size())
            return false;
        // The name must end here: "<body>" and "<body class=..." count, while "<bodyx>" sends the
        // search on from the character after "<body".
        const QChar ch = Html[after];
        if (ch == u'>' || ch == u'/' || ch.unicode() <= 0x20)
            return true;
    }
    return false;
}

// Indexes into the document's ParStyles; -1 means that no style fits, and BlockStyle passes it on
// so that no style is applied.
struct TImportStyles {
    int Heading = -1, Subheading = -1, Normal = -1, Indent = -1, Paranote = -1, Footnote = -1, Caption = -1;
};

// The walk over the chunks of one import.
class THtmlImport {
public:
    THtmlImport(TBWDocument& Doc, TWordDivisionMode Mode, bool AutoFormat, bool InBody, QStringList& UnknownTags)
        : m_doc(Doc), m_mode(Mode), m_autoFormat(AutoFormat), m_inBody(InBody), m_unknownTags(UnknownTags),
          // The words already in the document (earlier chapters) are ended:
          // a new chapter neither clears their paragraph end nor joins them.
          m_lastBlockEnd(Doc.Words.Count() - 1)
    {
        Doc.FindImportStyles(m_styles.Heading, m_styles.Subheading, m_styles.Normal, m_styles.Indent,
                             m_styles.Paranote, m_styles.Footnote, m_styles.Caption);
    }

    const TImportStyles& Styles() const { return m_styles; }

    void Step(const QString& Chunk, const QString& Tag)
    {
        // The text comes before its tag, so it is imported under the flags in force until then: in
        // "<b>one</b>", "one" is still bold when "/b" is handled.
        if (m_inBody && !Chunk.isEmpty())
            ImportChunk(Chunk);
        if (!Tag.isEmpty())
            HandleTag(Tag);
    }

private:
    // -1 while the document has no words; callers check for it before using the index.
    int LastWord() const { return m_doc.Words.Count() - 1; }
    TBWWord* Word(int Index) const { return m_doc.Words[Index]; }

    void ImportChunk(const QString& Chunk)
    {
        const int first = m_doc.Words.Count();
        SegmentText(m_doc, Chunk, m_mode);
        // Set before the early return, so a chunk that adds no words replaces the answer of the
        // chunk before it too.
        m_blankAfterChinese = EndsWithBlankAfterChinese(Chunk);
        // A pending list bullet stays pending here and goes to the next chunk that does give
        // words.
        if (LastWord() < first)
            return;
        if (Chunk.startsWith(ImageMark))
            MarkImageWord(first);
        // Italic wins over bold: a word under both "<b>" and "<i>" becomes italic only.
        const bool italic = m_italic || m_emphasis;
        for (int i = first; i <= LastWord(); ++i) {
            TBWWord* word = Word(i);
            word->SetItalic(italic);
            word->SetBold((m_bold || m_strong) && !italic);
            word->SetSuperscript(m_superscript);
        }
        // The bullet goes in front of any leading text the word has, so "(" becomes "•(". Clearing
        // the flag keeps later chunks of the same item from getting another.
        if (m_listItem) {
            Word(first)->SetLeadingText(QStringLiteral("\u2022") + Word(first)->Data.LeadingText);
            m_listItem = false;
        }
        // Joins only inside an open paragraph. With the last block ended at word 4, a chunk
        // starting at word 5 stays apart, and one starting at word 6 may join word 5. As
        // m_lastBlockEnd is at least -1, the previous word exists whenever this holds. It comes
        // last because joining can delete a word and shift the indexes.
        if (first - 1 > m_lastBlockEnd)
            JoinPunctuation(first);
    }

    // The symbol word of an image shows in the definition font.
    void MarkImageWord(int Index)
    {
        TBWWord* word = Word(Index);
        word->SetIsSymbol(true);
        TBWFont definition;
        m_doc.GetWordDefFont(Index, definition);
        TBWFont font;
        // Only the name is taken from the definition font; the simplified and traditional fonts of
        // the word get the same override.
        SetFontUnset(font);
        font.InUse = true;
        font.Name = definition.Name;
        word->SetFontOverride(&TBWWordData::FontSimp, font);
        word->SetFontOverride(&TBWWordData::FontTrad, font);
        word->MarkChanged(true);
    }

    // Punctuation cut off by a tag joins the word on the other side.
    void JoinPunctuation(int First)
    {
        TBWWord* previous = Word(First - 1);
        TBWWord* first = Word(First);
        const TBWWordData& p = previous->Data;
        const TBWWordData& f = first->Data;
        // The previous word is opening punctuation alone, as in "（<b>中文</b>": its "（" moves to the
        // front of the new word.
        if (!p.LeadingText.isEmpty() && previous->GetMainText().isEmpty() && p.TrailingText.isEmpty()) {
            first->SetLeadingText(p.LeadingText + f.LeadingText);
            // The text is copied first because p refers into the word deleted here. Both words lie
            // after m_lastBlockEnd, so that index stays right.
            m_doc.Words.Delete(First - 1);
            // Words from First on have moved down by one: a block starting at 5 now starts at 4. A
            // block that started at the deleted word keeps its index, which now names the joined
            // word.
            if (m_blockStart >= First)
                --m_blockStart;
        } else if (!f.TrailingText.isEmpty() && first->GetMainText().isEmpty() && f.LeadingText.isEmpty()) {
            // The reverse case, as in "<b>中文</b>。": the new word is closing punctuation alone and
            // moves to the end of the previous word.
            previous->SetTrailingText(p.TrailingText + f.TrailingText);
            m_doc.Words.Delete(First);
        }
    }

    void HandleTag(const QString& Tag)
    {
        if (Tag == u"body") {
            m_inBody = true;
            return;
        }
        // Tags outside the body, such as those of the page head, change nothing and are not
        // reported as unknown.
        if (!m_inBody)
            return;
        // Words up to m_lastBlockEnd keep their paragraph end, even when further tags follow
        // before the next text.
        const int last = LastWord();
        // Segmentation ends every chunk's paragraph; text runs on across
        // inline tags.
        if (last > m_lastBlockEnd)
            Word(last)->SetEndParagraph(false);
        const QHash<QString, THtmlTagKind>& kinds = HtmlTagKinds();
        const auto found = kinds.constFind(Tag);
        if (found == kinds.constEnd()) {
            // Added at each occurrence, so the list can hold the same tag several times.
            m_unknownTags.append(Tag);
            return;
        }
        switch (*found) {
        case tkBlockClosing: CloseBlock(Tag, last); break;
        case tkInline: SwitchFlag(Tag); break;
        case tkLineBreak:
            // With no word in the document yet there is nothing to carry the break, and it is
            // dropped.
            if (last >= 0)
                Word(last)->SetNewLine(true);
            break;
        case tkBodyEnd:
            // Text after this is no longer imported, and a tag left open in the body cannot format
            // anything if another body begins.
            m_inBody = false;
            m_bold = m_strong = m_italic = m_emphasis = m_superscript = m_listItem = false;
            break;
        case tkBlockOpening:
            // The index the next word will get; that word need not exist yet. A block opened
            // inside another one moves the start forward, so the style covers the words from the
            // latest opening tag on.
            m_blockStart = m_doc.Words.Count();
            if (Tag == u"li")
                m_listItem = true;
            break;
        case tkIgnored: break;
        }
    }

    // One of the inline tags, opening or closing.
    void SwitchFlag(const QString& Tag)
    {
        // A flag does not count nesting: the first "/b" ends bold however many "b" tags are open.
        // "b" and "strong" have separate flags, so "/strong" inside "<b>" leaves the text bold.
        const bool on = !Tag.startsWith(u'/');
        const QStringView name = on ? QStringView(Tag) : QStringView(Tag).mid(1);
        if (name == u"b")
            m_bold = on;
        else if (name == u"strong")
            m_strong = on;
        else if (name == u"i")
            m_italic = on;
        else if (name == u"em")
            m_emphasis = on;
        else if (name == u"sup")
            m_superscript = on;
        // Only "/strong" does this, not "/b"; the last imported chunk is then normally the text of
        // the bold run.
        if (Tag == u"/strong")
            MarkBoldSentenceEnd();
    }

    // Bold text ending in a blank after Chinese is a run-in heading.
    void MarkBoldSentenceEnd()
    {
        const int last = LastWord();
        if (m_blankAfterChinese && last >= 0 && !Word(last)->EndsSentence())
            Word(last)->SetInvisibleStop(true);
    }

    void CloseBlock(const QString& Tag, int Last)
    {
        // An item without words still has its bullet pending, which would otherwise land on the
        // text after the list.
        if (Tag == u"/li")
            m_listItem = false;
        // Restores the paragraph end that HandleTag has just cleared for this same tag.
        if (Last >= 0)
            Word(Last)->SetEndParagraph(true);
        if (m_autoFormat && m_blockStart >= 0) {
            const int style = BlockStyle(Tag);
            if (style >= 0 && Last >= 0 && style != Word(Last)->GetParStyleIndex())
                m_doc.ApplyParStyle(m_blockStart, Last, style, -1, true);
            // One opening tag allows one styling. In "<div><h1>Title</h1></div>", "/h1" applies
            // the heading style; without this reset "/div" would then replace it with the normal
            // style.
            m_blockStart = -1;
        }
        // From here on these words are settled: later tags do not clear their paragraph end, and
        // later punctuation does not join them.
        m_lastBlockEnd = Last;
    }

    int BlockStyle(const QString& Tag) const
    {
        if (Tag == u"/h1")
            return m_styles.Heading;
        if (Tag == u"/h2")
            return m_styles.Subheading;
        if (Tag == u"/figcaption" || Tag == u"/alt_")
            return m_styles.Caption;
        // Covers the remaining closing tags, including "/h3" to "/h6", list items and table cells.
        return m_styles.Normal;
    }

    TBWDocument& m_doc;
    TWordDivisionMode m_mode;
    bool m_autoFormat;
    bool m_inBody;
    QStringList& m_unknownTags;
    TImportStyles m_styles;
    bool m_bold = false, m_strong = false, m_italic = false, m_emphasis = false, m_superscript = false;
    bool m_listItem = false;
    // Describes the last imported chunk only; MarkBoldSentenceEnd reads it.
    bool m_blankAfterChinese = false;
    // First word of the block being read, or -1 when none has opened since the last styled close.
    int m_blockStart = -1;
    int m_lastBlockEnd;
};

} // namespace

TWordDivisionMode HtmlDivisionMode(QString& Html, TWordDivisionMode Mode)
{
    static const QString mark = QStringLiteral("<span class=\"wd\"></span>");
    // Replaced in the text before it is split at tags, so a marked division does not cut its
    // sentence into two chunks. Only this exact spelling of the tag pair is recognised.
    if (Html.contains(mark))
        Html.replace(mark, QString(QChar(0x200B)));
    if (Mode != wdAutomatic)
        return Mode;
    // A U+200B that the page already contained counts as a marked division as well.
    return Html.contains(QChar(0x200B)) ? wdIgnoreAuto : wdIgnoreStrict;
}

bool EndsWithBlankAfterChinese(const QString& Text)
{
    if (Text.isEmpty() || !IsSpaceLike(Text.back()))
        return false;
    qsizetype end = Text.size();
    // Control characters are skipped along with the blanks: for "摘要  " end goes from 4 to 2 and
    // the test looks at "要". A text of blanks alone brings end to 0, which the return tests before
    // it indexes.
    while (end > 0 && (IsSpaceLike(Text[end - 1]) || Text[end - 1].unicode() < 0x20))
        --end;
    return end > 0 && IsCjkIdeograph(Text[end - 1]);
}

int HtmlImportProgress(int ProgressBase, int ProgressSpan, qsizetype Length, qsizetype Remaining)
{
    if (Length <= 0)
        return ProgressBase + ProgressSpan;
    // Calculated in floating point, so the fraction survives until the rounding: base 20, span 10,
    // length 200 and 70 remaining give 26.5, hence 26; with 50 remaining, 27.5 gives 28.
    return RoundHalfEven(ProgressBase + double(ProgressSpan) * double(Length - Remaining) / double(Length));
}

int TBWDocument::FindStyleByNamePart(const QString& Part, int ParagraphType) const
{
    // Matches without regard to case anywhere in the name; among several matches the lowest index
    // wins.
    const QString part = Part.toLower();
    for (int i = 0; i < ParStyles.size(); ++i)
        if (ParStyles[i].ParagraphType == ParagraphType && ParStyles[i].StyleName.toLower().contains(part))
            return i;
    return -1;
}

void TBWDocument::FindImportStyles(int& Heading, int& Subheading, int& Normal, int& Indent, int& Paranote,
                                   int& Footnote, int& Caption) const
{
    // The first of the name parts that some style of type 0 contains.
    auto find = [this](std::initializer_list<const char16_t*> Parts) {
        // The order of the parts outranks the order of the styles: with "Heading 2" at index 1 and
        // "Heading 1" at index 3, the search for Heading gives 3.
        for (const char16_t* part : Parts)
            if (const int index = FindStyleByNamePart(QString::fromUtf16(part), 0); index >= 0)
                return index;
        return -1;
    };
    Heading = find({u"Heading 1", u"Main Title", u"Heading"});
    Subheading = find({u"subhead", u"sub"});
    Normal = find({u"normal"});
    Indent = find({u"indent"});
    Caption = find({u"caption"});
    Paranote = -1;
    Footnote = -1;
    // A style of paragraph type 1 comes first whatever its name; names are tried only when there
    // is none.
    for (int i = 0; i < ParStyles.size() && Paranote < 0; ++i)
        if (ParStyles[i].ParagraphType == 1)
            Paranote = i;
    if (Paranote < 0)
        Paranote = find({u"paranote", u"para", u"note"});
    for (int i = 0; i < ParStyles.size() && Footnote < 0; ++i) {
        const QString name = ParStyles[i].StyleName.toLower();
        // Type and name count equally here, so the earliest style that meets either test is taken.
        if (ParStyles[i].ParagraphType == 2 || (name.contains(u"foot") && name.contains(u"note")))
            Footnote = i;
    }
}

bool TBWDocument::ImportHtml(const QString& Html, TWordDivisionMode Mode, bool AutoFormat, int ProgressBase,
                             int ProgressSpan, const std::function<void(int)>& Progress, bool IncludeAltText,
                             QStringList& UnknownTags)
{
    // A copy, because HtmlDivisionMode rewrites the division marks; the body check, the reader and
    // the progress length all use the rewritten text.
    QString html = Html;
    const TWordDivisionMode mode = HtmlDivisionMode(html, Mode);
    THtmlImport import(*this, mode, AutoFormat, !HasBodyTag(html), UnknownTags);
    int reported = ProgressBase;
    if (Progress)
        Progress(reported);

    // Start of the words this call adds. Joining never deletes a word below it, so it still holds
    // after the loop.
    const int first = Words.Count();
    // Lives until the function returns, so all chunks share one segmenter and what it has learnt
    // from the dictionary.
    const TSegmentationSession session;
    THtmlChunkReader reader(html, IncludeAltText);
    QString chunk, tag;
    // Cancelling is noticed between chunks; the chunk in hand is finished first.
    while (!ProgressCancelled && reader.NextHtmlChunk(chunk, tag)) {
        import.Step(chunk, tag);
        if (!Progress)
            continue;
        const int value = HtmlImportProgress(ProgressBase, ProgressSpan, html.size(), reader.Remaining());
        // Many chunks leave the rounded value unchanged, and the callback runs only when it moves.
        if (value != reported)
            Progress(reported = value);
    }

    // Runs after a cancel too, so the words imported up to then still get their passes, although
    // the result is false.
    const int last = Words.Count() - 1;
    if (last >= first) {
        if (AutoFormat)
            MarkNumberedNoteParagraphs(first, last, import.Styles().Paranote);
        ApplyImportPasses(*this, first);
    }
    return !ProgressCancelled;
}
