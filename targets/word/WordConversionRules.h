#pragma once
// The text rules of converting a Word document in place: which characters
// end a Chinese run, where a segmented target wants a space, where a
// sentence ends, and the word-by-word corrections of the readings (the tone
// changes of 一 and 不, the capitals read back from fields). Pure: the Word
// target's conversion (targets/word/WordConversion.cpp) calls them.
#include <QChar>
#include <QString>

#include "foundation/fonts/BWFont.h"
#include "foundation/vocabulary/DocFormat.h"

// The characters a line may not start with, and not end with (Word's
// East Asian line-break rules).
extern const QString NoLineBreakBeforeChars;
extern const QString NoLineBreakAfterChars;
// The characters that are not Chinese text: the control characters but the
// carriage return and the field end mark, printable ASCII, the full-width
// forms, eight bullets and the characters a line may not start or end with.
extern const QString OtherTextChars;
// OtherTextChars with the additions of each kind of source (see the .cpp).
extern const QString ChineseRunEndAnnotated;
extern const QString ChineseRunEndSegmented;
extern const QString ChineseRunEndUnsegmented;
extern const QString OtherRunAnnotated;
extern const QString OtherRunPlain;

// The first character that could precede a space in a segmented text.
bool StartsWithSpacingChar(const QString& text);
// The last character after which a segmented text puts a space.
bool EndsWithSpacingChar(const QString& text);
// Whether text holds a character ending a sentence; the full stop counts
// only for a text without script (romanization). A colon before an ASCII
// letter or digit (a time, an address) counts for nothing.
bool TextEndsSentence(const QString& text, bool hasScript);
// At least two of script, scheme and definition language: the words live
// in the document as annotation fields.
bool HasTwoOrMoreParts(const TBWDocFormat& format);
// The first number character of text (IsNumberChar); QChar(0) when none.
QChar FirstToneDigit(const QString& text);

// The tone changes of 一 and 不 before the next word's tone, applied to
// the Mandarin readings of words[0 .. count - 1] for a target with a script
// and Pinyin with tone marks or digits.
void ApplyYiBuToneChanges(TWordInfo* words, int count, const TBWDocFormat& target);
// Gives an initial capital back to the target reading of every record
// whose reading started with one when read (its CapitalizeDef flag).
void RestoreReadingCapitals(TWordInfo* words, const TBWDocFormat& source, const TBWDocFormat& target);
