// Header and footer texts and fonts by page kind, placeholders and short
// codes, and the print title.
#include <gtest/gtest.h>

#include "tests/document/DocumentFixture.h"

namespace {

// Checks which header and footer text and font a page gets, and how placeholders are filled in
// there and in the print title. Before each test every page kind receives its own text and font
// size, so a result shows by itself which kind was picked. Header, Footer and the two size helpers
// ask by page number, while Expand and Short pass a text straight to the long and the short
// expansion. The tests change switches, title or output options on the shared document first, and
// the next call reads them.
class PageTextsTest : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        TBWPageLayout& page = Doc().PageLayout;
        // The order is that of the kind index: 0 first, 1 second, 2 odd, 3 even. Header sizes thus
        // run from 10 to 13 and footer sizes from 20 to 23, the odd kind having 12 and 22.
        const char* names[] = {"first", "second", "odd", "even"};
        for (int kind = 0; kind < PageKindCount; ++kind) {
            page.HeaderText[kind] = QStringLiteral("H-%1 {PageNum}/{PageCount}").arg(QLatin1String(names[kind]));
            page.FooterText[kind] = QStringLiteral("F-%1").arg(QLatin1String(names[kind]));
            page.HeaderFont[kind].Size = 10 + kind;
            page.FooterFont[kind].Size = 20 + kind;
        }
        // Five paginated pages.
        Doc().Lines.resize(5);
        // Pages count from 1 while lines count from 0; one line on each page gives the total of 5
        // that {PageCount} shows.
        for (int i = 0; i < 5; ++i)
            Doc().Lines[i].Page = i + 1;
        Doc().LayoutDirty = false;
    }

    QString Header(int page, int offset = 0)
    {
        QString text;
        Doc().GetHeaderTextForPage(page, offset, text);
        return text;
    }
    QString Footer(int page)
    {
        QString text;
        Doc().GetFooterTextForPage(page, 0, text);
        return text;
    }
    int HeaderSize(int page)
    {
        TBWFont font;
        Doc().GetHeaderFontForPage(page, font);
        return int(font.Size);
    }
    int FooterSize(int page)
    {
        TBWFont font;
        Doc().GetFooterFontForPage(page, font);
        return int(font.Size);
    }
    // The separator " + " is fixed here because empty placeholders are removed together with it.
    QString Expand(const QString& text, int page = 3, int count = 9)
    {
        QString result;
        Doc().ExpandPlaceholders(text, page, result, u" + "_s, count);
        return result;
    }
    QString Short(const QString& text, int page = 3, int count = 9)
    {
        QString result;
        Doc().ExpandShortCodes(text, page, result, u" + "_s, count);
        return result;
    }
};

} // namespace

TEST_F(PageTextsTest, PageKindsUnderTheThreeSwitches)
{
    struct TCase {
        bool First, Second, OddEven;
        int Page;
        const char* Kind;
        int Size;
    };
    // With all switches off every page is odd, page 2 included. The second-page switch wins over
    // odd/even on page 2, so even first shows on page 4 when both are set.
    const TCase cases[] = {
        {false, false, false, 1, "odd", 12},  {false, false, false, 2, "odd", 12},
        {true, false, false, 1, "first", 10}, {true, false, false, 2, "odd", 12},
        {false, true, false, 2, "second", 11}, {false, false, true, 2, "even", 13},
        {false, true, true, 2, "second", 11}, {false, true, true, 4, "even", 13},
        {true, true, true, 3, "odd", 12},     {false, false, true, 1, "odd", 12},
    };
    for (const TCase& c : cases) {
        TBWPageLayout& page = Doc().PageLayout;
        page.HeadFootDiffFirst = c.First;
        page.HeadFootDiffSecond = c.Second;
        page.HeadFootDiffOddEven = c.OddEven;
        const QString kind = QLatin1String(c.Kind);
        EXPECT_TRUE(Header(c.Page).startsWith(u"H-"_s + kind + u' ')) << c.Page << " " << c.Kind;
        EXPECT_EQ(Footer(c.Page), u"F-"_s + kind);
        EXPECT_EQ(HeaderSize(c.Page), c.Size);
        EXPECT_EQ(FooterSize(c.Page), c.Size + 10);
    }
}

// Numbers continued from earlier documents of one PDF count to the last
// number this document reaches.
TEST_F(PageTextsTest, PageNumbersTakeTheOffsetButNotTheKind)
{
    Doc().PageLayout.HeadFootDiffFirst = true;
    // The offset is added to both numbers, 1 + 10 and 5 + 10, but the kind still follows page 1 of
    // this document; by the shifted number 11 it would be odd.
    EXPECT_EQ(Header(1, 10), u"H-first 11/15"_s);
    EXPECT_EQ(Header(2, 10), u"H-odd 12/15"_s);
    EXPECT_EQ(Header(5, 0), u"H-odd 5/5"_s);
}

