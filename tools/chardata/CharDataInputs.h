#pragma once
// Everything the character data is built from, as text (what the source
// files hold) and parsed. Tests hand the builder authored texts; the
// command reads them from the files named on its command line.
#include <QString>
#include <QStringList>

#include "tools/chardata/CantoneseSource.h"
#include "tools/chardata/CedictSource.h"
#include "tools/chardata/JiebaSource.h"
#include "tools/chardata/RadicalSource.h"
#include "tools/chardata/UnihanSource.h"

// The text of each source, in the forms the source files have.
struct TCharDataSourceTexts {
    QString UnihanReadings;          // Unihan_Readings.txt
    QString UnihanVariants;          // Unihan_Variants.txt
    QString UnihanIRGSources;        // Unihan_IRGSources.txt (kTotalStrokes, kRSUnicode)
    QString UnihanDictionaryLikeData;// Unihan_DictionaryLikeData.txt (kFrequency, kGradeLevel)
    QString Radicals;                // CJKRadicals.txt
    QString Cedict;                  // cedict_ts.u8
    QString CantoneseWords;          // cantonese-words.txt of the node script
    QString CantoneseChars;          // cantonese-chars.txt of the node script
    QString Jieba;                   // jieba's dict.txt
};

// The paths of the source files, in the order the command takes them.
struct TCharDataSourceFiles {
    QString UnihanFolder;            // holds the four decompressed Unihan_*.txt
    QString RadicalsFile;
    QString CedictFile;
    QString CantoneseWordsFile;
    QString CantoneseCharsFile;
    QString JiebaFile;
};

struct TCharDataInputs {
    TUnihan Unihan;
    QList<TRadicalSource> Radicals;
    QList<TCedictEntry> Cedict;
    TCantoneseWords CantoneseWords;
    TCantoneseCandidates CantoneseChars;
    TCharCounts CharCounts;
};

// Reads every file as UTF-8. Each file that cannot be read is named in
// missing; false when any is.
bool ReadSourceFiles(const TCharDataSourceFiles& files, TCharDataSourceTexts& texts,
                     QStringList& missing);

TCharDataInputs ParseSourceTexts(const TCharDataSourceTexts& texts);
