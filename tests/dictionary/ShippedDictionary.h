#pragma once
// Base of the tests on the shipped dictionary the data step builds
// (MainDict.bw1 beside the built character data): a missing file fails the
// test with the way to build it.
#include <QFileInfo>
#include <gtest/gtest.h>

#include "dictionary/DictionaryClass.h"
#include "foundation/settings/Options.h"
#include "tests/dictionary/chardata/RealCharData.h"
#include "tests/support/ScriptedMessageBox.h"

class TShippedDictionaryTest : public RealCharData {
protected:
    void SetUp() override
    {
        RealCharData::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(QFileInfo::exists(SharedFolder + QStringLiteral("MainDict.bw1")))
            << "No shipped dictionary in " << SharedFolder.toStdString()
            << ". The data step builds it: run tools/make-data.sh after the build.";
        GetOptions()->UserFolderAllowed = true;
    }
    void TearDown() override
    {
        FreeDictionary();
        RealCharData::TearDown();
    }

    // The process's dictionary loaded afresh: with no file in the user
    // folder, the shipped one.
    static TDictionary* LoadShipped()
    {
        FreeDictionary();
        TScopedMessageBoxScript script;
        TDictionary* dict = GetDictionary();
        EXPECT_TRUE(dict->LoadDictionary()) << dict->FileErrorText().toStdString();
        return dict;
    }
};
