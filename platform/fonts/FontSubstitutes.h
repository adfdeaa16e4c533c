#pragma once
// The Windows face names the program's forms and stored texts use, mapped
// to families a Linux desktop has (Noto CJK from fonts-noto-cjk, Liberation
// from fonts-liberation2). Stored texts keep the face name; only drawing
// goes through the substitute.
#include <QString>

// The installed family that draws FaceName; FaceName itself when it has no
// substitute. Face names are matched without regard to case.
QString SubstituteFaceName(const QString& FaceName);

// Registers every substitute with QFont, so a QFont asking for a face name
// draws with its family. Called once at start (and by the test main).
void InstallFontSubstitutes();
