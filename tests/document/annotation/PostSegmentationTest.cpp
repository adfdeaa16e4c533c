// The passes after segmentation, each on small word lists.
#include <functional>

#include "document/annotation/PostSegmentation.h"
#include "tests/document/annotation/AnnotationFixture.h"

namespace {

// A word written as "main" or "main|trailing" (a leading text before '>').
struct TW {
    // The text "《>守|》" gives the leading text 《, the main text 守 and the trailing text 》.
    QString Text;
    // A case that leaves the reading out gets a word with an empty one.
    QString Reading = QString();
};

// Turns the short notation of TW into document words on top of the annotation fixture, so that a
// case fits on one line. The tests call Words first, then a pass, and read the result from the
// document, as the passes change the words in place.
class PassesTest : public AnnotationTest {
protected:
    // Replaces the words of the document, so flags such as a lock or a reference mark must be set
    // after this call. The leading text is cut off first, and the bar is then looked for in what
    // remains.
    void Words(std::initializer_list<TW> words)
    {
        Doc().Words.Clear();
        for (const TW& w : words) {
            QString text = w.Text;
            QString lead, trail;
            // A '>' at the very start is no mark and stays in the text. A bar may come first,
            // which leaves the main text empty.
            if (const qsizetype gt = text.indexOf(u'>'); gt > 0) {
                lead = text.left(gt);
                text = text.mid(gt + 1);
            }
            if (const qsizetype bar = text.indexOf(u'|'); bar >= 0) {
                trail = text.mid(bar + 1);
                text = text.left(bar);
            }
            // The traditional text stays empty on purpose: ApplyReadingRules leaves a word alone
            // that has one.
            TBWWord* word = AddWord(text, QString(), w.Reading);
            word->SetLeadingText(lead);
            word->SetTrailingText(trail);
        }
    }
    QStringList MainTexts()
    {
        QStringList r;
        for (TBWWord* w : Doc().Words)
            r << w->GetMainText();
        return r;
    }
};

}  // namespace

TEST_F(PassesTest, ReadingRulesFixPolyphonesByContext)
{
    FillDictionary({
        {u"扫"_s, u"掃"_s, u"sao3"_s, u"sou3"_s, {}},
        {u"看"_s, u"看"_s, u"kan4"_s, u"hon3"_s, {}},
        {u"上帝"_s, u"上帝"_s, u"Shang4 di4"_s, u"Seung6 dai3"_s, {}},   // a capitalised headword: a noun
    });
    // Entries are numbered from 1 in the order given above, so this marks 扫 and 看 as able to take
    // a suffix. The rules for 地 and 过 take such a word as a verb.
    GetDictionary()->SetSegType(1, segCanSuffix);
    GetDictionary()->SetSegType(2, segCanSuffix);
    // Target is the index of the word checked. WordClass is 1 where 地 becomes di4, 3 where 只
    // becomes zhi1, and 0 in the other rows, also where another reading has changed.
    const struct {
        std::initializer_list<TW> Words;
        int Target;
        const char16_t* Expected;
        quint8 WordClass;
    } cases[] = {
        {{{u"扫"_s}, {u"地"_s, u"de5"_s}, {u"了"_s}}, 1, u"di4", 1},          // after a verb
        {{{u"慢慢"_s}, {u"地"_s, u"de5"_s}, {u"走"_s}}, 1, u"de5", 0},
        {{{u"走"_s}, {u"地|。"_s, u"de5"_s}}, 1, u"di4", 1},                // clause end
        {{{u"所"_s}, {u"得"_s, u"de5"_s}, {u"走"_s}}, 1, u"de2", 0},
        {{{u"跑"_s}, {u"得|。"_s, u"de5"_s}}, 1, u"de5", 0},
        {{{u"得"_s, u"de5"_s}, {u"上帝"_s}}, 0, u"de2", 0},                 // before a noun
        {{{u"上帝"_s}, {u"差"_s, u"cha4"_s}}, 1, u"chai1", 0},
        {{{u"三"_s}, {u"只"_s, u"zhi3"_s}, {u"走"_s}}, 1, u"zhi1", 3},
        {{{u"走"_s}, {u"只"_s, u"zhi3"_s}, {u"鸟"_s}}, 1, u"zhi1", 3},
        {{{u"我"_s}, {u"只"_s, u"zhi3"_s}, {u"是"_s}}, 1, u"zhi3", 0},
        {{{u"华"_s}, {u"差"_s, u"cha4"_s}}, 1, u"chai1", 0},
        {{{u"所"_s}, {u"处"_s, u"chu4"_s}}, 1, u"chu3", 0},
        {{{u"看"_s}, {u"哪"_s, u"nei3"_s}}, 1, u"na5", 0},
        {{{u"看"_s}, {u"过"_s, u"guo5"_s}}, 1, u"guo5", 0},                  // after a verb that takes suffixes
        {{{u"走|，"_s}, {u"过"_s, u"guo5"_s}}, 1, u"guo4", 0},               // clause start
        {{{u"以"_s}, {u"他"_s}, {u"为"_s, u"wei4"_s}}, 2, u"wei2", 0},
        {{{u"以|，"_s}, {u"他"_s}, {u"为"_s, u"wei4"_s}}, 2, u"wei4", 0},     // 以 is in the clause before
    };
    int row = 0;
    for (const auto& c : cases) {
        Words(c.Words);
        // The last index is part of the range, hence the - 1.
        ApplyReadingRules(Doc(), 0, Doc().Words.Count() - 1);
        EXPECT_EQ(W(c.Target)->Data.MandarinReading, QString::fromUtf16(c.Expected)) << "case " << row;
        EXPECT_EQ(W(c.Target)->WordClass, c.WordClass) << "case " << row;
        ++row;
    }
}

