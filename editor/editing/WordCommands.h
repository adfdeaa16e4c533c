#pragma once
// The editor's commands that change the word list of a document: insert a
// blank word, break or end a paragraph, delete, backspace, merge, split,
// insert punctuation, lock, check and refresh words. Each decides which
// operation of the document runs with which indexes and where the
// selection goes; the change itself is always the document's own
// (document/editing/, document/BWDocumentWords.h). The window runs them
// and ends each as CommandEndings.h says: the result tells it what the
// command did.
#include <QChar>
#include <QString>

#include "document/BWDocumentWords.h"

class QWidget;
class TBWDocument;

// What a command did: nothing at all (no selection, a question answered
// with Cancel), ran without a change, or changed the document.
enum TCommandOutcome : int { coNothing, coUnchanged, coChanged };

// Split modes (the data of the split menus' items); 1..9 split after that
// many characters.
enum : int { smSingleChars = -2, smAutomatic = -1, smBeforeLast = 0 };

// The punctuation that opens a phrase and so goes into a leading text.
bool IsOpeningPunctuation(QChar Char);

class TWordCommands {
public:
    // Owner: the window the questions belong to (may be null).
    explicit TWordCommands(TBWDocument& Doc, QWidget* Owner = nullptr);

    // ---- Inserting, deleting, paragraphs (WordCommands.cpp) ----
    // A blank word at the caret with the format of the word it is copied
    // from; it is selected.
    TCommandOutcome InsertBlankWord();
    // Enter: the document's paragraph break, which refreshes the views.
    TCommandOutcome InsertParagraphBreak();
    // "End of paragraph": one whole word that ends a paragraph loses the
    // end; anything else is Enter.
    TCommandOutcome ToggleParagraphEnd();
    TCommandOutcome DeleteWords();
    // One mark of the word before the caret, in the word's fixed order, or
    // the selected words.
    TCommandOutcome Backspace();

    // ---- Merging and splitting (WordSplitMerge.cpp) ----
    // The selected words joined into the first, stopping at the first
    // merge that fails; the result is locked.
    TCommandOutcome MergeSelection();
    // The word after the first selected one becomes its verbal suffix
    // (one or two words selected); coUnchanged when nothing merged.
    TCommandOutcome MergeAsSuffix();
    // The one selected word split by Mode (smAutomatic, smSingleChars,
    // smBeforeLast or after 1..9 characters); the pieces are locked. A
    // mode beyond the word leaves it unlocked and unsplit (coNothing).
    TCommandOutcome SplitSelectedWord(int Mode);

    // ---- Punctuation and the words' marks (WordMarks.cpp) ----
    // Opening punctuation into the first selected word's leading text, any
    // other into the last selected word's trailing text; without a
    // selection into a blank word appended.
    TCommandOutcome InsertPunctuation(QChar Char);
    // Several words are locked or unlocked only after the user agrees.
    TCommandOutcome SetWordsLocked(bool Locked);
    TCommandOutcome SetWordsChecked(bool Checked);
    // One word takes the fields of its twin or of the dictionary; several
    // only after the user agrees (a Cancel still ends as coUnchanged).
    TCommandOutcome RefreshWordFields();

    // ---- What the controls show ----
    // Exactly one word selected, its main text longer than one character.
    bool CanSplit() const;
    bool CanMerge() const;
    // The main text's length of the one selected word; 0 unless exactly
    // one word is selected.
    int SingleSelectedLength() const;
    // Whether there is a selection and every selected word has the flag
    // (&TBWWordData::Locked, ::Checked, ::EndParagraph).
    bool EverySelectedWordHas(bool TBWWordData::*Flag) const;

private:
    // The word Index alone selected with caret mode Mode; an index past
    // the words leaves no selection.
    void SelectOnly(int Index, quint8 Mode);
    void DeleteRange(int First, int Last);
    void DeleteWordAtEnd();
    // Splits the word at Index at Position (over its leading, main and
    // trailing text) and locks the new second piece.
    void SplitAndLockSecond(int Index, int Position);
    bool Confirm(const QString& Text, const QString& Caption);

    TBWDocument& m_doc;
    QWidget* m_owner;
};
