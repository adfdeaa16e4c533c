// A fixture of the engine-includes check: an engine header that includes
// a dialog, a form's generated header and a Widgets header by module path.
#pragma once
#include <QtWidgets/QLabel>

#include "dictionary/dialogs/ImportForm.h"
#include "dictionary/store/DictionaryTypes.h"
#include "ui_TfrmImport.h"
