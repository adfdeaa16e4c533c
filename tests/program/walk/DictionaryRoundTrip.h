#pragma once
// Whether the dictionary in memory survives a save and a load: the file
// the save would write is made in memory (the codec's own writer over the
// store, the lists and the counts), read back and loaded into a dictionary
// of its own as a load prepares a store; then both are compared as the
// user meets them. The one in memory is left as it is (no ranks
// renumbered, Saved untouched), so the check changes nothing the walk
// goes on with.
#include <QString>

class TDictionary;

// Empty when the loaded dictionary equals the one in memory, else the
// first difference.
QString DictionaryRoundTripDifference(TDictionary& dictionary);

// The dictionary as the user meets it, one line per entry (headword
// record and definitions, ranks left out) in entry order, then the order
// of the entries by rank and of each language's definitions by rank, and
// the languages and labels.
QString DictionaryContentsText(TDictionary& dictionary);
