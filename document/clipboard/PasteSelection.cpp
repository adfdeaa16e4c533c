// Pasting before, after and over the selection; the pasted words become
// the selection. Each paste first makes sure there is something to paste,
// so that a paste of nothing changes nothing (not even the selection or
// the words a paste over would replace).
#include <algorithm>

#include "document/BWDocuments.h"

namespace {

// Selects the Added words from First on (a paste at the document's end
// may leave an empty paragraph after them).
void SelectPasted(TBWDocument& Doc, int First, int Added)
{
    Doc.SelFirstWord = First;
    Doc.SelLastWord = First + std::max(0, Added - 1);
}

} // namespace

int TBWDocument::PastePreparedBefore(bool Imported)
{
    const int first = GetSelFirstWord();
    // Without a selection the words are appended.
    const int at = first >= 0 ? first : Words.Count();
    const int added = InsertClipboardWords(first, Imported);
    SelectPasted(*this, at, added);
    LayoutDirty = true;
    return added;
}

bool TBWDocument::PasteBefore(quint8 Option, bool AutoFormat)
{
    bool imported = false;
    if (!PreparePaste(Option, AutoFormat, imported))
        return false;
    PastePreparedBefore(imported);
    return true;
}

bool TBWDocument::PasteAfter(quint8 Option, bool AutoFormat)
{
    bool imported = false;
    if (!PreparePaste(Option, AutoFormat, imported))
        return false;
    const int last = GetSelLastWord();
    if (last < 0 || last == Words.Count() - 1) {
        if (last >= 0) {
            TBWWord* word = Words[last];
            word->SetEndParagraph(false);
            word->SetPageBreak(false);
            word->SetNewLine(false);
        }
        const int first = Words.Count();
        const int added = InsertClipboardWords(-1, imported);
        SelectPasted(*this, first, added);
        // The pasted words run on in the last paragraph, unless a line end
        // closed their text.
        if (!imported || !GetClipboardDocument()->EndsParagraph)
            Words[first + added - 1]->SetEndParagraph(false);
    } else {
        const int added = InsertClipboardWords(last + 1, imported);
        SelFirstWord = last + 1;
        SelLastWord = last + added;
    }
    LayoutDirty = true;
    return true;
}

bool TBWDocument::PasteOver(quint8 Option, bool AutoFormat)
{
    bool imported = false;
    if (!PreparePaste(Option, AutoFormat, imported))
        return false;
    bool endedParagraph = false;
    int style = 0, override = -1;
    if (HasSelection()) {
        const int first = GetSelFirstWord();
        const int last = GetSelLastWord();
        const TBWWord* end = Words[last];
        endedParagraph = end->Data.EndParagraph;
        style = end->GetParStyleIndex();
        override = end->Data.ParOverride;
        QList<TBWWord*> replaced = Words.ExtractWords(first, last);
        qDeleteAll(replaced);
        SelFirstWord = SelLastWord = first;
    }
    PastePreparedBefore(imported);
    TBWWord* last = Words[GetSelLastWord()];
    if (endedParagraph && last && !last->Data.EndParagraph) {
        last->SetEndParagraph(true);
        last->SetParStyleIndex(style);
        last->SetParOverride(override);
    }
    return true;
}
