#pragma once
// Dictionary and character data: the dictionary, its file, the character
// and pattern tables, the progress window and the dictionary dialogs.
#include "dictionary/DictionaryFileCodec.h"
#include "dictionary/DictionaryFileFormat.h"
#include "dictionary/DictionaryFiles.h"
#include "dictionary/ProgressForm.h"
#include "dictionary/ProgressScope.h"