TEST_F(PassesTest, ReadingRulesLeaveDecidedWordsAlone)
{
    // The table above turns 得 after 所 into de2 and 只 after 三 into zhi1. Here the lock on one and
    // the traditional text on the other must hold those changes back.
    Words({{u"所"_s}, {u"得"_s, u"de5"_s}, {u"三"_s}, {u"只"_s, u"zhi3"_s}});
    W(1)->SetLocked(true);
    W(3)->SetTraditional(u"隻"_s);   // annotated already
    ApplyReadingRules(Doc(), 0, 3);
    EXPECT_EQ(W(1)->Data.MandarinReading, u"de5"_s);
    EXPECT_EQ(W(3)->Data.MandarinReading, u"zhi3"_s);
    ApplyReadingRules(Doc(), 2, 9);   // a range beyond the words: nothing
}

TEST_F(PassesTest, SpecialSequences)
{
    // Expected lists the main texts after the pass, so a join shows as a shorter list: 3 with a
    // trailing hyphen and 5 become the one word 3-5. The year 2017. joins the 3 that has a comma
    // after it, while 2015. and a 3 with nothing after it stay apart. Check looks at flags and
    // outer texts and may be null.
    const struct {
        std::initializer_list<TW> Words;
        QStringList Expected;
        std::function<void(const TBWWordList&)> Check;
    } cases[] = {
        {{{u"\u2022>"_s}, {u"甲"_s}}, {u""_s, u"甲"_s}, [](const TBWWordList& w) {
             // The bullet is the whole word here: it stands in the leading text and the main text
             // is empty.
             EXPECT_TRUE(w[0]->Data.IsSymbol);
             EXPECT_EQ(w[0]->Data.Capitalization, capSpecial);
         }},
        {{{u"甲"_s}, {u"*>乙"_s}}, {u"甲"_s, u"乙"_s}, [](const TBWWordList& w) {
             // The star is taken from the start of 乙 and put after 甲, so it now belongs to the
             // word before.
             EXPECT_EQ(w[0]->Data.TrailingText, u"*"_s);
             EXPECT_TRUE(w[1]->Data.LeadingText.isEmpty());
         }},
        {{{u"^>3"_s}, {u"段"_s}}, {u"3"_s, u"段"_s},
         [](const TBWWordList& w) { EXPECT_EQ(w[1]->Data.Capitalization, capSpecial); }},
        {{{u"甲"_s}, {u"3|-"_s}, {u"5|."_s}, {u"乙"_s}}, {u"甲"_s, u"3-5"_s, u"乙"_s},
         [](const TBWWordList& w) { EXPECT_TRUE(w[1]->Data.IsSymbol); }},
        {{{u"5|-"_s}, {u"3|."_s}}, {u"5"_s, u"3"_s}, nullptr},   // not ascending
        {{{u"《>守|》"_s}, {u"1234/"_s}, {u"56/"_s}, {u"7"_s}, {u"刊"_s}}, {u"守"_s, u"1234/56/7"_s, u"刊"_s}, nullptr},
        {{{u"《>守望|》"_s}, {u"2017."_s}, {u"3|，"_s}}, {u"守望"_s, u"2017.3"_s},
         [](const TBWWordList& w) { EXPECT_EQ(w[1]->Data.TrailingText, u"，"_s); }},
        {{{u"《>守望|》"_s}, {u"2015."_s}, {u"3"_s}}, {u"守望"_s, u"2015."_s, u"3"_s}, nullptr},
        {{{u"w21"_s}, {u"3/"_s}, {u"4|)"_s}}, {u"w21"_s, u"3/4"_s},
         [](const TBWWordList& w) { EXPECT_EQ(w[1]->Data.TrailingText, u")"_s); }},
        {{{u"***>甲"_s}, {u"第"_s}, {u"2"_s}, {u"段"_s}, {u"乙|。"_s}}, {u"甲"_s, u"第"_s, u"2"_s, u"段"_s, u"乙"_s},
         [](const TBWWordList& w) { EXPECT_TRUE(w[3]->Data.InvisibleStop); }},
    };
    int row = 0;
    for (const auto& c : cases) {
        Words(c.Words);
        MarkSpecialSequences(Doc(), 0);
        EXPECT_EQ(MainTexts(), c.Expected) << "case " << row;
        // The indexes inside the checks count words after the joins: in the 2017 row, w[1] is the
        // joined 2017.3, which keeps the comma of its last part.
        if (c.Check)
            c.Check(Doc().Words);
        ++row;
    }
}

