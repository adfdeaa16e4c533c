// The toolbar of each view.
#include "shell/Main.h"

void TMainForm::ApplyViewToolbar(bool) {}
