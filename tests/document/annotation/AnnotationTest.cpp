// Finding a word's entry (with suffixes, guided by its reading) and filling
// its annotation from the dictionary or, for unknown words, the character
// tables.
#include "tests/document/annotation/AnnotationFixture.h"

namespace {

class WordAnnotationTest : public AnnotationTest {
protected:
    void SetUp() override
    {
        AnnotationTest::SetUp();
        FillDictionary({
            {u"看"_s, u"看"_s, u"kan4"_s, u"hon3"_s, {Def(u"to look"_s)}},                    // 1
            {u"了"_s, u"了"_s, u"le5"_s, u"liu5"_s, {Def(u"done"_s), SuffixDef(u"(perf.)"_s)}},   // 2
            {u"中国"_s, u"中國"_s, u"Zhong1 guo2"_s, u"jung1 gwok3"_s, {Def(u"China"_s)}},      // 3
            {u"行"_s, u"行"_s, u"xing2"_s, u"hang4"_s, {Def(u"to walk"_s)}},                   // 4
            {u"行"_s, u"行"_s, u"hang2"_s, u"hong4"_s, {Def(u"row"_s)}},                       // 5
            {u"一定"_s, u"一定"_s, u"yi1 ding4"_s, u"yat1 ding6"_s, {Def(u"surely"_s)}},        // 6
        });
        AddSuffixLabel();
    }

    // The first definition each word of Text shows once imported, with
    // short definitions on or off.
    QStringList ShownDefinitions(const QString& Text, bool Trim)
    {
        GetOptions()->TrimDefinitions = Trim;
        Doc().Words.Clear();
        Doc().ImportText(Text, wdIgnoreAuto);
        Doc().RefreshAllWordFields();
        QStringList definitions;
        for (const TBWWord* word : Doc().Words)
            definitions.append(word->GetDefinition(1));
        return definitions;
    }
};

}  // namespace

TEST_F(WordAnnotationTest, LookupFindsTheStemAndTheSuffixEntry)
{
    AddWords({u"看了"_s, u"中国"_s, u"中国了"_s});
    ASSERT_TRUE(Doc().LookupWordEntry(0, true));
    EXPECT_EQ(W(0)->Data.EntryID, 1);
    EXPECT_EQ(W(0)->Data.SuffixLength, 1);
    EXPECT_EQ(W(0)->Data.SuffixEntryID, 2);

    ASSERT_TRUE(Doc().LookupWordEntry(1, true));
    EXPECT_EQ(W(1)->Data.EntryID, 3);
    EXPECT_EQ(W(1)->Data.SuffixLength, 0);
    EXPECT_EQ(W(1)->Data.SuffixEntryID, -1);

    // Without suffixes only the whole text is asked for.
    EXPECT_FALSE(Doc().LookupWordEntry(2, false));
    EXPECT_EQ(W(2)->Data.EntryID, -2);
    EXPECT_EQ(W(2)->Data.SuffixLength, 0);
    EXPECT_TRUE(Doc().LookupWordEntry(2, true));
    EXPECT_EQ(W(2)->Data.EntryID, 3);
    EXPECT_EQ(W(2)->Data.SuffixLength, 1);

    EXPECT_FALSE(Doc().LookupWordEntry(7, true));
}

TEST_F(WordAnnotationTest, ReadingGuidesTheEntry)
{
    AddWord(u"行"_s, QString(), u"hang2"_s);
    AddWord(u"行"_s, QString(), u"xing2"_s);
    AddWord(u"行"_s);
    Doc().LookupWordEntry(0, true);
    Doc().LookupWordEntry(1, true);
    Doc().LookupWordEntry(2, true);
    EXPECT_EQ(W(0)->Data.EntryID, 5);
    EXPECT_EQ(W(1)->Data.EntryID, 4);
    EXPECT_TRUE(W(2)->Data.EntryID == 4 || W(2)->Data.EntryID == 5);
}

TEST_F(WordAnnotationTest, RefreshFillsTheAnnotationOfWordAndSuffix)
{
    AddWords({u"中国"_s, u"看了"_s});
    Doc().RefreshAllWordFields();
    EXPECT_EQ(W(0)->Data.Traditional, u"中國"_s);
    EXPECT_EQ(W(0)->Data.MandarinReading, u"Zhong1 guo2"_s);
    EXPECT_EQ(W(0)->Data.CantoneseReading, u"jung1 gwok3"_s);
    EXPECT_EQ(W(0)->GetDefinition(1), u"China"_s);
    EXPECT_TRUE(W(0)->YiBuPending);

    EXPECT_EQ(W(1)->Data.Traditional, u"看了"_s);
    EXPECT_EQ(W(1)->Data.MandarinReading, u"kan4 le5"_s);
    EXPECT_EQ(W(1)->Data.CantoneseReading, u"hon3 liu5"_s);
    EXPECT_EQ(W(1)->GetDefinition(1), u"to look(perf.)"_s);
}

