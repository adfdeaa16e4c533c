// The Dictionary Settings dialog (also "Advanced..." of the definition
// languages) and the summary.
#include "dictionary/DictionaryClass.h"
#include "dictionary/dialogs/DictSettingsForm.h"
#include "dictionary/dialogs/DictSummaryForm.h"
#include "foundation/settings/Options.h"
#include "foundation/text/NumberHelpers.h"
#include "shell/Main.h"
#include "shell/clipboard/ClipboardWatch.h"

namespace {

// The number of line n of the language list ("English=1"); 0 when there is
// no such line.
quint8 LanguageNumber(const QStringList& languages, int n)
{
    if (n >= languages.size())
        return 0;
    const QString& line = languages[n];
    return quint8(StrToByteDef(line.mid(line.indexOf(u'=') + 1)));
}

}  // namespace

void TMainForm::actDictSettingsExecute()
{
    const TClipboardWatchPause pause;
    TDictionary* dictionary = GetDictionary();
    TBWOptions* options = GetOptions();
    int shown = options->DisplayLanguages;
    if (!EditDictionarySettings(dictionary->Languages, dictionary->PartsOfSpeech, dictionary->Categories, 0, shown))
        return;
    options->SetDisplayLanguages(shown);
    options->SetDefsMainLangID(LanguageNumber(dictionary->Languages, 0));
    options->SetDefsSubLangID(shown == 2 ? LanguageNumber(dictionary->Languages, 1) : 0);
    UpdateDisplay();
    // The lists are part of the dictionary file.
    dictionary->Saved = false;
}

void TMainForm::actLangDefAdvancedExecute()
{
    actDictSettingsExecute();
}

void TMainForm::actDictSummaryExecute()
{
    const TClipboardWatchPause pause;
    ShowDictionarySummary();
}
