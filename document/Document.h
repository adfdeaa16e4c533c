#pragma once
// The annotated document: the document object, its words and word list,
// the layout records and the editor services seam.
#include "document/BWDocumentWords.h"
#include "document/BWDocuments.h"
#include "document/DocEditorServices.h"
#include "document/layout/LayoutRecords.h"
#include "document/layout/LayoutUnits.h"
#include "document/layout/WordMetrics.h"
#include "document/links/ScriptureReferences.h"
#include "document/styles/ParagraphNumbers.h"
