#pragma once
// The fixture of the builder's tests that need the character tables: the
// sample character data written into scratch data folders, and the
// dictionary and tables freed afterwards.
#include <gtest/gtest.h>

#include "dictionary/DictionaryClass.h"
#include "dictionary/chardata/CharDataModule.h"
#include "foundation/Global.h"
#include "tests/dictionary/ScopedDataFolders.h"
#include "tests/support/CharDataFixture.h"

class SampleCharDataTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FreeCharData();
        QString error;
        ASSERT_TRUE(WriteCharDataFixture(SharedFolder, SampleCharDataSources(), error)) << error.toStdString();
    }
    void TearDown() override
    {
        FreeDictionary();
        FreeCharData();
    }

    TScopedDataFolders folders;
};
