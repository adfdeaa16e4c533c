#pragma once
// Documents over a small dictionary, the sample character data and a
// pattern table that accepts 了 as a suffix, all in the test's own shared
// data folder.
#include <gtest/gtest.h>

#include "dictionary/chardata/CharDataModule.h"
#include "dictionary/patterns/ChinesePatterns.h"
#include "foundation/datafiles/TableWriter.h"
#include "tests/document/DocumentFixture.h"
#include "tests/support/CharDataFixture.h"

class AnnotationTest : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        FreeCharData();
        FreeChinesePatterns();
        QString error;
        ASSERT_TRUE(WriteCharDataFixture(SharedFolder, SampleCharDataSources(), error)) << error.toStdString();
        TTableRows rows;
        rows.append(TableRow({u"^了"_s, u"^了"_s, u""_s, u""_s, u"*"_s, u"*"_s, u"11"_s}));
        rows.append(TableRow({u"^^了"_s, u"^^了"_s, u""_s, u""_s, u"*"_s, u"*"_s, u"21"_s}));
        ASSERT_TRUE(WriteEncryptedTables(SharedFolder + u"RomPatts.bw2"_s, {rows}, error)) << error.toStdString();
        Doc().SetChineseMain(1);
        Doc().SetRomanization1(rsPinyinDigits);
        Doc().SetRomanization2(rsYaleDigits);
        Doc().DefLanguages = {};
        Doc().AddDefLanguage(u"English"_s);
    }

    void TearDown() override
    {
        FreeChinesePatterns();
        FreeCharData();
        DocumentTest::TearDown();
    }

    // A dictionary definition labelled as a suffix.
    static TDefsData SuffixDef(const QString& text)
    {
        TDefsData def = Def(text);
        def.PartOfSpeech = 2;
        return def;
    }

    void AddSuffixLabel() { GetDictionary()->PartsOfSpeech.append(u"suffix (suff)=2"_s); }

    TBWWord* W(int i) { return Doc().Words.GetItem(i); }

    // Words with these simplified texts, appended in order.
    void AddWords(std::initializer_list<QString> texts)
    {
        for (const QString& t : texts)
            AddWord(t);
    }
};
