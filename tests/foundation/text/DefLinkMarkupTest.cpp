/*
 * Checks the functions that mark definition links as bold in a piece of HTML, move that mark, and
 * read the link texts back out. Inputs and expected results are both built by Definitions from a
 * list of flags, so a test states which links are bold and compares whole strings, which also
 * shows that the markup around the links is left alone. A link counts as bold when "<b>" stands
 * directly before its "<a"; the closing "</b>" is there either way. Links are addressed by the
 * number in their href, from 0, or by position, from 1.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "foundation/text/DefLinkMarkup.h"

namespace {

// A definition as the result list renders it: numbered links joined by
// "/ ", each closed by "</b>" (which becomes the tail after the last link).
QString Definitions(const QList<bool>& marked)
{
    QStringList parts;
    // Each arg call fills the lowest marker left, so the first puts in the mark or nothing and the
    // second fills both places of %2. Link 1 thus gets href "1" and the text "sense1".
    for (int i = 0; i < marked.size(); ++i)
        parts.append(QStringLiteral("<font name=\"Arial\" size=13 >%1<a href=\"%2\">sense%2</a></b>")
                         .arg(marked[i] ? "<b>" : "")
                         .arg(i));
    return parts.join("/ ");
}

QString Next(const QString& html, bool keepOthers)
{
    QString result;
    BoldNextDefLink(html, keepOthers, result);
    return result;
}

QString Prev(const QString& html, bool keepOthers)
{
    QString result;
    BoldPrevDefLink(html, keepOthers, result);
    return result;
}

} // namespace

TEST(DefLinkMarkup, TailCountAndMarkRemoval)
{
    QString html = "x<a href=\"0\">a</a> tail";
    QString tail;
    SplitOffDefTail(html, tail);
    EXPECT_EQ(html, "x<a href=\"0\">a</a>");
    EXPECT_EQ(tail, " tail");
    // The tail still holds " tail" from the call before, so the check for an empty one shows that
    // it is reset when there is no link.
    html = "no links";
    SplitOffDefTail(html, tail);
    EXPECT_EQ(html, "no links");
    EXPECT_TRUE(tail.isEmpty());

    EXPECT_EQ(CountDefLinks(Definitions({false, false, false})), 3);
    QString result;
    // Only the "<B>" directly before the link goes, whatever its letter case; the "</b>" and the
    // "<b>" before the tail stay.
    RemoveDefLinkBold("<B><a href=\"0\">a</a></b><b>tail", result);
    EXPECT_EQ(result, "<a href=\"0\">a</a></b><b>tail");
    RemoveDefLinkBold("<b>plain", result);
    EXPECT_EQ(result, "<b>plain");
}

TEST(DefLinkMarkup, SetBoldByNumber)
{
    const QString none = Definitions({false, false, false});
    QString result;
    SetDefLinkBold(none, "1", {.Toggle = true}, result);
    EXPECT_EQ(result, Definitions({false, true, false}));
    // The same string serves as input and output here, and the second toggle must bring back the
    // exact starting text.
    SetDefLinkBold(result, "1", {.Toggle = true}, result);
    EXPECT_EQ(result, none);

    // Without KeepOthers, marking link 2 takes the mark off link 0; with it, both stay bold.
    SetDefLinkBold(Definitions({true, false, false}), "2", {.SetBold = true}, result);
    EXPECT_EQ(result, Definitions({false, false, true}));
    SetDefLinkBold(Definitions({true, false, false}), "2", {.KeepOthers = true, .SetBold = true}, result);
    EXPECT_EQ(result, Definitions({true, false, true}));
    SetDefLinkBold(Definitions({true, false, true}), "0", {.KeepOthers = true}, result);
    EXPECT_EQ(result, Definitions({false, false, true}));
    // Marking a link that is already bold must not add a second "<b>".
    SetDefLinkBold(Definitions({true, false, false}), "0", {.KeepOthers = true, .SetBold = true}, result);
    EXPECT_EQ(result, Definitions({true, false, false}));
    SetDefLinkBold("plain text", "0", {.SetBold = true}, result);
    EXPECT_EQ(result, "plain text");
}

TEST(DefLinkMarkup, SetBoldByPosition)
{
    QString result;
    SetNthDefLinkBold(Definitions({false, false}), 2, {.SetBold = true}, result);
    EXPECT_EQ(result, Definitions({false, true}));
    // Positions outside 1 to 2 change nothing: the mark on the first link stays even though
    // KeepOthers is not set.
    for (int n : {0, 3, -1}) {
        SetNthDefLinkBold(Definitions({true, false}), n, {.SetBold = true}, result);
        EXPECT_EQ(result, Definitions({true, false})) << n;
    }
    // The href lacks its closing quote, so the text comes back unchanged.
    SetNthDefLinkBold("<a href=\"0>x</a>", 1, {.SetBold = true}, result);
    EXPECT_EQ(result, "<a href=\"0>x</a>");
}

TEST(DefLinkMarkup, MovingTheSelection)
{
    const QString middle = Definitions({false, true, false});
    const QString last = Next(middle, false);
    EXPECT_EQ(last, Definitions({false, false, true}));
    // Stepping past the last link clears the selection, and the next step starts again at the
    // first. With keepOthers the last link stays marked instead.
    const QString cleared = Next(last, false);
    EXPECT_EQ(cleared, Definitions({false, false, false}));
    EXPECT_EQ(Next(cleared, false), Definitions({true, false, false}));
    EXPECT_EQ(Next(last, true), last);
    EXPECT_EQ(Next(middle, true), Definitions({false, true, true}));

    EXPECT_EQ(Prev(cleared, false), Definitions({false, false, true}));
    EXPECT_EQ(Prev(middle, false), Definitions({true, false, false}));
    EXPECT_EQ(Prev(Definitions({true, false, false}), false), cleared);
    EXPECT_EQ(Prev(Definitions({true, false, false}), true), Definitions({true, false, false}));

    // With a single link, stepping alternates between marked and cleared.
    EXPECT_EQ(Next(Definitions({false}), false), Definitions({true}));
    EXPECT_EQ(Next(Definitions({true}), false), Definitions({false}));
    EXPECT_EQ(Next(Definitions({true}), true), Definitions({true}));
    EXPECT_EQ(Next("text", false), "text");
}

TEST(DefLinkMarkup, LinkTexts)
{
    bool isBold = true;
    QString text;
    GetNthDefLinkText(2, Definitions({false, true}), isBold, text);
    EXPECT_EQ(text, "sense1");
    EXPECT_TRUE(isBold);
    GetNthDefLinkText(1, Definitions({false, true}), isBold, text);
    EXPECT_EQ(text, "sense0");
    EXPECT_FALSE(isBold);
    GetNthDefLinkText(3, Definitions({false, true}), isBold, text);
    EXPECT_TRUE(text.isEmpty());
    // A link without its "</a>" yields no text and counts as not bold, despite the "<b>" before
    // it.
    GetNthDefLinkText(1, "<b><a href=\"0\">open", isBold, text);
    EXPECT_TRUE(text.isEmpty());
    EXPECT_FALSE(isBold);

    QString plain;
    DefLinksToText(Definitions({false, false}), false, plain);
    EXPECT_EQ(plain, "sense0/sense1");
    // With true, only bold links are collected, so the unmarked middle one drops out and no empty
    // field is left between the slashes.
    DefLinksToText(Definitions({true, false, true}), true, plain);
    EXPECT_EQ(plain, "sense0/sense2");
    DefLinksToText(Definitions({false, true, false}), true, plain);
    EXPECT_EQ(plain, "sense1");
    DefLinksToText(Definitions({false, false}), true, plain);
    EXPECT_TRUE(plain.isEmpty());
    DefLinksToText("", false, plain);
    EXPECT_TRUE(plain.isEmpty());
}
