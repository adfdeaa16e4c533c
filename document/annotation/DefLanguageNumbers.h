#pragma once
// The dictionary's numbers of the languages a document's definition slots
// name, read from the dictionary's language list ("Name=number" lines).
#include <array>

#include "document/BWDocumentWords.h"

class TBWDocument;

// The number of the language called Name (case ignored); -1 when the
// dictionary has none.
int DictionaryLanguageNumber(const QString& Name);

// Slot N at element N - 1: the language number, or -1 for an unused slot
// or a language the dictionary lacks. Read once per pass over the words.
using TSlotLanguages = std::array<int, DefSlotCount>;
TSlotLanguages GetSlotLanguages(const TBWDocument& Document);
