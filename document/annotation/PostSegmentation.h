#pragma once
// The passes that correct what a word-by-word dictionary lookup gets wrong
// after a text has been divided into words: readings of characters with
// several readings by their context, special sequences of the source,
// capitalised entries of names and labels. The yi/bu tones and the
// automatic capitals are members of TBWDocument.
#include <QChar>
#include <QString>

class TBWDocument;

// Context rules for 地 得 差 处 哪 过 为 只, over words First..Last (nothing
// unless 0 <= First <= Last < word count). Locked words keep their readings.
void ApplyReadingRules(TBWDocument& Document, int First, int Last);

// Bullets, footnote stars, paragraph numbers, reference heads, section
// stops, number ranges and periodical citations, from word First on.
void MarkSpecialSequences(TBWDocument& Document, int First);

// Book titles, the book names of references and stem labels such as （甲）
// get the entry with a capitalised reading, walking from Last to First.
void ApplyProperNameEntries(TBWDocument& Document, int First, int Last);

// What an import runs over its new words from First on, in this order:
// the reading rules (when the settings ask for them), the special
// sequences, the proper-name entries and the yi/bu tones of the words
// marked for them. One walk over the words notes where the passes start.
void ApplyImportPasses(TBWDocument& Document, int First);

// The first decimal digit of Text (a reading's first tone digit); a null
// character when there is none.
QChar FirstNumberChar(const QString& Text);

// Scanning from the end: true at the first of ! : ? 。 ！ ： ？, false at
// the first 〉 or 》 or at the start.
bool TrailingEndsSentence(const QString& Text);
