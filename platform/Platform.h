#pragma once
// Our layers over the system: everything the program needs of the
// desktop that Qt does not give in the form the program expects.
#include "platform/desktop/Clipboard.h"
#include "platform/desktop/HelpTopics.h"
#include "platform/values/Color.h"
#include "platform/text/CommaText.h"
#include "platform/files/DurableFile.h"
#include "platform/files/IniFile.h"
#include "platform/values/IntegerText.h"
#include "platform/text/LocaleCollator.h"
#include "platform/tables/MemIndex.h"
#include "platform/tables/MemTable.h"
#include "platform/desktop/MessageBox.h"
#include "platform/values/Rounding.h"
#include "platform/text/StringList.h"
#include "platform/files/TextFile.h"
#include "platform/text/Translation.h"
#include "platform/files/ZipArchive.h"
