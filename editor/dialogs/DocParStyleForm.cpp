#include "editor/dialogs/DocParStyleForm.h"

// The dialog is not there yet: nothing is edited.
bool EditParStyleDialog()
{
    return false;
}
