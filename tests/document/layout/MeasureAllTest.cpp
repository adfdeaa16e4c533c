// Which words a layout of the changed words measures: an edit only its own
// words (and a neighbour whose capital moved), a change of the document's
// own settings every word; and the lines come out as a full layout's.
#include <gtest/gtest.h>

#include <functional>

#include "tests/document/layout/LayoutFixture.h"

namespace {

// A width no measurement gives: a word still holding it was not measured.
constexpr int NotMeasured = -777;

class MeasureAllTest : public LayoutTest {
protected:
    void SetUp() override
    {
        LayoutTest::SetUp();
        CharsOnly();
        AddPlainWords(8, {3, 7});
        Layout();
    }

    // The editor's layout: every word only when the document asks for it.
    void LayOutChanged() { Doc().LayoutDocument(Doc().MeasureAll, -1, 1, &Canvas, 1.0f, true, false); }

    // The words the editor's next layout measures, read from their widths.
    QList<int> MeasuredWords()
    {
        for (TBWWord* word : Doc().Words)
            word->LayoutMetrics.Edit().CharWidth = NotMeasured;
        LayOutChanged();
        QList<int> measured;
        for (int i = 0; i < Doc().Words.Count(); ++i)
            if (M(i).CharWidth != NotMeasured)
                measured.append(i);
        return measured;
    }

    QList<int> AllWords()
    {
        QList<int> all;
        for (int i = 0; i < Doc().Words.Count(); ++i)
            all.append(i);
        return all;
    }
};

} // namespace

TEST_F(MeasureAllTest, AnEditMeasuresOnlyItsWordsAndANeighbourWhoseCapitalMoved)
{
    EXPECT_FALSE(Doc().MeasureAll) << "a full layout clears the mark";
    EXPECT_EQ(MeasuredWords(), QList<int>{});

    W(5)->SetSimplified(u"wide word"_s);
    EXPECT_EQ(MeasuredWords(), QList<int>{5});

    // A sentence end after word 1 gives word 2 the capital; taking it away
    // gives it back.
    W(1)->SetTrailingText(u"。"_s);
    EXPECT_EQ(MeasuredWords(), (QList<int>{1, 2}));
    EXPECT_TRUE(W(2)->IsCapitalized());
    W(1)->SetTrailingText(QString());
    EXPECT_EQ(MeasuredWords(), (QList<int>{1, 2}));
    EXPECT_FALSE(W(2)->IsCapitalized());

    Doc().ApplyParStyle(4, 7, 1, -1, true);
    EXPECT_EQ(MeasuredWords(), (QList<int>{4, 5, 6, 7}));
    EXPECT_FALSE(Doc().MeasureAll);
}

TEST_F(MeasureAllTest, EveryDocumentWideChangeMeasuresEveryWord)
{
    TBWDocument& doc = Doc();
    QStringList saved;
    doc.SaveToStrings(saved, true, false, true, true);
    const struct {
        const char* Name;
        std::function<void()> Change;
    } cases[] = {
        {"output characters", [&] { doc.SetOutputChars(2); }},
        {"output romanization", [&] { doc.SetOutputRom(1); }},
        {"output definition language", [&] { doc.SetOutputDefLang(1); }},
        {"no definition language", [&] { doc.SetOutputDefLang(0); }},
        {"full romanization with the characters", [&] { doc.SetShowFullRomWithChin(!doc.ShowFullRomWithChin); }},
        {"punctuation next to the main text", [&] { doc.SetPunctNextToMainText(!doc.PunctNextToMainText); }},
        {"segmented Chinese-only text", [&] { doc.SetSegmentChinOnlyText(!doc.SegmentChinOnlyText); }},
        {"references bold", [&] { doc.SetReferencesBold(!doc.ReferencesBold); }},
        {"references italic", [&] { doc.SetReferencesItalic(!doc.ReferencesItalic); }},
        {"default fonts", [&] { doc.SetDefaultFonts(); }},
        {"default styles", [&] { doc.SetDefaultParStyles(); }},
        {"main script", [&] { doc.SetChineseMain(quint8(3 - doc.ChineseMain)); }},
        {"second script", [&] {
             doc.ChineseSub = 0;
             doc.SetChineseSub(quint8(3 - doc.ChineseMain));
         }},
        {"first romanization", [&] { doc.SetRomanization1(quint8(doc.Romanization1 == 1 ? 2 : 1)); }},
        {"second romanization", [&] { doc.SetRomanization2(quint8(doc.Romanization2 == 0 ? 6 : 0)); }},
        {"a load", [&] { doc.LoadFromStrings(saved, false); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Change();
        EXPECT_TRUE(doc.MeasureAll);
        EXPECT_TRUE(doc.LayoutDirty);
        EXPECT_EQ(MeasuredWords(), AllWords());
        EXPECT_FALSE(doc.MeasureAll);
    }
    doc.ResetToNew();
    EXPECT_TRUE(doc.MeasureAll) << "a new document";
}

TEST_F(MeasureAllTest, ALayoutOfTheChangedWordsBreaksTheLinesAsAFullLayout)
{
    for (int i = 0; i < 40; ++i)
        AddWord(QStringLiteral("word%1").arg(i));
    Layout();
    W(3)->SetSimplified(u"a much longer word"_s);
    W(10)->SetTrailingText(u"。"_s);
    W(20)->SetSimplified(u"x"_s);
    Doc().Words.Delete(30);
    const auto lines = [this] {
        Doc().Paginate(120, true, 1);
        QList<std::tuple<int, int, int>> result;
        for (const TBWLineData& line : Doc().Lines)
            result.append({line.FirstWord, line.LastWord, line.Height});
        QList<int> widths;
        for (TBWWord* word : Doc().Words)
            widths.append(word->LayoutMetrics->CharWidth);
        return std::pair(result, widths);
    };
    LayOutChanged();
    const auto changed = lines();
    Layout();
    EXPECT_EQ(changed, lines());
}
