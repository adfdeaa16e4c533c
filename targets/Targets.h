#pragma once
// Umbrella header of the target applications.
#include "targets/AppInterface.h"
