#pragma once
// The main of a benchmark program that works on documents: a QApplication
// on the offscreen platform, the font substitutes, and settings and data
// of a scratch user (never the real ones); the process-wide objects are
// freed before the application goes.
#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "dictionary/DictionaryClass.h"
#include "document/BWDocuments.h"
#include "foundation/Global.h"
#include "foundation/settings/Options.h"
#include "platform/fonts/FontSubstitutes.h"

// Runs the benchmarks; FreeOwn frees what the program itself keeps.
inline int RunBenchmarksAsScratchUser(int argc, char** argv, void (*FreeOwn)() = nullptr)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InstallFontSubstitutes();
    QTemporaryDir dir;
    UserFolder = dir.path() + '/';
    SharedFolder = UserFolder;
    ProgramFolder = UserFolder;
    GetOptions()->LoadSettings();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (FreeOwn)
        FreeOwn();
    FreeDocuments();
    FreeDictionary();
    FreeOptions();
    return 0;
}
