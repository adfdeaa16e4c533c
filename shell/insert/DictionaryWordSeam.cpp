/*
 * Hands a dictionary word to one replaceable function shared by the whole process.
 */
#include "shell/insert/DictionaryWordSeam.h"

namespace {

// Built on first use, so it can be set before main starts.
TDictionaryWordInserter& Inserter()
{
    static TDictionaryWordInserter inserter;
    return inserter;
}

}  // namespace

void SetDictionaryWordInserter(TDictionaryWordInserter inserter)
{
    Inserter() = std::move(inserter);
}

void InsertDictionaryWordIntoDocument(TBWDocument& document, int entry, const QString& definition,
                                      const QString& language)
{
    if (Inserter())
        Inserter()(document, entry, definition, language);
}
