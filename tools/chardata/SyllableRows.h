#pragma once
// The rows of tblMandSyllables and tblCantSyllables: every syllable id with
// its texts as the program's renderers spell them, and whether any
// character row reads it.
#include <QList>

#include "tools/chardata/CharDataTables.h"

// ms_PinAcc is the tone-mark rendering of ms_PinNum, so the picker shows
// what the program shows elsewhere.
QList<TMandSyllableRow> BuildMandarinSyllableRows(const QList<TMandCharRow>& chars);
// cs_YaleAcc, cs_Lau and cs_Jyut are the renderings of cs_YaleNum.
QList<TCantSyllableRow> BuildCantoneseSyllableRows(const QList<TCantCharRow>& chars);
