#pragma once
// Search keys of the romanization index: the letters without separators,
// tone digits or marks (wildcards '*' and '?' kept in place), then '-',
// then one tone digit 1-6, or '*' for a wildcard, per toned syllable.
// 'ni3 hao3' and 'nǐ hǎo' both give 'nihao-33'.
#include <QString>

// The tone part of a key holds at most this many characters; further
// tones are dropped.
constexpr int MaxSearchKeyTones = 10;

void NumberedRomToSearchKey(const QString& text, QString& key);
void TonedRomToSearchKey(const QString& text, QString& key);
// 'ni3hao3' -> 'ni3-hao3', so that the digits count as tones.
void HyphenateNumberedSyllables(const QString& text, QString& result);
bool IsRomSearchKey(const QString& text);
