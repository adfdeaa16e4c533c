// Joining two words into one, and the test whether a range can be joined.
#include "document/BWDocuments.h"

namespace {

// Both words have main text: one word of the two texts.
void JoinMainTexts(TBWWord& First, const TBWWord& Second, bool AsSuffix)
{
    First.SetMainText(First.GetMainText() + Second.GetMainText());
    First.SetSubText(QString());
    First.SetMandarinReading(QString());
    First.SetCantoneseReading(QString());
    First.SetTrailingText(Second.Data.TrailingText);
    First.SetSegmented(First.Data.Segmented && Second.Data.Segmented);
    for (int slot = 1; slot <= DefSlotCount; ++slot)
        First.SetDefinition(slot, QString());
    if (AsSuffix && First.Data.SuffixLength == 0 && Second.Data.SuffixLength == 0) {
        // The first word stays the stem with its entry.
        First.SetSuffixLength(int(Second.GetMainText().size()));
        First.SetEntryID2(Second.Data.EntryID);
    } else {
        First.SetSuffixLength(Second.Data.SuffixLength);
        First.SetEntryID2(Second.Data.SuffixEntryID);
        First.SetEntryID(-1);
    }
}

// The readings of the two words as they stand, joined syllable after
// syllable; empty where either word has none in that language.
struct TJoinedReadings {
    QString Mandarin;
    QString Cantonese;
};

QString JoinReadings(const QString& First, const QString& Second)
{
    return First.isEmpty() || Second.isEmpty() ? QString() : First + u' ' + Second;
}

TJoinedReadings JoinedReadingsOf(const TBWWord& First, const TBWWord& Second)
{
    return {JoinReadings(First.Data.MandarinReading, Second.Data.MandarinReading),
            JoinReadings(First.Data.CantoneseReading, Second.Data.CantoneseReading)};
}

}   // namespace

bool TBWDocument::MergeWords(int First, int Second, bool AsSuffix, bool UseMatchingWord)
{
    TBWWord* first = Words.GetItem(First);
    TBWWord* second = Words.GetItem(Second);
    if (First == Second || !first || !second)
        return false;
    const bool firstMain = !first->GetMainText().isEmpty();
    const bool secondMain = !second->GetMainText().isEmpty();
    if (firstMain && secondMain && (first->CanBackspace() || second->HasLeadingMarks()))
        return false;

    int removed = Second;
    TJoinedReadings joined;
    if (firstMain && secondMain) {
        joined = JoinedReadingsOf(*first, *second);
        JoinMainTexts(*first, *second, AsSuffix);
    } else if (!firstMain && !secondMain) {
        if (first->CanBackspace()) {
            first->SetTrailingText(first->Data.TrailingText + second->Data.LeadingText + second->Data.TrailingText);
        } else {
            first->SetLeadingText(first->Data.LeadingText + second->Data.LeadingText);
            first->SetTrailingText(second->Data.TrailingText);
        }
    } else if (secondMain) {
        // The word with the text stays, with the other's punctuation before it.
        second->SetTabsBefore(first->Data.TabsBefore);
        second->SetLeadingText(first->Data.LeadingText + first->Data.TrailingText + second->Data.LeadingText);
        removed = First;
    } else {
        first->SetTrailingText(first->Data.TrailingText + second->Data.LeadingText + second->Data.TrailingText);
    }
    if (removed == Second) {
        first->SetEndParagraph(second->Data.EndParagraph);
        first->SetInvisibleStop(second->Data.InvisibleStop);
        first->SetNewLine(second->HasLineBreak());
    }
    Words.Delete(removed);
    const int surviving = removed == Second ? First : Second;
    const int kept = surviving > removed ? surviving - 1 : surviving;
    if (!(UseMatchingWord && CopyFieldsFromMatchingWord(kept))) {
        const bool found = LookupWordEntry(kept, true);
        // Without an entry for the joined characters the word keeps the
        // readings the parts had (the user may have chosen them); only a
        // reading still missing is made from the characters.
        const bool keepParts = !found && firstMain && secondMain;
        if (keepParts) {
            Words.GetItem(kept)->SetMandarinReading(joined.Mandarin);
            Words.GetItem(kept)->SetCantoneseReading(joined.Cantonese);
        }
        RefreshWordFields(kept, !keepParts, false);
    }
    Words.GetItem(kept)->SetYiBuPending(true);
    AdjustYiBu(qMax(kept - 1, 0), qMin(kept + 1, Words.Count() - 1), true);
    SetSaved(false);
    return true;
}

bool TBWDocument::CanMergeWords(int First, int Last) const
{
    if (First == Last && First < Words.Count() - 1)
        Last = First + 1;
    const TBWWord* first = Words.GetItem(First);
    const TBWWord* last = Words.GetItem(Last);
    if (!first || !last || Last <= First || !first->Data.TrailingText.isEmpty() || !last->Data.LeadingText.isEmpty())
        return false;
    qsizetype length = 0;
    for (int i = First; i <= Last; ++i) {
        const TBWWord* w = Words.GetItem(i);
        if (i > First && i < Last && (!w->Data.LeadingText.isEmpty() || !w->Data.TrailingText.isEmpty()))
            return false;
        length += w->GetMainText().size();
    }
    return length < 11;
}

bool TBWDocument::IsWordSelected(int Index) const
{
    return Words.GetItem(Index) && SelFirstWord <= Index && Index <= SelLastWord;
}
