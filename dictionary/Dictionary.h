#pragma once
// The dictionary and character data.
#include "dictionary/DictionaryClass.h"
#include "dictionary/DictionaryTypes.h"
