// Numbered paragraphs: note paragraphs numbered like the body paragraph
// that follows them, bookmarks for superscript paragraph numbers, and the
// note marks of footnote paragraphs.
#include "document/styles/ParagraphNumbers.h"

#include "document/BWDocuments.h"
#include "foundation/fonts/ParagraphTypes.h"
#include "foundation/text/CharClasses.h"
#include "platform/values/IntegerText.h"

namespace {

// A decimal integer, or -1.
int DecimalOrMinusOne(const QString& Text)
{
    return Text.contains(u'$') ? -1 : StrToIntDef(Text, -1);
}

bool StartsParagraph(const TBWDocument& Doc, int Index)
{
    return Index == 0 || Doc.Words.GetItem(Index - 1)->Data.EndParagraph;
}

// A note paragraph waiting for the paragraph after it.
struct TNoteCandidate {
    int Start = -1;
    int End = -1;   // -1 until its paragraph end is reached
    int Number = -1;
};

} // namespace

int LeadingParagraphNumber(const QString& Text)
{
    if (Text.isEmpty())
        return -1;
    if (Text.size() <= 2)
        return DecimalOrMinusOne(Text);
    if (DecimalOrMinusOne(Text.left(3)) >= 0)
        return -1;
    const int two = DecimalOrMinusOne(Text.left(2));
    return two != -1 ? two : DecimalOrMinusOne(Text.left(1));
}

void TBWDocument::MarkNumberedNoteParagraphs(int First, int Last, int StyleIndex)
{
    if (First < 0 || First > Last || Last >= Words.Count())
        return;
    TNoteCandidate candidate;
    bool haveCandidate = false;
    int lastAccepted = -1;   // none yet: every number 0 or more is above it
    // Each word tells whether the next starts a paragraph: the walk reads
    // every word once.
    bool atStart = StartsParagraph(*this, First);
    for (int i = First; i <= Last; ++i) {
        TBWWord& word = *Words.GetItem(i);
        if (atStart) {
            const QString& main = word.GetMainText();
            // The trailing text first: it rules out nearly every paragraph
            // without a look at the characters of the word.
            if (word.Data.TrailingText == QLatin1String(".") && !word.Data.Superscript && HasDecimalDigit(main)) {
                const int n = LeadingParagraphNumber(main);
                haveCandidate = n >= 0 && n > lastAccepted;
                candidate = {i, -1, n};
            } else if (haveCandidate && candidate.End != -1) {
                // The note is confirmed by the body paragraph's own number,
                // or, for note 1, by a body paragraph without one.
                const bool accepted = word.Data.Superscript ? DecimalOrMinusOne(main) == candidate.Number
                                                            : candidate.Number == 1;
                if (accepted) {
                    ApplyParStyle(candidate.Start, candidate.End, StyleIndex, -1, false);
                    Words.GetItem(candidate.Start)->SetIsSymbol(true);
                    lastAccepted = candidate.Number;
                }
                haveCandidate = false;
            }
        }
        if (haveCandidate && candidate.End == -1 && word.Data.EndParagraph)
            candidate.End = i;
        atStart = word.Data.EndParagraph;
    }
}

void TBWDocument::AutoNumberParagraphs(bool ClearOld)
{
    for (TBWWord* word : Words) {
        if (ClearOld) {
            const QString name = word->Range->BookmarkName.toLower();
            if (name.startsWith(QLatin1String("paragraph")) && name.back() >= u'0' &&
                name.back() <= u'9') {
                word->ClearRange();
                Saved = false;
            }
        }
        if (word->Data.Superscript && word->Range->BookmarkName.isEmpty() &&
            DecimalOrMinusOne(word->GetMainText()) >= 0) {
            TDocRange& range = word->EditRange();
            range.BookmarkName = QStringLiteral("Paragraph ") + word->GetMainText();
            range.InOutline = true;
            Saved = false;
        }
    }
}

void TBWDocument::MarkParanotes()
{
    bool atStart = true;
    for (TBWWord* word : Words) {
        const bool note = atStart && GoverningParStyle(*word).ParagraphType == ptFootnote;
        // The mark is worked out again before every layout and is not
        // stored, so a change asks for measuring but leaves Saved alone.
        if (word->Paranote != note) {
            word->Paranote = note;
            word->MarkChanged(true);
        }
        atStart = word->Data.EndParagraph;
    }
}
