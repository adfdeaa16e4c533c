#pragma once
// GetLineOfWord as it was before the layout kept an index: a walk over
// every line, then every row. The reference of the lookup's test and of
// its benchmark.
#include "document/BWDocuments.h"

inline int WalkLineOfWord(const TBWDocument& Doc, int Word, bool AsLine)
{
    int line = -1;
    for (int i = 0; i < Doc.Lines.size(); ++i) {
        if (Doc.Lines[i].FirstWord >= 0 && Word >= Doc.Lines[i].FirstWord && Word <= Doc.Lines[i].LastWord) {
            line = i;
            break;
        }
    }
    if (line < 0 || AsLine)
        return line;
    for (int row = 0; row < Doc.Rows.size(); ++row)
        if (Doc.Rows[row].Kind == rkLine && Doc.Rows[row].Line == line)
            return row;
    return -1;
}