TEST_F(PassesTest, ReferenceHeadsAndNounMarks)
{
    // The paragraph end on the first word puts the reference 约 3:16 at the head of a new
    // paragraph. The dash after it then takes no space, and 太初 behind the dash starts with a
    // capital, while 约 keeps its automatic setting.
    Words({{u"约翰|。"_s}, {u"约"_s}, {u"3:16|—"_s}, {u"太初"_s}});
    W(0)->SetEndParagraph(true);
    W(1)->SetIsReference(true);
    W(2)->SetIsReference(true);
    MarkSpecialSequences(Doc(), 0);
    EXPECT_TRUE(W(2)->Data.NoSpaceAfter);
    EXPECT_EQ(W(3)->Data.Capitalization, capInitials);
    EXPECT_EQ(W(1)->Data.Capitalization, capAutomatic);
    MarkSpecialSequences(Doc(), 7);   // outside the words: nothing
}

TEST_F(PassesTest, ProperNamesTakeTheCapitalisedEntry)
{
    FillDictionary({
        {u"甲"_s, u"甲"_s, u"jia3"_s, u"gaap3"_s, {}},
        {u"甲"_s, u"甲"_s, u"Jia3"_s, u"Gaap3"_s, {}},
        {u"约翰福音"_s, u"約翰福音"_s, u"Yue1 han4 Fu2 yin1"_s, u""_s, {}},
        {u"乙"_s, u"乙"_s, u"yi3"_s, u""_s, {}},
    });
    // In order: a name in round brackets, a book name before a reference, the reference, a title
    // without a capitalised entry, and a plain word. 甲 comes twice to show that its surroundings,
    // not its text, decide.
    Words({{u"（>甲|）"_s}, {u"约翰福音"_s}, {u"3:16"_s}, {u"《>乙|》"_s}, {u"甲"_s}});
    W(2)->SetIsReference(true);
    ApplyProperNameEntries(Doc(), 0, 4);
    EXPECT_EQ(W(0)->Data.EntryID, 2);
    // The bracketed name takes entry 2, Jia3, over the lower-case entry 1, and its capitals are
    // then fixed. The book name also gets its entry but stays on automatic capitals.
    EXPECT_EQ(W(0)->Data.Capitalization, capUnchanged);
    EXPECT_EQ(W(1)->Data.EntryID, 3);
    EXPECT_EQ(W(1)->Data.Capitalization, capAutomatic);
    // An entry of -1 shows that the pass has set nothing; a lookup that finds no entry leaves -2.
    EXPECT_EQ(W(3)->Data.EntryID, -1);   // no capitalised entry
    EXPECT_EQ(W(4)->Data.EntryID, -1);   // not a title, label or reference name
}

