#pragma once
// What the import benchmarks share: the count of CJK characters they
// report speeds in, and the document they import into.
#include <QProcess>
#include <QString>
#include <QStringList>
#include <cstdio>

#include "bench/segmentation/CedictCorpus.h"
#include "dictionary/DictionaryClass.h"
#include "dictionary/annotation/DefinitionText.h"
#include "dictionary/chardata/CharDataModule.h"
#include "dictionary/patterns/ChinesePatterns.h"
#include "document/BWDocuments.h"
#include "foundation/Global.h"
#include "foundation/settings/Options.h"
#include "foundation/romanization/RomanizationSchemes.h"
#include "foundation/text/CharClasses.h"
#include "tests/support/WordDump.h"

namespace bench {

inline qint64 CountCjk(const QString& Text)
{
    qint64 count = 0;
    for (QChar ch : Text)
        count += IsCjkIdeograph(ch) ? 1 : 0;
    return count;
}

// Every field of a word, one line per word, for comparing two builds.
using worddump::DescribeWord;

// The set-up the figures ask: simplified with traditional, Pinyin with
// tone marks and Jyutping, English definitions.
inline void SetUpImportDocument(TBWDocument& Doc)
{
    Doc.SetChineseMain(1);
    Doc.SetChineseSub(2);
    Doc.SetRomanization1(rsPinyinMarks);
    Doc.SetRomanization2(rsJyutping);
    Doc.DefLanguages = {};
    Doc.AddDefLanguage(QStringLiteral("English"));
}

// A new current document with that set-up.
inline TBWDocument& NewImportDocument()
{
    FreeDocuments();
    TBWDocument& doc = *GetCurrentDocument();
    SetUpImportDocument(doc);
    return doc;
}

// The words of Doc that show an empty English definition (its first
// definition line) while their entry has an English definition.
inline int CountEmptyDefinitions(TBWDocument& Doc)
{
    TDictionary& dict = *GetDictionary();
    const int english = 1;
    int count = 0;
    for (const TBWWord* w : Doc.Words) {
        if (!w->GetDefinition(1).isEmpty() || !dict.IsValidEntry(w->Data.EntryID))
            continue;
        QString definitions;
        dict.GetDefinitions(w->Data.EntryID, english, definitions);
        count += definitions.isEmpty() ? 0 : 1;
    }
    return count;
}

// The words of Doc whose shown English definition is not empty but holds
// no letter of the language (it only names another word, "这里" for
// 这里); WithRealOne counts those among them whose entry has a definition
// that does.
inline int CountLetterlessDefinitions(TBWDocument& Doc, int& WithRealOne)
{
    TDictionary& dict = *GetDictionary();
    const int english = 1;
    int count = 0;
    WithRealOne = 0;
    for (const TBWWord* w : Doc.Words) {
        const QString shown = w->GetDefinition(1);
        if (shown.isEmpty() || HasDefinitionLetter(shown) || !dict.IsValidEntry(w->Data.EntryID))
            continue;
        ++count;
        for (const TExistingDefRec& def : dict.ListEntryDefinitions(w->Data.EntryID)) {
            if (def.Language == english && HasDefinitionLetter(ShortDefinitionOrWhole(dict.DefTextAt(def.Offset)))) {
                ++WithRealOne;
                break;
            }
        }
    }
    return count;
}

// The first megabyte of the manual-page corpus (tools/make-bench-corpus.sh,
// or the file BW_BENCH_CORPUS names), cut at a line end.
inline QString CorpusMegabyte()
{
    const QString path = PathFromEnvironment("BW_BENCH_CORPUS", BuildFolder() + "/bench-corpus/corpus.txt");
    const QByteArray bytes = ReadRequiredFile(path, "the manual-page corpus (tools/make-bench-corpus.sh)");
    const qsizetype end = bytes.lastIndexOf('\n', 1 << 20);
    return QString::fromUtf8(bytes.left(end < 0 ? 1 << 20 : end + 1));
}

// Points the data folders at a scratch user folder and the shipped data
// and loads the dictionary, character and pattern data; false, after a
// message, when the dictionary is not there.
inline bool LoadShippedData(const QString& UserPath)
{
    UserFolder = UserPath + "/";
    SharedFolder = BuildFolder() + "/share/Brushwell/";
    GetOptions()->UserFolderAllowed = true;
    if (!GetDictionary()->LoadDictionary() || GetDictionary()->GetEntryCount() < 1000) {
        std::fprintf(stderr, "The shipped dictionary %sMainDict.bw1 is missing: run tools/make-data.sh\n",
                     qPrintable(SharedFolder));
        return false;
    }
    GetCharData();
    GetChinesePatterns();
    return true;
}

inline void FreeShippedData()
{
    FreeDocuments();
    FreeChinesePatterns();
    FreeCharData();
    FreeDictionary();
}

// The HTML pages a Debian package installs (Debian Reference's chapters),
// as dpkg lists them.
inline QStringList PackageHtmlFiles(const QString& Package)
{
    QProcess dpkg;
    dpkg.start(QStringLiteral("dpkg"), {QStringLiteral("-L"), Package});
    dpkg.waitForFinished(30000);
    QStringList files;
    for (const QString& line : QString::fromUtf8(dpkg.readAllStandardOutput()).split(u'\n'))
        if (line.endsWith(QStringLiteral(".html")))
            files.append(line);
    return files;
}

} // namespace bench
