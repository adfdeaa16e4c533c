#pragma once
// The ranks of the shipped dictionary's definitions, which order a
// language's page: by the rank of their entry, most used first, and within
// an entry in the order CC-CEDICT gives its senses, so that the common sense
// of a common word comes first.
class TDictionary;

// Gives every definition its rank (1..n); returns n.
int RankDefinitionsByEntry(TDictionary& Dict);