TEST_F(PassesTest, YiBuTonesPerMode)
{
    // Mode 1 fits 一 and 不 to the next syllable: 一 becomes yi2 before ding4 and yi4 before tian1,
    // and 不 becomes bu2 before shi4. Mode 2 brings back yi1 and bu4, and mode 0 leaves a reading
    // as it stands, even bu2.
    const struct {
        int Mode;
        std::initializer_list<TW> Words;
        int Target;
        const char16_t* Expected;
    } cases[] = {
        {1, {{u"一"_s, u"yi1"_s}, {u"个"_s, u"ge5"_s}}, 0, u"yi2"},
        {1, {{u"一"_s, u"yi1"_s}, {u"定"_s, u"ding4"_s}}, 0, u"yi2"},
        {1, {{u"一"_s, u"yi1"_s}, {u"天"_s, u"tian1"_s}}, 0, u"yi4"},
        {1, {{u"第"_s, u"di4"_s}, {u"一"_s, u"yi1"_s}, {u"天"_s, u"tian1"_s}}, 1, u"yi1"},
        {1, {{u"一|，"_s, u"yi1"_s}, {u"天"_s, u"tian1"_s}}, 0, u"yi1"},   // punctuation between
        {1, {{u"不"_s, u"bu4"_s}, {u"是"_s, u"shi4"_s}}, 0, u"bu2"},
        {1, {{u"不"_s, u"bu4"_s}, {u"好"_s, u"hao3"_s}}, 0, u"bu4"},
        {2, {{u"一"_s, u"yi1"_s}, {u"定"_s, u"ding4"_s}}, 0, u"yi1"},
        {2, {{u"不"_s, u"bu2"_s}, {u"是"_s, u"shi4"_s}}, 0, u"bu4"},
        {0, {{u"不"_s, u"bu2"_s}, {u"是"_s, u"shi4"_s}}, 0, u"bu2"},
    };
    int row = 0;
    for (const auto& c : cases) {
        Words(c.Words);
        // The field is set directly because SetYiBuAdjustments may also mark the words as pending.
        // The -1 in the next call stands for the last word.
        Doc().YiBuAdjustments = qint8(c.Mode);
        Doc().AdjustYiBu(0, -1, false);
        EXPECT_EQ(W(c.Target)->Data.MandarinReading, QString::fromUtf16(c.Expected)) << "case " << row;
        // The pending flag is cleared on all words, also in mode 0 and where the reading has not
        // changed.
        for (TBWWord* w : Doc().Words)
            EXPECT_FALSE(w->YiBuPending) << "case " << row;
        ++row;
    }
}

