// Completing a word before it is stored: what it takes over from the entry
// it replaces, what is derived character by character, the needs-check and
// "-" flags, and the two failures.
#include <gtest/gtest.h>

#include "dictionary/DictionaryClass.h"
#include "dictionary/store/WordCompletion.h"
#include "tests/dictionary/DictionaryFixture.h"
#include "tests/dictionary/WordCharData.h"
#include "tests/support/QtPrinters.h"

namespace {

constexpr quint8 NeedsCheck = wfSimpNeedsCheck | wfTradNeedsCheck | wfMandNeedsCheck | wfCantNeedsCheck;

class WordCompletion : public TWordCharDataTest {
protected:
    void TearDown() override
    {
        FreeDictionary();
        TWordCharDataTest::TearDown();
    }

    // Stores the word as entry 1 of the process's dictionary, as an import
    // would, with the given flags and codes.
    void StoreEntry(TChinWordData word)
    {
        GetDictionary()->StoreWord(-1, word, 1, true, 3, {});
    }

    static TChinWordData Completed(TChinWordData word, int entry = -1, bool copySegmentation = false,
                                   bool keepSuffixMark = false, bool expected = true)
    {
        EXPECT_EQ(CompleteWordData(word, entry, copySegmentation, keepSuffixMark), expected);
        return word;
    }
};

}  // namespace

TEST_F(WordCompletion, DerivesTheMissingTextsOfANewWord)
{
    struct TCase {
        TChinWordData Word;
        QString Traditional;
        QString Cantonese;
        quint8 Checks;
    };
    const QList<TCase> cases = {
        // 行 hang2 takes the Cantonese reading linked to that syllable.
        {WordData(u"银行"_qs, u""_qs, u"yin2 hang2"_qs, u""_qs), u"銀行"_qs, u"ngan4 hong4"_qs, 0},
        // hou4 chooses 後; the neutral tone chooses nothing, so both forms of 后 count.
        {WordData(u"后"_qs, u""_qs, u"hou4"_qs, u""_qs), u"後"_qs, u"hau6"_qs, 0},
        {WordData(u"后"_qs, u""_qs, u"hou5"_qs, u""_qs), u"後"_qs, u"hau6"_qs, wfTradNeedsCheck},
        // heng2 is linked to none of 行's three Cantonese readings.
        {WordData(u"行"_qs, u""_qs, u"heng2"_qs, u""_qs), u"行"_qs, u"haang4"_qs, wfCantNeedsCheck},
        // A given traditional headword is kept and read (derived, 干 gan4 would be 幹 gon3).
        {WordData(u"干"_qs, u"乾"_qs, u"gan1"_qs, u""_qs), u"乾"_qs, u"kin4"_qs, 0},
        {WordData(u"干"_qs, u""_qs, u"gan4"_qs, u""_qs), u"幹"_qs, u"gon3"_qs, 0},
        // A given reading is kept; capitals and separators carry over.
        {WordData(u"银行"_qs, u""_qs, u"Yin2-hang2"_qs, u""_qs), u"銀行"_qs, u"Ngan4-hong4"_qs, 0},
        {WordData(u"银行"_qs, u""_qs, u"yin2 hang2"_qs, u"-"_qs), u"銀行"_qs, u"-"_qs, wfMandOnly},
        // A character without any reading is a "?".
        {WordData(u"好"_qs, u""_qs, u"hao3"_qs, u""_qs), u"好"_qs, u"?"_qs, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Word.Simplified.toStdString() + " " + c.Word.Pinyin.toStdString());
        const TChinWordData word = Completed(c.Word);
        EXPECT_EQ(word.Simplified, c.Word.Simplified);
        EXPECT_EQ(word.Traditional, c.Traditional);
        EXPECT_EQ(word.Pinyin, c.Word.Pinyin);
        EXPECT_EQ(word.Cantonese, c.Cantonese);
        EXPECT_EQ(word.WordFlags, c.Checks);
    }
}

