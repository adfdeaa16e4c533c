// The Font Details dialog run for a font kind of the format dialogs.
#include "editor/dialogs/FontKindEdit.h"

#include "document/BWDocuments.h"
#include "foundation/ui/ChooseFontForm.h"

bool EditFontOfKind(const TBWDocument& Doc, int Kind, TBWFont& Font, const TBWFont& Base)
{
    const quint8 scriptKind = Kind == 0 ? 1 : Kind == 1 ? 2 : 0;
    const TRomanizationScheme scheme = Kind == 2 ? Doc.OutputRom : 0;
    return EditFont(Font, Base, scriptKind, scheme);
}
