#pragma once
// The widget implementations of the engine's seams up to the foundation's
// windows: those of platform/widgets and the stay-on-top windows' step
// back around a message box. Called through InstallDictionaryUi.
void InstallFoundationUi();
