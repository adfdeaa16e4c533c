#pragma once
// The settings each sort order is built with, read from the current
// settings and locale.
#include "dictionary/orders/SortOrderTypes.h"

// What headword order Order depends on: the spoken-tone mode for Pinyin,
// the Cantonese spelling for Cantonese, nothing for the others.
TOrderSettings HeadwordOrderSettings(int Order);
// What definition order Order depends on: the collation for the sort keys.
TOrderSettings DefinitionOrderSettings(int Order);
