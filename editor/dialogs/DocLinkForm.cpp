#include "editor/dialogs/DocLinkForm.h"

// The dialog is not there yet: nothing is edited.
bool EditLinkDialog(int WordIndex)
{
    (void)WordIndex;
    return false;
}
