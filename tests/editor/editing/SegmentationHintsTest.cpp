// The segmentation hints of the selected words: the seven states read from
// their entries (mixed states show none), and a hint written into every
// entry after the question.
#include <gtest/gtest.h>

#include "editor/editing/SegmentationHints.h"
#include "tests/editor/editing/EditingFixture.h"

namespace {

// Word positions count from 0 and entry numbers from 1: word 0 reads entry 1, word 1 entry 2 and
// word 2 entry 3, while word 3 has no entry.
class SegmentationHintsTest : public WordCommandsTest {
protected:
    void SetUp() override
    {
        WordCommandsTest::SetUp();
        FillDictionary({{u"中国"_s, u"中國"_s, u"Zhong1 guo2"_s, u""_s, {Def(u"China"_s)}},    // 1
                        {u"人"_s, u"人"_s, u"ren2"_s, u""_s, {Def(u"person"_s)}},            // 2
                        {u"看"_s, u"看"_s, u"kan4"_s, u""_s, {Def(u"look"_s)}}});            // 3
        AddWords({u"中国"_s, u"人"_s, u"看"_s, u"甲乙"_s});
    }

    TDictionary& Dict() { return *GetDictionary(); }

    // The checked items as their initials, "n" for Normal.
    static QString Marks(const TSegmentHintStates& States)
    {
        // Letter i stands for Checked[i], so the string must keep the order of the hint states and
        // hold one letter for each of them; "N" is never, "n" normal.
        const QString letters = u"NRnOVAS"_s;
        QString marks;
        for (int i = 0; i < SegmentHintCount; ++i)
            if (States.Checked[i])
                marks += letters[i];
        return marks;
    }

    // Selects the words before it reads them, so a call also moves the selection that a later
    // ApplySegmentHint works on. "on:" with no letters means that entries were found but share no
    // state, "off:" that there was no entry to read.
    QString Read(int First, int Last)
    {
        Select(First, Last, 0);
        const TSegmentHintStates states = ReadSegmentHints(Doc(), Dict());
        return (states.Enabled ? u"on:"_s : u"off:"_s) + Marks(states);
    }
};

TEST_F(SegmentationHintsTest, TheStatesOfOneEntry)
{
    const struct {
        quint8 Type, Frequency;
        const char* Marks;
    } cases[] = {
        {segNormal, sfNormal, "on:n"},   {segNever, sfNormal, "on:N"},     {segAlways, sfNormal, "on:A"},
        {segNormal, sfRare, "on:R"},     {segNormal, sfOften, "on:O"},     {segNormal, sfVeryOften, "on:V"},
        {segCanSuffix, sfNormal, "on:nS"}, {segCanSuffix, sfRare, "on:RS"},
    };
    // Both values are set for every case, so nothing carries over from the one before. The suffix
    // state shows next to the frequency, as in "nS" and "RS", while never and always show without
    // the "n".
    for (const auto& c : cases) {
        Dict().SetSegType(1, c.Type);
        Dict().SetSegFrequency(1, c.Frequency);
        // The casts print numbers; a quint8 would be streamed as a character.
        EXPECT_EQ(Read(0, 0), QString::fromLatin1(c.Marks)) << int(c.Type) << "/" << int(c.Frequency);
    }
}

TEST_F(SegmentationHintsTest, MixedStatesShowNoneAndWordsWithoutEntriesAreSkipped)
{
    Dict().SetSegFrequency(1, sfRare);
    Dict().SetSegFrequency(2, sfRare);
    Dict().SetSegFrequency(3, sfOften);
    EXPECT_EQ(Read(0, 1), u"on:R"_s);
    EXPECT_EQ(Read(0, 2), u"on:"_s);
    // 甲乙 has no entry.
    EXPECT_EQ(Read(2, 3), u"on:O"_s);
    EXPECT_EQ(Read(3, 3), u"off:"_s);
    EXPECT_EQ(Read(9, 9), u"off:"_s);
}

TEST_F(SegmentationHintsTest, AHintChangesTheEntriesAfterTheQuestion)
{
    // Set so that the check after the first hint can see it cleared.
    Dict().Saved = true;
    ClearMarks();
    // One word: no question.
    {
        TScopedMessageBoxScript box;
        Select(0, 0, 0);
        EXPECT_TRUE(ApplySegmentHint(Doc(), Dict(), shAlways, true, nullptr));
        EXPECT_EQ(Read(0, 0), u"on:A"_s);
        EXPECT_FALSE(Dict().Saved);
    }
    // Cancel has to come first: it must leave entry 1 at "A" and entry 2 at "n", which could not
    // be seen once OK had made both rare.
    for (int answer : {int(idCancel), int(idOk)}) {
        TScopedMessageBoxScript box({answer});
        Select(0, 3, 0);
        EXPECT_EQ(ApplySegmentHint(Doc(), Dict(), shRare, true, nullptr), answer == idOk);
        // An assertion that ends the test here, because the next line indexes the first box shown.
        ASSERT_EQ(box.Script().Shown().size(), 1);
        const auto& shown = box.Script().Shown()[0];
        EXPECT_EQ(shown.Text, u"Segmentation frequency will be amended for all selected words. Press <OK> to continue."_s);
        EXPECT_EQ(shown.Caption, u"Apply Segmentation Frequency"_s);
        // The mask compares only the low twelve bits; higher flags are ignored.
        EXPECT_EQ(shown.Flags & 0xFFF, int(mbOkCancel | mbIconQuestion));
        // A frequency ends "always".
        EXPECT_EQ(Read(0, 0), answer == idOk ? u"on:R"_s : u"on:A"_s);
        EXPECT_EQ(Read(1, 1), answer == idOk ? u"on:R"_s : u"on:n"_s);
    }
    // The steps form a chain on entry 2, which starts out rare, so their order matters: shNormal
    // still reads "N" straight after shNever, but "n" after shVeryOften.
    const QList<std::pair<TSegmentHint, const char16_t*>> hints = {
        {shNever, u"on:N"},     {shNormal, u"on:N"},   // a normal frequency keeps the type
        {shOften, u"on:O"},     {shVeryOften, u"on:V"}, {shNormal, u"on:n"},
        {shCanSuffix, u"on:nS"}, {shAlways, u"on:A"},
    };
    Select(1, 1, 0);
    for (const auto& [hint, marks] : hints) {
        ApplySegmentHint(Doc(), Dict(), hint, true, nullptr);
        EXPECT_EQ(Read(1, 1), QString::fromUtf16(marks)) << int(hint);
    }
    // The suffix item's check off: a normal type again.
    ApplySegmentHint(Doc(), Dict(), shCanSuffix, true, nullptr);
    ApplySegmentHint(Doc(), Dict(), shCanSuffix, false, nullptr);
    EXPECT_EQ(Read(1, 1), u"on:n"_s);
    // The document itself is untouched.
    EXPECT_TRUE(Doc().Saved);
    EXPECT_EQ(Render(), u"[中国] [人] [看] [甲乙]"_s);
}

}  // namespace
