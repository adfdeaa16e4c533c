#pragma once
// Tidying an imported word and its definitions before they are checked
// and merged: readings' punctuation and capitals, variant and full-width
// characters, the yi/bu tones, and the definitions CC-CEDICT writes for
// cross references rather than meanings.
#include <QString>

#include "dictionary/store/DictionaryTypes.h"

void NormalizeImportWord(TChinWordData& Word);
// The readings' hyphens, dots and bars in their one form, and capitals and
// word breaks copied from a reading that has them to one that has none;
// the step of NormalizeImportWord that a reading derived afterwards (the
// Cantonese the completion reads from the characters) takes too.
void TidyImportReadings(TChinWordData& Word);
// The import reads 裡 as 裏 throughout a row, before it sorts the rows:
// lines that differ only there are one entry to it. True when Row changed.
bool UnifyImportRowChars(QString& Row);
// Dots, hyphens and ellipses in their one form ("..." and "……" to "…",
// "- " to "-").
QString NormalizePunctuation(const QString& Text);
// Old becomes New in the traditional headword; with a SimplifiedCondition
// (not #0) only where the simplified headword has that character at the
// same position.
void ReplaceVariantChar(QChar Old, QChar New, QChar SimplifiedCondition, TChinWordData& Word);
// The dictionary keeps 一 and 不 in their own tones (yi1, bu4); the tone
// changes before other syllables are applied when a reading is shown.
QString ResetYiBuTones(const QString& Pinyin, const QString& Chinese);
// Drops empty and blank definitions (not the first) and, for English (LanguageKind
// lkEnglish), cross references such as "see also ..." and "CL: ...";
// moves trailing notes written as a definition of their own to the one
// before; "Lit. x" becomes "(Lit.) x".
void CleanImportDefinitions(TDefsDataArray& Defs, quint8 LanguageKind);
// Trims each definition's text and notes and cuts them to what the store
// keeps (200 and 1,000 bytes of UTF-8), at a character boundary; a cut text
// is trimmed again.
void LimitImportDefinitions(TDefsDataArray& Defs);
// Whether LimitImportDefinitions leaves the definition whole: its trimmed
// text and notes fit in what the store keeps. The Dictionary Editor
// refuses a definition that does not, rather than store it cut.
bool DefinitionFitsStore(const TDefsData& Def);
