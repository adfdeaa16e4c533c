#pragma once
// Runs a command-line consumer of what we write (qpdf, pdfinfo,
// pdftotext ...) from /usr/bin; a missing tool fails the test, naming its
// Debian package.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>

// The tool's standard output; ExitCode, when given, its exit code.
inline QString RunTool(const QString& Program, const QStringList& Arguments, const QString& Package,
                       int* ExitCode = nullptr)
{
    const QString path = QStringLiteral("/usr/bin/") + Program;
    if (!QFileInfo::exists(path)) {
        ADD_FAILURE() << Program.toStdString() << " is missing (Debian package " << Package.toStdString() << ")";
        return QString();
    }
    QProcess process;
    process.start(path, Arguments);
    if (!process.waitForFinished(120000))
        process.kill();
    if (ExitCode)
        *ExitCode = process.exitCode();
    return QString::fromUtf8(process.readAllStandardOutput());
}
