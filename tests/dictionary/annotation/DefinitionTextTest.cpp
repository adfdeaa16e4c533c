/*
 * The tests cover the definition text from two sides: ShortenDefinition and IsBlankDefinition work
 * on plain strings, while the composing tests read definitions out of a small dictionary of their
 * own. ComposeDefinitionsTest builds that dictionary afresh for each test, so a test may add words
 * or remove labels without undoing it. Options are shared by the whole process, however, and must
 * be put back.
 */
#include <gtest/gtest.h>

#include "dictionary/annotation/DefinitionText.h"
#include "foundation/settings/Options.h"
#include "tests/support/DictionaryFixture.h"
#include "tests/support/QtPrinters.h"

TEST(ShortenDefinitionTest, DropsBracketedGroupsAtTheEndsOfEachPiece)
{
    struct {
        const char* Text;
        bool Dedupe;
        const char* Expected;
    } const cases[] = {
        {"(coll.) to go (formal)/to walk", false, "to go/to walk"},
        {"to go (on foot) fast", false, "to go (on foot) fast"},   // a group inside stays
        // Copying starts at the first character outside brackets, a space too.
        {"(lit.) (fig.) to rise (of prices) (esp.)", false, "(fig.) to rise (of prices)"},
        {" to go / to walk ", false, "to go/to walk"},
        {"(only a note)", false, ""},
        {"(a)/b", false, "/b"},
        {"(xy", false, ""},
        {"a) b (c", false, "a) b"},   // a ')' without its '(' is text
        {"ab", false, "ab"},          // shorter than three: as it is
        {"(a", true, "(a"},
        {"walk/Walk/run", false, "walk/Walk/run"},
        {"walk/Walk/run", true, "walk/run"},
        {"(coll.) walk/run/walk (v.)/RUN", true, "walk/run"},
        {"to walk", true, "to walk"},
    };
    // With Dedupe on, brackets go first and pieces are then compared ignoring case: "(coll.)
    // walk/run/walk (v.)/RUN" becomes walk, run, walk, RUN, and the last two are dropped as
    // repeats.
    for (const auto& c : cases) {
        // The old text shows that the result is replaced, also where the expected text is empty.
        QString result = u"stale"_qs;
        ShortenDefinition(QString::fromUtf8(c.Text), c.Dedupe, result);
        EXPECT_EQ(result, QString::fromUtf8(c.Expected)) << c.Text;
    }
}

TEST(ShortenDefinitionTest, BlankDefinitions)
{
    for (const char* blank : {"", "-", " "})
        EXPECT_TRUE(IsBlankDefinition(QString::fromUtf8(blank))) << '"' << blank << '"';
    // Only the empty text, one hyphen and one space are blank; nothing is trimmed first, so two
    // spaces or "- " count as text.
    for (const char* text : {"--", "  ", "a", "- "})
        EXPECT_FALSE(IsBlankDefinition(QString::fromUtf8(text))) << '"' << text << '"';
}

class ComposeDefinitionsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Part of speech 1 ties this definition to the label "suffix (suff)=1" appended below;
        // GetSuffixDefinition needs both to find it.
        TDefsData suffix = Def("plural marker");
        suffix.PartOfSpeech = 1;
        dict = MakeDictionary({
            {u"走"_qs, u"走"_qs, "zou3", "jau2",
             {Def("a"), Def("b", 1, "n"), Def("gehen", 2), Def("c")}},
            {u"们"_qs, u"們"_qs, "men5", "mun4", {Def("people"), suffix}},
            {u"空"_qs, u"空"_qs, "kong1", "hung1", {}},
        });
        dict->PartsOfSpeech.append(u"suffix (suff)=1"_qs);
    }

    // A partOfSpeech of -1 accepts every part of speech, and 999 is simply more than any entry
    // here holds.
    QString Compose(int entry, int language, int partOfSpeech, bool withNotes, int maxCount, bool html)
    {
        QString text = u"stale"_qs;
        dict->ComposeDefinitions(entry, language, text, partOfSpeech, withNotes, maxCount, html);
        return text;
    }

    std::unique_ptr<TDictionary> dict;
};

TEST_F(ComposeDefinitionsTest, PlainFormsWithAndWithoutNotes)
{
    // Entry 1 was given a, b, gehen and c; asking for language 1 skips gehen, and the note of b
    // follows its text in braces.
    EXPECT_EQ(Compose(1, 1, -1, true, 999, false), u"a/b {Notes: n}/c"_qs);
    EXPECT_EQ(Compose(1, 1, -1, false, 2, false), u"a/b"_qs);
    EXPECT_EQ(Compose(1, 2, -1, false, 999, false), u"gehen"_qs);
    EXPECT_EQ(Compose(1, 3, -1, false, 999, false), QString());
    EXPECT_EQ(Compose(3, 1, -1, false, 999, false), QString());   // no definitions
    EXPECT_EQ(Compose(99, 1, -1, false, 999, false), QString());  // no entry
    EXPECT_EQ(Compose(2, 1, 1, false, 999, false), u"plural marker"_qs);

    QString text;
    dict->GetDefinitions(1, 1, text);
    EXPECT_EQ(text, u"a/b/c"_qs);
    dict->GetFirstDefinition(1, 1, text);
    EXPECT_EQ(text, u"a"_qs);
    dict->GetSuffixDefinition(2, 1, text);
    EXPECT_EQ(text, u"plural marker"_qs);
    dict->GetSuffixDefinition(1, 1, text);
    EXPECT_EQ(text, QString());
    // This takes away the suffix label that SetUp appended. The definition still carries part of
    // speech 1, but without the label its number cannot be found.
    dict->PartsOfSpeech.removeLast();   // no "suff" label at all
    dict->GetSuffixDefinition(2, 1, text);
    EXPECT_EQ(text, QString());
}

TEST_F(ComposeDefinitionsTest, HtmlLinksEveryDefinitionByItsIndexAndEscapesTheText)
{
    TBWOptions* options = GetOptions();
    // The font name appears in the expected markup, so it is fixed here and restored at the end
    // for later tests.
    const QString savedFont = options->Def1Fonts[0].Name;
    options->Def1Fonts[0].Name = u"Kai"_qs;
    // Three words exist already, so this one becomes entry 4.
    AddWords(*dict, {{u"比"_qs, u"比"_qs, "bi3", "bei2", {Def("x < y & \"z\" > w")}}});

    QString text;
    dict->GetDefinitionsHtml(1, 1, text);
    EXPECT_EQ(text, u"<font name=\"Kai\" size=13 ><a href=\"0\">a</a></b>/ "
                    "<font name=\"Kai\" size=13 ><a href=\"1\">b</a></b>/ "
                    "<font name=\"Kai\" size=13 ><a href=\"2\">c</a></b>"_qs);
    // Indexes count the definitions of every language in store order.
    dict->GetDefinitionsHtml(1, 2, text);
    // gehen was added before c, yet c has index 2 and gehen 3: the store order is not the order in
    // which the definitions were given.
    EXPECT_EQ(text, u"<font name=\"Kai\" size=13 ><a href=\"3\">gehen</a></b>"_qs);
    dict->GetDefinitionsHtml(4, 1, text);
    EXPECT_EQ(text, u"<font name=\"Kai\" size=13 ><a href=\"0\">x &lt; y &amp; &quot;z&quot; &gt; w</a></b>"_qs);
    options->Def1Fonts[0].Name = savedFont;
}
