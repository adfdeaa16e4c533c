#pragma once
// The document editor: the window over the one current document and its
// dialogs. Umbrella header of bw_editor.
#include "editor/DocViewForm.h"
#include "editor/dialogs/DocPasteForm.h"
#include "editor/dialogs/ToneColorsForm.h"
#include "editor/editing/AutoSplit.h"
#include "editor/editing/CommandEndings.h"
#include "editor/editing/SegmentationHints.h"
#include "editor/editing/WordCommands.h"
#include "editor/files/DocFileDialogs.h"
#include "editor/files/RecentFiles.h"
#include "editor/files/SaveQuestion.h"
#include "editor/import/EpubHtmlImport.h"
#include "editor/window/EditorServices.h"
#include "editor/window/KeyArbitration.h"
#include "editor/window/StatusTexts.h"
#include "editor/window/WindowPlacement.h"
