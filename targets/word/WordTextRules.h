#pragma once
// The Word target's decisions that need no document: the script a count
// of characters suggests, and the space after the last inserted text.
#include <QChar>
#include <QtGlobal>

// 1 simplified or 2 traditional for a text with these counts: with more
// than one Chinese character, a default of 1 becomes 2 when the
// traditional-only characters outnumber the simplified-only ones by more
// than half as much again, and a default of 2 becomes 1 the other way
// round. Otherwise the default.
quint8 ScriptFromCounts(int chinese, int simplifiedOnly, int traditionalOnly, quint8 defaultScript);

// Whether an insertion after the character last inserted (0: unknown,
// after a move) needs a space before it: not at an unknown place and not
// after an opening character.
bool NeedsSpaceAfterInserted(QChar lastInserted);
