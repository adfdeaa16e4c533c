/*
 * Checks the numbered "Style nnn" sections of the settings file and the default fonts offered for
 * a style. Loading compacts the sections to 1, 2, 3 and so on, and names are compared without
 * regard to case, so the tests look at the list of names after a change. Writing, renaming,
 * deleting and selecting work on that list, while the current style's name and fonts sit beside it
 * in the options. The default fonts depend on the faces that SetInstalledFonts reports.
 */
#include "foundation/fonts/FontText.h"
#include "tests/support/OptionsFixture.h"
#include "tests/support/ScriptedMessageBox.h"
#include "tests/support/StyleSettings.h"

namespace {

// The caller picks the numbers, so gaps and repeated names can be laid down on purpose.
QStringList Styles(const QList<QPair<int, QString>>& styles)
{
    QStringList lines;
    for (const auto& [n, name] : styles)
        lines += NamedStyle(n, name);
    return lines;
}

// Style numbers start at 1 and run without gaps up to GetStyleCount.
QStringList StyleNames(TBWOptions& options)
{
    QStringList names;
    for (int n = 1; n <= options.GetStyleCount(); ++n) {
        QString name;
        options.GetStyleName(n, name);
        names.append(name);
    }
    return names;
}

} // namespace

TEST_F(OptionsTest, CompactingClosesGapsAndDropsRepeatedOrMissingNames)
{
    // The first of several equal names wins and keeps its spelling. Numbers 2, 5 and 99 become 1,
    // 2 and 3 in their old order.
    const struct {
        QList<QPair<int, QString>> styles;
        QStringList names;
    } cases[] = {
        {{{1, "A"}, {3, "B"}, {4, "C"}}, {"A", "B", "C"}},
        {{{1, "Alpha"}, {2, "alpha"}, {3, "Beta"}}, {"Alpha", "Beta"}},
        {{{1, "Alpha"}, {2, "alpha"}}, {"Alpha"}},
        {{{1, "Alpha"}, {2, "alpha"}, {3, "ALPHA"}, {4, "Beta"}}, {"Alpha", "Beta"}},   // needs a second pass
        {{{1, ""}, {2, "B"}}, {"B"}},
        {{{2, "B"}, {5, "E"}, {99, "Z"}}, {"B", "E", "Z"}},
    };
    for (const auto& c : cases) {
        WriteSettings(Styles(c.styles));
        TBWOptions& options = Load();
        EXPECT_EQ(StyleNames(options), c.names);
        EXPECT_EQ(options.GetStyleCount(), c.names.size());
        Flush();
        // The destructor saves while AppInitialized is on; turning it off keeps this round's
        // options from being written over the next round's settings.
        AppInitialized = false;
        // The section after the last style must be gone: three names give "Style 004", padded to
        // three digits.
        EXPECT_FALSE(File().SectionExists(QStringLiteral("Style %1").arg(c.names.size() + 1, 3, 10, QLatin1Char('0'))));
    }
}

TEST_F(OptionsTest, RenameAndDelete)
{
    WriteSettings(Styles({{1, "Alpha"}, {2, "Gamma"}, {3, "Beta"}}));
    TBWOptions& options = Load();
    // The new name equals "Alpha" apart from case, so the renamed style displaces it. Gamma and
    // alpha then move up to places 1 and 2.
    options.RenameStyle("Beta", "alpha");
    EXPECT_EQ(StyleNames(options), QStringList({"Gamma", "alpha"}));
    EXPECT_FALSE(File().SectionExists("Style 003"));   // renaming writes the file at once

    // Here the old and the new name are the same style. The call changes nothing, not even the
    // spelling, and must not delete the style as its own duplicate.
    options.RenameStyle("ALPHA", "Alpha");
    EXPECT_EQ(StyleNames(options), QStringList({"Gamma", "alpha"}));
    options.RenameStyle("Nobody", "X");
    options.RenameStyle("Gamma", "");   // a style without a name would be dropped: refused
    EXPECT_EQ(StyleNames(options), QStringList({"Gamma", "alpha"}));
    // With two styles left, 7 is out of range and is ignored.
    options.DeleteStyle(7);
    EXPECT_EQ(StyleNames(options), QStringList({"Gamma", "alpha"}));

    options.DeleteStyle(1);
    EXPECT_EQ(StyleNames(options), QStringList({"alpha"}));
    // Read without a flush: a deletion reaches the disk at once, as a rename does.
    EXPECT_EQ(TBWIniFile(SettingsFile()).ReadString("Style 001", "StyleName", ""), "alpha");
}

