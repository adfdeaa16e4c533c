#pragma once
// Documents over the shipped dictionary, character and pattern data of
// build/share/Brushwell (made by tools/make-data.sh), read where the data
// step put them; nothing is written there.
#include "dictionary/chardata/CharDataModule.h"
#include "dictionary/patterns/ChinesePatterns.h"
#include "tests/document/DocumentFixture.h"

class ShippedDataTest : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        m_savedShared = SharedFolder;
        SharedFolder = QStringLiteral(BW_BUILT_SHARED_DATA) + u'/';
        FreeDictionary();
        FreeCharData();
        FreeChinesePatterns();
    }
    void TearDown() override
    {
        FreeDocuments();
        FreeChinesePatterns();
        FreeCharData();
        FreeDictionary();
        SharedFolder = m_savedShared;
        DocumentTest::TearDown();
    }

private:
    QString m_savedShared;
};
