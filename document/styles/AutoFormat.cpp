// Auto-format: imported plain paragraphs get styles by their shape. The
// first two paragraphs become title and subtitle (or chapter number and
// title), short paragraphs before body text become subheadings, numbered
// paragraphs paragraph notes, starred ones footnotes, and runs of bulleted
// or numbered items boxed lists.
#include "document/BWDocuments.h"
#include "foundation/ParagraphTypes.h"
#include "foundation/text/CharClasses.h"
#include "foundation/text/NumberChars.h"

namespace {

// What a paragraph is taken for (0 not yet classified).
enum TParKind : quint8 {
    kindUnknown = 0,
    kindChapterNumber = 1,
    kindTitle = 2,
    kindSubtitle = 3,
    kindBody = 4,
    kindNumbered = 5,
    kindFootnote = 6,
    kindSubheading = 7,
    kindListHeading = 8,
    kindListItem = 10,
    kindLastListItem = 11,
};

constexpr int MinAutoFormatParagraphs = 5;
// Paragraphs up to this many words may be headings; longer ones are body text.
constexpr int MaxHeadingWords = 11;
constexpr float BoxIndent = 8.0f;

struct TParagraph {
    int Start;
    int End;
    TParKind Kind;
    int Length() const { return End - Start + 1; }
};

// The styles the kinds use; -1 where the document has none.
struct TAutoStyles {
    int Paranote = -1;
    int Footnote = -1;
    int Subheading = -1;
    int Heading = -1;
};

bool NameHas(const QString& LowerName, const char* Text)
{
    return LowerName.contains(QLatin1String(Text));
}

TAutoStyles FindAutoStyles(const TBWDocument& Doc)
{
    TAutoStyles found;
    const auto take = [](int& Slot, int Index, bool Fits) {
        if (Slot == -1 && Fits)
            Slot = Index;
    };
    for (int i = 0; i < Doc.GetParStyleCount(); ++i) {
        const TBWParStyle& style = Doc.ParStyles[i];
        const QString name = style.StyleName.toLower();
        take(found.Paranote, i, style.ParagraphType == ptParagraphNote || (NameHas(name, "para") && NameHas(name, "note")));
        take(found.Footnote, i, style.ParagraphType == ptFootnote || (NameHas(name, "foot") && NameHas(name, "note")));
        take(found.Subheading, i, NameHas(name, "subheading"));
        take(found.Heading, i,
             style.ParagraphType == ptMainText && NameHas(name, "head") && !NameHas(name, "sub"));
    }
    return found;
}

QList<TParagraph> CollectParagraphs(const TBWDocument& Doc)
{
    TBWParKeyWords keys;
    Doc.GetParKeyWords(0, Doc.Words.Count() - 1, keys);
    QList<TParagraph> paragraphs;
    paragraphs.reserve(keys.size());
    int start = 0;
    for (int end : keys) {
        paragraphs.append({start, end, kindUnknown});
        start = end + 1;
    }
    return paragraphs;
}

bool IsChapterDocument(const TBWDocument& Doc)
{
    return Doc.Words.GetItem(0)->GetMainText() == QStringLiteral(u"第") &&
           IsNumberCharText(Doc.Words.GetItem(1)->GetMainText()) &&
           Doc.Words.GetItem(2)->GetMainText() == QStringLiteral(u"章");
}

// ---- Classification: the passes run in this order, each on the
// paragraphs still unclassified unless it says otherwise. ----

class TClassifier {
public:
    TClassifier(const TBWDocument& Doc, QList<TParagraph>& Pars) : m_doc(Doc), m_pars(Pars) {}

    void Run()
    {
        MarkBullets();
        MarkListHeadings();
        MarkNumbered();
        MarkNumberLists();
        MarkVerseNumbers();
        MarkFootnotes();
        MarkLongParagraphs();
        MarkSubheadings();
        MarkRemainingAsBody();
        MarkListEnds();
    }

private:
    const TBWWord& FirstWord(int j) const { return *m_doc.Words.GetItem(m_pars[j].Start); }
    bool Open(int j) const { return m_pars[j].Kind == kindUnknown; }
    TParKind KindAt(int j) const { return j < m_pars.size() ? m_pars[j].Kind : kindUnknown; }
    int Last() const { return int(m_pars.size()) - 1; }

