#pragma once
// The dictionary and character data.
#include "dictionary/DictionaryClass.h"
#include "dictionary/DictionaryTypes.h"
#include "dictionary/DefinitionSortKey.h"
#include "dictionary/SortOrderTypes.h"
#include "dictionary/ToneSandhi.h"