TEST_F(OptionsTest, WriteLoadAndSelectStyles)
{
    WriteSettings(Styles({{1, "Alpha"}}));
    TBWOptions& options = Load();
    TBWFontArray chinese = options.ChineseFonts;
    TBWFontArray rom = options.RomFonts;
    TBWFontArray def = options.Def1Fonts;
    chinese[0].Name = "Kai";
    chinese[0].Size = 18;
    rom[1].VerticalOffset = 3;
    // "ALPHA" finds the existing style and overwrites it, spelling included; "New" has no match
    // and is appended as the second.
    options.WriteStyle("ALPHA", 2, rsYaleDigits, chinese, rom, def);
    options.WriteStyle("New", 1, rsPinyinDigits, chinese, rom, def);
    EXPECT_EQ(StyleNames(options), QStringList({"ALPHA", "New"}));

    TCharacterSet charSet = 0;
    TRomanizationScheme scheme = 0;
    TBWFontArray c, r, d;
    ASSERT_TRUE(options.LoadStyle("alpha", charSet, scheme, c, r, d));
    EXPECT_EQ(charSet, 2);
    EXPECT_EQ(scheme, rsYaleDigits);
    EXPECT_EQ(c[0].Name, "Kai");
    EXPECT_EQ(c[0].Size, 18);
    EXPECT_EQ(r[1].VerticalOffset, 3);
    EXPECT_EQ(r[1].Style, fsBold);
    EXPECT_EQ(d[2].Name, def[2].Name);

    // The name is kept as the caller spelled it, not as the section stores it.
    options.SelectStyle("new");
    EXPECT_EQ(options.StyleName, "new");
    EXPECT_EQ(options.RomanizationScheme, rsPinyinDigits);
    // A failed selection is not without effect: the name stays, but the character set and scheme
    // return to defaults.
    options.SelectStyle("Nobody");
    EXPECT_EQ(options.StyleName, "new");   // the failed load leaves the name
    EXPECT_EQ(options.CharacterSet, 1);
    EXPECT_EQ(options.RomanizationScheme, rsPinyinMarks);

    Flush();
    // The name "new" is what survives the restart, and its style is loaded again, which undoes the
    // defaults left by the failed selection.
    const TBWOptions& restarted = Load();
    EXPECT_EQ(restarted.StyleName, "new");
    EXPECT_EQ(restarted.RomanizationScheme, rsPinyinDigits);   // loaded from the named style
    EXPECT_EQ(restarted.ChineseFonts[0].Name, "Kai");
}

TEST_F(OptionsTest, UnreadableStyleLoadsDefaults)
{
    QStringList lines = NamedStyle(1, "Broken");
    // The text must match NamedStyle's line exactly: indexOf gives -1 otherwise, and replace needs
    // a valid index.
    lines.replace(lines.indexOf("RomFontBold=\"Arial\", 9, Bold, Red, Red, False, False, 0"), "RomFontBold=\"Arial\"");
    WriteSettings(lines + QStringList{"[Current Style]", "StyleName=Broken"});
    TBWOptions& options = Load();
    // One unreadable font line rejects the whole style; the name is emptied too, and the flush
    // writes it back empty.
    EXPECT_TRUE(options.StyleName.isEmpty());
    EXPECT_EQ(options.CharacterSet, 1);
    EXPECT_EQ(options.ChineseFonts[0].Name, "SimSun");
    Flush();
    EXPECT_EQ(File().ReadString("Current Style", "StyleName", "?"), "");

    WriteSettings({"[Current Style]", "CharacterSet=3", "RomanizationScheme=1"});
    EXPECT_EQ(Load().CharacterSet, 1);
}