// The tones are decided from each syllable's tone before any change, so a
// second pass (a layout after an open, an export) changes nothing: the
// readings a first pass gave, and those a file stores, stay as they are
// and the document stays saved.
TEST_F(PassesTest, YiBuTonesComeOutTheSameWhenThePassRunsAgain)
{
    // In 不一般, 一 becomes yi4 before ban1, yet 不 keeps bu4 because it goes by the first tone 一 has
    // of its own. Going by the changed yi4 would give bu2 on a second pass. In the last row the
    // first 一 becomes yi4 and the second stays yi1, though 不 follows it.
    const struct {
        std::initializer_list<TW> Words;
        const char16_t* Expected;   // the readings, joined by '|'
    } cases[] = {
        // 有一不乐: 一 before 不 (fourth) rises, 不 before 乐 rises.
        {{{u"有"_s, u"you3"_s}, {u"一"_s, u"yi1"_s}, {u"不"_s, u"bu4"_s}, {u"乐"_s, u"le4"_s}},
         u"you3|yi2|bu2|le4"},
        // The same words as a file stores them after the first pass.
        {{{u"有"_s, u"you3"_s}, {u"一"_s, u"yi2"_s}, {u"不"_s, u"bu2"_s}, {u"乐"_s, u"le4"_s}},
         u"you3|yi2|bu2|le4"},
        {{{u"下"_s, u"xia4"_s}, {u"一"_s, u"yi1"_s}, {u"不净"_s, u"bu4 jing4"_s}}, u"xia4|yi2|bu2 jing4"},
        {{{u"下"_s, u"xia4"_s}, {u"一"_s, u"yi2"_s}, {u"不净"_s, u"bu2 jing4"_s}}, u"xia4|yi2|bu2 jing4"},
        // 不 before 一 (first) keeps its fourth tone, before or after 一 changed.
        {{{u"不"_s, u"bu4"_s}, {u"一"_s, u"yi1"_s}, {u"样"_s, u"yang4"_s}}, u"bu4|yi2|yang4"},
        {{{u"不"_s, u"bu4"_s}, {u"一"_s, u"yi4"_s}, {u"般"_s, u"ban1"_s}}, u"bu4|yi4|ban1"},
        {{{u"不一般"_s, u"bu4 yi1 ban1"_s}}, u"bu4 yi4 ban1"},
        {{{u"不一般"_s, u"bu4 yi4 ban1"_s}}, u"bu4 yi4 ban1"},
        {{{u"一"_s, u"yi1"_s}, {u"不是"_s, u"bu2 shi4"_s}}, u"yi2|bu2 shi4"},
        {{{u"一"_s, u"yi1"_s}, {u"一"_s, u"yi1"_s}, {u"不"_s, u"bu2"_s}, {u"对"_s, u"dui4"_s}}, u"yi4|yi1|bu2|dui4"},
    };
    auto readings = [this] {
        QStringList r;
        for (const TBWWord* w : Doc().Words)
            r << w->Data.MandarinReading;
        return r.join(u'|');
    };
    int row = 0;
    for (const auto& c : cases) {
        Words(c.Words);
        Doc().YiBuAdjustments = 1;
        Doc().AdjustYiBu(0, -1, true);
        EXPECT_EQ(readings(), QString::fromUtf16(c.Expected)) << "case " << row;
        // Saved is set before the words are marked, so neither marking them nor the second pass
        // may count as a change to the document. Without the marks the second pass could skip the
        // words and prove nothing.
        Doc().SetSaved(true);
        for (TBWWord* w : Doc().Words)
            w->SetYiBuPending(true);
        Doc().AdjustYiBu(0, -1, false);
        EXPECT_EQ(readings(), QString::fromUtf16(c.Expected)) << "case " << row << ", run again";
        EXPECT_TRUE(Doc().Saved) << "case " << row;
        ++row;
    }
}

