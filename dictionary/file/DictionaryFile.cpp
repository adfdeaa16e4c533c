// Loading, saving, backing up and restoring the dictionary file.
#include <QDir>
#include <QFileInfo>

#include <optional>

#include "dictionary/DictionaryClass.h"
#include "dictionary/file/DictionaryFileFormat.h"
#include "dictionary/store/LanguageOrder.h"
#include "dictionary/progress/ProgressScope.h"
#include "foundation/Global.h"
#include "foundation/desktop/MessageHelpers.h"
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

// Tells the user that a generation failed its checks and what was loaded;
// returns the text shown (empty when there was nothing to tell).
QString ReportDamagedFile(const TDictionaryLoadOutcome& Outcome)
{
    if (Outcome.DamagedFileName.isEmpty())
        return QString();
    const QString damaged = QFileInfo(Outcome.DamagedFileName).fileName();
    QString text;
    if (Outcome.FileName != Outcome.DamagedFileName)
        text = _("The dictionary file \"%1\" is damaged. Brushwell has loaded the previous version, \"%2\", "
                 "instead.")
                   .arg(damaged, QFileInfo(Outcome.FileName).fileName());
    else if (Outcome.Read.Content.Store.isEmpty())
        // Nothing was read: no promise of what was loaded.
        text = _("The dictionary file \"%1\" is damaged, and nothing in it could be read. It has been left as "
                 "it is. Use \"Restore Dictionary from Backup Copy\" to put back a good copy.")
                   .arg(damaged);
    else
        text = _("The dictionary file \"%1\" is damaged. Brushwell has loaded as much of it as could be read.")
                   .arg(damaged);
    ShowDictionaryMessage(text, mbIconWarning);
    return text;
}

// A dictionary file of which nothing could be read leaves the program
// empty: the user is asked, once, whether to put it aside and load the
// shipped dictionary instead. True when that was done.
bool OfferShippedDictionary(TDictionaryFiles& Files, const TDictionaryFolders& Folders,
                            TDictionaryLoadOutcome& Outcome)
{
    QString shipped;
    if (!Files.CanFallBackToShipped(Folders, Outcome, shipped))
        return false;
    const QString damaged = QDir::toNativeSeparators(Outcome.FileName);
    const int answer = ShowMessageBox(
        nullptr,
        _("The dictionary file \"%1\" is damaged, and nothing in it could be read.\n\nBrushwell can keep the "
          "damaged file under another name, so that it can be sent in or recovered, and load the dictionary "
          "that came with the program instead. Do that now?")
            .arg(damaged),
        QStringLiteral("Brushwell"), mbYesNo | mbIconWarning);
    if (answer != idYes)
        return false;
    QStringList aside;
    QString error;
    if (!Files.FallBackToShipped(shipped, Outcome, aside, error)) {
        ShowDictionaryMessage(error, mbIconError);
        return false;
    }
    ShowDictionaryMessage(_("The damaged dictionary was kept as \"%1\". Brushwell has loaded the dictionary that "
                            "came with the program.")
                              .arg(QDir::toNativeSeparators(aside.value(0))),
                          mbIconInformation);
    return true;
}

// Tells the user, once, that the file of an interrupted save or restore
// was made the dictionary again (the next load finds it in place).
void ReportRecoveredFile(const TDictionaryLoadOutcome& Outcome)
{
    if (Outcome.RecoveredFileName.isEmpty())
        return;
    const QString recovered = QFileInfo(Outcome.RecoveredFileName).fileName();
    if (recovered == TempDictFileName)
        ShowDictionaryMessage(_("Saving or restoring the dictionary was interrupted before it was finished. "
                                "Brushwell has recovered the complete new dictionary from \"%1\".")
                                  .arg(recovered),
                              mbIconWarning);
    else
        ShowDictionaryMessage(_("Restoring the dictionary was interrupted before it was finished. Brushwell has "
                                "put back the dictionary it was replacing, from \"%1\".")
                                  .arg(recovered),
                              mbIconWarning);
}

// A dictionary read from a damaged file and not changed since: saving it
// would give the damage a fresh checksum and make it look valid.
QString UnchangedDamagedFileText(const QString& FileName)
{
    return _("The dictionary file \"%1\" is damaged and has not been changed since it was loaded, so it was "
             "left as it is. Use \"Restore Dictionary from Backup Copy\" to put back a good copy.")
        .arg(QFileInfo(FileName).fileName());
}

} // namespace

// The load's work on a store as read: the same whether it runs in the
// load or ahead of it.
void TDictionary::PrepareLoadedStore(TDictionaryFileContent& Content)
{
    if (!Content.Store.isEmpty()) {
        AssignStore(Content.Store);
        Content.Store = QByteArray();   // the dictionary holds the only copy
    }
    // Every later step that changes the store clears it again.
    Saved = true;
    RemoveDuplicateDefinitions();
    RebuildRecordIndex(Content.EntryCount, Content.DefinitionCount, true);
    // Building the rank order renumbers the ranks 1..N.
    EnsureSortIndex(soRank);
}

