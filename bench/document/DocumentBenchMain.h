#pragma once
// The main of the document benchmarks: an offscreen application over a
// scratch user's settings and data, never the real ones; the documents,
// the dictionary and the settings are freed before the application goes.
#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "dictionary/DictionaryClass.h"
#include "document/BWDocuments.h"
#include "foundation/Global.h"
#include "foundation/settings/Options.h"

inline int RunDocumentBenchmarks(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    UserFolder = dir.path() + '/';
    SharedFolder = UserFolder;
    ProgramFolder = UserFolder;
    GetOptions()->LoadSettings();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    FreeDocuments();
    FreeDictionary();
    FreeOptions();
    return 0;
}
