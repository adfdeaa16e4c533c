#pragma once
// The main of a benchmark program whose code needs a Qt application object
// (settings, translations, files).
#include <QCoreApplication>
#include <benchmark/benchmark.h>

#define BW_BENCHMARK_MAIN_WITH_APPLICATION()          \
    int main(int argc, char** argv)                   \
    {                                                 \
        QCoreApplication app(argc, argv);             \
        benchmark::Initialize(&argc, argv);           \
        benchmark::RunSpecifiedBenchmarks();          \
        benchmark::Shutdown();                        \
        return 0;                                     \
    }
