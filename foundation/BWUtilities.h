#pragma once
// The shared text, number, list and message helpers.
#include "foundation/CharClasses.h"
#include "foundation/ListHelpers.h"
#include "foundation/MessageHelpers.h"
#include "foundation/NumberChars.h"
#include "foundation/NumberHelpers.h"
#include "foundation/PatternMatch.h"
#include "foundation/TextCleanup.h"
#include "foundation/TextConvert.h"
#include "foundation/TextDecoding.h"
#include "foundation/TextScan.h"
#include "foundation/VariantChars.h"
#include "foundation/Wildcards.h"
