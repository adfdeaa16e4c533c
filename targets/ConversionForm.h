#pragma once
// The Document Conversion dialog's entry point: converts the selection or
// a whole document of the target between what its text consists of now
// and what it should consist of.
#include <QtGlobal>

class TTargetApp;

// languageView is TBWOptions::GetLanguageMode (0 Mandarin with simplified
// characters, 1 Mandarin with traditional, 2 Cantonese). quick skips the
// dialog: script (1 simplified, 2 traditional) is the selection's script
// and scheme the romanization to add, 0 to segment only; the dialog itself
// is given 255 for both and reads neither. target is borrowed for the call.
void ConvertDocument(TTargetApp* target, quint8 languageView, bool quick, quint8 script, quint8 scheme,
                     bool withDefinitions);
