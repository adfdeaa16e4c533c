#pragma once
// Frees every process-wide object in a fixed order, after the main window
// is gone and before the QApplication goes: the dialogs, the splash,
// welcome and about windows, the progress window, the documents, the
// pattern and character data, the dictionary, and last the settings, whose
// destructor writes the file once more (only while AppInitialized is set).
// The getters create fresh objects afterwards, so tests call it too.
void FreeSingleObjects();
