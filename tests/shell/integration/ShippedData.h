#pragma once
// The shared data folder with the data the data step built (the shipped
// dictionary among it), and a user folder for a main window started over
// it: the Word question answered, no welcome window.
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/files/TextFile.h"

// BRUSHWELL_SHARED_DATA, else build/share/Brushwell; fails with what to run
// when the shipped dictionary is not there.
inline ::testing::AssertionResult FindShippedData(QString& shared)
{
    shared = qEnvironmentVariable("BRUSHWELL_SHARED_DATA");
    if (shared.isEmpty())
        shared = QStringLiteral(BW_BUILT_SHARED_DATA);
    if (QFile::exists(shared + QStringLiteral("/MainDict.bw1")))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "the shipped dictionary is missing in " << shared.toStdString()
           << ": run ./tools/make-data.sh (it needs the Debian packages unicode-data and python3-jieba, and npm)";
}

// Points the data folders at user and shared and writes the settings. The
// shared folder of a build can be written, and would then be the one saved
// to: the settings keep saves in the user folder, so that tests running in
// parallel never rewrite the shipped data under each other.
inline ::testing::AssertionResult UseShippedData(const QTemporaryDir& user, const QString& shared)
{
    qputenv("BRUSHWELL_DATA_HOME", user.path().toUtf8());
    qputenv("BRUSHWELL_SHARED_DATA", shared.toUtf8());
    if (WriteTextFileLines(user.filePath(QStringLiteral("Brushwell.ini")),
                           {QStringLiteral("[Target Application]"), QStringLiteral("TargetAppPrompted=1"),
                            QStringLiteral("[Help]"), QStringLiteral("ShowWelcomeScreen=0"),
                            QStringLiteral("[Data]"), QStringLiteral("SaveToShared=0")}))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the settings file could not be written";
}
