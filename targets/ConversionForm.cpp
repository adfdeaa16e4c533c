#include "targets/ConversionForm.h"

// The dialog and the Word conversion it starts are not built yet: the
// commands that call it already run their checks and messages.
void ConvertDocument(TTargetApp* target, quint8 languageView, bool quick, quint8 script, quint8 scheme,
                     bool withDefinitions)
{
    Q_UNUSED(target);
    Q_UNUSED(languageView);
    Q_UNUSED(quick);
    Q_UNUSED(script);
    Q_UNUSED(scheme);
    Q_UNUSED(withDefinitions);
}
