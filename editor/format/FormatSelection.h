#pragma once
// What a formatting command works on: the selected words' first and last
// index (clamped into the word list) and the paragraphs that touch them,
// each by its paragraph-end word, in document order.
#include "document/BWDocuments.h"

struct TFormatSelection {
    bool Valid = false;
    int First = -1;
    int Last = -1;
    TBWParKeyWords Pars;
    // Exactly one word is selected.
    bool Single() const { return Valid && First == Last; }
};

TFormatSelection GetFormatSelection(const TBWDocument& Doc);
// The selected words alone, without their paragraphs; false without a
// selection.
bool GetSelectedWords(const TBWDocument& Doc, int& First, int& Last);

// A document switch turned: Set with the opposite of the flag's value
// (the commands toggle the document's flag, whatever their button shows).
inline void ToggleDocumentFlag(TBWDocument& Doc, bool TBWDocument::*Flag, void (TBWDocument::*Set)(bool))
{
    (Doc.*Set)(!(Doc.*Flag));
}
