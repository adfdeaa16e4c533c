// Where simplified Chinese writes two traditional characters alike (后 for
// 后 and 後, 当 for 噹 and 當), a word of a simplified document takes the
// entry of the commoner one from the shipped dictionary: 后 in 手册页后
// reads "back, after", not "empress".
#include <algorithm>

#include "tests/document/import/ShippedDataFixture.h"

namespace {

using CommonerFormIntegrationTest = ShippedDataTest;

TEST_F(CommonerFormIntegrationTest, WordsTakeTheEntryOfTheCommonerForm)
{
    ASSERT_TRUE(GetDictionary()->LoadDictionary()) << "the shipped MainDict.bw1 is missing: run tools/make-data.sh";
    const struct {
        const char16_t* Text;
        const char16_t* Word;
        const char16_t* Traditional;   // of the entry the word takes
        const char16_t* RareSense;     // the rare form's sense, which must not come first
    } cases[] = {
        {u"请阅读手册页后再运行", u"后", u"後", u"empress"},
        {u"当你运行命令时", u"当", u"當", u"(onom.) dong"},
        {u"他去买药", u"药", u"藥", u"leaf of the iris"},
        {u"我明天考数学", u"考", u"考", u"to beat"},
        {u"天上有云", u"云", u"雲", u"(classical) to say"},
        {u"这局棋", u"局", u"局", u"narrow"},
        {u"墙上的钟", u"钟", u"鐘", u"handleless cup"},
    };
    TBWDocument& doc = Doc();
    doc.SetChineseMain(1);
    doc.SetChineseSub(2);
    doc.SetRomanization1(rsPinyinMarks);
    doc.DefLanguages = {};
    doc.AddDefLanguage(u"English"_s);
    for (const auto& c : cases) {
        const QString word = QString::fromUtf16(c.Word);
        doc.Words.Clear();
        doc.ImportText(QString::fromUtf16(c.Text), wdIgnoreAuto);
        doc.RefreshAllWordFields();
        const auto found = std::find_if(doc.Words.begin(), doc.Words.end(),
                                        [&](const TBWWord* w) { return w->GetMainText() == word; });
        ASSERT_NE(found, doc.Words.end())
            << QString::fromUtf16(c.Text).toStdString() << ": no word " << word.toStdString();
        EXPECT_EQ((*found)->GetSubText().toStdString(), QString::fromUtf16(c.Traditional).toStdString())
            << word.toStdString();
        const QString& shown = (*found)->Data.Definitions[0];   // the document's one definition language
        ASSERT_FALSE(shown.isEmpty()) << word.toStdString();
        EXPECT_FALSE(shown.startsWith(QString::fromUtf16(c.RareSense)))
            << word.toStdString() << ": " << shown.toStdString();
    }
}

} // namespace
