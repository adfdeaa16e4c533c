#pragma once
// The widget implementations of the platform's seams: the QMessageBox
// handler and the QInputDialog become the defaults of the message box and
// the input box, and the help window shows the help pages the desktop
// cannot open. The program, the test mains and the benchmarks call it
// (through the _ui libraries above) once the application object exists.
void InstallPlatformUi();
