#pragma once
// The two files the node script writes from to-jyutping: Jyutping in
// context per headword, and candidates per character.
#include <QHash>
#include <QString>
#include <QStringList>

// "headword<TAB>jyutping jyutping ..." (one syllable per character), by
// headword.
using TCantoneseWords = QHash<QString, QStringList>;
TCantoneseWords ReadCantoneseWordsText(const QString& text);

// "character<TAB>jyutping jyutping ..." (candidates, most likely first),
// by character.
using TCantoneseCandidates = QHash<char32_t, QStringList>;
TCantoneseCandidates ReadCantoneseCharsText(const QString& text);
