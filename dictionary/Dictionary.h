#pragma once
// The dictionary and character data: the dictionary and its file, the
// pattern tables, the progress window.
#include "dictionary/orders/DefinitionSortKey.h"
#include "dictionary/DictionaryClass.h"
#include "dictionary/file/DictionaryFileCodec.h"
#include "dictionary/file/DictionaryFileFormat.h"
#include "dictionary/file/DictionaryFiles.h"
#include "dictionary/store/DictionaryTypes.h"
#include "dictionary/store/LanguageOrder.h"
#include "dictionary/progress/ProgressForm.h"
#include "dictionary/progress/ProgressScope.h"
#include "dictionary/orders/SortOrderTypes.h"
#include "dictionary/patterns/ChinesePatterns.h"
#include "dictionary/patterns/PatternCut.h"
#include "dictionary/readings/ToneSandhi.h"
