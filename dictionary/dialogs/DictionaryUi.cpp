/*
 * Installs the foundation's widget functions, then adds the dictionary's progress window.
 */
#include "dictionary/dialogs/DictionaryUi.h"

#include <QApplication>

#include "dictionary/dialogs/ProgressForm.h"
#include "foundation/ui/FoundationUi.h"

namespace {

// The progress window, where windows can be shown.
TProgressDisplay* ProgressWindow()
{
    // With only a QCoreApplication, widgets cannot be created.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return nullptr;
    return GetProgressForm();
}

}  // namespace

void InstallDictionaryUi()
{
    InstallFoundationUi();
    SetProgressDisplayFunctions({ProgressWindow, FreeProgressForm});
}
