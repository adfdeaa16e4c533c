#pragma once
// The rows an import run tagged invalid, counted by the reason each was
// refused for (dictionary/exchange/RowRejections.h).
#include <QStringList>

#include "dictionary/exchange/RowRejections.h"

class TDictImport;

struct TRejectedRows {
    int Count[rrRejectionCount] = {};
    QStringList Examples[rrRejectionCount];   // the first few of each
};

// The rows of Import tagged invalid, by class.
TRejectedRows ClassifyInvalidRows(const TDictImport& Import, TImportRowParser Parser,
                                  const TDictTextColumns& Columns);
