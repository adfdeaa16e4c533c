#pragma once
// Our layers over the system: everything the program needs of the
// desktop that Qt does not give in the form the program expects.
#include "platform/Clipboard.h"
#include "platform/Color.h"
#include "platform/CommaText.h"
#include "platform/DurableFile.h"
#include "platform/IniFile.h"
#include "platform/IntegerText.h"
#include "platform/LocaleCollator.h"
#include "platform/MemIndex.h"
#include "platform/MemTable.h"
#include "platform/MessageBox.h"
#include "platform/Rounding.h"
#include "platform/StringList.h"
#include "platform/TextFile.h"
#include "platform/Translation.h"
#include "platform/ZipArchive.h"
