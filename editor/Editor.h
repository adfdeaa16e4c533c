#pragma once
// The document editor: the window over the one current document and its
// dialogs. Umbrella header of bw_editor.
#include "editor/files/RecentFiles.h"
#include "editor/window/StatusTexts.h"
