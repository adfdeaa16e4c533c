/*
 * Fills the start lists in one walk and, once words are deleted, shifts the noted indices so that
 * they still point at the same words.
 */
#include "document/annotation/PassStarts.h"

#include "document/BWDocuments.h"

namespace {

void RenumberList(QList<int>& List, const QList<int>& Doomed)
{
    QList<int> kept;
    kept.reserve(List.size());
    auto gone = Doomed.cbegin();
    for (int i : std::as_const(List)) {
        while (gone != Doomed.cend() && *gone < i)
            ++gone;
        if (gone != Doomed.cend() && *gone == i)
            continue;
        // gone has passed the doomed indices below i, so their number is the shift: with 3 and 7
        // doomed, 5 becomes 4 and 9 becomes 7.
        kept.append(i - int(gone - Doomed.cbegin()));
    }
    List = kept;
}

}  // namespace

void TPassStarts::NoteFrom(const TBWDocument& Document, int First)
{
    const bool traditional = Document.ChineseMain == 2;
    for (int i = qMax(First, 0); i < Document.Words.Count(); ++i)
        Note(*Document.Words.GetItem(i), i, traditional);
}

void TPassStarts::Renumber(const QList<int>& Doomed)
{
    if (Doomed.isEmpty())
        return;
    for (QList<int>* list : {&Led, &References, &Dotted, &DateHeads, &YiBu})
        RenumberList(*list, Doomed);
}
