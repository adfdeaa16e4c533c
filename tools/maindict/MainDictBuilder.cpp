/*
 * Builds the shipped dictionary in the program's global dictionary object. BuildMainDictionary
 * writes a prepared CC-CEDICT and imports it, then computes merge rows from the resulting entries
 * and imports those as well. After that it ranks the definitions, saves, loads the file back and
 * counts the figures. Each step works on what the earlier ones left in the dictionary, so their
 * order is fixed. The helpers add their failures to Report.Errors, and the dictionary is saved
 * only while that list is empty. FormatMainDictReport turns the collected report into text.
 */
#include "tools/maindict/MainDictBuilder.h"

#include <QFile>
#include <QFileInfo>

#include "dictionary/DictionaryClass.h"
#include "dictionary/exchange/DictImport.h"
#include "dictionary/exchange/ImportFormat.h"
#include "dictionary/file/DictionaryFileFormat.h"
#include "foundation/Global.h"
#include "foundation/settings/Options.h"
#include "platform/files/DurableFile.h"
#include "platform/files/TextFile.h"
#include "tools/chardata/CantoneseSource.h"
#include "tools/chardata/CedictSource.h"
#include "tools/maindict/CedictPreparation.h"
#include "tools/maindict/DefinitionRanks.h"
#include "tools/maindict/DictionaryFigures.h"
#include "tools/maindict/EntryRanks.h"
#include "tools/maindict/MergeRows.h"

namespace {

const QString MergeRowsFileName = QStringLiteral("Merge Rows.bwx");
const QString PreparedCedictFileName = QStringLiteral("CC-CEDICT prepared.u8");

// A file that cannot be opened adds an error and leaves the text untouched; an empty file counts
// as read.
bool ReadSource(const QString& path, QString& text, QStringList& errors)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        errors.append(QStringLiteral("missing source %1").arg(path));
        return false;
    }
    text = QString::fromUtf8(file.readAll());
    return true;
}

void StartDictionary(const TMainDictSources& sources)
{
    // The folders, the options and the dictionary are global, so this has to run before the first
    // import, and it discards whatever the dictionary held. The three lists are then set to the
    // few values the build starts from.
    SharedFolder = sources.SharedFolder;
    UserFolder = sources.WorkFolder;
    TBWOptions* options = GetOptions();
    options->SharedFolderAllowed = true;
    options->SaveToSharedAtStart = true;
    TDictionary* dict = GetDictionary();
    dict->Clear();
    dict->Languages = {QStringLiteral("English=1")};
    dict->PartsOfSpeech = {QStringLiteral("- (-)=0")};
    dict->Categories = {QStringLiteral("- (-)=0")};
}

// Imports FileName as the import dialog would, with English definitions,
// no user flag and no category.
TImportRunReport RunImport(const QString& name, const QString& fileName, quint8 mode, bool importNew,
                           QStringList& errors)
{
    TImportRunReport report;
    report.Name = name;
    TDictImport import;
    // A file without rows is treated like one that cannot be loaded: the error stops the build,
    // and the report carries little more than the name of the run.
    if (!import.LoadImportFile(fileName) || import.RowCount == 0) {
        errors.append(QStringLiteral("%1: no rows in %2").arg(name, fileName));
        return report;
    }
    TDictTextColumns columns;
    // Only the program's own format has a header row that says which column holds what.
    // ClassifyInvalidRows needs these columns below to judge the rows of that format.
    if (import.Format == ifOwnFormat)
        ParseImportHeader(import.Rows.Strings(0), columns);
    report.Read = import.RowCount;
    import.ImportRows(1, mode, importNew, false, 0, 0, false);
    // The import tags each row with its outcome, so the counts can be taken only after ImportRows.
    report.Added = import.CountTagged(ImportRowAdded);
    report.Merged = import.CountTagged(ImportRowMerged);
    report.Ignored = import.CountTagged(ImportRowIgnored);
    report.Invalid = import.CountTagged(ImportRowInvalid);
    // The parser has to fit the format of the file, or the reasons given for invalid rows would be
    // wrong: CC-CEDICT lines go to one, tab-separated rows to the other.
    report.Rejected = ClassifyInvalidRows(import, import.Format == ifCedict ? ParseCedictRow : ParseTabbedRow,
                                          columns);
    // Rows that were read but neither added nor merged count as a failure, so a run whose rows
    // were all ignored or invalid ends the build.
    if (report.Added + report.Merged == 0)
        errors.append(QStringLiteral("%1: nothing stored").arg(name));
    return report;
}

bool Save(const QString& folder, QStringList& errors)
{
    // A rebuild replaces the file and leaves no earlier generation.
    QFile::remove(folder + MainDictFileName);
    QFile::remove(folder + BackupDictFileName);
    TDictionary* dict = GetDictionary();
    if (!dict->SaveDictionary(false)) {
        errors.append(QStringLiteral("saving %1: %2").arg(folder + MainDictFileName, dict->FileErrorText()));
        return false;
    }
    // Removed a second time in case saving has made a new backup, so that only the dictionary
    // itself is left in the folder.
    QFile::remove(folder + BackupDictFileName);
    return true;
}

