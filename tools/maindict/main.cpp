// bw-maindict <shared data folder> <cedict_ts.u8> <cantonese-words.txt>
//             <jieba dict.txt> <work folder> <Unihan_Readings.txt>
//             <cantonese-chars.txt> <cantonese-senses.tsv>
//             <Unihan_DictionaryLikeData.txt>
//
// Builds the shipped dictionary MainDict.bw1 into the shared data folder,
// which must already hold the character data files, by importing
// CC-CEDICT and merging Cantonese readings and jieba's frequencies through
// the program's own import, and prints what each import stored and
// rejected. The work folder takes the rows files of the imports. Exits with
// 1 when a source is missing, nothing is stored or the file cannot be
// saved.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>

#include <cstdio>

#include "dictionary/DictionaryClass.h"
#include "dictionary/chardata/CharDataModule.h"
#include "foundation/settings/Options.h"
#include "tools/maindict/MainDictBuilder.h"

namespace {

QString FolderPath(const QString& path)
{
    QDir().mkpath(path);
    return QDir(path).absolutePath() + u'/';
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() != 9) {
        std::fputs("usage: bw-maindict <shared data folder> <cedict_ts.u8> <cantonese-words.txt>"
                   " <jieba dict.txt> <work folder> <Unihan_Readings.txt> <cantonese-chars.txt>"
                   " <cantonese-senses.tsv> <Unihan_DictionaryLikeData.txt>\n", stderr);
        return 2;
    }
    QElapsedTimer timer;
    timer.start();
    const TMainDictSources sources{FolderPath(args[0]), args[1], args[2], args[3], FolderPath(args[4]), args[5],
                                   args[6], args[7], args[8]};
    TMainDictReport report;
    const bool built = BuildMainDictionary(sources, report);
    std::fputs(FormatMainDictReport(report).toUtf8().constData(), stdout);
    std::printf("bw-maindict: %s in %.1f s\n", built ? "written" : "FAILED", timer.elapsed() / 1000.0);
    FreeDictionary();
    FreeCharData();
    FreeOptions();
    return built ? 0 : 1;
}
