#pragma once
// Where the automatic split cuts a word: before its verbal suffix, at the
// first break of its reading, between two dictionary headwords, after the
// longest headword it starts with, or else before its last character.
#include <QString>

class TBWWord;
class TDictionary;

// 1 plus the syllable separators (spaces and U+001F) before the first '-'
// or '_' of a reading; 0 when it has neither.
int CountSyllablesBeforeBreak(const QString& Reading);

// How many characters of Word's main text (at least two) stay in the
// first piece. Headwords are looked up in the sort order of the word's
// main script.
int AutoSplitOffset(const TBWWord& Word, TDictionary& Dict);
