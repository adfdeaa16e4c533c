#pragma once
// The fixed slots a reading is parsed into: at most ten syllables or
// literal characters, each ten bytes, copied by value and embedded in the
// reading candidates of a word.
#include <QChar>
#include <QtGlobal>
#include <array>

struct TParsedSyllable {
    // Id in the Mandarin or Cantonese syllable table, ErhuaSyllableId for
    // "r"; 0 when the slot holds the literal Char instead.
    quint16 SyllableId = 0;
    QChar Char;
    // What follows the slot: '-', '_', ' ' or 0.
    QChar Separator;
    quint8 Capital = 0;   // 1: the first letter is upper case
    quint8 Used = 0;      // 1: the slot is in use
    quint8 Spare[2] = {0, 0};
};

constexpr int ParsedSyllableSlots = 10;
using TParsedSyllables = std::array<TParsedSyllable, ParsedSyllableSlots>;

static_assert(sizeof(TParsedSyllable) == 10, "a syllable slot is ten bytes");
static_assert(sizeof(TParsedSyllables) == 100, "ten slots of ten bytes");

// Mandarin syllable id of the erhua "r"; it has no row in the tables.
constexpr quint16 ErhuaSyllableId = 10001;
