/*
 * Resolves the selection to a word range first, then collects the paragraph keys of that range
 * only when it is valid.
 */
#include "editor/format/FormatSelection.h"

#include <algorithm>

bool GetSelectedWords(const TBWDocument& Doc, int& First, int& Last)
{
    if (!Doc.HasSelection())
        return false;
    const int last = Doc.Words.Count() - 1;
    First = std::clamp(Doc.GetSelFirstWord(), 0, last);
    // Bounded below by First, so First <= Last holds.
    Last = std::clamp(Doc.GetSelLastWord(), First, last);
    return true;
}

TFormatSelection GetFormatSelection(const TBWDocument& Doc)
{
    TFormatSelection sel;
    sel.Valid = GetSelectedWords(Doc, sel.First, sel.Last);
    if (sel.Valid)
        Doc.GetParKeyWords(sel.First, sel.Last, sel.Pars);
    return sel;
}
