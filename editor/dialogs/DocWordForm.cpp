#include "editor/dialogs/DocWordForm.h"

// The dialog is not there yet: nothing is edited.
bool EditWordFormatDialog(const TBWWordIDArray& Words)
{
    (void)Words;
    return false;
}
