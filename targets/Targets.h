#pragma once
// Umbrella header of the target applications.
#include "targets/AppInterface.h"
#include "targets/ConversionForm.h"
#include "targets/ConversionSegmenter.h"
#include "targets/OleArgs.h"
#include "targets/WordInfoClear.h"
#include "targets/WordTypes.h"
#include "targets/owneditor/BWDocApp.h"