// The passes of an import share one walk that notes where each pass
// starts; the joins remove words on the way, so the later passes must find
// their words where the sweeps moved them. The shared walk gives what the
// passes one after another give, also from a word other than the first.
TEST_F(PassesTest, ImportPassesGiveWhatTheSeparatePassesGive)
{
    FillDictionary({
        {u"甲"_s, u"甲"_s, u"Jia3"_s, u"Gaap3"_s, {}},
        {u"约翰福音"_s, u"約翰福音"_s, u"Yue1 han4 Fu2 yin1"_s, u""_s, {}},
        {u"扫"_s, u"掃"_s, u"sao3"_s, u"sou3"_s, {}},
    });
    // There are 26 words here. The joins take away one at 3-5, two at 1234/56/7 and one at 3/4,
    // which leaves 22.
    const std::initializer_list<TW> words = {
        {u"扫"_s},      {u"地"_s, u"de5"_s}, {u"3|-"_s},           {u"5|."_s},   {u"一"_s, u"yi1"_s},
        {u"个"_s, u"ge5"_s}, {u"《>守|》"_s}, {u"1234/"_s},       {u"56/"_s},   {u"7"_s},
        {u"刊"_s},      {u"不"_s, u"bu4"_s}, {u"是"_s, u"shi4"_s}, {u"w21"_s},   {u"3/"_s},
        {u"4|)"_s},     {u"（>甲|）"_s},     {u"约翰福音"_s},       {u"3:16"_s},  {u"*>一"_s, u"yi1"_s},
        {u"天"_s, u"tian1"_s}, {u"***>甲"_s}, {u"第"_s},            {u"2"_s},     {u"段"_s},
        {u"乙|。"_s},
    };
    // One line per word with the fields the passes may change, so a difference in the comparison
    // points to the word and the field.
    auto describe = [this] {
        QStringList lines;
        for (const TBWWord* w : Doc().Words)
            lines << QStringList{w->Data.LeadingText, w->Data.Simplified, w->Data.TrailingText,
                                 w->Data.MandarinReading, QString::number(w->Data.EntryID),
                                 QString::number(w->Data.Capitalization), QString::number(w->WordClass),
                                 QString::number(w->Data.IsSymbol), QString::number(w->Data.InvisibleStop),
                                 QString::number(w->YiBuPending)}
                         .join(u'|');
        return lines;
    };
    GetDictionary()->SetSegType(3, segCanSuffix);   // 扫地: di4
    Doc().YiBuAdjustments = 1;
    // The indexes are those before the joins: 18 is 3:16 and 20 is 天. The marks must therefore be
    // set after Words and before the first pass.
    auto mark = [this] {
        W(18)->SetIsReference(true);
        W(20)->SetEndParagraph(true);   // keeps the stars of *** with their word
    };
    // Starting from word 2 leaves 扫 and 地 outside the range, so 地 keeps de5 in that round.
    for (const int first : {0, 2}) {
        Words(words);
        mark();
        ApplyReadingRules(Doc(), first, Doc().Words.Count() - 1);
        MarkSpecialSequences(Doc(), first);
        // Count is asked for again because MarkSpecialSequences has removed words: the last index
        // was 25 for the reading rules and is 21 here.
        ApplyProperNameEntries(Doc(), first, Doc().Words.Count() - 1);
        Doc().AdjustYiBu(first, -1, false);
        const QStringList separate = describe();

        // The list is built afresh, as the separate passes have already changed and joined the
        // words.
        Words(words);
        mark();
        ApplyImportPasses(Doc(), first);
        EXPECT_EQ(describe(), separate) << "from word " << first;
        EXPECT_EQ(separate.size(), 22);   // a range and a date join two words, a citation three
        EXPECT_EQ(W(1)->Data.MandarinReading, first == 0 ? u"di4"_s : u"de5"_s);
        // The indexes now count words after the joins: 一 has moved from 4 to 3 and rises before
        // ge5, and 段 has moved from 24 to 20.
        EXPECT_EQ(W(3)->Data.MandarinReading, u"yi2"_s);
        EXPECT_TRUE(W(20)->Data.InvisibleStop);
    }
    Doc().Words.Clear();
    ApplyImportPasses(Doc(), 0);   // no words: nothing
}

