#include "shell/startup/SingleObjects.h"

#include "dictionary/DictionaryClass.h"
#include "dictionary/chardata/CharDataModule.h"
#include "dictionary/dialogs/CharInputForm.h"
#include "dictionary/dialogs/ChinWordForm.h"
#include "dictionary/dialogs/DictSettingsForm.h"
#include "dictionary/dialogs/DictSummaryForm.h"
#include "dictionary/dialogs/DictionaryEditor.h"
#include "dictionary/dialogs/ExportForm.h"
#include "dictionary/dialogs/ImportForm.h"
#include "dictionary/patterns/ChinesePatterns.h"
#include "dictionary/dialogs/ProgressForm.h"
#include "document/BWDocuments.h"
#include "document/import/TextImport.h"
#include "foundation/TextMeasure.h"
#include "foundation/settings/Options.h"
#include "foundation/ui/ChooseFontForm.h"
#include "platform/widgets/HelpWindow.h"
#include "shell/insert/CustomizeFieldForm.h"
#include "targets/writer/OpenOffice3App.h"
#include "shell/options/OptionsForm.h"
#include "shell/toolbar/CustomizeTlbForm.h"
#include "shell/windows/AboutForm.h"
#include "targets/ConversionForm.h"
#include "targets/OleArgs.h"
#include "shell/windows/SplashForm.h"
#include "shell/windows/WelcomeForm.h"

void FreeSingleObjects()
{
    FreeOptionsForm();
    FreeDictSettingsForm();
    FreeDictSummaryForm();
    FreeImportForm();
    FreeExportForm();
    FreeDictionaryEditor();
    FreeChinWordForm();
    FreeCharInputForm();
    FreeChooseFontForm();
    FreeSplashForm();
    FreeWelcomeForm();
    FreeHelpWindow();
    FreeAboutForm();
    FreeCustomizeFieldForm();
    FreeCustomizeTlbForm();
    // Document conversion.
    FreeConvertForm();
    FinalizeProgressForm();
    FreeDocuments();
    // The segmenter kept for the next import read the dictionary and the
    // pattern tables that go next.
    TSegmentationSession::ReleaseKept();
    FreeTextMeasureCanvas();
    FreeChinesePatterns();
    FreeCharData();
    // The settings' default language is read from the dictionary.
    TBWOptions::SetFirstDefLanguageSource({});
    FreeDictionary();
    ClearOleArgSlots();
    // The Writer target's UNO runtime, once every target is gone.
    FreeOfficeContext();
    FreeOptions();
}
