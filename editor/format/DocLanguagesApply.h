#pragma once
// The Document Languages dialog's result applied to a document, in its
// order: a missing script or romanization added first as the second one,
// languages no longer chosen removed (with their definitions), new ones
// added, the words' fields refreshed, the scripts and schemes set (a swap
// keeps both font overrides of every word), the output lines brought to
// them, and the defaults for new documents saved when SaveForNewDocs.
#include "document/BWDocuments.h"
#include "editor/dialogs/DocLangsModel.h"

// The values the dialog opens with.
TDocLangValues DocLanguageValues(const TBWDocument& Doc);
void ApplyDocLanguages(TBWDocument& Doc, const TDocLangValues& Chosen, bool SaveForNewDocs);
