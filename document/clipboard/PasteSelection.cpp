// Pasting before, after and over the selection; the pasted words become
// the selection. Each paste first makes sure there is something to paste,
// so that a paste of nothing changes nothing (not even the selection or
// the words a paste over would replace).
#include <algorithm>

#include "document/BWDocuments.h"

namespace {

// Selects the Added words that end at the document's last word.
void SelectEnd(TBWDocument& Doc, int Added)
{
    Doc.SelLastWord = Doc.Words.Count() - 1;
    Doc.SelFirstWord = std::max(0, Doc.SelLastWord - (Added - 1));
}

} // namespace

int TBWDocument::PastePreparedBefore(bool Imported)
{
    const int first = GetSelFirstWord();
    const int added = InsertClipboardWords(first, Imported);
    if (first >= 0) {
        SelFirstWord = first;
        SelLastWord = first + std::max(0, added - 1);
    } else {
        SelectEnd(*this, added);
    }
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
        SelectEnd(*this, InsertClipboardWords(-1, imported));
        Words[Words.Count() - 1]->SetEndParagraph(false);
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
