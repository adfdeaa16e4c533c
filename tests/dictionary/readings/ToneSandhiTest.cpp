/*
 * Runs ApplyToneSandhi over a table of headwords and numbered pinyin. Mode 1 changes the tones of
 * 一 and 不 to the spoken ones, mode 2 puts their own tones back, and the other modes tried, 0 and
 * 3, copy the reading unchanged.
 */
#include <gtest/gtest.h>

#include "dictionary/readings/ToneSandhi.h"

namespace {

struct TSandhiCase {
    // Affects the result as well as the pinyin: "yi1" in mode 1 stays yi1 for 一 but becomes yi4
    // for 一个, where a second character has no syllable.
    const char16_t* Headword;
    const char* Pinyin;
    int Mode;
    const char* Expected;
};

class ToneSandhi : public ::testing::TestWithParam<TSandhiCase> {};

TEST_P(ToneSandhi, ChangesTones)
{
    const TSandhiCase& c = GetParam();
    // Old content must be replaced even when the input is empty, as in the last case.
    QString text = QStringLiteral("stale");
    ApplyToneSandhi(QString::fromLatin1(c.Pinyin), QString::fromUtf16(c.Headword), c.Mode, text);
    EXPECT_EQ(text, QString::fromLatin1(c.Expected)) << c.Pinyin << " mode " << c.Mode;
}

// The next syllable's tone is not the whole rule. A neutral ge5 gives yi2 but a neutral xia5 gives
// yi4, and ban1 gives yi4 while shu1 leaves yi1 alone. 一 also keeps yi1 after 第 and at the end of
// a word. Two spaces leave an empty syllable after yi1, which gives yi4 just as a missing one
// does. Separators and the capital in Yi1 pass through unchanged.
INSTANTIATE_TEST_SUITE_P(Cases, ToneSandhi, ::testing::Values(
    // Spoken tones.
    TSandhiCase{u"一个", "yi1 ge4", 1, "yi2 ge4"},
    TSandhiCase{u"不对", "bu4 dui4", 1, "bu2 dui4"},
    TSandhiCase{u"一", "yi1", 1, "yi1"},
    TSandhiCase{u"第一个", "di4 yi1 ge4", 1, "di4 yi1 ge4"},
    TSandhiCase{u"一般", "yi1 ban1", 1, "yi4 ban1"},
    TSandhiCase{u"一个", "yi1 ge5", 1, "yi2 ge5"},
    TSandhiCase{u"一下", "yi1 xia5", 1, "yi4 xia5"},
    TSandhiCase{u"不好", "bu4 hao3", 1, "bu4 hao3"},
    TSandhiCase{u"一模一样", "yi1 mu2 yi1 yang4", 1, "yi4 mu2 yi2 yang4"},
    // The tone after 不 is the unchanged one: 一 becomes yi4, 不 stays.
    TSandhiCase{u"不一般", "bu4 yi1 ban1", 1, "bu4 yi4 ban1"},
    TSandhiCase{u"一一", "yi1 yi1", 1, "yi1 yi1"},
    TSandhiCase{u"一书", "yi1 shu1", 1, "yi1 shu1"},
    TSandhiCase{u"统一", "tong3 yi1", 1, "tong3 yi1"},
    TSandhiCase{u"一个", "Yi1 ge4", 1, "Yi2 ge4"},
    TSandhiCase{u"一个人", "yi1_ge4 ren2", 1, "yi2_ge4 ren2"},
    TSandhiCase{u"一个", "yi1-ge4", 1, "yi2-ge4"},
    TSandhiCase{u"一个", "yi1", 1, "yi4"},
    TSandhiCase{u"一个", "yi1  ge4", 1, "yi4  ge4"},
    TSandhiCase{u"你好", "ni3 hao3", 1, "ni3 hao3"},
    // A single character goes back to its own tone in either mode.
    TSandhiCase{u"一", "yi2", 1, "yi1"},
    TSandhiCase{u"一", "yi4", 2, "yi1"},
    TSandhiCase{u"不", "bu2", 1, "bu4"},
    TSandhiCase{u"不", "bu2 ", 1, "bu2 "},
    // Undo.
    TSandhiCase{u"一个", "yi2 ge4", 2, "yi1 ge4"},
    TSandhiCase{u"不对", "bu2 dui4", 2, "bu4 dui4"},
    TSandhiCase{u"统一", "tong3 yi4", 2, "tong3 yi1"},
    TSandhiCase{u"一模一样", "yi4 mu2 yi2 yang4", 2, "yi1 mu2 yi1 yang4"},
    TSandhiCase{u"第一个", "di4 yi2 ge4", 2, "di4 yi1 ge4"},
    TSandhiCase{u"一个", "yi1 ge4", 2, "yi1 ge4"},
    // Off, or an unknown mode.
    TSandhiCase{u"一个", "yi1 ge4", 0, "yi1 ge4"},
    TSandhiCase{u"一个", "yi1 ge4", 3, "yi1 ge4"},
    TSandhiCase{u"", "", 1, ""}));

} // namespace
