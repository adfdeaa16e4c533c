#pragma once
// Recognising an import file's format from its rows, and reading the
// header row of the own tab-separated format into the column map.
#include <QString>

#include "dictionary/exchange/DictTextFormat.h"
#include "platform/text/StringList.h"

// True when the rows look like CEDICT: of the first rows (at most 501,
// comments and empty rows skipped), more are CEDICT-shaped than not,
// deciding once either count passes 10. A tie is the own format.
bool DetectImportFormat(const TStringList& Rows);
// 'TRAD SIMP [pin1 yin1] /definition/' in shape: no tab, a " [" after the
// headwords, a "] " after it and a '/' after that.
bool IsCedictLine(const QString& Line);
// Fills Columns (zeroed first) from the tab-separated column names. True
// when there is a Chinese column (traditional or simplified) and a reading
// column (Mandarin or Cantonese).
bool ParseImportHeader(const QString& Line, TDictTextColumns& Columns);
