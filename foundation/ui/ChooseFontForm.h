#pragma once
// The Font Details dialog: the one font editor of the program. It edits a
// TBWFont in place, any attribute of which may be unset, and previews a
// sample text in it; where the edited font leaves an attribute unset the
// preview takes it from a base font (the effective font being overridden).
#include "foundation/fonts/BWFont.h"
#include "foundation/romanization/RomanizationSchemes.h"

class TfrmChooseFont;

// Shows the dialog for Font. ScriptKind: 0 not a Chinese font, 1 simplified,
// 2 traditional characters; Scheme: the romanization scheme of a
// romanization font, else 0. True after OK, with Font written from the
// controls (also when nothing changed); Cancel or closing the window leaves
// Font alone and gives false.
bool EditFont(TBWFont& Font, const TBWFont& Initial, quint8 ScriptKind, TRomanizationScheme Scheme);
// The dialog, created on first use.
TfrmChooseFont* GetChooseFontForm();
// Shutdown: destroys the dialog, if any.
void FreeChooseFontForm();
