/*
 * FillWordInfo completes a word record from the dictionary, and the tests vary one part of that at
 * a time: which entry is taken, which characters and readings are written, and when the definition
 * is replaced. An entry number of -1 asks for a lookup by the record's headword and reading, while
 * a positive one names the entry directly. The source and target formats decide between keeping
 * and filling a field. The last test covers FillWordInfoBySettings, which takes its choices as
 * plain arguments.
 */
#include <gtest/gtest.h>

#include "dictionary/annotation/WordInfoFilling.h"
#include "foundation/settings/Options.h"
#include "tests/dictionary/annotation/AnnotationFixture.h"
#include "tests/support/QtPrinters.h"

TEST_F(AnnotationTest, LookUpWalksTheEntriesOfTheHeadwordByReading)
{
    struct {
        const char* Name;
        TWordInfo Info;
        TRomanizationScheme SourceScheme;
        const char* Definition;   // of the entry found, in language 1
    } const cases[] = {
        {"no reading: the first", Word(u"行"_qs), 2, "to walk/to be OK"},
        {"no source scheme: the first", Word(u"行"_qs, u"hang2"_qs), 0, "to walk/to be OK"},
        {"exact reading", Word(u"行"_qs, u"hang2"_qs), 2, "row"},
        {"tone marks", Word(u"行"_qs, u"háng"_qs), 1, "row"},
        {"Mandarin reading ignoring case", Word(u"行"_qs, u"HANG2"_qs), 2, "row"},
        {"unknown reading: the first", Word(u"行"_qs, u"hang3"_qs), 2, "to walk/to be OK"},
        {"Cantonese reading", Word(u"行"_qs, {}, {}, {}, u"hong4"_qs), 22, "row"},
    };
    for (const auto& c : cases) {
        TWordInfo info = c.Info;
        // Source and target scheme are equal, so the reading is left as given, while the
        // definition language goes from 0 to 1 and makes the definition show which entry was
        // found. For example, hang2 matches entry 2 and gives "row"; hang3 matches neither and
        // falls back to entry 1.
        ASSERT_TRUE(FillWordInfo(info, -1, Format(1, c.SourceScheme, 0), Format(1, c.SourceScheme, 1), 0, {}, {}, {}))
            << c.Name;
        EXPECT_EQ(info.Items[wiDefinition].Text, QString::fromUtf8(c.Definition)) << c.Name;
    }
}

TEST_F(AnnotationTest, UnknownWordsLeaveTheRecordAlone)
{
    // One headword is not in the dictionary and the other is empty. Definition mode 2 and the
    // suffix "!" would both leave traces if anything were written before the lookup had succeeded.
    for (const TWordInfo& word : {Word(u"无"_qs, u"wu2"_qs, u"x"_qs), Word({}, u"wu2"_qs, u"x"_qs)}) {
        TWordInfo info = word;
        EXPECT_FALSE(FillWordInfo(info, -1, Format(1, 2, 0), Format(2, 1, 1), 2, u"!"_qs, {}, {}));
        EXPECT_EQ(info.Items[wiTraditional].Text, QString());
        EXPECT_EQ(info.Items[wiMandarin].Text, u"wu2"_qs);
        EXPECT_EQ(info.Items[wiDefinition].Text, u"x"_qs);
    }
    TWordInfo info = Word(u"行"_qs);
    // An entry number beyond the store fails outright, although the headword 行 itself could have
    // been found by a lookup.
    EXPECT_FALSE(FillWordInfo(info, 99, Format(1, 0, 0), Format(2, 1, 1), 2, {}, {}, {}));
    EXPECT_EQ(info.Items[wiTraditional].Text, QString());
}

TEST_F(AnnotationTest, CharactersAndReadingsOfTheTarget)
{
    struct {
        TRomanizationScheme Source;
        TRomanizationScheme Target;
        // A syllable to be joined to the dictionary's reading: with ren2, the stored yi1 ge4 comes
        // out as yi1-ge4-ren2.
        const char* ReadingSuffix;
        const char* Mandarin;
        const char* Cantonese;
    } const cases[] = {
        {0, 1, "", "yī\x1fgè", ""},   // syllable boundaries stay marked (#31)
        {0, 2, "", "yi1-ge4", ""},
        {0, 3, "", "yige", ""},
        {0, 2, "ren2", "yi1-ge4-ren2", ""},
        {0, 22, "", "", "yat1-go3"},
        {0, 26, "yan4", "", "jat1-go3-jan4"},   // the suffix is stored (Yale) form too
        {2, 2, "", "keep", "keep"},     // the same scheme: as it is
        {26, 22, "", "keep", "yat1-go3"},
    };
    for (const auto& c : cases) {
        TWordInfo info = Word(u"一个"_qs, u"keep"_qs, {}, {}, u"keep"_qs);
        // Entry 3 is named directly, so the reading "keep" plays no part in choosing it. The "-"
        // is appended only to characters that are filled in, which is why the given 一个 stays
        // without it.
        ASSERT_TRUE(FillWordInfo(info, 3, Format(1, c.Source, 0), Format(2, c.Target, 0), 0, u"-"_qs,
                                 QString::fromUtf8(c.ReadingSuffix), {}));
        EXPECT_EQ(info.Items[wiSimplified].Text, u"一个"_qs);   // given: kept
        EXPECT_EQ(info.Items[wiTraditional].Text, u"一個-"_qs);   // missing in the target script
        const QString mandarin = QString::fromUtf8(c.Mandarin);
        const QString cantonese = QString::fromUtf8(c.Cantonese);
        // An empty expectation means that the field must be untouched: a Mandarin scheme fills
        // only the Mandarin reading and a Cantonese scheme only the Cantonese one.
        EXPECT_EQ(info.Items[wiMandarin].Text, mandarin.isEmpty() ? u"keep"_qs : mandarin) << int(c.Target);
        EXPECT_EQ(info.Items[wiCantonese].Text, cantonese.isEmpty() ? u"keep"_qs : cantonese) << int(c.Target);
    }

    // The tone changes of 一 follow the setting.
    TBWOptions* options = GetOptions();
    // Options outlive the test, and the table above expects yi1-ge4, so a value left at 1 would
    // disturb tests that run later.
    const quint8 saved = options->YiBuTones;
    options->YiBuTones = 1;
    TWordInfo info = Word(u"一个"_qs);
    FillWordInfo(info, -1, Format(1, 0, 0), Format(1, 2, 0), 0, {}, {}, {});
    // The stored reading is yi1 ge4; with the setting on, 一 takes the second tone before the
    // fourth tone of 个.
    EXPECT_EQ(info.Items[wiMandarin].Text, u"yi2-ge4"_qs);
    options->YiBuTones = saved;
}

