// The working forms of the Dictionary Editor on the small character tables:
// each view's derivation, the reading editors changing the derived form, and
// an entry's own texts over the derived ones.
#include <gtest/gtest.h>

#include "dictionary/dialogs/EntryForms.h"
#include "tests/dictionary/chardata/CharDataTables.h"
#include "tests/support/QtPrinters.h"

namespace {

struct TShown {
    QString Simplified, Traditional, Pinyin, Cantonese;
    bool operator==(const TShown&) const = default;
};

void PrintTo(const TShown& s, std::ostream* os)
{
    *os << s.Simplified.toStdString() << " " << s.Traditional.toStdString() << " [" << s.Pinyin.toStdString()
        << "] [" << s.Cantonese.toStdString() << "]";
}

class EntryForms : public TSmallCharDataTest {
protected:
    TShown Shown() const
    {
        return {forms.Chars(forms.SimpCandidates), forms.Chars(forms.TradCandidates), forms.StoredPinyin(),
                forms.StoredCantonese()};
    }
    TEntryForms forms;
};

}  // namespace

TEST_F(EntryForms, EachViewDerivesTheOtherFormAndBothReadings)
{
    const struct {
        quint8 View;
        QString Typed;
        TShown Expected;
    } cases[] = {
        // 发: the traditional form of its first reading fa1.
        {evMandarinSimplified, u"发"_qs, {u"发"_qs, u"發"_qs, u"fa1"_qs, u"faat3"_qs}},
        {evMandarinSimplified, u"中国"_qs, {u"中国"_qs, u"中國"_qs, u"zhong1 guo2"_qs, u"jung1 gwok3"_qs}},
        // 后 hou4: 後 ranks first for the reading.
        {evMandarinSimplified, u"后"_qs, {u"后"_qs, u"後"_qs, u"hou4"_qs, u"hau6"_qs}},
        {evMandarinTraditional, u"們"_qs, {u"们"_qs, u"們"_qs, u"men5"_qs, u"mun4"_qs}},
        // Cantonese leads in view 2: 行 hang4 gives xing2.
        {evCantonese, u"行"_qs, {u"行"_qs, u"行"_qs, u"xing2"_qs, u"hang4"_qs}},
        // A character the tables do not know keeps itself and has no
        // syllable; a Latin letter stays a letter.
        {evMandarinSimplified, u"我A"_qs, {u"我A"_qs, u"我A"_qs, u"? A"_qs, u"? A"_qs}},
        {evMandarinSimplified, QString(), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Typed.toStdString());
        forms.View = c.View;
        forms.TypedChanged(c.Typed);
        EXPECT_EQ(forms.CharCount, c.Typed.size());
        EXPECT_EQ(Shown(), c.Expected);
    }
}

TEST_F(EntryForms, RetypingStartsTheCandidatesAfresh)
{
    forms.View = evCantonese;
    forms.TypedChanged(u"行"_qs);
    forms.TypedChanged(u"國"_qs);
    EXPECT_EQ(Shown(), (TShown{u"国"_qs, u"國"_qs, u"guo2"_qs, u"gwok3"_qs}));
    EXPECT_EQ(forms.CantCandidates.Slots[0].Items[1], 0) << "no reading of 行 left over";
}

TEST_F(EntryForms, ChoosingAnotherReadingChangesTheDerivedForm)
{
    // View 0: 发 read fa4 is 髮.
    forms.View = evMandarinSimplified;
    forms.TypedChanged(u"发"_qs);
    EXPECT_EQ(forms.TradCandidates.Slots[0].Count, 2);
    forms.MandCandidates.Syllables[0].SyllableId = PinyinId("fa4");
    forms.MandarinEdited();
    EXPECT_EQ(Shown(), (TShown{u"发"_qs, u"髮"_qs, u"fa4"_qs, u"faat3"_qs}));

    // View 2: 行 read hong4 is hang2 in Mandarin.
    forms.View = evCantonese;
    forms.TypedChanged(u"行"_qs);
    forms.CantCandidates.Syllables[0].SyllableId = YaleId("hong4");
    forms.CantoneseEdited();
    EXPECT_EQ(Shown(), (TShown{u"行"_qs, u"行"_qs, u"hang2"_qs, u"hong4"_qs}));
}

TEST_F(EntryForms, CapitalsAndSeparatorsFollowTheLeadingReading)
{
    forms.View = evMandarinSimplified;
    forms.TypedChanged(u"中国"_qs);
    forms.MandCandidates.Syllables[0].Capital = 1;
    forms.MandCandidates.Syllables[0].Separator = u'-';
    forms.MandarinEdited();
    EXPECT_EQ(forms.StoredCantonese(), u"Jung1-gwok3"_qs);
    EXPECT_EQ(forms.Render(forms.MandCandidates, rsPinyinMarks), u"Zhōng-guó"_qs);
}

TEST_F(EntryForms, AnEntrysOwnTextsWinOverTheDerivedOnes)
{
    const struct {
        quint8 View;
        TShown Entry;
    } cases[] = {
        {evMandarinSimplified, {u"后"_qs, u"后"_qs, u"Hou4"_qs, u"hau6"_qs}},
        {evMandarinTraditional, {u"发"_qs, u"髮"_qs, u"fa4"_qs, u"faat3"_qs}},
        {evCantonese, {u"行"_qs, u"行"_qs, u"hang2"_qs, u"hang4"_qs}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.View));
        forms.View = c.View;
        forms.LoadEntry(c.Entry.Simplified, c.Entry.Traditional, c.Entry.Pinyin, c.Entry.Cantonese);
        EXPECT_EQ(Shown(), c.Entry);
    }
    // Empty texts keep the derived values; a given reading guides them.
    forms.View = evMandarinSimplified;
    forms.LoadEntry(u"发"_qs, QString(), QString(), QString());
    EXPECT_EQ(Shown(), (TShown{u"发"_qs, u"發"_qs, u"fa1"_qs, u"faat3"_qs}));
    forms.LoadEntry(u"发"_qs, QString(), u"fa4"_qs, QString());
    EXPECT_EQ(Shown(), (TShown{u"发"_qs, u"髮"_qs, u"fa4"_qs, u"faat3"_qs}));
    forms.View = evCantonese;
    forms.LoadEntry(QString(), u"行"_qs, QString(), u"hong4"_qs);
    EXPECT_EQ(Shown(), (TShown{u"行"_qs, u"行"_qs, u"hang2"_qs, u"hong4"_qs}));
}
