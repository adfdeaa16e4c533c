// Splitting a word in two at a character position.
#include "document/editing/WordSplitting.h"

#include "document/BWDocuments.h"

void HandOverWordEnd(TBWWord& First, TBWWord& Last)
{
    // Most words end in none of them: then there is nothing to store or mark.
    const TBWWordData &first = First.Data, &last = Last.Data;
    if (!(first.NewLine || first.PageBreak || first.EndParagraph || first.NoSpaceAfter || last.NewLine ||
          last.EndParagraph || last.NoSpaceAfter))
        return;
    Last.SetNewLine(First.HasLineBreak());
    Last.SetEndParagraph(First.Data.EndParagraph);
    // The no-space-after mark belongs to the trailing text, which goes with
    // the last piece.
    Last.SetNoSpaceAfter(First.Data.NoSpaceAfter);
    First.SetNewLine(false);
    First.SetEndParagraph(false);
    First.SetNoSpaceAfter(false);
}

TBWWord* NewSplitPiece(const TBWWord& Source)
{
    return TBWWord::NewWithFormatOf(Source);
}

void ClearSplitAnnotation(TBWWord& Word)
{
    // A text that is already empty is not stored again; the marks the text
    // setters would make are made once.
    Word.SetSuffixLength(0);
    const QString& sub = Word.GetMainScript() == 2 ? Word.Data.Simplified : Word.Data.Traditional;
    if (!sub.isEmpty())
        Word.SetSubText(QString());
    if (!Word.Data.MandarinReading.isEmpty())
        Word.SetMandarinReading(QString());
    if (!Word.Data.CantoneseReading.isEmpty())
        Word.SetCantoneseReading(QString());
    Word.MarkChanged(true);
    Word.MarkUnsaved();
}

bool TBWDocument::SplitWord(int Index, int Position, bool Reannotate, bool CopyFromTwins)
{
    TBWWord* word = Words.GetItem(Index);
    if (!word)
        return false;
    const QString leading = word->Data.LeadingText;
    const QString main = word->GetMainText();
    const QString trailing = word->Data.TrailingText;
    const QString map = word->Data.SourceMap;
    if (Position <= 0 || Position >= leading.size() + main.size() + trailing.size())
        return false;

    const int L = qMin(int(leading.size()), Position);
    const int M = qMin(Position - L, int(main.size()));
    const int T = Position - L - M;
    TBWWord* piece = NewSplitPiece(*word);
    piece->SetLeadingText(leading.mid(L));
    piece->SetMainText(main.mid(M));
    piece->SetSourceMap(map.mid(M));
    piece->SetTrailingText(trailing.mid(T));
    piece->SetSuffixLength(0);
    word->SetLeadingText(leading.left(L));
    word->SetMainText(main.left(M));
    word->SetSourceMap(map.left(M));
    word->SetTrailingText(trailing.left(T));
    ClearSplitAnnotation(*word);
    HandOverWordEnd(*word, *piece);
    Words.InsertWordsAfter(Index, {piece});
    SetLayoutDirty(true);
    SetSaved(false);

    if (Reannotate) {
        for (int i : {Index, Index + 1}) {
            if (!(CopyFromTwins && CopyFieldsFromMatchingWord(i))) {
                LookupWordEntry(i, true);
                RefreshWordFields(i, true, false);
            }
            Words.GetItem(i)->SetYiBuPending(true);
        }
    }
    AdjustYiBu(qMax(Index - 1, 0), qMin(Index + 2, Words.Count() - 1), true);
    return true;
}