// Short definitions: a definition that is all label in round brackets
// ("(negative prefix)") shortens to nothing, so the next definition that
// shortening leaves something of goes in, else the label whole; without
// short definitions the first goes in as it is.
TEST_F(WordAnnotationTest, AnImportedWordNeverShowsAnEmptyDefinitionItsEntryHas)
{
    FillDictionary({
        {u"不"_s, u"不"_s, u"bu4"_s, u"bat1"_s, {Def(u"(negative prefix)"_s), Def(u"not"_s), Def(u"no"_s)}},
        {u"很"_s, u"很"_s, u"hen3"_s, u"han2"_s, {Def(u"(adverb of degree)"_s), Def(u"(intensifier) very"_s)}},
        {u"吗"_s, u"嗎"_s, u"ma5"_s, u"maa1"_s, {Def(u"(question tag)"_s)}},
    });
    const struct {
        bool Trim;
        QStringList Definitions;
    } cases[] = {
        {true, {u"to look"_s, u"not"_s, u"very"_s, u"(question tag)"_s}},
        {false, {u"to look"_s, u"(negative prefix)"_s, u"(adverb of degree)"_s, u"(question tag)"_s}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShownDefinitions(u"看不很吗"_s, c.Trim), c.Definitions) << c.Trim;
}

// A definition that only names another word gives way to the entry's real
// one; with nothing else, the word still shows it.
TEST_F(WordAnnotationTest, AnImportedWordShowsARealDefinitionBeforeOneThatOnlyNamesAWord)
{
    FillDictionary({
        {u"这里"_s, u"這裏"_s, u"zhe4 li3"_s, u"ze2 leoi5"_s,
         {Def(u"(variant) 这里 (這裏, zhèlǐ)"_s), Def(u"here"_s)}},
        {u"里"_s, u"里"_s, u"li3"_s, u"lei5"_s, {Def(u"里"_s), Def(u"(negative prefix)"_s), Def(u"li"_s)}},
        {u"孤负"_s, u"孤負"_s, u"gu1 fu4"_s, u"gu1 fu6"_s, {Def(u"(variant) 辜负 (gūfù)"_s)}},
    });
    const struct {
        bool Trim;
        QStringList Definitions;
    } cases[] = {
        {true, {u"here"_s, u"li"_s, u"辜负"_s}},
        {false, {u"here"_s, u"(negative prefix)"_s, u"(variant) 辜负 (gūfù)"_s}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShownDefinitions(u"这里里孤负"_s, c.Trim), c.Definitions) << c.Trim;
}

TEST_F(WordAnnotationTest, SecondSchemeDecidesWhetherAReadingIsReplaced)
{
    // The reading as spoken (yi2) still finds the entry, whose stored reading is yi1.
    const struct {
        TRomanizationScheme Rom1, Rom2;
        const char16_t* Expected;
    } cases[] = {
        {rsPinyinDigits, rsYaleDigits, u"yi2 ding4"},   // Mandarin first: only an empty reading is filled
        {rsYaleDigits, rsPinyinDigits, u"yi1 ding4"},   // Mandarin second: the dictionary's replaces it
        {rsYaleDigits, rsNone, u"yi2 ding4"},
    };
    for (const auto& c : cases) {
        Doc().Words.Clear();
        Doc().SetRomanization1(c.Rom1);
        Doc().SetRomanization2(c.Rom2);
        AddWord(u"一定"_s, QString(), u"yi2 ding4"_s);
        Doc().RefreshWordFields(0, false, true);
        EXPECT_EQ(W(0)->Data.EntryID, 6);
        EXPECT_EQ(W(0)->Data.MandarinReading, QString::fromUtf16(c.Expected)) << int(c.Rom1) << " " << int(c.Rom2);
    }
}

TEST_F(WordAnnotationTest, LockedWordKeepsWhatTheUserChose)
{
    Doc().SetRomanization1(rsYaleDigits);
    Doc().SetRomanization2(rsPinyinDigits);
    TBWWord* word = AddWord(u"中国"_s, u"中国"_s, u"zhong4 guo2"_s, u"jung1 gwok3"_s);
    word->SetDefinition(1, u"Middle Kingdom"_s);
    word->SetLocked(true);
    Doc().RefreshWordFields(0, true, true);
    EXPECT_EQ(word->Data.Traditional, u"中国"_s);
    EXPECT_EQ(word->Data.MandarinReading, u"zhong4 guo2"_s);
    EXPECT_EQ(word->Data.CantoneseReading, u"jung1 gwok3"_s);
    EXPECT_EQ(word->GetDefinition(1), u"Middle Kingdom"_s);

    word->SetLocked(false);
    Doc().RefreshWordFields(0, true, true);
    EXPECT_EQ(word->Data.Traditional, u"中國"_s);
    EXPECT_EQ(word->GetDefinition(1), u"China"_s);
}

// A split or a grid edit locks a word; what it lacks still comes from the
// dictionary or the character tables.
TEST_F(WordAnnotationTest, ALockedWordGetsItsEmptyFieldsFilled)
{
    Doc().SetRomanization1(rsYaleDigits);
    Doc().SetRomanization2(rsPinyinDigits);
    TBWWord* chosen = AddWord(u"中国"_s, QString(), u"zhong4 guo2"_s);
    TBWWord* bare = AddWord(u"中国"_s);
    TBWWord* unknown = AddWord(u"中"_s);
    for (TBWWord* word : {chosen, bare, unknown})
        word->SetLocked(true);
    for (int i = 0; i < 3; ++i)
        Doc().RefreshWordFields(i, true, true);
    EXPECT_EQ(chosen->Data.Traditional, u"中國"_s);
    EXPECT_EQ(chosen->Data.MandarinReading, u"zhong4 guo2"_s);
    EXPECT_EQ(chosen->Data.CantoneseReading, u"jung1 gwok3"_s);
    EXPECT_EQ(chosen->GetDefinition(1), u"China"_s);
    EXPECT_EQ(bare->Data.MandarinReading, u"Zhong1 guo2"_s);
    EXPECT_EQ(bare->GetDefinition(1), u"China"_s);
    EXPECT_EQ(unknown->Data.MandarinReading, u"zhong1"_s);
    for (TBWWord* word : {chosen, bare, unknown})
        EXPECT_TRUE(word->Data.Locked);
}

TEST_F(WordAnnotationTest, WordsOutsideTheDictionary)
{
    AddWords({u"abc"_s, u"中"_s});
    Doc().RefreshAllWordFields();
    EXPECT_EQ(W(0)->Data.Traditional, u"abc"_s);
    EXPECT_TRUE(W(0)->Data.MandarinReading.isEmpty());
    // Not in the dictionary: filled character by character.
    EXPECT_EQ(W(1)->Data.EntryID, -2);
    EXPECT_EQ(W(1)->Data.Traditional, u"中"_s);
    EXPECT_EQ(W(1)->Data.MandarinReading, u"zhong1"_s);
    EXPECT_TRUE(W(1)->YiBuPending);
    EXPECT_TRUE(W(1)->GetDefinition(1).isEmpty());
}

TEST_F(WordAnnotationTest, CopiesFromAnEarlierTwinOrALaterLockedOne)
{
    AddWord(u"行"_s, u"行"_s, u"hang2"_s)->SetDefinition(1, u"row"_s);
    AddWord(u"行"_s, u"行"_s);
    AddWord(u"走"_s, u"走"_s);
    AddWord(u"走"_s, u"走"_s, u"zou2"_s);                 // later, not locked
    AddWord(u"来"_s, u"來"_s);
    AddWord(u"来"_s, u"來"_s, u"lai2"_s)->SetLocked(true);
    EXPECT_TRUE(Doc().CopyFieldsFromMatchingWord(1));
    EXPECT_EQ(W(1)->Data.MandarinReading, u"hang2"_s);
    EXPECT_EQ(W(1)->GetDefinition(1), u"row"_s);
    EXPECT_FALSE(Doc().CopyFieldsFromMatchingWord(2));
    EXPECT_TRUE(Doc().CopyFieldsFromMatchingWord(4));
    EXPECT_EQ(W(4)->Data.MandarinReading, u"lai2"_s);
    EXPECT_FALSE(Doc().CopyFieldsFromMatchingWord(-1));
}

// A walk over all words remembers the lookups of bare words (a main text
// only) by text; each word must still end as a refresh of it alone leaves
// it, also where a word is not bare or differs in its reference mark.
TEST_F(WordAnnotationTest, RefreshingAllWordsGivesWhatRefreshingEachGives)
{
    auto build = [this] {
        Doc().Words.Clear();
        AddWords({u"看了"_s, u"看了"_s, u"看了"_s, u"中国了"_s, u"中国了"_s, u"行"_s, u""_s, u""_s, u"中"_s, u"中"_s});
        AddWord(u"行"_s, QString(), u"hang2"_s);   // a reading: looked up on its own
        AddWord(u"看了"_s, u"看了"_s);              // the other script's form as well
        W(1)->SetIsReference(true);
        W(7)->SetEntryID(77777);                    // no text: nothing to look up, the entry stays
    };
    auto describe = [this] {
        QStringList lines;
        for (const TBWWord* w : Doc().Words)
            lines << QStringList{w->Data.Simplified, w->Data.Traditional, w->Data.MandarinReading,
                                 w->Data.CantoneseReading, w->GetDefinition(1), QString::number(w->Data.EntryID),
                                 QString::number(w->Data.SuffixLength), QString::number(w->Data.SuffixEntryID)}
                         .join(u'|');
        return lines;
    };
    build();
    for (int i = 0; i < Doc().Words.Count(); ++i)
        Doc().RefreshWordFields(i, false, false);
    const QStringList each = describe();
    build();
    Doc().RefreshAllWordFields();
    EXPECT_EQ(describe(), each);
    EXPECT_EQ(W(2)->Data.SuffixEntryID, 2);
    EXPECT_EQ(W(4)->Data.EntryID, 3);
    EXPECT_EQ(W(7)->Data.EntryID, 77777);
}