TEST_F(OptionsTest, NoHundredthStyle)
{
    QStringList lines;
    for (int n = 1; n <= 99; ++n)
        lines += NamedStyle(n, QString::number(n));
    WriteSettings(lines);
    TBWOptions& options = Load();
    TScopedMessageBoxScript script({idOk});
    options.WriteStyle("One too many", 1, 1, options.ChineseFonts, options.RomFonts, options.Def1Fonts);
    EXPECT_EQ(script.Script().Shown().size(), 1);
    EXPECT_EQ(options.GetStyleCount(), 99);
    EXPECT_EQ(options.FindStyle("One too many"), -1);
    // The limit applies to new names. Overwriting "50" adds no section, so the count of messages
    // stays at 1.
    options.WriteStyle("50", 2, 1, options.ChineseFonts, options.RomFonts, options.Def1Fonts);   // an existing one still saves
    EXPECT_EQ(script.Script().Shown().size(), 1);
}

TEST_F(OptionsTest, DefaultFontsFollowTheInstalledFonts)
{
    const struct {
        QStringList simplified;
        QStringList traditional;
        QStringList all;
        bool forSimplified;
        QStringList chineseFaces;
        QList<quint8> styles;
        QString romFace;
    } cases[] = {
        {{}, {}, {}, true, {"SimSun", "SimSun", "SimSun"}, {0, 1, 2}, "MingLiu"},
        {{"KaiTi_GB2312", "SimHei", "SimSun"}, {}, {"Zeta", "arial"}, true, {"SimSun", "SimHei", "KaiTi_GB2312"}, {0, 0, 0}, "Arial"},
        {{"Noto Sans CJK SC", "Zfont"}, {}, {"Zeta", "Liberation Sans"}, true, {"Noto Sans CJK SC", "Noto Sans CJK SC", "Noto Sans CJK SC"}, {0, 1, 2}, "Liberation Sans"},
        {{"Zfont", "Afont"}, {}, {"Zeta", "Beta"}, true, {"Afont", "Afont", "Afont"}, {0, 1, 2}, "Beta"},
        {{}, {"AR PL UMing TW", "DFKai-SB"}, {}, false, {"DFKai-SB", "AR PL UMing TW", "DFKai-SB"}, {0, 0, 2}, "MingLiu"},
        {{}, {"AR PL UMing TW"}, {}, false, {"AR PL UMing TW", "AR PL UMing TW", "AR PL UMing TW"}, {0, 1, 2}, "MingLiu"},
    };
    for (const auto& c : cases) {
        SetInstalledFonts(c.simplified, c.traditional, c.all);
        // A new object per case, because the default traditional face is remembered after its
        // first use.
        TBWOptions options;
        TBWFontArray chinese, rom, def;
        options.BuildDefaultStyleFonts(c.forSimplified, chinese, rom, def);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(chinese[i].Name, c.chineseFaces[i]) << i;
            EXPECT_EQ(chinese[i].Style, c.styles[i]) << i;
            EXPECT_EQ(chinese[i].Size, 14);
            EXPECT_EQ(chinese[i].Color, AutomaticColor);
            EXPECT_EQ(rom[i].Name, c.romFace);
            EXPECT_EQ(rom[i].Style, quint8(i == 0 ? 0 : i == 1 ? fsBold : fsItalic));
        }
        // The low byte of a colour is red, so romanization is red and definitions are blue.
        EXPECT_EQ(rom[0].Color, 0x0000FFu);
        EXPECT_EQ(def[0].Color, 0xFF0000u);
        EXPECT_EQ(def[0].Size, 8);
    }
}

TEST_F(OptionsTest, DefaultChineseFaceNames)
{
    SetInstalledFonts({"STSong", "SimSun"}, {"PMingLiu"}, {});
    TBWOptions options;
    EXPECT_EQ(options.GetDefaultSimplifiedFontName(), "SimSun");
    EXPECT_EQ(options.GetDefaultTraditionalFontName(), "PMingLiu");
    SetInstalledFonts({"STSong"}, {"MingLiu"}, {});
    EXPECT_EQ(options.GetDefaultSimplifiedFontName(), "STSong");   // worked out on every call
    EXPECT_EQ(options.GetDefaultTraditionalFontName(), "PMingLiu"); // kept after the first call
}