void TDictionary::LoadAhead(TDictionaryFileReadResult& Read)
{
    auto prepared = std::make_shared<TDictionary>();
    prepared->PrepareLoadedStore(Read.Content);
    // The window opens on the simplified headwords unless the settings,
    // not read yet, say otherwise; then it builds its order itself.
    prepared->EnsureSortIndex(soSimplified);
    Read.LoadedAhead = std::move(prepared);
}

// Takes over what LoadAhead made; the dictionary was cleared by the load.
void TDictionary::TakeLoadedStore(TDictionary& Prepared)
{
    Store = std::move(Prepared.Store);
    StoreUsed = Prepared.StoreUsed;
    Entries = std::move(Prepared.Entries);
    Definitions = std::move(Prepared.Definitions);
    DeletedEntries = Prepared.DeletedEntries;
    SortIndexes = std::move(Prepared.SortIndexes);
    DefSortIndexes = std::move(Prepared.DefSortIndexes);
    Saved = Prepared.Saved;
    NoteContentChange();
}

bool TDictionary::LoadDictionary()
{
    Clear();
    const TDictionaryFolders folders = CurrentFolders();
    TDictionaryLoadOutcome outcome = Files.Load(folders);
    TDictionaryFileContent& content = outcome.Read.Content;
    ReportRecoveredFile(outcome);
    FileError = OfferShippedDictionary(Files, folders, outcome) ? QString() : ReportDamagedFile(outcome);
    if (outcome.FileName.isEmpty())
        FileError = _("There is no dictionary file.");

    Languages = content.Languages;
    TLanguageSettings settings = ReadLanguageSettings();
    OrderLoadedLanguages(Languages, settings);
    WriteLanguageSettings(settings);
    PartsOfSpeech = content.PartsOfSpeech.isEmpty() ? QStringList(NoLabelLine) : content.PartsOfSpeech;
    Categories = content.Categories.isEmpty() ? QStringList(NoLabelLine) : content.Categories;

    if (outcome.Read.LoadedAhead)
        TakeLoadedStore(*outcome.Read.LoadedAhead);
    else
        PrepareLoadedStore(content);
    // A file that failed its checks is not written back unless the user
    // changes and saves the dictionary.
    if (!outcome.Read.Intact())
        Saved = true;
    return outcome.Read.Loaded();
}

bool TDictionary::SaveDictionary(bool ShowProgress)
{
    FileError.clear();
    if (Saved && !Files.LoadedDamagedFile().isEmpty()) {
        FileError = UnchangedDamagedFileText(Files.LoadedDamagedFile());
        ShowDictionaryMessage(FileError, mbIconWarning);
        return false;
    }
    try {
        RenumberEntryRanks(0);
        RenumberDefinitionRanks(0);
        const TDictionaryFolders folders = CurrentFolders();
        if (folders.WriteFolder().isEmpty()) {
            FileError = _("No folder allows saving the dictionary.");
            return false;
        }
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
            report = [&progress](int Percent) { return progress->Report(Percent); };
        }
        bool cancelled = false;
        if (Files.Save(folders, content, report, cancelled, FileError)) {
            Saved = true;
            return true;
        }
        progress.reset();
        if (cancelled)
            FileError = _("Saving the dictionary was cancelled.");
        else
            ShowDictionaryMessage(_("The dictionary could not be saved.") + QStringLiteral("\n\n") + FileError,
                                  mbIconError);
    } catch (const std::exception& failure) {
        FileError = QString::fromLocal8Bit(failure.what());
        ShowDictionaryMessage(_("The dictionary could not be saved.") + QStringLiteral("\n\n") + FileError,
                              mbIconError);
    }
    return false;
}

bool TDictionary::BackupDictionaryToZip(const QString& ZipFileName)
{
    FileError.clear();
    try {
        // Deflating the whole file at the best level takes a while.
        TProgressScope progress(_("Creating Backup Copy..."));
        bool stopped = false;
        const TWriteProgress report = [&progress, &stopped](int Percent) {
            stopped = !progress.Report(Percent);
            return !stopped;
        };
        if (Files.BackupToZip(CurrentFolders(), ZipFileName, FileError, report))
            return true;
        if (stopped)
            FileError = _("Creating the backup copy was cancelled.");
    } catch (const std::exception& failure) {
        FileError = QString::fromLocal8Bit(failure.what());
    }
    return false;
}

bool TDictionary::CheckBackupCopy(const QString& ZipFileName)
{
    FileError.clear();
    try {
        return Files.CheckBackupArchive(ZipFileName, FileError);
    } catch (const std::exception& failure) {
        // Memory ran out reading a hostile archive.
        FileError = QString::fromLocal8Bit(failure.what());
        return false;
    }
}

bool TDictionary::RestoreDictionaryFromZip(const QString& ZipFileName)
{
    FileError.clear();
    try {
        if (!Files.RestoreFromZip(CurrentFolders(), ZipFileName, FileError))
            return false;
    } catch (const std::exception& failure) {
        // Memory ran out reading a hostile archive: nothing was replaced.
        FileError = QString::fromLocal8Bit(failure.what());
        return false;
    }
    Saved = true;
    return true;
}
