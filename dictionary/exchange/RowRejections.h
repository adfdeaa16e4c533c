#pragma once
// Why an import refused a row: the row is checked again and named by the
// first check it fails. The Dictionary Import dialog and the shipped
// dictionary's builder report refused rows by these reasons.
#include <QString>

#include "dictionary/exchange/DictTextFormat.h"
#include "dictionary/exchange/ImportRowParsers.h"

enum TRowRejection {
    rrOutsideBmp,
    rrParse,
    rrNoDefinition,
    rrLength,
    rrNoChineseChar,
    rrExcludedChar,
    rrVariantForm,
    rrUnknownSyllable,
    rrScriptMismatch,
    rrOther,
    rrRejectionCount
};

// The reason in a few words, for a report.
QString RowRejectionName(TRowRejection Rejection);
TRowRejection ClassifyRow(const QString& Row, TImportRowParser Parser, const TDictTextColumns& Columns);
// Whether the import would take Word as it takes a row's word (after its
// normalisation); Rejection names the first check it fails. The Dictionary
// Editor checks a word by this before it stores it, so that it stores
// nothing an export of it could not bring back.
bool ImportAcceptsWord(const TChinWordData& Word, TRowRejection& Rejection);
