// Placeholder until the dialog lands: no font can be edited yet.
#include "foundation/ui/ChooseFontForm.h"

bool EditFont(TBWFont&, const TBWFont&, quint8, TRomanizationScheme)
{
    return false;
}

TfrmChooseFont* GetChooseFontForm()
{
    return nullptr;
}

void FreeChooseFontForm() {}
