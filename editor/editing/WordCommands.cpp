// Inserting a blank word, paragraph breaks and ends, Delete and Backspace,
// and what the editing controls ask of the selection.
#include "editor/editing/WordCommands.h"

#include <QtGlobal>

#include "document/BWDocuments.h"

TWordCommands::TWordCommands(TBWDocument& Doc, QWidget* Owner) : m_doc(Doc), m_owner(Owner) {}

void TWordCommands::SelectOnly(int Index, quint8 Mode)
{
    // Stored as it stands: an index past the words is no selection.
    m_doc.SelectWord(Index, false);
    m_doc.SetCaretMode(Mode);
}

TCommandOutcome TWordCommands::InsertBlankWord()
{
    TBWWordList& words = m_doc.Words;
    int at = words.Count();
    if (!m_doc.HasSelection()) {
        words.Add(new TBWWord(&words, nullptr));
    } else {
        const int first = m_doc.GetSelFirstWord();
        const bool after = m_doc.GetCaretMode() == 2;
        // The copy keeps the format (and the checked mark) of the word it
        // comes from; Reset clears the rest.
        auto* word = new TBWWord(&words, words.GetItem(first));
        if (after && first == words.Count() - 1) {
            words.Add(word);
        } else {
            at = after ? first + 1 : first;
            words.InsertWordsAfter(at - 1, {word});
        }
    }
    SelectOnly(at, 0);
    words.GetItem(at)->Reset(true, true);
    m_doc.SetLayoutDirty(true);
    m_doc.SetSaved(false);
    return coChanged;
}

TCommandOutcome TWordCommands::InsertParagraphBreak()
{
    m_doc.InsertParagraphBreak();
    return coChanged;
}

TCommandOutcome TWordCommands::ToggleParagraphEnd()
{
    TBWWord* word = m_doc.GetSelWord(0);
    if (m_doc.GetSelWordCount() == 1 && m_doc.GetCaretMode() == 0 && word->Data.EndParagraph)
        word->SetEndParagraph(false);
    else
        m_doc.InsertParagraphBreak();
    return coChanged;
}

void TWordCommands::DeleteRange(int First, int Last)
{
    qDeleteAll(m_doc.Words.ExtractWords(First, Last));
    m_doc.SetLayoutDirty(true);
    m_doc.SetSaved(false);
    // A deleted word may have been a link's target.
    m_doc.SetLinksDirty(true);
}

void TWordCommands::DeleteWordAtEnd()
{
    const int last = m_doc.Words.Count() - 1;
    DeleteRange(last, last);
    const int count = m_doc.Words.Count();
    if (count > 0)
        SelectOnly(count - 1, 2);
    else
        m_doc.SelectNone();
    m_doc.AdjustYiBu(qMax(count - 2, 0), count - 1, true);
}

TCommandOutcome TWordCommands::DeleteWords()
{
    if (!m_doc.HasSelection())
        return coNothing;
    int first = m_doc.GetSelFirstWord();
    int last = m_doc.GetSelLastWord();
    const quint8 mode = m_doc.GetCaretMode();
    if (first == m_doc.Words.Count() - 1) {
        // The caret after the last word has nothing after it to delete.
        if (mode == 2)
            return coUnchanged;
        DeleteWordAtEnd();
        return coChanged;
    }
    // The caret after a word deletes the word that follows.
    if (mode == 2)
        first = last = first + 1;
    DeleteRange(first, last);
    SelectOnly(first, 1);
    m_doc.AdjustYiBu(qMax(first - 1, 0), qMin(first + 1, m_doc.Words.Count() - 1), true);
    return coChanged;
}

TCommandOutcome TWordCommands::Backspace()
{
    if (!m_doc.HasSelection())
        return coNothing;
    const int first = m_doc.GetSelFirstWord();
    if (m_doc.GetCaretMode() == 1) {
        if (first == 0)
            return coNothing;
        // The caret before a word stands after the word before it.
        SelectOnly(first - 1, 2);
    }
    TBWWord* word = m_doc.GetSelWord(0);
    const bool isLast = m_doc.GetSelFirstWord() == m_doc.Words.Count() - 1;
    // The last word keeps its paragraph end, so only its trailing text
    // gives Backspace something to take there.
    if (m_doc.GetCaretMode() == 2 && word->CanBackspace() && (!isLast || !word->Data.TrailingText.isEmpty())) {
        word->Backspace(isLast);
        return coChanged;
    }
    const int from = m_doc.GetSelFirstWord();
    DeleteRange(from, m_doc.GetSelLastWord());
    SelectOnly(qMax(from - 1, 0), 2);
    return coChanged;
}

bool TWordCommands::CanSplit() const
{
    return SingleSelectedLength() > 1;
}

bool TWordCommands::CanMerge() const
{
    return m_doc.HasSelection() && m_doc.CanMergeWords(m_doc.GetSelFirstWord(), m_doc.GetSelLastWord());
}

int TWordCommands::SingleSelectedLength() const
{
    return m_doc.GetSelWordCount() == 1 ? int(m_doc.GetSelWord(0)->GetMainText().size()) : 0;
}

bool TWordCommands::EverySelectedWordHas(bool TBWWordData::*Flag) const
{
    if (!m_doc.HasSelection())
        return false;
    for (int i = m_doc.GetSelFirstWord(); i <= m_doc.GetSelLastWord(); ++i)
        if (!(m_doc.Words.GetItem(i)->Data.*Flag))
            return false;
    return true;
}