TEST_F(PassesTest, ChangingTheYiBuModeMarksTheWords)
{
    Words({{u"一"_s, u"yi1"_s}});
    Doc().YiBuAdjustments = 1;
    // The flag is cleared by hand, so that a later true can come only from SetYiBuAdjustments.
    // Setting the same mode again, or mode 0, which changes no reading, leaves it clear; going
    // from 0 to 2 sets it.
    W(0)->SetYiBuPending(false);
    Doc().SetYiBuAdjustments(1);
    EXPECT_FALSE(W(0)->YiBuPending);
    Doc().SetYiBuAdjustments(0);
    EXPECT_FALSE(W(0)->YiBuPending);
    Doc().SetYiBuAdjustments(2);
    EXPECT_TRUE(W(0)->YiBuPending);
    EXPECT_EQ(Doc().YiBuAdjustments, 2);
}

TEST_F(PassesTest, AutomaticCapitalsMarkSentenceStarts)
{
    // Expected holds one value per word, and the first word counts as a sentence start. A full
    // stop 。 or a question mark ends the sentence, an ASCII full stop does not, and 。 followed by
    // 》 does not either. A number takes no capital itself but passes the sentence start on to the
    // next word.
    const struct {
        std::initializer_list<TW> Words;
        QList<bool> Expected;
    } cases[] = {
        {{{u"我|。"_s}, {u"你"_s}}, {true, true}},
        {{{u"我|?"_s}, {u"你"_s}}, {true, true}},
        {{{u"我|."_s}, {u"你"_s}}, {true, false}},
        {{{u"我|》。"_s}, {u"你"_s}}, {true, true}},
        {{{u"我|。》"_s}, {u"你"_s}}, {true, false}},
        {{{u"我|。"_s}, {u"16"_s}, {u"你"_s}}, {true, false, true}},    // verse number
        {{{u"1"_s}, {u"你"_s}}, {false, true}},                         // paragraph number
        {{{u"(>我"_s}, {u"你|)"_s}, {u"他"_s}}, {true, false, true}},
        {{{u"www.a.b"_s}, {u"你"_s}}, {false, false}},
    };
    int row = 0;
    for (const auto& c : cases) {
        Words(c.Words);
        Doc().SetAutoCapitals();
        for (int i = 0; i < c.Expected.size(); ++i)
            EXPECT_EQ(W(i)->AutoCapital, c.Expected[i]) << "case " << row << " word " << i;
        ++row;
    }
}

TEST_F(PassesTest, ReferencesTextAndSmallHelpers)
{
    Words({{u"约翰福音"_s}, {u"3:16"_s}, {u"和"_s}, {u"罗马书"_s}, {u"5:8"_s}});
    W(1)->SetIsReference(true);
    W(4)->SetIsReference(true);
    QString text;
    // The last index -1 means up to the end. A reference is written with the book name before it
    // and a semicolon after it; 和 is left out.
    Doc().GetReferencesText(0, -1, text);
    EXPECT_EQ(text, u"约翰福音3:16;罗马书5:8;"_s);
    // Words 2 and 3 hold no reference. The string still has the result of the first call, so the
    // empty result shows that it is cleared and not added to.
    Doc().GetReferencesText(2, 3, text);
    EXPECT_EQ(text, u""_s);

    EXPECT_EQ(FirstNumberChar(u"zhong1 guo2"_s), u'1');
    // With no digit in the text the result is a null character.
    EXPECT_TRUE(FirstNumberChar(u"a"_s).isNull());
    // The closing mark at the end decides: 》? ends a sentence, ?》 does not. An empty trailing text
    // ends none.
    const struct {
        const char16_t* Text;
        bool Ends;
    } trailing[] = {{u"。", true}, {u"」！", true}, {u"》", false}, {u"?》", false}, {u"》?", true}, {u".", false}, {u"", false}};
    for (const auto& c : trailing)
        EXPECT_EQ(TrailingEndsSentence(QString::fromUtf16(c.Text)), c.Ends) << QString::fromUtf16(c.Text).toStdString();
}
