#include "editor/dialogs/DocPageSetupForm.h"

// The dialog is not there yet: nothing is edited.
bool PageSetupDialog()
{
    return false;
}
