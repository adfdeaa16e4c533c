#pragma once
// Reading one row of an import file into a word record and its
// definitions: a CEDICT line or a row of the own tab-separated format.
// Both parsers start the word with Frequency and Rank -1 (not given), and
// read a value marked with a trailing '?' (the export's needs-checking mark)
// without the mark, setting the word's needs-check flag of that value
// instead. A row whose headwords hold a character outside the Basic
// Multilingual Plane is rejected: the character tables hold none.
#include <QString>

#include "dictionary/exchange/DictTextFormat.h"
#include "dictionary/store/DictionaryTypes.h"

// CEDICT: 'TRAD SIMP [pin1 yin1] /first/second/'; braces in a definition
// are text. Blanks at the end of either kind of row are ignored.
bool ParseCedictRow(const QString& Line, TChinWordData& Word, TDefsDataArray& Defs,
                    const TDictTextColumns& Columns, int Language);
// Own format: the fields in the order of Columns. Part-of-speech and
// category labels named in the attribute blocks are looked up, and added
// when missing, in the process's dictionary.
bool ParseTabbedRow(const QString& Line, TChinWordData& Word, TDefsDataArray& Defs,
                    const TDictTextColumns& Columns, int Language);
// The import run holds one of the two.
using TImportRowParser = bool (*)(const QString& Line, TChinWordData& Word, TDefsDataArray& Defs,
                                  const TDictTextColumns& Columns, int Language);

// A row that gives definitions, none of them with a text ('//' in CEDICT,
// '/' in the own format), gives no definition: the import refuses it
// rather than storing an empty definition. A row that gives none at all
// (an own-format row without a definitions field) is not one of these.
bool GivesNoDefinition(const TDefsDataArray& Defs);

// Replaces every '/' of the first Length characters by #0; returns how many
// it replaced, a '/' in the last place not counted.
int SplitDefinitions(QChar* Text, int Length);
// Moves trailing notes in braces ('text {notes}') out of Text, both
// trimmed; nested braces are matched. Notes is empty when there are none.
void SplitNotes(QString& Text, QString& Notes);
// The value after Key (" R=") in an attribute block, up to the next space;
// empty when the key is missing or no space follows.
void AttributeValue(const QString& Key, const QString& Block, QString& Value);
