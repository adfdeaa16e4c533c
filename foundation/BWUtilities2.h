#pragma once
// The data folders and the shell folders they are built from.
#include "foundation/settings/DataFolders.h"
