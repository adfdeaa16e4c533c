#pragma once
// For benchmarks on the files the data step builds: where they are, and a
// message box that prints instead of waiting for a click.
#include <QCoreApplication>
#include <QString>
#include <cstdio>

#include "platform/desktop/MessageBox.h"

class TPrintedMessageBox : public TMessageBoxHandler {
public:
    int Show(QWidget*, const QString& text, const QString&, int) override
    {
        std::fprintf(stderr, "%s\n", qPrintable(text));
        return idOk;
    }
};

// The file the environment variable names, else the one below the build
// folder (the benchmark's ../).
inline QString BuiltFile(const char* variable, const QString& belowBuild)
{
    const QString named = qEnvironmentVariable(variable);
    return !named.isEmpty() ? named : QCoreApplication::applicationDirPath() + QStringLiteral("/../") + belowBuild;
}
