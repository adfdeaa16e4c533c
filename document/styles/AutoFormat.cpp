// Auto-format: imported plain paragraphs get styles by their shape. The
// first two paragraphs become title and subtitle (or chapter number and
// title), short paragraphs before body text become subheadings, numbered
// paragraphs paragraph notes, starred ones footnotes, and runs of bulleted
// or numbered items boxed lists.
#include "document/BWDocuments.h"
#include "document/styles/ParagraphShapes.h"
#include "foundation/fonts/ParagraphTypes.h"
#include "foundation/text/NumberChars.h"

namespace {

constexpr int MinAutoFormatParagraphs = 5;
constexpr float BoxIndent = 8.0f;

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

bool IsChapterDocument(const TBWDocument& Doc)
{
    return Doc.Words.GetItem(0)->GetMainText() == QStringLiteral(u"第") &&
           IsNumberCharText(Doc.Words.GetItem(1)->GetMainText()) &&
           Doc.Words.GetItem(2)->GetMainText() == QStringLiteral(u"章");
}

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

void TBWDocument::AutoFormat(int Mode, bool KeepFirstParagraph)
{
    QList<TParagraph> paragraphs = CollectParagraphs(*this);
    if (paragraphs.size() < MinAutoFormatParagraphs)
        return;
    // Modes other than 1 and 2 detect the kind of document.
    if (Mode != 1 && Mode != 2)
        Mode = IsChapterDocument(*this) ? 2 : 1;
    paragraphs[0].Kind = Mode == 2 ? kindChapterNumber : kindTitle;
    paragraphs[1].Kind = Mode == 2 ? kindTitle : kindSubtitle;
    ClassifyParagraphs(*this, paragraphs);

    TFormatter formatter(*this);
    for (qsizetype i = KeepFirstParagraph ? 1 : 0; i < paragraphs.size(); ++i)
        formatter.Format(paragraphs[i]);
    NormalizeParagraphs();
    MarkFootnoteSources(*this);
}
