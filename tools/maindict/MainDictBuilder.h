#pragma once
// The shipped dictionary: CC-CEDICT imported through the program's own
// import, with Cantonese readings and jieba's frequencies merged by a
// second import, saved with the program's own save as MainDict.bw1 in the
// shared data folder.
#include <QList>
#include <QString>
#include <QStringList>

#include "tools/maindict/CedictPreparation.h"
#include "tools/maindict/DictionaryFigures.h"
#include "tools/maindict/MergeRows.h"
#include "tools/maindict/RejectedRows.h"

struct TMainDictSources {
    QString SharedFolder;     // holds the character data; MainDict.bw1 is written here
    QString CedictFile;       // cedict_ts.u8
    QString CantoneseWords;   // cantonese-words.txt of the data step
    QString JiebaFile;        // jieba's dict.txt
    QString WorkFolder;       // the user data folder of the run (rows files)
    QString UnihanReadings;   // Unihan_Readings.txt (kHanyuPinlu)
    QString CantoneseChars;   // cantonese-chars.txt of the data step
    QString CantoneseSenses;  // data/maindict/cantonese-senses.tsv
    QString UnihanDictionaryLikeData;   // Unihan_DictionaryLikeData.txt (kFrequency)
};

// What one import run did.
struct TImportRunReport {
    QString Name;
    int Read = 0;
    int Added = 0;
    int Merged = 0;
    int Ignored = 0;
    int Invalid = 0;
    TRejectedRows Rejected;
};

struct TMainDictReport {
    TCedictPreparation Preparation;   // what preparing CC-CEDICT for the import changed
    QList<TImportRunReport> Runs;
    TMergeRowsReport Merge;          // bands and ranks of the merge rows
    int RankedDefinitions = 0;
    TDictionaryFigures Figures;      // counted on the saved dictionary
    TSenseCounts Senses;             // the Cantonese of entries of headwords with several readings
    int Entries = 0;
    int CantoneseFromSource = 0;
    // The rows files the imports wrote into the work folder: the CC-CEDICT
    // run's "Invalid Import Rows.tmp" and "Ignored Import Rows.tmp" renamed
    // "CC-CEDICT ...", the merge run's under their own names.
    QStringList RowsFiles;
    QStringList Errors;
};

// False, with Report.Errors, when a source is missing, nothing is stored
// or the file cannot be saved.
bool BuildMainDictionary(const TMainDictSources& Sources, TMainDictReport& Report);
QString FormatMainDictReport(const TMainDictReport& Report);
