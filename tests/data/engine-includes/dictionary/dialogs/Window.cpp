// A fixture of the engine-includes check: window code may include widgets.
#include <QDialog>

#include "foundation/ui/HintWindow.h"
