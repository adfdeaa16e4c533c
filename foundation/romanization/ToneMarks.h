#pragma once
// Tone marks on letters: marking a vowel, stripping marks from a text,
// folding look-alike accents onto the canonical marks.
#include <QString>

// The letter with the mark of tone 1 to 4 (any mark it had is replaced);
// letters without toned forms come back unchanged.
QChar ToneVowel(QChar letter, quint8 tone);

// The tone, 1 to 4, of a lower-case letter or mark that shows one (ā á ǎ à,
// ń ň ǹ, ǖ ǘ ǚ ǜ, the spacing macron and caron, the combining acute and
// grave, the grave accent); 0 for any other character.
quint8 ToneOfMarkedChar(QChar lowered);

void RemoveToneMarks(const QString& text, bool lower, bool dropEllipsis, bool keepU,
                     QString& result);
void NormalizeToneMarks(const QString& text, QString& result);
void ComposeUmlautTones(const QString& text, QString& result);

bool IsAllCapitalsRom(const QString& text);
bool StartsWithCapitalRom(const QString& text);
