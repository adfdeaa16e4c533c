// Editing the target document's annotated words from the main window:
// deleting, merging and splitting them, and taking the formatting of one
// as the fonts of the next insertions.
#include "foundation/desktop/MessageHelpers.h"
#include "foundation/fonts/FontText.h"
#include "foundation/settings/Options.h"
#include "platform/text/Translation.h"
#include "shell/Main.h"
#include "shell/clipboard/ClipboardWatch.h"
#include "shell/insert/InsertTexts.h"
#include "shell/insert/ScreenUpdatingPause.h"
#include "targets/AppInterface.h"

namespace {

// The picked font's size, colours and raise go to the other two variants
// of its kind; their faces and styles stay.
void SpreadSizeAndColour(TBWFontArray& fonts, std::size_t picked)
{
    for (std::size_t variant = 0; variant < fonts.size(); ++variant)
        if (variant != picked)
            CopyFontAttributes(fonts[picked], fonts[variant]);
}

}  // namespace

void TMainForm::DocDeleteSel()
{
    if (TTargetApp* target = ConnectedTarget())
        target->DeleteSelection();
}

void TMainForm::DocMergeFields()
{
    EditFrozen([](TTargetApp& target) { target.MergeAnnotatedWords(false); });
}

void TMainForm::DocSplitFields()
{
    EditFrozen([](TTargetApp& target) { target.SplitAnnotatedWord(); });
}

// The target rewrites fields through the clipboard and redraws at every
// step: the watch is off and the redrawing frozen until the edit is done,
// also when it fails.
void TMainForm::EditFrozen(const std::function<void(TTargetApp&)>& edit)
{
    TTargetApp* target = ConnectedTarget();
    if (!target)
        return;
    TClipboardWatchPause pause;
    TScreenUpdatingPause frozen(target, true);
    edit(*target);
}

// The fonts change in the current style in memory; saving the style
// writes them.
void TMainForm::DocPickFormat()
{
    TTargetApp* target = ConnectedTarget();
    if (!target)
        return;
    TClipboardWatchPause pause;
    TBWOptions* options = GetOptions();
    const std::size_t variant = InsertionVariant();
    const QString caption = _("Pick Up Formatting");
    if (!target->PickFormat(options->ChineseFonts[variant], options->RomFonts[variant],
                            options->Def1Fonts[variant])) {
        ShowMessageBox(this, _("Sorry, text formatting could not be set. Please ensure a word field is selected."),
                       caption, mbOk | mbIconWarning);
        return;
    }
    if (options->AutoApplySizeAndColor)
        for (TBWFontArray* fonts : {&options->ChineseFonts, &options->RomFonts, &options->Def1Fonts})
            SpreadSizeAndColour(*fonts, variant);
    ShowMessageBox(this, _("Text formatting has been set."), caption, mbOk);
}
