#pragma once
// Normalisation of variant and non-standard character forms onto the forms
// the dictionary holds, applied before text is looked up or segmented.
#include <QChar>
#include <QString>

// Traditional text: every variant character is replaced by its standard
// traditional form (each character at most once, so replacements never
// chain). "什麼" is first rewritten as "甚麼". True when at least one
// variant character was replaced.
bool NormalizeVariantChars(QString& text);

// Simplified text: 麼/麽 after 什 怎 多 那 这 要 恁 becomes 么, and 甚 before
// 么 becomes 什.
void NormalizeMeParticle(QString& text);

