// The rows of tblMandChars made from the authored sample sources.
#include <gtest/gtest.h>

#include "tests/tools/chardata/SampleTables.h"

namespace {

struct TExpectedRow {
    const char* Simp;   // "" for code 0
    const char* Trad;
    const char* Syllable;
    int SimpTradSort;
    int TradSimpSort;
    int SimpRomTradSort;
};

const TMandCharRow* FindRow(const TExpectedRow& e)
{
    const char32_t simp = *e.Simp ? Ch(e.Simp) : 0;
    for (const TMandCharRow& row : SampleTables().MandChars)
        if (row.SimpCode == simp && row.TradCode == Ch(e.Trad) && row.msID == Mand(e.Syllable))
            return &row;
    return nullptr;
}

QList<TMandCharRow> RowsOf(char32_t code)
{
    return MandRows([code](const TMandCharRow& r) { return r.SimpCode == code || r.TradCode == code; });
}

} // namespace

TEST(MandarinCharRows, PairFormsAndRankThem)
{
    const TExpectedRow expected[] = {
        // a character of both scripts pairs with itself; kMandarin's reading first
        {"中", "中", "zhong1", 1, 1, 1},
        {"中", "中", "zhong4", 2, 2, 1},
        // kMandarin's second value leads in traditional text
        {"地", "地", "de5", 1, 2, 1},
        {"地", "地", "di4", 2, 1, 1},
        // kHanyuPinlu orders the other readings (not kXHC1983's order)
        {"行", "行", "xing2", 1, 1, 1},
        {"行", "行", "hang2", 2, 2, 1},
        {"行", "行", "heng2", 3, 3, 1},
        // CC-CEDICT's single-character lines give the forms of a reading,
        // ordered by how often headwords pair them (乾 three times, 干 once)
        {"干", "幹", "gan4", 1, 1, 1},
        {"干", "乾", "gan1", 2, 2, 1},
        {"干", "干", "gan1", 3, 1, 2},
        // in traditional text, 乾 reads qián first, then gān with the simplified
        // form headwords pair most often
        {"乾", "乾", "qian2", 1, 1, 1},
        {"乾", "乾", "gan1", 2, 3, 1},
        // equal counts keep the lines' order
        {"后", "後", "hou4", 1, 1, 1},
        {"后", "后", "hou4", 2, 1, 2},
        // a simplified-only character takes the variant with the reading,
        // else its first variant
        {"们", "們", "men5", 1, 1, 1},
        {"们", "們", "men2", 2, 2, 1},
        {"银", "銀", "yin2", 1, 1, 1},
        {"纟", "糹", "si1", 1, 1, 1},
        // a traditional-only reading no simplified row gave: paired with its
        // simplified variant, after that character's own readings
        {"儿", "兒", "er2", 1, 1, 1},
        {"儿", "兒", "ni2", 2, 2, 1},
        // kHanyuPinyin counts for a character with no other reading
        {"丂", "丂", "kao3", 1, 1, 1},
        {"丂", "丂", "yu2", 2, 2, 1},
    };
    for (const TExpectedRow& e : expected) {
        SCOPED_TRACE(std::string(e.Simp) + " " + e.Trad + " " + e.Syllable);
        const TMandCharRow* row = FindRow(e);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->SimpTradSort, e.SimpTradSort);
        EXPECT_EQ(row->TradSimpSort, e.TradSimpSort);
        EXPECT_EQ(row->SimpRomTradSort, e.SimpRomTradSort);
    }
}

TEST(MandarinCharRows, NoRowsBeyondTheRules)
{
    // kHanyuPinyin's extra zhǒng does not count when kMandarin is there.
    EXPECT_EQ(RowsOf(Ch("中")).size(), 2);
    // 干 does not read gàn in traditional text: 幹 does.
    EXPECT_TRUE(MandRows([](const TMandCharRow& r) { return r.TradCode == Ch("干") && r.msID == Mand("gan4"); })
                    .isEmpty());
    // 儿 has no traditional row of its own; 們 and 後 no simplified one.
    EXPECT_TRUE(MandRows([](const TMandCharRow& r) { return r.TradCode == Ch("儿"); }).isEmpty());
    EXPECT_TRUE(MandRows([](const TMandCharRow& r) {
        return r.SimpCode == Ch("們") || r.SimpCode == Ch("後");
    }).isEmpty());
    // Characters outside U+4E00..U+9FFF never appear.
    for (const TMandCharRow& row : SampleTables().MandChars) {
        EXPECT_TRUE(row.SimpCode == 0 || (row.SimpCode >= 0x4E00 && row.SimpCode <= 0x9FFF));
        EXPECT_TRUE(row.TradCode >= 0x4E00 && row.TradCode <= 0x9FFF);
    }
}

TEST(MandarinCharRows, IdsOrderTheCharactersOfASyllableForThePicker)
{
    // kFrequency, then kGradeLevel, then jieba's count, then the code point;
    // the rows of one simplified character stay together.
    QList<TMandCharRow> rows = MandRows([](const TMandCharRow& r) { return r.msID == Mand("hou4"); });
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.ID < b.ID; });
    QStringList order;
    for (const TMandCharRow& row : rows)
        order.append(QString::fromUcs4(&row.SimpCode, 1) + QString::fromUcs4(&row.TradCode, 1));
    EXPECT_EQ(order.join(' '), QString::fromUtf8("后後 后后 厚厚 候候 逅逅 堠堠 垕垕 郈郈"));
}

TEST(MandarinCharRows, IdsAreUniqueAndFollowTheSyllables)
{
    const QList<TMandCharRow>& rows = SampleTables().MandChars;
    for (int i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].ID, i + 1);
        if (i > 0)
            EXPECT_LE(rows[i - 1].msID, rows[i].msID);
    }
}

TEST(MandarinCharRows, CantoneseLinks)
{
    struct Case { const char* Simp; const char* Trad; const char* Syllable; const char* Cantonese; };
    const Case cases[] = {
        {"行", "行", "xing2", "hang4"},   // 行人, 行: hang4 twice
        {"行", "行", "hang2", "hong4"},   // 銀行
        {"行", "行", "heng2", nullptr},   // no evidence, three readings
        {"们", "們", "men2", "mun4"},     // no evidence, one reading
        {"儿", "兒", "ni2", nullptr},     // no evidence, two readings
        {"干", "幹", "gan4", "gon3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Trad) + " " + c.Syllable);
        const TMandCharRow* row = FindRow({c.Simp, c.Trad, c.Syllable, 0, 0, 0});
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->CantRomID, c.Cantonese ? Cant(c.Cantonese) : 0);
    }
    const TBuildReport& report = SampleBuild().Report;
    EXPECT_EQ(report.LinksFromEvidence + report.LinksTrivial + report.LinksNone,
              SampleTables().MandChars.size());
    EXPECT_GT(report.LinksFromEvidence, 0);
    EXPECT_GT(report.LinksTrivial, 0);
    EXPECT_GT(report.LinksNone, 0);
}