TEST_F(WordCompletion, SetsTheFlagsFromTheTextsNotFromTheWord)
{
    TChinWordData word = WordData(u"中"_qs, u"中"_qs, u"-"_qs, u"jung1"_qs);
    word.WordFlags = NeedsCheck | wfMandOnly | wfUserAmended;
    EXPECT_EQ(Completed(word).WordFlags, wfCantOnly | wfUserAmended);
    // A word the dictionary gives all four texts derives nothing.
    word = WordData(u"中"_qs, u"中"_qs, u"Zhong1"_qs, u"jung1"_qs);
    const TChinWordData completed = Completed(word);
    EXPECT_EQ(completed.WordFlags, 0);
    EXPECT_EQ(completed.Cantonese, u"Jung1"_qs) << "capitals reconciled";
}

TEST_F(WordCompletion, TakesOverWhatTheWordLacksFromTheEntryItReplaces)
{
    TChinWordData entry = WordData(u"银行"_qs, u"銀行"_qs, u"yin2 hang2"_qs, u"ngan4 hang4"_qs);
    entry.Rank = 5;
    entry.Frequency = 7;
    entry.Level = 3;
    entry.SegFrequency = sfOften;
    entry.SegType = segAlways;
    entry.WordFlags = wfTradNeedsCheck | wfCantNeedsCheck | wfMandOnly;
    StoreEntry(entry);

    TChinWordData word = WordData(u"银行"_qs, u""_qs, u"yin2 hang2"_qs, u""_qs);
    word.Frequency = -1;
    const TChinWordData taken = Completed(word, 1);
    EXPECT_EQ(taken.Traditional, u"銀行"_qs);
    EXPECT_EQ(taken.Cantonese, u"ngan4 hang4"_qs) << "taken over, not derived";
    EXPECT_EQ(taken.Rank, 5);
    EXPECT_EQ(taken.Frequency, 7);
    EXPECT_EQ(taken.Level, 3);
    EXPECT_EQ(taken.SegFrequency, 0) << "segmentation only when asked";
    EXPECT_EQ(taken.WordFlags, wfImported | wfTradNeedsCheck | wfCantNeedsCheck)
        << "the entry's marks; wfMandOnly only with a \"-\" reading";

    // The word's own values and texts win; the flags of texts it had stay clear.
    word = WordData(u"银行"_qs, u"銀行"_qs, u"yin2 hang2"_qs, u""_qs);
    word.Rank = 2;
    word.Frequency = 0;
    word.Level = 1;
    const TChinWordData own = Completed(word, 1);
    EXPECT_EQ(own.Rank, 2);
    EXPECT_EQ(own.Frequency, 0);
    EXPECT_EQ(own.Level, 1);
    EXPECT_EQ(own.WordFlags, wfImported | wfCantNeedsCheck);
}

TEST_F(WordCompletion, TakesOverTheSimplifiedHeadwordAndPinyinWithTheirMarks)
{
    TChinWordData entry = WordData(u"银行"_qs, u"銀行"_qs, u"Yin2 hang2"_qs, u"ngan4 hong4"_qs);
    entry.WordFlags = wfSimpNeedsCheck | wfMandNeedsCheck;
    StoreEntry(entry);
    const TChinWordData word = Completed(WordData(u""_qs, u"銀行"_qs, u""_qs, u"ngan4 hong4"_qs), 1);
    EXPECT_EQ(word.Simplified, u"银行"_qs);
    EXPECT_EQ(word.Pinyin, u"Yin2 hang2"_qs);
    EXPECT_EQ(word.Cantonese, u"Ngan4 hong4"_qs) << "capitals reconciled with the Pinyin taken over";
    EXPECT_EQ(word.WordFlags, wfImported | wfSimpNeedsCheck | wfMandNeedsCheck);
}

