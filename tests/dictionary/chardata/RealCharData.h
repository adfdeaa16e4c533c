#pragma once
// Base of the tests on the character data files the data step builds
// (build/share/Brushwell, or the folder BRUSHWELL_SHARED_DATA names):
// missing or unreadable files fail the test with the way to build them.
#include <QFileInfo>
#include <gtest/gtest.h>

#include "dictionary/chardata/CharDataModule.h"
#include "foundation/Global.h"
#include "foundation/settings/DataFolders.h"
#include "tests/support/ScriptedMessageBox.h"

// The shared data folder of a program in build/ (named by the build), or
// the one BRUSHWELL_SHARED_DATA names.
inline QString BuiltSharedFolder()
{
    const QString named = qEnvironmentVariable("BRUSHWELL_SHARED_DATA");
    return IncludeTrailingSlash(named.isEmpty() ? QStringLiteral(BW_BUILT_SHARED_DATA) : named);
}

class RealCharData : public ::testing::Test {
protected:
    void SetUp() override
    {
        SharedFolder = BuiltSharedFolder();
        FreeCharData();
        QStringList missing;
        for (const QString& name : CharDataFileNames()) {
            if (!QFileInfo::exists(SharedFolder + name))
                missing.append(name);
        }
        ASSERT_TRUE(missing.isEmpty())
            << "Missing character data files in " << SharedFolder.toStdString() << ": "
            << missing.join(", ").toStdString()
            << ". The data step builds them: run tools/make-data.sh (or the set-up, tools/setup.sh) after the build.";
        TScopedMessageBoxScript script({idOk});
        Data = GetCharData();
        ASSERT_TRUE(Data->MissingFiles().isEmpty())
            << "Unreadable character data files: " << Data->MissingFiles().join(", ").toStdString()
            << ". Rebuild them with the data step (tools/make-data.sh or tools/setup.sh).";
    }
    void TearDown() override
    {
        FreeCharData();
        SharedFolder = m_savedShared;
    }

    TdmCharData* Data = nullptr;

private:
    QString m_savedShared = SharedFolder;
};
