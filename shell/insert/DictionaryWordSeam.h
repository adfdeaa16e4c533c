#pragma once
// Putting a dictionary word into the current document at its caret. The
// document model does it itself once it offers InsertDictionaryWord; until
// then the word goes through this replaceable function, which does nothing
// by default.
#include <QString>
#include <functional>

class TBWDocument;

using TDictionaryWordInserter =
    std::function<void(TBWDocument& document, int entry, const QString& definition, const QString& language)>;
void SetDictionaryWordInserter(TDictionaryWordInserter inserter);
void InsertDictionaryWordIntoDocument(TBWDocument& document, int entry, const QString& definition,
                                      const QString& language);