// Loading repairs what the imports can leave (variant normalisation can make
// two definitions of an entry alike, and loading removes the repeat): the
// repaired dictionary is saved again, so that no start of the program finds
// something to repair and writes the shipped file.
bool SaveLoadRepairs(const QString& folder, QStringList& errors)
{
    TDictionary* dict = GetDictionary();
    if (!dict->LoadDictionary()) {
        errors.append(QStringLiteral("loading %1 back: %2").arg(folder + MainDictFileName, dict->FileErrorText()));
        return false;
    }
    // If Saved still holds after loading, nothing was repaired and the file on disk stands;
    // otherwise the outcome is that of the second save.
    return dict->Saved || Save(folder, errors);
}

// The merge rows that carry a Cantonese reading (the fourth field).
int CountCantoneseValues(const QStringList& rows)
{
    int count = 0;
    // Row 0 is the header, so counting starts at 1. The fields given to section() count from 0,
    // which makes 3 the fourth; a row with fewer fields gives an empty text and is not counted.
    for (qsizetype i = 1; i < rows.size(); ++i) {
        if (!rows[i].section(u'\t', 3, 3).isEmpty())
            ++count;
    }
    return count;
}

// Lists the rows files of the last import (renamed with Prefix first).
void KeepRowsFiles(const QString& folder, const QString& prefix, QStringList& files)
{
    for (const QString& name : {InvalidImportRowsFile, IgnoredImportRowsFile}) {
        // An import does not have to leave both files; only those that exist are listed.
        if (!QFile::exists(folder + name))
            continue;
        if (!prefix.isEmpty()) {
            // QFile::rename does not overwrite, so a file of that name from an earlier build has
            // to go first.
            QFile::remove(folder + prefix + name);
            QFile::rename(folder + name, folder + prefix + name);
        }
        files.append(folder + prefix + name);
    }
}

} // namespace

bool BuildMainDictionary(const TMainDictSources& Sources, TMainDictReport& Report)
{
    QString cedict, cantonese, jieba, unihan, chars, exceptions, unihanLikeData;
    // The single & evaluates every call, where && would stop at the first failure: one run reports
    // all the sources that cannot be opened.
    const bool read = ReadSource(Sources.CedictFile, cedict, Report.Errors)
        & ReadSource(Sources.CantoneseWords, cantonese, Report.Errors)
        & ReadSource(Sources.JiebaFile, jieba, Report.Errors)
        & ReadSource(Sources.UnihanReadings, unihan, Report.Errors)
        & ReadSource(Sources.CantoneseChars, chars, Report.Errors)
        & ReadSource(Sources.CantoneseSenses, exceptions, Report.Errors)
        & ReadSource(Sources.UnihanDictionaryLikeData, unihanLikeData, Report.Errors);
    if (!read)
        return false;
    // CC-CEDICT as the import should read it: readable references, no
    // empty entries, no twins.
    cedict = PrepareCedictText(cedict, Report.Preparation);
    QString error;
    const QString prepared = Sources.WorkFolder + PreparedCedictFileName;
    if (!WriteFileToDisk(prepared, cedict.toUtf8(), error)) {
        Report.Errors.append(QStringLiteral("writing the prepared CC-CEDICT: %1").arg(error));
        return false;
    }
    StartDictionary(Sources);
    // This run may create entries. The second one passes false for importNew, since its rows are
    // made from the entries stored here.
    Report.Runs.append(RunImport(QStringLiteral("CC-CEDICT"), prepared, 1, true, Report.Errors));
    // Merge rows built on a failed import would be of no use, so the build ends before the other
    // sources are worked out.
    if (!Report.Errors.isEmpty())
        return false;
    // The next import rewrites the rows files: the CEDICT run's are kept
    // under names of their own.
    KeepRowsFiles(Sources.WorkFolder, QStringLiteral("CC-CEDICT "), Report.RowsFiles);

    TDictionary* dict = GetDictionary();
    // Read once and used twice, for ranking the entries and for the figures at the end, so both
    // judge by the same counts.
    const TPinluCounts pinlu = ReadPinluCounts(unihan);
    const TCharFrequencies frequencies = ReadCharFrequencies(unihanLikeData);
    // By now cedict holds the prepared text, so the senses here and the source order below come
    // from the same lines that the import read.
    const TCantoneseBySense senses(ReadCantoneseWordsText(cantonese), ReadCantoneseCharsText(chars),
                                   ReadCedictText(cedict), ReadCantoneseExceptionsText(exceptions));
    Report.Senses = senses.Counts();
    // Has to follow the first import, because the rows are built from the entries in the
    // dictionary.
    const QStringList rows =
        BuildMergeRows(*dict, senses, ReadWordCounts(jieba), ReadCedictOrder(cedict), pinlu, frequencies,
                       Report.Merge);
    if (!WriteTextFileLines(Sources.WorkFolder + MergeRowsFileName, rows, &error)) {
        Report.Errors.append(QStringLiteral("writing the merge rows: %1").arg(error));
        return false;
    }
    Report.Runs.append(RunImport(QStringLiteral("readings and frequencies"), Sources.WorkFolder + MergeRowsFileName,
                                 0, false, Report.Errors));
    KeepRowsFiles(Sources.WorkFolder, QString(), Report.RowsFiles);
    // Sorts by the ranks of the entries, so it waits until both imports are done, and it comes
    // before saving so that the file holds the result.
    Report.RankedDefinitions = RankDefinitionsByEntry(*dict);
    Report.Entries = dict->GetEntryCount();
    Report.CantoneseFromSource = CountCantoneseValues(rows);
    // The chain stops at the first failure: with an error from the second import nothing is saved,
    // and only a saved file is loaded back.
    const bool saved = Report.Errors.isEmpty() && Save(Sources.SharedFolder, Report.Errors)
        && SaveLoadRepairs(Sources.SharedFolder, Report.Errors);
    // By now the dictionary has been loaded back and repaired, so the figures describe the content
    // of the shipped file and not the state before saving.
    if (saved)
        Report.Figures = CountDictionaryFigures(*dict, pinlu, frequencies);
    return saved;
}

