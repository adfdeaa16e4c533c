#pragma once
// The Chinese text foundation: helpers, romanization, settings, records.
#include "foundation/BWUtilities.h"
#include "foundation/Global.h"
#include "foundation/MainFormServices.h"
