// The conversions of Microsoft Word documents: the quick commands that
// add readings, readings and definitions, or only segment the selected
// characters, and the Document Conversion dialog.
#include "foundation/desktop/MessageHelpers.h"
#include "foundation/settings/Options.h"
#include "platform/text/Translation.h"
#include "shell/Main.h"
#include "shell/clipboard/ClipboardWatch.h"
#include "targets/AppInterface.h"
#include "targets/ConversionForm.h"

namespace {

// What the dialog is given in place of a script and a scheme it does not
// read.
constexpr quint8 ChosenInDialog = 255;

}  // namespace

void TMainForm::DocAddRom()
{
    RunConversion(true, GetOptions()->RomanizationScheme, false);
}

void TMainForm::DocAddRomPlusDefs()
{
    RunConversion(true, GetOptions()->RomanizationScheme, true);
}

// Scheme 0: no reading is added, the characters are only segmented.
void TMainForm::actDocSegmentExecute()
{
    RunConversion(true, 0, false);
}

void TMainForm::actDocAdvancedConvExecute()
{
    RunConversion(false, ChosenInDialog, false);
}

// Unlike the other document commands, a conversion tells the user why
// nothing happened: it converts a whole selection, which the user chose
// in Word beforehand.
void TMainForm::RunConversion(bool quick, quint8 scheme, bool withDefinitions)
{
    TTargetApp* target = ConnectedTarget();
    if (!target) {
        ShowMessageBox(this,
                       _("Microsoft Word is not currently running.") + u'\r'
                           + _("Open a Microsoft Word document and then try again."),
                       _("Conversion Aborted"), mbOk | mbIconError);
        return;
    }
    TClipboardWatchPause pause;
    TBWOptions* options = GetOptions();
    const quint8 script = quick ? target->DetectScript(options->CharacterSet) : ChosenInDialog;
    ConvertDocument(target, quint8(options->GetLanguageMode()), quick, script, scheme, withDefinitions);
}