QString FormatMainDictReport(const TMainDictReport& Report)
{
    QString text = FormatCedictPreparation(Report.Preparation);
    for (const TImportRunReport& run : Report.Runs) {
        text += QStringLiteral("%1: %2 rows read, %3 stored (%4 added, %5 merged), %6 ignored, %7 invalid\n")
                    .arg(run.Name)
                    .arg(run.Read)
                    .arg(run.Added + run.Merged)
                    .arg(run.Added)
                    .arg(run.Merged)
                    .arg(run.Ignored)
                    .arg(run.Invalid);
        for (int r = 0; r < rrRejectionCount; ++r) {
            // Reasons that no row was rejected for are left out.
            if (run.Rejected.Count[r] == 0)
                continue;
            text += QStringLiteral("  invalid, %1: %2 (e.g. %3)\n")
                        .arg(RowRejectionName(TRowRejection(r)))
                        .arg(run.Rejected.Count[r])
                        .arg(run.Rejected.Examples[r].join(QStringLiteral("; ")));
        }
    }
    // The list is indexed by the band's number, so bands[4] is the count for "very often". A list
    // of another size leaves the line out.
    const QList<int>& bands = Report.Merge.SegFrequencyCounts;
    if (bands.size() == 5) {
        text += QStringLiteral("Seg_Frequency bands: very often (4) %1, often (3) %2, rare (2) %3, none (0) %4\n")
                    .arg(bands[4])
                    .arg(bands[3])
                    .arg(bands[2])
                    .arg(bands[0]);
    }
    const TRankReport& ranks = Report.Merge.Ranks;
    // The markers are filled by number and not by position: RarerForms is the fifth argument and
    // lands in %5, although %5 stands before %4 in the text. A new figure needs its arg() call in
    // the order of the numbers.
    text += QStringLiteral("ranks: %1 entries of single characters ranked by how often their reading is used, "
                           "%2 reference-only entries and %3 proper-noun readings after their siblings, "
                           "%5 entries of a rarer traditional form after the commoner one; "
                           "%4 definitions ranked by their entries\n")
                .arg(ranks.SplitByReading)
                .arg(ranks.References)
                .arg(ranks.ProperNouns)
                .arg(Report.RankedDefinitions)
                .arg(ranks.RarerForms);
    const TSenseCounts& senses = Report.Senses;
    // The third number is the sum of the three that follow it: 5 by votes, 3 by tone and 2 by
    // exceptions give 10.
    text += QStringLiteral("Cantonese by sense: %1 headwords with several Mandarin readings, %2 entries; "
                           "%3 read otherwise than the headword: %4 by the words' votes, %5 by the tone "
                           "correspondence, %6 by the authored exceptions\n")
                .arg(senses.Headwords)
                .arg(senses.Entries)
                .arg(senses.Changed[seWords] + senses.Changed[seTone] + senses.Changed[seException])
                .arg(senses.Changed[seWords])
                .arg(senses.Changed[seTone])
                .arg(senses.Changed[seException]);
    text += QStringLiteral("entries: %1, Cantonese readings from the Cantonese source: %2 (the rest derived "
                           "from the characters)\n")
                .arg(Report.Entries)
                .arg(Report.CantoneseFromSource);
    // A build that fails leaves an error, and one that never reached the imports has no entries,
    // so the figures appear only when they were counted.
    if (Report.Entries > 0 && Report.Errors.isEmpty())
        text += FormatDictionaryFigures(Report.Figures);
    for (const QString& file : Report.RowsFiles)
        text += QStringLiteral("rows file: %1\n").arg(file);
    // The errors close the report, after whatever the steps before the failure had gathered.
    for (const QString& error : Report.Errors)
        text += QStringLiteral("error: %1\n").arg(error);
    return text;
}
