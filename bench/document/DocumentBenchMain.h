#pragma once
// The main of the document benchmarks: an offscreen application over a
// scratch user's settings and data, never the real ones; the documents,
// the dictionary and the settings are freed before the application goes.
#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "dictionary/DictionaryClass.h"
#include "dictionary/dialogs/DictionaryUi.h"
#include "document/BWDocuments.h"
#include "foundation/Global.h"
#include "foundation/settings/Options.h"
#include "platform/fonts/FontSubstitutes.h"

// FreeOwn frees what the program itself keeps, before the shared objects.
inline int RunDocumentBenchmarks(int argc, char** argv, void (*FreeOwn)() = nullptr)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InstallDictionaryUi();
    InstallFontSubstitutes();   // layouts measure stored face names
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
