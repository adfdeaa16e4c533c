#pragma once
// The widget implementations of the engine's seams, up to the dictionary's
// windows: those of the _ui libraries below (the message box and input
// box dialogs) and the progress window. The program, the test mains and
// the benchmarks call it once the QApplication exists; a second call
// changes nothing.
void InstallDictionaryUi();