TEST_F(PageTextsTest, StoredTextsAndFontsByIndex)
{
    EXPECT_EQ(Doc().GetHeaderText(3), u"H-even {PageNum}/{PageCount}"_s);
    // An index outside 0 to 3, on either side, falls back to the odd kind, for texts and for fonts
    // (size 22 below).
    EXPECT_EQ(Doc().GetFooterText(7), u"F-odd"_s);
    EXPECT_EQ(Doc().GetFooterText(-1), u"F-odd"_s);
    EXPECT_EQ(int(Doc().GetHeaderFont(0).Size), 10);
    EXPECT_EQ(int(Doc().GetFooterFont(9).Size), 22);
    EXPECT_TRUE(Doc().HasHeaderText());
    for (QString& text : Doc().PageLayout.FooterText)
        text.clear();
    EXPECT_FALSE(Doc().HasFooterText());
    // One filled kind is enough, even that of the second page alone.
    Doc().PageLayout.FooterText[1] = u"x"_s;
    EXPECT_TRUE(Doc().HasFooterText());
}

TEST_F(PageTextsTest, PlaceholdersInTheirOrder)
{
    Doc().Title = u"Book {PageNum}"_s;
    Doc().OutputChars = 2;
    Doc().OutputRom = 0;
    Doc().OutputDefLang = -1;
    // The title is expanded first, so a placeholder in it is expanded too.
    EXPECT_EQ(Expand(u"{DocTitle} p{PageNum} of {PageCount} {ChinLang}"_s),
              u"Book 3 p3 of 9 Traditional Chinese"_s);
    // A page or count of -1 means the number is not known, and its placeholder stays in the text
    // as typed.
    EXPECT_EQ(Expand(u"{PageNum}/{PageCount}"_s, -1, -1), u"{PageNum}/{PageCount}"_s);
    EXPECT_EQ(Short(u"{ChinLang}"_s), u"CH"_s);
}

TEST_F(PageTextsTest, EmptyValuesGoWithTheirSeparator)
{
    Doc().Title = u"Book"_s;
    Doc().OutputChars = 0;
    Doc().OutputRom = 0;
    Doc().OutputDefLang = -1;
    struct TCase {
        QString Text, Expected;
    };
    // In the first case the empty {ChinLang} takes the " + " before it, leaving "Book", and
    // {RomScheme} then does the same. A bracket is no part of the separator, so "[]" remains.
    const TCase cases[] = {
        {u"{DocTitle} + {ChinLang} + {RomScheme}"_s, u"Book"_s},
        // Only a tail of the separator goes: "+" alone is no tail of " + ".
        {u"{DocTitle}+{DefLang}"_s, u"Book+"_s},
        {u"{DocTitle}+ {DefLang}"_s, u"Book"_s},
        {u"{DocTitle} {ChinLang}"_s, u"Book"_s},
        {u"{ChinLang}"_s, QString()},
        {u"[{RomScheme}]"_s, u"[]"_s},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(Expand(c.Text), c.Expected) << qPrintable(c.Text);
        EXPECT_EQ(Short(c.Text), c.Expected) << qPrintable(c.Text);
    }
    Doc().OutputChars = 1;
    EXPECT_EQ(Expand(u"{DocTitle} + {ChinLang} + {RomScheme}"_s), u"Book + Simplified Chinese"_s);
}

TEST_F(PageTextsTest, DualOutputLettersThePageNumbers)
{
    Doc().DualPDFOutput = true;
    EXPECT_EQ(Expand(u"{PageNum}"_s), u"3a"_s);
    // The second pass changes the letter from a to b; short codes and the page count carry no
    // letter in either pass.
    Doc().DualPassActive = true;
    EXPECT_EQ(Expand(u"{PageNum}"_s), u"3b"_s);
    EXPECT_EQ(Short(u"{PageNum}"_s), u"3"_s);
    EXPECT_EQ(Expand(u"{PageCount}"_s), u"9"_s);
}

TEST_F(PageTextsTest, ThePrintTitleUsesShortCodes)
{
    Doc().OutputChars = 1;
    Doc().OutputRom = 0;
    Doc().Title = u"Lesson {PageNum} + {ChinLang} + {RomScheme}"_s;
    QString title;
    Doc().GetPrintTitle(title);
    // No page is known for a title, so {PageNum} stays, while the empty {RomScheme} goes with its
    // separator.
    EXPECT_EQ(title, u"Lesson {PageNum} + CHS"_s);
    Doc().OutputChars = 0;
    Doc().Title = u"{ChinLang}"_s;
    // The variable still holds the previous title, so this also shows that an empty result
    // replaces it.
    Doc().GetPrintTitle(title);
    EXPECT_EQ(title, QString());
}
