// Merging the selected words and splitting the selected word.
#include "dictionary/DictionaryClass.h"
#include "document/BWDocuments.h"
#include "editor/editing/AutoSplit.h"
#include "editor/editing/WordCommands.h"

TCommandOutcome TWordCommands::MergeSelection()
{
    if (!m_doc.HasSelection())
        return coNothing;
    const int first = m_doc.GetSelFirstWord();
    // Words 4 to 6 selected need two merges. A single selected word still gets one, which joins it
    // with the word that follows.
    const int merges = qMax(m_doc.GetSelLastWord() - first, 1);
    // Each merge draws the next word into the first, so the partner is at first + 1 every time. A
    // failed merge ends the loop, as the words beyond it are no longer adjacent to the first.
    for (int i = 0; i < merges; ++i)
        if (!m_doc.MergeWords(first, first + 1, false, true))
            break;
    // The old end of the selection counted words that have now been merged away.
    m_doc.SelLastWord = first;
    m_doc.Words.GetItem(first)->SetLocked(true);
    return coChanged;
}

TCommandOutcome TWordCommands::MergeAsSuffix()
{
    if (!m_doc.HasSelection() || m_doc.GetSelLastWord() - m_doc.GetSelFirstWord() > 1)
        return coNothing;
    const int first = m_doc.GetSelFirstWord();
    return m_doc.MergeWords(first, first + 1, true, true) ? coChanged : coUnchanged;
}

void TWordCommands::SplitAndLockSecond(int Index, int Position)
{
    // The new piece stands at Index + 1 only after a successful split; otherwise that index would
    // be another word, or none.
    if (m_doc.SplitWord(Index, Position, true, true))
        m_doc.Words.GetItem(Index + 1)->SetLocked(true);
}

TCommandOutcome TWordCommands::SplitSelectedWord(int Mode)
{
    if (!CanSplit())
        return coNothing;
    const int index = m_doc.GetSelFirstWord();
    TBWWord* word = m_doc.Words.GetItem(index);
    word->SetLocked(false);
    const int length = int(word->GetMainText().size());
    const int leading = int(word->Data.LeadingText.size());
    // A word of two characters splits in one place only.
    int mode = length == 2 ? 1 : Mode;
    // CanSplit guarantees at least two characters, so this gives 1 or more: a word of five splits
    // after the fourth.
    if (mode == smBeforeLast)
        mode = length - 1;
    if (mode > 0 && mode < length) {
        SplitAndLockSecond(index, leading + mode);
    } else if (mode == smSingleChars) {
        // Splitting from the right keeps the first piece at index and the smaller offsets valid.
        // With one leading character and a main text of four, the positions are 4, 3 and 2.
        for (int n = length - 1; n >= 1; --n)
            SplitAndLockSecond(index, leading + n);
    } else if (mode == smAutomatic) {
        SplitAndLockSecond(index, leading + AutoSplitOffset(*word, *GetDictionary()));
    } else {
        return coNothing;
    }
    word->SetLocked(true);
    return coChanged;
}
