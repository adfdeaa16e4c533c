#pragma once
// The editor behind the document layer's seam (TDocEditorServices): how
// the main window and the own-editor target reach the editor window. The program installs it at start, in place of the null
// implementation; showing the editor creates its window on first use.

// Installs the editor's services (for the life of the process).
void InstallDocEditorServices();
