/*
 * Checks the tables that turn codes into names, names into codes and page codes into sizes in
 * points. The functions write into variables of the caller, so the tests fill these beforehand to
 * see whether an unknown code clears or keeps them.
 */
#include <gtest/gtest.h>

#include "foundation/vocabulary/DocVocabulary.h"

TEST(DocVocabulary, NamesOfCodes)
{
    QString name = "before";
    // Capital codes run from 0 to 5, so 6 is unknown and clears the name.
    CapitalizationName(6, name);
    EXPECT_TRUE(name.isEmpty());
    CapitalizationName(4, name);
    EXPECT_EQ(name, "Do not apply capitals");
    AlignmentName(3, name);
    EXPECT_EQ(name, "Justified");
    NoteKindName(-1, name);
    EXPECT_TRUE(name.isEmpty());
    name = "kept";
    // An unknown unit, unlike the codes above, leaves the name as it was.
    MeasureUnitName(4, name);
    EXPECT_EQ(name, "kept");
    MeasureUnitName(1, name);
    EXPECT_EQ(name, "Centimeters");
    // The bit 0x80 does not count for the name: 0x84 is read as 4.
    PageSizeName(0x80 | 4, name);
    EXPECT_EQ(name, "A5");
    PageSizeName(9, name);
    EXPECT_EQ(name, "Custom");
}

TEST(DocVocabulary, PageSizes)
{
    const struct {
        const char* name;
        // Case is ignored, and an unknown or empty name gives 0, the code of Custom.
        quint8 code;
    } names[] = {{"a4", 3}, {"Custom", 0}, {"Large Tablet", 7}, {"TABLET", 7}, {"Folio", 0}, {"", 0}};
    for (const auto& c : names)
        EXPECT_EQ(PageSizeFromName(c.name), c.code) << c.name;

    double width = 0;
    double height = 0;
    PageSizePoints(3, width, height);
    EXPECT_DOUBLE_EQ(width, 210 * 72 / 25.4);
    EXPECT_DOUBLE_EQ(height, 297 * 72 / 25.4);
    PageSizePoints(0, width, height);
    EXPECT_DOUBLE_EQ(width, 210 * 72 / 25.4);
    // 130 is 0x80 + 2, and so has the size of A3.
    PageSizePoints(130, width, height);
    EXPECT_NEAR(width, 841.89, 0.005);
    EXPECT_NEAR(height, 1190.55, 0.005);
    PageSizePoints(6, width, height);
    EXPECT_DOUBLE_EQ(width, 175.4);
}

TEST(DocVocabulary, FillsLists)
{
    // Filling replaces what the list held, here "old".
    QStringList list = {"old"};
    FillCapitalizationNames(list);
    EXPECT_EQ(list.size(), 6);
    FillPageSizeNames(list);
    EXPECT_EQ(list, QStringList({"Custom", "Letter", "A3", "A4", "A5", "A6", "Phone", "Tablet"}));
    FillHeaderFieldCodes(list);
    EXPECT_EQ(list, QStringList({"{PageNum}", "{PageCount}", "{DocTitle}", "{ChinLang}", "{RomScheme}", "{DefLang}"}));
    FillNoteKindNames(list);
    EXPECT_EQ(list, QStringList({"Main text", "Paragraph note", "Footnote"}));
    FillAlignmentNames(list);
    EXPECT_EQ(list, QStringList({"Left", "Center", "Right", "Justified"}));
}
