#pragma once
// The grid's logic over a document without a window: simplified main
// script, traditional second script, Pinyin with tone marks, Jyutping,
// English in slot 1, a dictionary of 发 (as 發 fa1 "to send" and as 髮 fa4
// "hair") and 书, and the sample character data for typed readings. Each
// test adds its words and then assigns the grid's columns.
#include "editor/grid/GridColumns.h"
#include "tests/editor/grid/GridFixture.h"

class GridWordsTest : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        WriteSampleCharData();
        FillDictionary({{u"发"_s, u"發"_s, "fa1", "faat3", {Def("to send")}},
                        {u"发"_s, u"髮"_s, "fa4", "faat3", {Def("hair")}},
                        {u"书"_s, u"書"_s, "shu1", "syu1", {Def("book")}}});
        GetOptions()->SetTrimDefinitions(false);
        TBWDocument& doc = Doc();
        doc.ChineseMain = 1;
        doc.ChineseSub = 2;
        doc.Romanization1 = rsPinyinMarks;
        doc.Romanization2 = rsJyutping;
        doc.DefLanguages = {"English", "", "", "", "", "", "", "", "", ""};
    }

    void TearDown() override
    {
        DocumentTest::TearDown();
        FreeCharData();
    }

    void AssignColumns() { AssignGridColumns(Doc(), state); }

    TDocGridState state;
};
