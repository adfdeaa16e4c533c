#pragma once
// Headwords written in the script the window does not show: the search box
// and the clipboard watch both find them in the script shown.
#include <QString>

// The headword in the displayed script of a text that is a headword of the
// other script's order; empty when it is none. It needs no character data,
// so that typing never loads it.
QString ShownHeadwordOfOtherScript(QString text, bool traditionalShown);

// The headword in the displayed script of a text written in the other
// one: looked up in the other script's order as it stands, else converted
// to the displayed script; empty when neither is a headword.
QString DisplayedHeadwordOf(QString text, bool traditionalShown);
