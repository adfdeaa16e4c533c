#pragma once
// How common a traditional form is, by Unihan's kFrequency (1, the most
// frequent, to 5). Where simplified Chinese writes two characters alike
// (后 for 后 "empress" and for 後 "after"), a simplified text most likely
// means the commoner one, so its entry comes first.
#include <QHash>
#include <QString>

// kFrequency of each character that has one.
using TCharFrequencies = QHash<char32_t, int>;

// The kFrequency lines of Unihan_DictionaryLikeData.txt; a character the
// import stores in place of another (裏 for 裡) takes the commoner value.
TCharFrequencies ReadCharFrequencies(const QString& UnihanDictionaryLikeData);

// A word is as rare as its rarest character; a character that kFrequency
// does not list is rarer than every listed one.
constexpr int UnlistedFormRarity = 6;
int FormRarity(const QString& Word, const TCharFrequencies& Frequencies);
