#pragma once
// Arguments of automation calls, kept in nine numbered slots so that each
// stays alive until the call that reads it by reference returns. A caller
// gives the arguments of one call distinct slot numbers: the next call with
// the same number overwrites the slot.
#include <QVariant>
#include <array>

extern std::array<QVariant, 9> OleArgSlots;

// Stores value in slot (clamped to 1..9) as a 32-bit integer or a string
// and returns that slot.
QVariant& OleArgInt(int value, int slot);
QVariant& OleArgStr(const QString& value, int slot);
// Empties the nine slots (at shutdown).
void ClearOleArgSlots();

// An automation answer that carries nothing: invalid or null.
bool IsVariantEmpty(const QVariant& value);
