#pragma once
// One word's line of the [Words] block, written and read apart from the
// others: the save writes them all, the undo history the changed ones.
#include <QList>
#include <QString>

#include "foundation/romanization/RomanizationSchemes.h"

class TBWDocument;
class TBWWord;
struct TParStyleLineCache;

// The text fields a document's word lines hold after the codes and the
// three fixed texts; the same for every line of one document state.
struct TWordLineFields {
    bool HasSub = false;
    TRomanizationScheme Rom1 = 0;   // 0: no field
    TRomanizationScheme Rom2 = 0;
    QList<int> Slots;               // the used definition slots, in order
};

TWordLineFields WordLineFieldsOf(const TBWDocument& Doc);
// Appends the word's line, without a line end, to an empty Line.
void AppendWordLine(QString& Line, const TBWWord& Word, const TWordLineFields& Fields, TParStyleLineCache& Styles);
