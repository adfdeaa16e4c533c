/*
 * SetUp rebuilds the store that GetDictionary returns, and the tests then name its words by the
 * entry numbers noted beside them. Word and Format build the records handed to the code under
 * test, so a case spells out just the fields it depends on. In those cases scheme 0 and language 0
 * mean that none is given.
 */
#pragma once
// The process-wide dictionary filled with a few words for the tests of the
// code that reads it through GetDictionary; freed again afterwards.
#include <gtest/gtest.h>

#include "tests/support/DictionaryFixture.h"

class AnnotationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FreeDictionary();
        TDictionary* dict = GetDictionary();
        dict->Languages = QStringList{QStringLiteral("English=1"), QStringLiteral("German=2")};
        dict->PartsOfSpeech = QStringList{QStringLiteral("- (-)=0")};
        dict->Categories = QStringList{QStringLiteral("- (-)=0")};
        // The first two entries share the headword 行 and differ in readings and definitions, so a
        // lookup must use the reading to tell them apart. Entry 1 is what a lookup falls back to,
        // so swapping the two would change the expected results.
        AddWords(*dict, {
            {u"行"_qs, u"行"_qs, "xing2", "hang4", {Def("to walk"), Def("to be OK"), Def("gehen", 2)}},   // 1
            {u"行"_qs, u"行"_qs, "hang2", "hong4", {Def("row")}},                                        // 2
            {u"一个"_qs, u"一個"_qs, "yi1 ge4", "yat1 go3", {Def("one; a"), Def("ein", 2)}},             // 3
            {u"你好"_qs, u"你好"_qs, "ni3 hao3", "nei5 hou2", {Def("hello"), Def("hallo", 2)}},          // 4
        });
    }
    void TearDown() override { FreeDictionary(); }

    static TWordInfo Word(const QString& simplified, const QString& mandarin = {}, const QString& definition = {},
                          const QString& traditional = {}, const QString& cantonese = {})
    {
        TWordInfo info;
        info.Items[wiSimplified].Text = simplified;
        info.Items[wiTraditional].Text = traditional;
        info.Items[wiMandarin].Text = mandarin;
        info.Items[wiCantonese].Text = cantonese;
        info.Items[wiDefinition].Text = definition;
        return info;
    }

    static TBWDocFormat Format(quint8 script, TRomanizationScheme scheme, quint8 language, bool firstOnly = false)
    {
        TBWDocFormat format;
        format.Script = script;
        format.RomanizationScheme = scheme;
        format.DefinitionLanguage = language;
        format.FirstDefinitionOnly = firstOnly ? 1 : 0;
        return format;
    }
};
