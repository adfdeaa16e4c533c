// The mini view's lists: until the mini view is built the window is always
// in the full view, where the lists are never collapsed.
#include "shell/Main.h"

void TMainForm::ExpandMiniView() {}

void TMainForm::CollapseMiniView() {}
