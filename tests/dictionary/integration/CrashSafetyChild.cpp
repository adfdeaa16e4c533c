// The child program of the crash-safety tests, a program without windows
// as a data builder would be (QCoreApplication only):
//   CrashSafetyChild save <folder>
//       loads the dictionary of <folder>, then saves one generation after
//       another, changing every entry each time, until it is killed;
//   CrashSafetyChild restore <folder> <archive> <archive>
//       tells "started 0", then restores the two archives in turn until it
//       is killed.
// Each finished step is told on the standard output ("loaded 4",
// "saved 5", "restored 1000") before the next begins.
#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

#include "tests/dictionary/integration/DictionaryGenerations.h"

namespace {

void Tell(const char* step, qint32 generation)
{
    std::printf("%s %d\n", step, int(generation));
    std::fflush(stdout);
}

int Fail(const TDictionary& dict)
{
    std::fprintf(stderr, "failed: %s\n", qPrintable(dict.FileErrorText()));
    return 3;
}

int SaveGenerations(TDictionary& dict)
{
    dict.LoadDictionary();
    qint32 generation = GenerationOf(dict);
    if (generation <= 0)
        return Fail(dict);
    Tell("loaded", generation);
    for (;;) {
        SetGeneration(dict, ++generation);
        if (!dict.SaveDictionary(true))
            return Fail(dict);
        Tell("saved", generation);
    }
}

int RestoreArchives(TDictionary& dict, const QStringList& archives, const QList<qint32>& generations)
{
    // The kill window starts here, not while the program starts up, which
    // takes longer than the window on a busy machine.
    Tell("started", 0);
    for (int i = 0;; i = 1 - i) {
        if (!dict.RestoreDictionaryFromZip(archives[i]))
            return Fail(dict);
        Tell("restored", generations[i]);
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: save <folder> | restore <folder> <archive> <generation> <archive> <generation>\n");
        return 2;
    }
    UseDataFolders(args[2]);
    TDictionary dict;
    if (args[1] == QLatin1String("save"))
        return SaveGenerations(dict);
    if (args[1] == QLatin1String("restore") && args.size() == 7)
        return RestoreArchives(dict, {args[3], args[5]}, {args[4].toInt(), args[6].toInt()});
    return 2;
}
