#include "foundation/DocumentRecords.h"

#include "foundation/settings/Options.h"

void InitParStyle(TBWParStyle& Style)
{
    Style = TBWParStyle();
    // The traditional build fills the romanization and definition fonts
    // first; the simplified build then fills them once more, so its fonts
    // are the ones that remain.
    TBWOptions* options = GetOptions();
    options->BuildDefaultStyleFonts(false, Style.DefFontTrad, Style.DefFontRom, Style.DefFontDef);
    options->BuildDefaultStyleFonts(true, Style.DefFontSimp, Style.DefFontRom, Style.DefFontDef);
    for (int v = 0; v < 3; ++v) {
        Style.DefFontSimp[v].Color = 0;
        Style.DefFontTrad[v].Color = 0;
    }
}
