// Long definitions on the page: cut where the settings' share of the word
// ends (TruncationRatio of its characters, at least TruncationThreshold
// points), never drawn past the right margin, and never spreading the
// line they stand on.
#include <gtest/gtest.h>

#include "tests/document/paint/PaintFixture.h"

namespace {

const QString JourneyToTheWest =
    u"Journey to the West, Ming dynasty novel by Wu Cheng'en 吴承恩 (吳承恩), one of the Four Classic Novels of "
    u"Chinese literature"_s;
const QString StructuralParticle =
    u"structural particle: used after a verb (or adjective as main verb), linking it to following phrase "
    u"indicating effect, degree, possibility etc"_s;

// A4 with the right margin at 538 points; definitions in 10 points, so the
// two long ones are wider than the line.
class DefinitionMarginTest : public PaintTest {
protected:
    void SetUp() override
    {
        PaintTest::SetUp();
        SetFonts(12, 9, 10);
        ThreeLines();
        SetPageGeometry(Doc().PageLayout, {.Width = 595, .Height = 842, .Top = 72, .Bottom = 72, .Left = 57,
                                           .Right = 57, .Header = 36, .Footer = 36});
        for (int kind = 0; kind < PageKindCount; ++kind) {
            Doc().SetHeaderText(kind, QString());
            Doc().SetFooterText(kind, QString());
        }
    }

    // 我看了西游记，写得很好。 in one justified paragraph.
    void Sentence()
    {
        AddAnnotated(u"我"_s, u"wo3"_s, u"I; me"_s);
        AddAnnotated(u"看了"_s, u"kan4 le5"_s, u"saw"_s);
        AddAnnotated(u"西游记"_s, u"Xi1 you2 Ji4"_s, JourneyToTheWest)->SetTrailingText(u"，"_s);
        AddAnnotated(u"写"_s, u"xie3"_s, u"to write"_s);
        AddAnnotated(u"得"_s, u"de5"_s, StructuralParticle);
        AddAnnotated(u"很"_s, u"hen3"_s, u"very"_s);
        TBWWord* last = AddAnnotated(u"好"_s, u"hao3"_s, u"good"_s);
        last->SetTrailingText(u"。"_s);
        last->SetEndParagraph(true);
        for (TBWParStyle& style : Doc().ParStyles)
            style.Alignment = 3;
    }

    void LayOutPages()
    {
        for (int i = 0; i < Doc().Words.Count(); ++i)
            W(i)->SetCapitalization(capUnchanged);
        Layout();
        Doc().Paginate(-1, false, 1);
        Canvas.Calls.clear();
        Doc().DrawPage(Canvas, 0, 0, false, ColorUnset, 1, 0);
    }

    // The right edge of each text drawn, in canvas pixels.
    int RightEdge(const TRecordingCanvas::TCall& Call)
    {
        Canvas.SetFont(Call.Font);
        return Call.Rect.x() + Canvas.TextExtent(Call.Text).width();
    }

    // The drawn text that starts like Start.
    QString Drawn(const QString& Start)
    {
        for (const auto& call : Calls(u"text"_s))
            if (call.Text.startsWith(Start))
                return call.Text;
        return {};
    }

    static constexpr int MarginX = (595 - 57) * 96 / 72;   // 717 pixels
};

} // namespace

TEST_F(DefinitionMarginTest, LongDefinitionsAreCutAndStayWithinTheMargin)
{
    struct TCase {
        const char* Name;
        int Ratio;
        float IndentLeft;
        QString Journey;   // the drawn definition of 西游记
        QString Particle;  // of 得
    } cases[] = {
        // 75 points are 100 pixels, more than twice the 48 of 西游记: the
        // first words up to 100 pixels of 6.5 each.
        {"the settings' defaults", 200, 0, u"Journey to the.."_s, u"structural.."_s},
        // A share wider than the page: the margin cuts.
        {"a share wider than the line", 5000, 0, QString(), QString()},
        {"the same, indented", 5000, 72, QString(), QString()},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        GetOptions()->TruncationRatio = c.Ratio;
        ASSERT_EQ(GetOptions()->TruncationThreshold, 75);
        Doc().Words.Clear();
        Sentence();
        for (TBWParStyle& style : Doc().ParStyles)
            style.IndentLeft = c.IndentLeft;
        LayOutPages();
        const QString journey = Drawn(u"Journey"_s);
        const QString particle = Drawn(u"structural"_s);
        if (!c.Journey.isEmpty()) {
            EXPECT_EQ(journey, c.Journey);
            EXPECT_EQ(particle, c.Particle);
        } else {
            // Cut by the margin only: most of the line's width is used.
            EXPECT_TRUE(journey.endsWith(u".."_s)) << journey.toStdString();
            EXPECT_GT(journey.size(), 60) << journey.toStdString();
            EXPECT_TRUE(particle.endsWith(u".."_s)) << particle.toStdString();
        }
        for (const auto& call : Calls(u"text"_s))
            EXPECT_LE(RightEdge(call), MarginX) << call.Text.toStdString();
        for (int i = 0; i < Doc().Words.Count(); ++i) {
            const TBWLineData& line = Doc().Lines[Doc().GetLineOfWord(i, true)];
            EXPECT_LE(M(i).X + M(i).Width, line.RightX) << i;
        }
    }
}

TEST_F(DefinitionMarginTest, ALongDefinitionDoesNotSpreadItsLine)
{
    Sentence();
    LayOutPages();
    // The sentence is far narrower than the line: one line, its words side
    // by side without gaps spread over the page.
    ASSERT_EQ(Doc().Lines.size(), 1);
    EXPECT_EQ(Doc().Lines[0].FirstWord, 0);
    EXPECT_EQ(Doc().Lines[0].LastWord, Doc().Words.Count() - 1);
}