TEST_F(AnnotationTest, DefinitionModesNotesAndCapitals)
{
    struct {
        const char* Name;
        TBWDocFormat Source;
        TBWDocFormat Target;
        int Mode;
        const char* Given;
        const char* Note;
        bool Capitalize;
        const char* Expected;
    } const cases[] = {
        {"same language, mode 0: kept", Format(1, 0, 1), Format(1, 0, 1), 0, "mine", "", false, "mine"},
        {"mode 2: always", Format(1, 0, 1), Format(1, 0, 1), 2, "mine", "", false, "to walk/to be OK"},
        {"mode 1, blank", Format(1, 0, 1), Format(1, 0, 1), 1, "-", "", false, "to walk/to be OK"},
        {"mode 1, not blank", Format(1, 0, 1), Format(1, 0, 1), 1, "mine", "", false, "mine"},
        {"other language", Format(1, 0, 1), Format(1, 0, 2), 0, "mine", "", false, "gehen"},
        {"no target language", Format(1, 0, 1), Format(1, 0, 0), 0, "mine", "", false, "mine"},
        {"first only", Format(1, 0, 0), Format(1, 0, 1, true), 0, "", "", false, "to walk"},
        {"note", Format(1, 0, 0), Format(1, 0, 1, true), 0, "", "lit.", false, "to walk +[lit.]"},
        {"capitalised", Format(1, 0, 0), Format(1, 0, 1), 0, "", "", true, "To walk/to be OK"},
        {"capitalised, nothing found", Format(1, 0, 0), Format(1, 0, 3), 0, "", "", true, ""},
    };
    // The given text is replaced when the target language is not 0 and differs from the source,
    // when the mode is 2, or when the mode is 1 and the text is blank. So "mine" survives from
    // language 1 to 1 in mode 0, but becomes "gehen" from 1 to 2.
    for (const auto& c : cases) {
        TWordInfo info = Word(u"行"_qs, {}, QString::fromUtf8(c.Given));
        // Only the first letter of the whole text is raised, not that of each piece: "To walk/to
        // be OK". With no definition in language 3 the text is empty and must stay so.
        info.CapitalizeDef = c.Capitalize;
        ASSERT_TRUE(FillWordInfo(info, 1, c.Source, c.Target, c.Mode, {}, {}, QString::fromUtf8(c.Note))) << c.Name;
        EXPECT_EQ(info.Items[wiDefinition].Text, QString::fromUtf8(c.Expected)) << c.Name;
    }
}

TEST_F(AnnotationTest, FillingBySettingsKeepsReadingsAndAlwaysFillsTheDefinition)
{
    TWordInfo info = Word({}, u"mine"_qs, u"old"_qs, u"你好"_qs);
    // The definition is replaced although "old" is not blank, whereas the given reading stays and
    // the missing Cantonese one is not filled in.
    ASSERT_TRUE(FillWordInfoBySettings(info, 4, 1, 1, 2, false));
    EXPECT_EQ(info.Items[wiSimplified].Text, u"你好"_qs);
    EXPECT_EQ(info.Items[wiTraditional].Text, u"你好"_qs);
    EXPECT_EQ(info.Items[wiMandarin].Text, u"mine"_qs);
    EXPECT_EQ(info.Items[wiCantonese].Text, QString());
    EXPECT_EQ(info.Items[wiDefinition].Text, u"hallo"_qs);
    // The same record is used again, so its definition is now "hallo" from the first call; entry 3
    // must overwrite that too.
    ASSERT_TRUE(FillWordInfoBySettings(info, 3, 2, 1, 1, true));
    EXPECT_EQ(info.Items[wiDefinition].Text, u"one; a"_qs);
}
