#pragma once
// The dictionary and character data: the dictionary and its file, the
// progress window.
#include "dictionary/DefinitionSortKey.h"
#include "dictionary/DictionaryClass.h"
#include "dictionary/DictionaryFileCodec.h"
#include "dictionary/DictionaryFileFormat.h"
#include "dictionary/DictionaryFiles.h"
#include "dictionary/DictionaryTypes.h"
#include "dictionary/LanguageOrder.h"
#include "dictionary/ProgressForm.h"
#include "dictionary/ProgressScope.h"
#include "dictionary/SortOrderTypes.h"
#include "dictionary/ToneSandhi.h"
