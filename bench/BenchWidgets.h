#pragma once
// The main of a benchmark program over windows: a widget application on the
// offscreen platform with the windows of every _ui library installed and
// the program's font substitutes (forms name Windows faces).
#include <QApplication>
#include <benchmark/benchmark.h>

#include "dictionary/dialogs/DictionaryUi.h"
#include "platform/fonts/FontSubstitutes.h"

// Runs the benchmarks the command line asks for; FreeObjects then frees
// what they made, before the application goes.
inline int RunWidgetBenchmarks(int argc, char** argv, void (*FreeObjects)())
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InstallDictionaryUi();
    InstallFontSubstitutes();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    FreeObjects();
    return 0;
}
