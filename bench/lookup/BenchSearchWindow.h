#pragma once
// The main window over the shipped dictionary when the data step has built
// it (build/share/Brushwell/MainDict.bw1, or BRUSHWELL_SHARED_DATA), else
// over the synthetic dictionary of 120,000 entries and 350,000
// definitions, with every index list built; made once for all benchmarks
// of a program.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>

#include <chrono>
#include <benchmark/benchmark.h>
#include <memory>
#include <string>

#include "bench/chardata/BuiltCharData.h"
#include "bench/dictionary/BenchDictionary.h"
#include "dictionary/DictionaryClass.h"
#include "dictionary/dialogs/DictionaryUi.h"
#include "foundation/settings/Options.h"
#include "platform/fonts/FontSubstitutes.h"
#include "platform/files/TextFile.h"
#include "shell/Main.h"
#include "shell/startup/SingleObjects.h"

enum { pgRom = 0, pgChar = 1, pgDef = 2 };

using Clock = std::chrono::steady_clock;

inline double MillisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The main window over the dictionary; made once for all benchmarks.
struct TSearchWindow {
    TSearchWindow()
    {
        const QString shared = BuiltFile("BRUSHWELL_SHARED_DATA", QStringLiteral("share/Brushwell"));
        qputenv("BRUSHWELL_DATA_HOME", User.path().toUtf8());
        if (QFile::exists(shared + QStringLiteral("/MainDict.bw1"))) {
            Label = "shipped dictionary";
            qputenv("BRUSHWELL_SHARED_DATA", QDir(shared).absolutePath().toUtf8());
        } else {
            Label = "synthetic dictionary";
            qputenv("BRUSHWELL_SHARED_DATA", User.path().toUtf8());
            UserFolder = User.path() + '/';
            GetOptions()->UserFolderAllowed = true;
            std::unique_ptr<TDictionary> dict(BenchDictionary::BuildDictionary());
            dict->SaveDictionary(false);
            dict.reset();
            FreeSingleObjects();
        }
        WriteTextFileLines(User.filePath(QStringLiteral("Brushwell.ini")),
                           {QStringLiteral("[Target Application]"), QStringLiteral("TargetAppPrompted=1"),
                            QStringLiteral("Application=3"), QStringLiteral("[Help]"),
                            QStringLiteral("ShowWelcomeScreen=0")});
        Form = std::make_unique<TMainForm>();
        // Every list built once, as the pages would build them.
        for (int page : {pgRom, pgDef, pgChar})
            Form->pgcWordLists->setCurrentIndex(page);
        Label += ", " + BenchDictionary::CollationLabel();
    }

    QTemporaryDir User;
    std::string Label;
    std::unique_ptr<TMainForm> Form;
};

inline TSearchWindow& Window()
{
    static TSearchWindow window;
    return window;
}

// 1000 entries spread over the dictionary; shift moves them, so that a
// second set has rows (and layouts) of its own.
inline QList<int> SpreadEntries(int shift)
{
    const int count = GetDictionary()->GetEntryCount();
    QList<int> ids;
    for (int i = 0; i < 1000; ++i)
        ids << 1 + (i * (count / 1000) + shift) % count;
    return ids;
}


// The main of a program of window benchmarks: the application offscreen
// (unless a platform is named), message boxes printed, the window freed
// before the application goes.
inline int RunWindowBenchmarks(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InstallDictionaryUi();
    InstallFontSubstitutes();
    TPrintedMessageBox boxes;
    SetMessageBoxHandler(&boxes);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Window().Form.reset();
    FreeSingleObjects();
    SetMessageBoxHandler(nullptr);
    return 0;
}
