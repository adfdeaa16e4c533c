#pragma once
// What the sort orders and entry readings take from the settings, behind
// one small function each.
#include <QtGlobal>

// The yi/bu tone setting: 0 off, 1 spoken tones, 2 undo.
int YiBuTonesSetting();
// The Cantonese scheme last in use.
quint8 LastCantoneseScheme();
