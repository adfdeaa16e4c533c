#pragma once
// The Chinese text foundation: helpers, romanization, settings, records.
#include "foundation/BWFont.h"
#include "foundation/BWUtilities.h"
#include "foundation/ColorNames.h"
#include "foundation/DefLinkMarkup.h"
#include "foundation/DocVocabulary.h"
#include "foundation/FontEnumeration.h"
#include "foundation/FontText.h"
#include "foundation/Global.h"
#include "foundation/DataFileFormat.h"
#include "foundation/EncryptedFileStream.h"
#include "foundation/HintWindow.h"
#include "foundation/TableLoader.h"
