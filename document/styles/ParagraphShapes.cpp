// Classifying paragraphs by shape for auto-format.
#include "document/styles/ParagraphShapes.h"

#include "document/BWDocuments.h"
#include "foundation/text/CharClasses.h"
#include "foundation/text/NumberChars.h"

// GetParKeyWords gives the index of each paragraph's last word, so a paragraph starts one past the
// previous key: keys 4 and 9 give words 0 to 4 and 5 to 9. An empty document yields no keys and an
// empty list.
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

namespace {

// Writes the kinds straight into the caller's list. A kind set beforehand is kept by the passes
// that test for kindUnknown, but still counts as a neighbour.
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
    // Start must index a word of the document, since the pointer is dereferenced unchecked.
    const TBWWord& FirstWord(int j) const { return *m_doc.Words.GetItem(m_pars[j].Start); }
    bool Open(int j) const { return m_pars[j].Kind == kindUnknown; }
    // Only the upper end is guarded, so passes that look back begin at paragraph 1.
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
        // Runs before numbered lists become items, so only a list already marked gets a heading
        // here; a short paragraph above a numbered list usually ends as body text.
        for (int j = 0; j < Last(); ++j)
            if (Open(j) && KindAt(j + 1) == kindListItem && m_pars[j].Length() <= MaxHeadingWords)
                m_pars[j].Kind = kindListHeading;
    }

    void MarkNumbered()
    {
        for (int j = 0; j <= Last(); ++j) {
            const TBWWord& word = FirstWord(j);
            // The number must stand alone before the full stop: "3." passes, "(3." and "3)" do
            // not.
            if (Open(j) && word.Data.LeadingText.isEmpty() && HasDecimalDigit(word.GetMainText()) &&
                word.Data.TrailingText == QLatin1String("."))
                m_pars[j].Kind = kindNumbered;
        }
    }

    // Two numbered paragraphs in a row open a list that runs to the first
    // paragraph of another kind.
    void MarkNumberLists()
    {
        // Numbered, numbered, open, numbered gives two list items and leaves the last one
        // kindNumbered.
        int j = 0;
        while (j < Last()) {
            if (KindAt(j) != kindNumbered || KindAt(j + 1) != kindNumbered) {
                ++j;
                continue;
            }
            // Goes up to Last() itself, unlike the outer loop, so the document's final paragraph
            // joins its list.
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
            // A kindNumbered neighbour is a lone one by now, as runs have become list items. A
            // bare number with neither sign stays open for the later passes.
            if (Open(j) && word.Data.LeadingText.isEmpty() && word.Data.TrailingText.isEmpty() &&
                IsNumberCharText(word.GetMainText()) && (word.Data.Superscript || KindAt(j - 1) == kindNumbered))
                m_pars[j].Kind = kindBody;
        }
    }

    void MarkFootnotes()
    {
        // The kind before is read afresh at each step, so one footnote lets the next starred
        // paragraph follow it.
        for (int j = 1; j <= Last(); ++j) {
            const TParKind before = KindAt(j - 1);
            if (Open(j) && FirstWord(j).Data.LeadingText.startsWith(u'*') &&
                (before == kindBody || before == kindFootnote || before == kindListItem))
                m_pars[j].Kind = kindFootnote;
        }
    }

    void MarkLongParagraphs()
    {
        // Eleven words stay open, twelve become body. This must precede MarkSubheadings, which
        // looks for body text below a short paragraph.
        for (TParagraph& par : m_pars)
            if (par.Kind == kindUnknown && par.Length() > MaxHeadingWords)
                par.Kind = kindBody;
    }

    void MarkSubheadings()
    {
        // Of two short open paragraphs above body text only the second becomes a subheading: the
        // first sees an unclassified successor and falls to body in the next pass.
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
        // A list of one item becomes kindLastListItem at once. A bulleted list directly followed
        // by a numbered one has a single end, since both use kindListItem.
        for (int j = 0; j <= Last(); ++j)
            if (KindAt(j) == kindListItem && (j == Last() || KindAt(j + 1) != kindListItem))
                m_pars[j].Kind = kindLastListItem;
    }

    const TBWDocument& m_doc;
    QList<TParagraph>& m_pars;
};

} // namespace

void ClassifyParagraphs(const TBWDocument& Doc, QList<TParagraph>& Pars)
{
    TClassifier(Doc, Pars).Run();
}
