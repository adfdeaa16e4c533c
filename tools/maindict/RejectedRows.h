#pragma once
// Why the rows an import run tagged invalid were rejected: each such row is
// checked again and counted under the first check it fails.
#include <QList>
#include <QString>
#include <QStringList>

#include "dictionary/exchange/DictTextFormat.h"
#include "dictionary/exchange/ImportRowParsers.h"

class TDictImport;

enum TRowRejection {
    rrOutsideBmp,
    rrParse,
    rrLength,
    rrNoChineseChar,
    rrExcludedChar,
    rrVariantForm,
    rrUnknownSyllable,
    rrScriptMismatch,
    rrOther,
    rrRejectionCount
};

struct TRejectedRows {
    int Count[rrRejectionCount] = {};
    QStringList Examples[rrRejectionCount];   // the first few of each
};

QString RowRejectionName(TRowRejection Rejection);
TRowRejection ClassifyRow(const QString& Row, TImportRowParser Parser, const TDictTextColumns& Columns);
// The rows of Import tagged invalid, by class.
TRejectedRows ClassifyInvalidRows(const TDictImport& Import, TImportRowParser Parser,
                                  const TDictTextColumns& Columns);
