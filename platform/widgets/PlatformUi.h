#pragma once
// The widget implementations of the platform's seams: the QMessageBox
// handler, the QInputDialog and the QFileDialog become the defaults of the
// message box, the input box and the file dialogs, and the help window
// shows the help pages the desktop cannot open; the application's style
// draws a focus that shows (FocusFrameStyle.h). The program, the test
// mains and the benchmarks call it (through the _ui libraries above) once
// the application object exists.
void InstallPlatformUi();
