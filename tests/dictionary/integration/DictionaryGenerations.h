#pragma once
// Generations of one generated dictionary, for the crash-safety tests and
// their child program: every entry carries the generation number as its
// frequency, so a dictionary read back tells which generation it is, and
// whether it is a mix of two.
#include <QDir>
#include <QString>

#include "dictionary/DictionaryClass.h"
#include "foundation/Global.h"
#include "foundation/settings/Options.h"

// Some tens of thousands of entries: a file of a few megabytes, whose
// save takes long enough to be killed in every one of its steps.
constexpr int GenerationEntries = 30000;

// Points the data folders into Folder (user/ and shared/ below it) and
// allows saving to the user folder.
inline void UseDataFolders(const QString& Folder)
{
    QDir(Folder).mkpath(QStringLiteral("user"));
    QDir(Folder).mkpath(QStringLiteral("shared"));
    UserFolder = Folder + QStringLiteral("/user/");
    SharedFolder = Folder + QStringLiteral("/shared/");
    GetOptions()->UserFolderAllowed = true;
    GetOptions()->SaveToSharedAtStart = false;
}

// Fills an empty dictionary with GenerationEntries entries of generation 1.
inline void FillGenerationDictionary(TDictionary& Dict)
{
    Dict.Languages = {QStringLiteral("English=1")};
    Dict.PartsOfSpeech = {QStringLiteral("- (-)=0")};
    Dict.Categories = {QStringLiteral("- (-)=0")};
    for (int i = 0; i < GenerationEntries; ++i) {
        TChinWordData word;
        word.Simplified = QString(QChar(0x4E00 + i % 20000)) + QChar(0x4E00 + i / 20000);
        word.Traditional = word.Simplified;
        word.Pinyin = QStringLiteral("yi%1").arg(i % 5 + 1);
        word.Cantonese = QStringLiteral("jat%1").arg(i % 6 + 1);
        word.Rank = i + 1;
        word.Frequency = 1;
        TDefsData def;
        def.Text = QStringLiteral("meaning of entry %1").arg(i);
        def.Language = 1;
        Dict.StoreWord(-1, word, 1, false, 0, {def});
    }
    Dict.RebuildRecordIndex(GenerationEntries, GenerationEntries);
}

// Changes every entry to generation Generation.
inline void SetGeneration(TDictionary& Dict, qint32 Generation)
{
    for (int entry = 1; entry <= Dict.GetEntryCount(); ++entry)
        Dict.SetFrequency(entry, Generation);
}

// The generation every entry carries; 0 for a dictionary without all its
// entries, -1 for a mix of generations.
inline qint32 GenerationOf(const TDictionary& Dict)
{
    if (Dict.GetEntryCount() != GenerationEntries)
        return 0;
    const qint32 generation = Dict.GetFrequency(1);
    for (int entry = 2; entry <= Dict.GetEntryCount(); ++entry) {
        if (Dict.GetFrequency(entry) != generation)
            return -1;
    }
    return generation;
}
