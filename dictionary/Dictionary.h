#pragma once
// The dictionary and character data: the dictionary and its file, the
// character tables, the progress window.
#include "dictionary/orders/DefinitionSortKey.h"
#include "dictionary/DictionaryClass.h"
#include "dictionary/chardata/CharData.h"
#include "dictionary/file/DictionaryFileCodec.h"
#include "dictionary/file/DictionaryFileFormat.h"
#include "dictionary/file/DictionaryFiles.h"
#include "dictionary/store/DictionaryTypes.h"
#include "dictionary/store/LanguageOrder.h"
#include "dictionary/progress/ProgressForm.h"
#include "dictionary/progress/ProgressScope.h"
#include "dictionary/orders/SortOrderTypes.h"
#include "dictionary/readings/ToneSandhi.h"
#include "dictionary/dialogs/DictSettingsForm.h"
#include "dictionary/dialogs/DictSettingsLists.h"
#include "dictionary/dialogs/DictSummaryForm.h"
#include "dictionary/dialogs/GridCells.h"