TEST_F(WordCompletion, SegmentationAndSuffixMark)
{
    struct TCase {
        quint8 EntryFrequency, EntryType;
        quint8 WordFrequency, WordType;
        bool CopySegmentation, KeepSuffixMark;
        quint8 Frequency, Type;
    };
    const QList<TCase> cases = {
        {sfOften, segAlways, 0, 0, true, false, sfOften, segAlways},
        {sfOften, segAlways, sfRare, 0, true, false, sfRare, 0},   // the word has codes of its own
        {sfOften, segCanSuffix, 0, 0, true, false, sfOften, 0},    // the suffix mark is not copied ...
        {sfOften, segCanSuffix, 0, 0, true, true, sfOften, segCanSuffix},   // ... unless kept
        {0, segCanSuffix, sfRare, 0, false, true, sfRare, segCanSuffix},
        {0, segCanSuffix, 0, segNever, false, true, 0, segNever},
        {sfOften, segNever, 0, 0, false, true, 0, 0},
    };
    for (const TCase& c : cases) {
        FreeDictionary();
        TChinWordData entry = WordData(u"中"_qs, u"中"_qs, u"zhong1"_qs, u"jung1"_qs);
        entry.SegFrequency = c.EntryFrequency;
        entry.SegType = c.EntryType;
        StoreEntry(entry);
        TChinWordData word = WordData(u"中"_qs, u"中"_qs, u"zhong1"_qs, u"jung1"_qs);
        word.SegFrequency = c.WordFrequency;
        word.SegType = c.WordType;
        const TChinWordData completed = Completed(word, 1, c.CopySegmentation, c.KeepSuffixMark);
        EXPECT_EQ(completed.SegFrequency, c.Frequency) << &c - cases.data();
        EXPECT_EQ(completed.SegType, c.Type) << &c - cases.data();
    }
}

TEST_F(WordCompletion, AnEntryNumberThatIsNoEntryMakesTheWordNew)
{
    TChinWordData entry = WordData(u"银行"_qs, u"銀行"_qs, u"yin2 hang2"_qs, u"ngan4 hang4"_qs);
    entry.Rank = 5;
    StoreEntry(entry);
    StoreEntry(WordData(u"中"_qs, u"中"_qs, u"zhong1"_qs, u"jung1"_qs));
    GetDictionary()->DeleteEntry(1);
    for (int stale : {1, 3, 99}) {
        const TChinWordData word = Completed(WordData(u"银行"_qs, u""_qs, u"yin2 hang2"_qs, u""_qs), stale);
        EXPECT_EQ(word.Cantonese, u"ngan4 hong4"_qs) << stale;
        EXPECT_EQ(word.Rank, 0) << stale;
        EXPECT_EQ(word.WordFlags, 0) << stale;
    }
}

TEST_F(WordCompletion, FailsWithoutOneSyllablePerCharacterOrAUsablePair)
{
    const QList<TChinWordData> words = {
        WordData(u"银行"_qs, u""_qs, u"yin2"_qs, u""_qs),
        WordData(u"银行"_qs, u""_qs, u"yin2 hang2 ren2"_qs, u""_qs),
        WordData(u"中"_qs, u""_qs, u"-"_qs, u"jung1"_qs),   // a "-" Pinyin has no syllable for 中
        WordData(u"中"_qs, u""_qs, u""_qs, u"jung1"_qs),
        WordData(u""_qs, u"中"_qs, u""_qs, u"jung1?"_qs),
    };
    for (const TChinWordData& w : words) {
        SCOPED_TRACE(w.Simplified.toStdString() + " " + w.Pinyin.toStdString());
        Completed(w, -1, false, false, false);
    }
    // Traditional and a reading are enough, with nothing derived.
    const TChinWordData word = Completed(WordData(u""_qs, u"中"_qs, u""_qs, u"jung1"_qs));
    EXPECT_TRUE(word.Simplified.isEmpty());
    EXPECT_TRUE(word.Pinyin.isEmpty());
}
