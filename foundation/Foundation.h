#pragma once
// The Chinese text foundation: helpers, romanization, settings, records.
#include "foundation/BWUtilities.h"
#include "foundation/Global.h"
#include "foundation/DataFileFormat.h"
#include "foundation/EncryptedFileStream.h"
#include "foundation/HintWindow.h"
#include "foundation/TableLoader.h"
