// Loading, saving, backing up and restoring the dictionary file.
#include <QFileInfo>

#include <optional>

#include "dictionary/DictionaryClass.h"
#include "dictionary/store/LanguageOrder.h"
#include "dictionary/progress/ProgressScope.h"
#include "foundation/Global.h"
#include "foundation/ui/MessageHelpers.h"
#include "foundation/settings/Options.h"
#include "platform/text/Translation.h"

namespace {

TDictionaryFolders CurrentFolders()
{
    const TBWOptions* options = GetOptions();
    TDictionaryFolders folders;
    folders.User = UserFolder;
    folders.Shared = SharedFolder;
    folders.SaveToShared = options->GetSaveToShared();
    folders.UserAllowed = options->UserFolderAllowed;
    return folders;
}

TLanguageSettings ReadLanguageSettings()
{
    const TBWOptions* options = GetOptions();
    return {options->DisplayLanguages, options->DefsMainLangID, options->DefsSubLangID};
}

void WriteLanguageSettings(const TLanguageSettings& Settings)
{
    TBWOptions* options = GetOptions();
    options->SetDisplayLanguages(Settings.DisplayLanguages);
    options->SetDefsMainLangID(Settings.DefsMainLangID);
    options->SetDefsSubLangID(Settings.DefsSubLangID);
}

void ShowDictionaryMessage(const QString& Text, int Icon)
{
    ShowMessageBox(nullptr, Text, QStringLiteral("Brushwell"), mbOk | Icon);
}

// Tells the user that a generation failed its checks and what was loaded.
void ReportDamagedFile(const TDictionaryLoadOutcome& Outcome)
{
    if (Outcome.DamagedFileName.isEmpty())
        return;
    const QString damaged = QFileInfo(Outcome.DamagedFileName).fileName();
    if (Outcome.FileName != Outcome.DamagedFileName)
        ShowDictionaryMessage(_("The dictionary file \"%1\" is damaged. Brushwell has loaded the previous "
                                "version, \"%2\", instead.")
                                  .arg(damaged, QFileInfo(Outcome.FileName).fileName()),
                              mbIconWarning);
    else
        ShowDictionaryMessage(_("The dictionary file \"%1\" is damaged. Brushwell has loaded as much of it "
                                "as could be read.")
                                  .arg(damaged),
                              mbIconWarning);
}

} // namespace

bool TDictionary::LoadDictionary()
{
    Clear();
    TDictionaryLoadOutcome outcome = Files.Load(CurrentFolders());
    TDictionaryFileContent& content = outcome.Read.Content;
    ReportDamagedFile(outcome);

    Languages = content.Languages;
    TLanguageSettings settings = ReadLanguageSettings();
    OrderLoadedLanguages(Languages, settings);
    WriteLanguageSettings(settings);
    PartsOfSpeech = content.PartsOfSpeech.isEmpty() ? QStringList(NoLabelLine) : content.PartsOfSpeech;
    Categories = content.Categories.isEmpty() ? QStringList(NoLabelLine) : content.Categories;

    if (!content.Store.isEmpty()) {
        AssignStore(content.Store);
        content.Store = QByteArray();   // the dictionary holds the only copy
    }
    // Every later step that changes the store clears it again.
    Saved = true;
    RemoveDuplicateDefinitions();
    RebuildRecordIndex(content.EntryCount, content.DefinitionCount, true);
    // Building the rank order renumbers the ranks 1..N.
    EnsureSortIndex(soRank);
    // A file that failed its checks is not written back unless the user
    // changes and saves the dictionary.
    if (!outcome.Read.Intact())
        Saved = true;
    return outcome.Read.Loaded();
}

bool TDictionary::SaveDictionary(bool ShowProgress)
{
    try {
        RenumberEntryRanks(0);
        RenumberDefinitionRanks(0);
        const TDictionaryFolders folders = CurrentFolders();
        if (folders.WriteFolder().isEmpty())
            return false;
        TDictionaryFileContent content;
        content.DefinitionCount = GetDefinitionCount(0);   // brings the index up to date
        content.EntryCount = Entries.Count;
        // Holding a reference keeps the bytes as they are even if something
        // changes the store while progress events run.
        const QByteArray snapshot = Store;
        content.Languages = Languages;
        content.PartsOfSpeech = PartsOfSpeech;
        content.Categories = Categories;
        content.Store = QByteArray::fromRawData(snapshot.constData(), StoreUsed);

        std::optional<TProgressScope> progress;
        TWriteProgress report;
        if (ShowProgress) {
            progress.emplace(_("Saving Dictionary..."));
            report = [&progress](int Percent) {
                if (TfrmProgress* form = progress->Form())
                    form->SetProgress(Percent, true);
                return !ProgressCancelled;
            };
        }
        bool cancelled = false;
        QString error;
        if (Files.Save(folders, content, report, cancelled, error)) {
            Saved = true;
            return true;
        }
        progress.reset();
        if (!cancelled)
            ShowDictionaryMessage(_("The dictionary could not be saved.") + QStringLiteral("\n\n") + error,
                                  mbIconError);
    } catch (const std::exception& failure) {
        ShowDictionaryMessage(_("The dictionary could not be saved.") + QStringLiteral("\n\n")
                                  + QString::fromLocal8Bit(failure.what()),
                              mbIconError);
    }
    return false;
}

bool TDictionary::BackupDictionaryToZip(const QString& ZipFileName)
{
    QString error;
    return Files.BackupToZip(CurrentFolders(), ZipFileName, error);
}

bool TDictionary::RestoreDictionaryFromZip(const QString& ZipFileName)
{
    QString error;
    if (!Files.RestoreFromZip(CurrentFolders(), ZipFileName, error))
        return false;
    Saved = true;
    return true;
}