    void MarkBullets()
    {
        for (int j = 0; j <= Last(); ++j) {
            const QString& lead = FirstWord(j).Data.LeadingText;
            if (Open(j) && lead.size() == 1 && IsBulletChar(lead[0]))
                m_pars[j].Kind = kindListItem;
        }
    }

    void MarkListHeadings()
    {
        for (int j = 0; j < Last(); ++j)
            if (Open(j) && KindAt(j + 1) == kindListItem && m_pars[j].Length() <= MaxHeadingWords)
                m_pars[j].Kind = kindListHeading;
    }

    void MarkNumbered()
    {
        for (int j = 0; j <= Last(); ++j) {
            const TBWWord& word = FirstWord(j);
            if (Open(j) && word.Data.LeadingText.isEmpty() && HasDecimalDigit(word.GetMainText()) &&
                word.Data.TrailingText == QLatin1String("."))
                m_pars[j].Kind = kindNumbered;
        }
    }

    // Two numbered paragraphs in a row open a list that runs to the first
    // paragraph of another kind.
    void MarkNumberLists()
    {
        int j = 0;
        while (j < Last()) {
            if (KindAt(j) != kindNumbered || KindAt(j + 1) != kindNumbered) {
                ++j;
                continue;
            }
            for (; j <= Last() && KindAt(j) == kindNumbered; ++j)
                m_pars[j].Kind = kindListItem;
        }
    }

    // A paragraph that starts with a bare number (a verse or paragraph
    // number) is body text.
    void MarkVerseNumbers()
    {
        for (int j = 1; j <= Last(); ++j) {
            const TBWWord& word = FirstWord(j);
            if (Open(j) && word.Data.LeadingText.isEmpty() && word.Data.TrailingText.isEmpty() &&
                IsNumberCharText(word.GetMainText()) && (word.Data.Superscript || KindAt(j - 1) == kindNumbered))
                m_pars[j].Kind = kindBody;
        }
    }

    void MarkFootnotes()
    {
        for (int j = 1; j <= Last(); ++j) {
            const TParKind before = KindAt(j - 1);
            if (Open(j) && FirstWord(j).Data.LeadingText.startsWith(u'*') &&
                (before == kindBody || before == kindFootnote || before == kindListItem))
                m_pars[j].Kind = kindFootnote;
        }
    }

    void MarkLongParagraphs()
    {
        for (TParagraph& par : m_pars)
            if (par.Kind == kindUnknown && par.Length() > MaxHeadingWords)
                par.Kind = kindBody;
    }

    void MarkSubheadings()
    {
        for (int j = 0; j < Last(); ++j)
            if (Open(j) && (KindAt(j + 1) == kindBody || KindAt(j + 1) == kindNumbered))
                m_pars[j].Kind = kindSubheading;
    }

    void MarkRemainingAsBody()
    {
        for (TParagraph& par : m_pars)
            if (par.Kind == kindUnknown)
                par.Kind = kindBody;
    }

    // Forwards, so that an item is judged before its successor changes.
    void MarkListEnds()
    {
        for (int j = 0; j <= Last(); ++j)
            if (KindAt(j) == kindListItem && (j == Last() || KindAt(j + 1) != kindListItem))
                m_pars[j].Kind = kindLastListItem;
    }

    const TBWDocument& m_doc;
    QList<TParagraph>& m_pars;
};

// ---- Formatting by kind ----

class TFormatter {
public:
    explicit TFormatter(TBWDocument& Doc) : m_doc(Doc), m_styles(FindAutoStyles(Doc)) {}

