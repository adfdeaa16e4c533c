#pragma once
// Runs LibreOffice headless to convert files, as a real consumer of our
// exports. The run gets a private profile inside the caller's scratch
// folder, so that parallel runs and the user's own LibreOffice never meet;
// on a timeout only the process started here is ended, by its id.
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QUrl>

// Converts Files into OutDir with the filter Format ("pdf", "txt:Text" ...).
// False with the reason in Error; a missing soffice names its package.
inline bool ConvertWithLibreOffice(const QStringList& Files, const QString& Format, const QString& OutDir,
                                   QString& Error, int TimeoutMs = 120000)
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty()) {
        Error = QStringLiteral("soffice is missing (Debian package libreoffice-writer)");
        return false;
    }
    const QString profile = QUrl::fromLocalFile(QDir(OutDir).filePath(QStringLiteral("lo-profile"))).toString();
    QStringList arguments{QStringLiteral("-env:UserInstallation=") + profile, QStringLiteral("--headless"),
                          QStringLiteral("--norestore"), QStringLiteral("--convert-to"), Format,
                          QStringLiteral("--outdir"), OutDir};
    arguments += Files;
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(soffice, arguments);
    if (!process.waitForStarted()) {
        Error = QStringLiteral("soffice could not be started: ") + process.errorString();
        return false;
    }
    const qint64 pid = process.processId();
    if (!process.waitForFinished(TimeoutMs)) {
        process.kill();   // this process only (pid recorded above)
        process.waitForFinished(5000);
        Error = QStringLiteral("soffice (pid %1) did not finish in %2 s").arg(pid).arg(TimeoutMs / 1000);
        return false;
    }
    const QString output = QString::fromLocal8Bit(process.readAll());
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        Error = QStringLiteral("soffice failed: ") + output;
        return false;
    }
    for (const QString& file : Files) {
        const QString suffix = Format.section(QLatin1Char(':'), 0, 0);
        const QString result = QDir(OutDir).filePath(QFileInfo(file).completeBaseName() + QLatin1Char('.') + suffix);
        if (!QFileInfo::exists(result)) {
            Error = QStringLiteral("soffice wrote no %1: %2").arg(result, output);
            return false;
        }
    }
    return true;
}
