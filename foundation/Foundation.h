#pragma once
// The Chinese text foundation: helpers, romanization, settings, records.
#include "foundation/BWFont.h"
#include "foundation/BWUtilities.h"
#include "foundation/BWUtilities2.h"
#include "foundation/ColorNames.h"
#include "foundation/DefLinkMarkup.h"
#include "foundation/DocVocabulary.h"
#include "foundation/FontEnumeration.h"
#include "foundation/FontText.h"
#include "foundation/Global.h"
#include "foundation/MainFormServices.h"
#include "foundation/Options.h"
#include "foundation/ToneColors.h"
