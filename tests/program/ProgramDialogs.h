#pragma once
// The program's dialogs, each made as its command makes it, for the tests
// that go through every dialog (their letters, their order of Tab).
#include <QList>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>
#include <functional>
#include <iterator>
#include <string>

#include "dictionary/dialogs/CharInputForm.h"
#include "dictionary/dialogs/ChinWordForm.h"
#include "dictionary/dialogs/DictSettingsForm.h"
#include "dictionary/dialogs/DictSummaryForm.h"
#include "dictionary/dialogs/DictionaryEditor.h"
#include "dictionary/dialogs/ExportForm.h"
#include "dictionary/dialogs/ImportForm.h"
#include "dictionary/dialogs/ProgressForm.h"
#include "editor/DocViewForm.h"
#include "editor/dialogs/BWDocLanguages.h"
#include "editor/dialogs/DocLinkForm.h"
#include "editor/dialogs/DocPageSetupForm.h"
#include "editor/dialogs/DocParStyleForm.h"
#include "editor/dialogs/DocPasteForm.h"
#include "editor/dialogs/DocWordForm.h"
#include "editor/dialogs/ToneColorsForm.h"
#include "editor/import/EpubHTMLForm.h"
#include "foundation/ui/ChooseFontForm.h"
#include "shell/insert/CustomizeFieldForm.h"
#include "shell/options/OptionsForm.h"
#include "shell/toolbar/CustomizeTlbForm.h"
#include "shell/windows/AboutForm.h"
#include "shell/windows/WelcomeForm.h"
#include "targets/ConversionForm.h"

using MakeDialog = std::function<QWidget*()>;

struct DialogRow {
    const char* Name;
    MakeDialog Make;
    // More captions than letters: the last ones share a letter, which
    // Alt then moves through in turn.
    bool Crowded = false;
};

template <typename TForm>
MakeDialog Make()
{
    return [] { return new TForm(); };
}

inline const DialogRow ProgramDialogs[] = {
    {"Dictionary Settings", Make<TfrmDictSettings>()},
    {"Import", Make<TfrmImport>()},
    {"Export", Make<TfrmExport>()},
    {"Character picker", Make<TfrmCharInput>()},
    {"Character/Pinyin editor", Make<TfrmChinWord>()},
    {"Font Details", Make<TfrmChooseFont>()},
    {"Customize Toolbar", Make<TfrmCustomizeTlb>(), true},
    {"Customize Field Details", Make<TfrmCustomizeField>()},
    {"Paragraph Style", Make<TfrmDocParStyle>(), true},
    {"Page Setup", Make<TfrmDocPageSetup>(), true},
    {"Word Properties", Make<TfrmDocWord>(), true},
    {"Paste Special", Make<TfrmDocPaste>()},
    {"Links and Bookmarks", Make<TfrmDocLink>()},
    {"Tone Colours", Make<TfrmToneColors>()},
    {"Document Languages", Make<TfrmBWDocLangs>()},
    {"ePub/HTML import", Make<TfrmEpubHTML>()},
    {"Document Conversion", Make<TfrmConvert>()},
    {"Dictionary Summary", Make<TfrmDictSummary>()},
    {"About", Make<TfrmAbout>()},
    {"Welcome", Make<TfrmWelcome>()},
    {"Progress", Make<TfrmProgress>()},
};

// Every dialog: those above, the Options and the Dictionary Editor.
inline QList<DialogRow> EveryProgramDialog()
{
    QList<DialogRow> dialogs(std::begin(ProgramDialogs), std::end(ProgramDialogs));
    dialogs.append({"Options", Make<TfrmOptions>()});
    dialogs.append({"Dictionary Editor", Make<TfrmDictionary>()});
    return dialogs;
}

// Visits a shown dialog as it opens, then each page of its tabs with the
// focus on the tabs; where: the dialog's name, and the page's caption.
inline void VisitEveryPage(QWidget& dialog, const std::string& name,
                           const std::function<void(const std::string& where)>& visit)
{
    visit(name);
    for (QTabWidget* tabs : dialog.findChildren<QTabWidget*>())
        for (int page = 0; page < tabs->count(); ++page) {
            if (!tabs->isVisible() || !tabs->isTabEnabled(page))
                continue;
            tabs->setCurrentIndex(page);
            tabs->tabBar()->setFocus(Qt::TabFocusReason);
            visit(name + ", " + tabs->tabText(page).toStdString());
        }
}
