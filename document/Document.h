#pragma once
// The annotated document: the document object, its words and word list,
// the layout records, the editor services seam and the file check.
#include "document/BWDocumentWords.h"
#include "document/BWDocuments.h"
#include "document/DocEditorServices.h"
#include "document/file/DocFileCheck.h"
#include "document/layout/LayoutRecords.h"
#include "document/layout/LayoutUnits.h"
#include "document/layout/WordMetrics.h"
#include "document/links/ScriptureReferences.h"
#include "document/styles/ParagraphNumbers.h"
#include "document/annotation/DefLanguageNumbers.h"
#include "document/annotation/PostSegmentation.h"
#include "document/segmentation/CandidateScores.h"
#include "document/segmentation/CombInfo.h"
#include "document/segmentation/SegChooser.h"
#include "document/segmentation/Tilings.h"
#include "document/import/TextImport.h"