    void Format(const TParagraph& Par)
    {
        switch (Par.Kind) {
        case kindChapterNumber:
            if (!HasOverride(Par)) {
                Apply(Par, m_styles.Subheading, true);
                Governing(Par).BorderWidthBottom = 1;
            }
            break;
        case kindTitle: Apply(Par, m_styles.Heading, true); break;
        case kindSubtitle:
            Apply(Par, m_styles.Subheading, true);
            ForEachWord(Par, [](TBWWord& w) { w.SetItalic(true); });
            break;
        case kindNumbered:
            MakeNote(Par, m_styles.Paranote, ptParagraphNote);
            m_bodySeen = true;
            break;
        case kindFootnote: {
            MakeNote(Par, m_styles.Footnote, ptFootnote);
            TBWWord& first = *m_doc.Words.GetItem(Par.Start);
            if (first.Data.LeadingText.startsWith(u'*'))
                first.SetLeadingText(first.Data.LeadingText.mid(1));
            break;
        }
        case kindSubheading:
            if (!HasOverride(Par))
                Apply(Par, m_styles.Subheading, true);
            break;
        case kindListHeading:
            if (!m_bodySeen || !Apply(Par, m_styles.Subheading, true))
                ForEachWord(Par, [](TBWWord& w) { w.SetBold(true); });
            Box(Par).BorderWidthTop = 1;
            break;
        case kindListItem: Box(Par); break;
        case kindLastListItem: Box(Par).BorderWidthBottom = 1; break;
        default: m_bodySeen = true; break;
        }
    }

private:
    // Whether the paragraph already has a private record. (Override 0 is
    // a record like any other; only a number that names none counts as
    // no override.)
    bool HasOverride(const TParagraph& Par) const
    {
        const int index = m_doc.Words.GetItem(Par.End)->Data.ParOverride;
        return index >= 0 && index < m_doc.GetParOverrideCount();
    }

    // The style without an override; false when the document lacks it.
    bool Apply(const TParagraph& Par, int Style, bool ResetFormat)
    {
        if (Style == -1)
            return false;
        m_doc.ApplyParStyle(Par.Start, Par.End, Style, -1, ResetFormat);
        return true;
    }

    TBWParStyle& Governing(const TParagraph& Par)
    {
        m_doc.EnsureParOverride(Par.End);
        return *m_doc.GetWordParStylePtr(Par.End);
    }

    // A note paragraph takes the note style, or, when it has its own
    // record already, that record becomes a note.
    void MakeNote(const TParagraph& Par, int Style, quint8 Type)
    {
        if (!HasOverride(Par))
            Apply(Par, Style, false);
        else
            Governing(Par).ParagraphType = Type;
    }

    TBWParStyle& Box(const TParagraph& Par)
    {
        TBWParStyle& style = Governing(Par);
        style.IndentLeft += BoxIndent;
        style.IndentRight += BoxIndent;
        style.IndentFirstLine = 0;
        style.BorderWidthLeft = 1;
        style.BorderWidthRight = 1;
        return style;
    }

    template <typename F>
    void ForEachWord(const TParagraph& Par, F Change)
    {
        for (int i = Par.Start; i <= Par.End; ++i)
            Change(*m_doc.Words.GetItem(i));
    }

    TBWDocument& m_doc;
    TAutoStyles m_styles;
    bool m_bodySeen = false;
};

// A star after a word marks it as the source of a footnote; a final star
// is the mark itself and goes.
void MarkFootnoteSources(TBWDocument& Doc)
{
    for (TBWWord* word : Doc.Words) {
        const QString& trailing = word->Data.TrailingText;
        if (!trailing.contains(u'*'))
            continue;
        word->SetFootnoteSource(true);
        if (trailing.endsWith(u'*'))
            word->SetTrailingText(trailing.chopped(1));
    }
}

} // namespace

void TBWDocument::AutoFormat(int Mode)
{
    QList<TParagraph> paragraphs = CollectParagraphs(*this);
    if (paragraphs.size() < MinAutoFormatParagraphs)
        return;
    // Modes other than 1 and 2 detect the kind of document.
    if (Mode != 1 && Mode != 2)
        Mode = IsChapterDocument(*this) ? 2 : 1;
    paragraphs[0].Kind = Mode == 2 ? kindChapterNumber : kindTitle;
    paragraphs[1].Kind = Mode == 2 ? kindTitle : kindSubtitle;
    TClassifier(*this, paragraphs).Run();

    TFormatter formatter(*this);
    for (const TParagraph& par : paragraphs)
        formatter.Format(par);
    NormalizeParagraphs();
    MarkFootnoteSources(*this);
}
