#pragma once
// Respelling Cantonese readings syllable by syllable between Yale, Sidney
// Lau and Jyutping. With hasTones, only syllables that end in a tone digit
// 1-6 are respelled and keep their digit; without it every syllable is.
#include <QString>
#include <QStringView>

enum class TRomRuleDirection { YaleToLau, LauToYale, YaleToJyutping, JyutpingToYale };

// The respelling of one lower-case toneless syllable; false (and the
// replacement untouched) when no rule of the direction matches it.
bool FindRomRule(TRomRuleDirection direction, QStringView syllable, QString& replacement);

void YaleToLau(QString& text, bool hasTones);
void YaleToJyutping(QString& text, bool hasTones);
void LauToYale(QString& text, bool hasTones);
void JyutpingToYale(QString& text, bool hasTones);
