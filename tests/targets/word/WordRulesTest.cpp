// The Word target's pure rules: reading an annotated word's field code,
// the raise in a code, the script by counts, the space after the last
// insertion and the join of merged readings.
#include <gtest/gtest.h>

#include "targets/word/WordFieldCode.h"
#include "targets/word/WordMerge.h"
#include "targets/word/WordTextRules.h"
#include "tests/support/QtPrinters.h"

using namespace Qt::Literals::StringLiterals;

struct TFieldCodeCase {
    const char16_t* Code;
    int Layout;
    const char16_t* Chars;
    const char16_t* Reading;
    const char16_t* Definition;
    int ReadingUp;
    int DefinitionUp;
};

// Each layout as the builder (or Word's array form) writes it, codes of
// other programs, and codes missing a part.
TEST(WordFieldCode, ParsesTheThreeLayouts)
{
    const TFieldCodeCase cases[] = {
        // Characters first, reading and definition raised over them: each
        // part's raise is read up to the "(" that opens it.
        {uR"(EQ \o(中国,\s\up 9(zhōngguó),\s\up 18(China)))", 0, u"中国", u"zhōngguó", u"China", 9, 18},
        {uR"(EQ \o(中国,\s\up 9(zhōngguó)))", 0, u"中国", u"zhōngguó", u"", 9, 0},
        {uR"(EQ \o(中,\s\up -7(zhōng),\s\up -14()))", 0, u"中", u"zhōng", u"", -7, 0},
        // Reading first.
        {uR"(EQ \o(\s\up 9(zhōngguó),中国))", 0, u"中国", u"zhōngguó", u"", 9, 0},
        // Phonetic guide: the raise is the code's first.
        {uR"(EQ \* jc0 \* "Font:Arial" \* hps20 \o\ac(\s\up 11(zhōngguó),中国))", 1, u"中国", u"zhōngguó", u"",
         11, 0},
        // Array form, with and without the definition.
        {uR"(EQ \a\co1(China,zhōngguó,中国))", 2, u"中国", u"zhōngguó", u"China", 0, 0},
        {uR"(EQ \a\co1(zhōngguó,中国))", 2, u"中国", u"zhōngguó", u"", 0, 0},
        // Other programs' fields and broken codes.
        {u"PAGE", 255, u"", u"", u"", 0, 0},
        {uR"(HYPERLINK "http://x.org/a,b")", 255, u"", u"", u"", 0, 0},
        {uR"(EQ \o(中国))", 255, u"", u"", u"", 0, 0},
        {uR"(EQ \o(中国,\s\up 9(zhōngguó)", 255, u"", u"", u"", 0, 0},
        {uR"(EQ \* jc0 \o\ac(中国))", 255, u"", u"", u"", 0, 0},
        {uR"(EQ \* jc0 \o\ac(\s\up 11(),中国))", 255, u"", u"", u"", 0, 0},
        {uR"(EQ \a\co1(zhōngguó,中国)", 255, u"", u"", u"", 0, 0},
        {uR"(EQ \o(\s\up 9(zhōngguó),中,国))", 255, u"", u"", u"", 0, 0},
    };
    for (const TFieldCodeCase& c : cases) {
        const QString code = QString::fromUtf16(c.Code);
        SCOPED_TRACE(code.toStdString());
        const TAnnotationFieldParts parts = ParseAnnotationFieldCode(code, u',');
        EXPECT_EQ(parts.Layout, c.Layout);
        EXPECT_EQ(parts.Chars.Text, QString::fromUtf16(c.Chars));
        EXPECT_EQ(parts.Reading.Text, QString::fromUtf16(c.Reading));
        EXPECT_EQ(parts.Definition.Text, QString::fromUtf16(c.Definition));
        EXPECT_EQ(parts.Reading.Up, c.ReadingUp);
        EXPECT_EQ(parts.Definition.Up, c.DefinitionUp);
        // Each part found points at its text in the code.
        for (const TAnnotationFieldPart* part : {&parts.Chars, &parts.Reading, &parts.Definition})
            if (!part->Text.isEmpty())
                EXPECT_EQ(code.mid(part->Pos, part->Text.size()), part->Text);
    }
}

TEST(WordFieldCode, ReadFieldRaise)
{
    const std::pair<QString, int> cases[] = {
        {uR"(\s\up 9()"_s, 9},   {uR"(\up -12 ()"_s, -12}, {uR"(\up 9)"_s, 0},
        {uR"(\s\do 9()"_s, 0},   {uR"(\up x()"_s, 0},      {uR"(EQ \o(a,\s\up 4(b))"_s, 4},
    };
    for (const auto& [code, raise] : cases)
        EXPECT_EQ(ReadFieldRaise(code), raise) << code.toStdString();
}

// The thresholds: one and a half times as many of the other script's
// characters turn the default.
TEST(WordTextRules, ScriptFromCounts)
{
    struct TCase {
        int Chinese, SimplifiedOnly, TraditionalOnly, Default, Script;
    };
    const TCase cases[] = {
        {26, 10, 16, 1, 2}, {25, 10, 15, 1, 1}, {26, 16, 10, 2, 1}, {25, 15, 10, 2, 2},
        {1, 0, 1, 1, 1},    {0, 0, 0, 2, 2},    {30, 0, 0, 1, 1},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(ScriptFromCounts(c.Chinese, c.SimplifiedOnly, c.TraditionalOnly, quint8(c.Default)), c.Script)
            << c.SimplifiedOnly << " " << c.TraditionalOnly << " " << c.Default;
}

// With SpeedUpMSWord the remembered character decides: nothing after a
// move (0) or an opening character.
TEST(WordTextRules, SpaceAfterTheLastInsertion)
{
    EXPECT_FALSE(NeedsSpaceAfterInserted(QChar()));
    EXPECT_TRUE(NeedsSpaceAfterInserted(u'c'));
    EXPECT_TRUE(NeedsSpaceAfterInserted(u'中'));
    EXPECT_FALSE(NeedsSpaceAfterInserted(u'('));
    EXPECT_FALSE(NeedsSpaceAfterInserted(u'《'));
    EXPECT_FALSE(NeedsSpaceAfterInserted(u' '));
}

TEST(WordMerge, ReadingJoins)
{
    struct TCase {
        QString Merged, Next;
        int Scheme;
        QString Result;
    };
    const TCase cases[] = {
        {u"zhōngguó"_s, u"Rén"_s, 1, u"zhōngguó\u001Frén"_s},
        {u"xī"_s, u"ān"_s, 1, u"xī’ān"_s},
        {u"tiān"_s, u"É"_s, 1, u"tiān’é"_s},
        {u"hǎi"_s, u"ǒu"_s, 1, u"hǎi’ǒu"_s},
        {u"xi1"_s, u"an1"_s, 2, u"xi1-an1"_s},
        {u"zung1"_s, u"Man4"_s, 21, u"zung1-man4"_s},
        {u"xī"_s, u""_s, 1, u"xī"_s},
    };
    for (const TCase& c : cases) {
        QString merged = c.Merged;
        AppendMergedReading(merged, c.Next, TRomanizationScheme(c.Scheme));
        EXPECT_EQ(merged, c.Result) << c.Next.toStdString();
    }
}
