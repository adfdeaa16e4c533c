#pragma once
// Completing a word before it is stored: the texts and values it lacks are
// taken from the entry it replaces, and a missing traditional headword and
// Cantonese reading are derived character by character.
#include "dictionary/store/DictionaryTypes.h"

// Entry above 0: the word replaces that entry (an Entry that is no valid
// entry number makes the word new). CopySegmentation takes the entry's
// segmentation codes when the word has none; KeepSuffixMark keeps the
// entry's segCanSuffix when the word has no type. False, with Word partly
// filled, when the Pinyin does not have one syllable per simplified
// character or no usable pair of texts exists.
bool CompleteWordData(TChinWordData& Word, int Entry, bool CopySegmentation, bool KeepSuffixMark);
