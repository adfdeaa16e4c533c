#pragma once
// The main of the document benchmarks: a widgets application on the
// offscreen platform over the settings of a scratch user, never the real
// ones; the documents, the dictionary and the settings are freed in order.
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
