#pragma once
// Tone changes of 一 and 不 in stored Pinyin readings.
#include <array>

#include <QString>
#include <QStringView>
#include <QtGlobal>

// Text becomes Pinyin with the tones of 一 and 不 changed as they are
// spoken (Mode 1) or changed back to their dictionary tones (Mode 2);
// Mode 0 or an unknown mode leaves Pinyin as it is. Syllable k of the
// reading belongs to character k of Headword.
void ApplyToneSandhi(const QString& Pinyin, const QString& Headword, int Mode, QString& Text);

// Whether the headword holds 一 or 不, the characters whose tones change.
bool HasToneChangingChar(QStringView Headword);

// The tone digit a syllable of Character had before any tone change: 一
// counts as first and 不 as fourth whatever they read now, so that a change
// decided from it comes out the same when it is decided again. Any other
// tone is returned as it stands.
QChar ToneBeforeChange(QChar Character, QChar Tone);

// The tone digits (1..5) of the syllables of an entry, 0 where unknown.
using TPinyinTones = std::array<quint8, 10>;
