/*
 * Checks how TBWOptions turns the settings and setup files into values, and what it writes back. A
 * test lays down a file with WriteSettings or WriteSetup, builds the options with Load, changes
 * them through setters, then calls Flush and reads the result through File. AppInitialized gates
 * the disk: before it is set, saving reports success but writes nothing, and afterwards the
 * destructor saves too. Some tests check memory and file separately, because the two may differ on
 * purpose, as with a missing folder or a value for the current run.
 */
#include <QDir>
#include <QFileInfo>
#include <QKeySequence>

#include "foundation/settings/DataFolders.h"
#include "tests/support/OptionsFixture.h"
#include "tests/support/ScriptedMessageBox.h"
#include "tests/support/UnreadableFile.h"

TEST_F(OptionsTest, FirstStartWritesDefaultsOnlyOnceInitialized)
{
    TBWOptions& options = Load();
    // True here does not mean that a file was written; before initialization a skipped save counts
    // as success.
    EXPECT_TRUE(options.SaveSettings());
    EXPECT_FALSE(QFile::exists(SettingsFile()));   // nothing reaches the disk before start-up ends

    Flush();
    const TBWIniFile file = File();
    const struct {
        const char* section;
        const char* key;
        const char* value;
    } expected[] = {
        {"Main Form", "Top", "0"},           {"Main Form", "Left", "0"},
        {"Main Form", "Width", "676"},       {"Main Form", "Height", "369"},
        {"Main Form", "WordListSelColor", "12632256"},
        {"Settings", "DisplayLanguages", "1"}, {"Settings", "InsertChinese", "1"},
        {"Settings", "InsertRomanization", "1"}, {"Settings", "InsertDef1", "0"},
        {"Settings", "UseRubyFields", "0"},  {"Settings", "SpeedUpMSWord", "1"},
        {"Current Style", "StyleName", ""},  {"Current Style", "CharacterSet", "1"},
        {"Current Style", "RomanizationScheme", "1"},
        {"History", "LastMandRomScheme", "1"}, {"History", "LastCantRomScheme", "21"},
        {"User", "UserFlag1Text", "User Flag 1"}, {"User", "UserFlag1Char", "1"},
        {"User", "UserFlag2Text", "User Flag 2"}, {"User", "UserFlag2Char", "2"},
        {"Help", "ShowWelcomeScreen", "1"},  {"Target Application", "Application", "3"},
        {"Target Application", "TargetAppPrompted", "0"},
        {"Conversion", "InsertFirstDefOnly", "1"}, {"Conversion", "TrimDefinitions", "1"},
        {"Conversion", "KeepDocFormat", "0"}, {"Conversion", "ReplaceFullWidthChars", "1"},
        {"Conversion", "TruncationRatio", "200"}, {"Conversion", "TruncationThreshold", "75"},
        {"Conversion", "UseOptionsFontNames", "1"}, {"Conversion", "CorrectVariants", "1"},
        {"Romanization", "YiBuTones", "1"},  {"Data", "SaveToShared", "1"},
        {"Other", "AutoApplySizeAndColor", "1"}, {"Other", "UpdateWordFrequencies", "0"},
        {"System", "AppToFrontAllowed", "1"}, {"Toolbar", "LargeIcons", "0"},
        {"Toolbar", "ShowCaption", "0"},     {"Toolbar", "AutoWrap", "1"},
        {"Document Editor", "SaveStylesForNewDocs", "1"}, {"Document Editor", "SaveLanguagesForNewDocs", "1"},
        {"Document Editor", "UpdateDocStyles", "1"},
    };
    for (const auto& e : expected) {
        // An expected value may be empty, as StyleName's is. The "?" default and the separate
        // existence check keep a missing key from passing as an empty one.
        EXPECT_TRUE(file.ValueExists(e.section, e.key)) << e.section << "/" << e.key;
        EXPECT_EQ(file.ReadString(e.section, e.key, "?"), e.value) << e.section << "/" << e.key;
    }
    for (const char* notBack : {"DefsMainLangID", "DefsSubLangID"})
        EXPECT_FALSE(file.ValueExists("Settings", notBack)) << notBack;
    EXPECT_FALSE(file.SectionExists("Folders"));
    EXPECT_FALSE(file.ValueExists("Document Editor", "Units"));
    EXPECT_EQ(file.ReadString("Current Style", "ChineseFontNormal", ""), "\"SimSun\", 14, Normal, Automatic, Automatic, False, False, 0");
    // Units and DefsSubLangID hold 2 in memory although the file has no key for them: a default in
    // use is not necessarily a default written.
    EXPECT_EQ(options.Units, 2);
    EXPECT_EQ(options.DefsSubLangID, 2);
}

TEST_F(OptionsTest, SettersWriteBeforeLaterKeysAreRead)
{
    // Both keys of each pair are stored as 0, yet the second one loads as true. InsertChinese and
    // InsertRomanization do not end up both off, nor do KeepDocFormat and UseOptionsFontNames, so
    // the order in which a pair is loaded matters.
    WriteSettings({"[Settings]", "InsertChinese=0", "InsertRomanization=0", "[Conversion]", "KeepDocFormat=0",
                   "UseOptionsFontNames=0"});
    const TBWOptions& options = Load();
    EXPECT_FALSE(options.InsertChinese);
    EXPECT_TRUE(options.InsertRomanization);
    EXPECT_FALSE(options.KeepDocFormat);
    EXPECT_TRUE(options.UseOptionsFontNames);
}

TEST_F(OptionsTest, SetupFileDecidesWhereTheDictionaryMayLive)
{
    const struct {
        QStringList setup;
        bool shared;
        // The key matches in either case and need not come first. The value is not compared as a
        // whole: "Nothing" counts as no, and "all users" rules out the user folder. An empty value
        // or a missing key permits both places.
        bool user;
    } cases[] = {
        {{"SaveToShared=no"}, false, true},
        {{"Other=1", "savetoshared=Nothing"}, false, true},
        {{"SaveToShared=all users"}, true, false},
        {{"SaveToShared=Yes"}, true, true},
        {{"SaveToShared="}, true, true},
        {{}, true, true},
    };
    // The user's stored wish is 1 throughout, so a false GetSaveToShared below comes from the
    // setup file overruling it.
    WriteSettings({"[Data]", "SaveToShared=1"});
    for (const auto& c : cases) {
        WriteSetup(c.setup);
        const TBWOptions& options = Load();
        EXPECT_EQ(options.SharedFolderAllowed, c.shared) << c.setup.join('|').toStdString();
        EXPECT_EQ(options.UserFolderAllowed, c.user) << c.setup.join('|').toStdString();
        EXPECT_EQ(options.GetSaveToShared(), c.shared) << c.setup.join('|').toStdString();
    }
}

TEST_F(OptionsTest, SaveToSharedDefaultsToThePermission)
{
    // The settings file has no SaveToShared key here, so the start value is taken from the
    // permission, which is no.
    WriteSetup({"SaveToShared=No"});
    TBWOptions& options = Load();
    EXPECT_FALSE(options.SaveToSharedAtStart);
    options.SetSaveToShared(true);   // takes effect at the next start only
    EXPECT_FALSE(options.GetSaveToShared());
}

TEST_F(OptionsTest, UserFlagLetters)
{
    // An empty entry gives the default letter '1'; a longer one is cut to its first character, so
    // "xyz" gives 'x'.
    WriteSettings({"[User]", "UserFlag1Char=", "UserFlag2Char=xyz"});
    EXPECT_EQ(Load().UserFlag1Char, u'1');
    EXPECT_EQ(Options().UserFlag2Char, u'x');

    // 'C' is not accepted as a flag letter. Unlike the empty entry above, it leaves a null
    // character instead of the default, so callers must expect a flag without a letter.
    WriteSettings({"[User]", "UserFlag1Char=C", "UserFlag2Char=x"});
    TBWOptions& refused = Load();
    EXPECT_TRUE(refused.UserFlag1Char.isNull());
    EXPECT_EQ(refused.UserFlag2Char, u'x');
    refused.SetUserFlag1Char(u'x');   // the other flag's letter
    // '2' is refused as well, although flag 2 currently uses 'x'. A refused call leaves the old
    // value, here still null.
    refused.SetUserFlag1Char(u'2');
    EXPECT_TRUE(refused.UserFlag1Char.isNull());
    // Letters outside ASCII are accepted, and this one must survive the trip to the file as text.
    refused.SetUserFlag1Char(QChar(0x4E00));
    EXPECT_EQ(refused.UserFlag1Char, QChar(0x4E00));
    // Flag 2 holds this text by default, and two flags may not share one, so the call changes
    // nothing.
    refused.SetUserFlag1Text("User Flag 2");
    EXPECT_EQ(refused.UserFlag1Text, "User Flag 1");
    Flush();
    EXPECT_EQ(File().ReadString("User", "UserFlag1Char", ""), QString(QChar(0x4E00)));
}

TEST_F(OptionsTest, SchemeHistory)
{
    TBWOptions& options = Load();
    // Setting a scheme also records it as the last one of its own language. The second call
    // therefore replaces the current scheme but leaves the first call's entry in
    // LastMandRomScheme.
    options.SetRomanizationScheme(rsPinyinDigits);
    options.SetRomanizationScheme(rsJyutping);
    EXPECT_EQ(options.LastMandRomScheme, rsPinyinDigits);
    EXPECT_EQ(options.LastCantRomScheme, rsJyutping);
    Flush();
    const TBWIniFile file = File();
    EXPECT_EQ(file.ReadInteger("Current Style", "RomanizationScheme", 0), 26);
    EXPECT_EQ(file.ReadInteger("History", "LastCantRomScheme", 0), 26);
    EXPECT_EQ(file.ReadInteger("History", "LastMandRomScheme", 0), 2);

    const TBWOptions& restarted = Load();
    EXPECT_EQ(restarted.RomanizationScheme, rsJyutping);
    EXPECT_EQ(restarted.LastCantRomScheme, rsJyutping);
    EXPECT_EQ(restarted.LastMandRomScheme, rsPinyinDigits);
    // Scheme 26 gives mode 2 with the default character set 1.
    EXPECT_EQ(restarted.GetLanguageMode(), 2);
}

TEST_F(OptionsTest, StoredSchemesOutsideTheirLanguageReadAsDefaults)
{
    // 26 is a real scheme, but it belongs to the other history entry, and 0 is no scheme for
    // either. Each entry falls back to its own default.
    WriteSettings({"[History]", "LastMandRomScheme=26", "LastCantRomScheme=0"});
    const TBWOptions& options = Load();
    EXPECT_EQ(options.LastMandRomScheme, rsPinyinMarks);
    EXPECT_EQ(options.LastCantRomScheme, rsYaleMarks);
}

TEST_F(OptionsTest, FoldersMustExist)
{
    QTemporaryDir other;
    WriteSettings({"[Folders]", "LastImportFolder=" + other.path(), "LastExportFolder=/no/such/folder"});
    TBWOptions& options = Load();
    EXPECT_EQ(options.LastImportFolder, other.path());
    // A stored folder that does not exist is replaced in memory by the documents folder.
    EXPECT_EQ(options.LastExportFolder, GetSpecialFolder(sfDocuments));
    // The setter refuses a missing folder and keeps the previous one.
    options.SetLastImportFolder("/no/such/folder");
    EXPECT_EQ(options.LastImportFolder, other.path());
    options.SetLastBackupFolder(m_program.path());
    EXPECT_EQ(options.LastBackupFolder, m_program.path());
    Flush();
    EXPECT_EQ(File().ReadString("Folders", "LastBackupFolder", ""), m_program.path());
    // The fallback is not written over the stored path, so a folder that is merely absent for now,
    // such as one on an unplugged drive, is not forgotten.
    EXPECT_EQ(File().ReadString("Folders", "LastExportFolder", ""), "/no/such/folder");
}

TEST_F(OptionsTest, ChangeOnlySettersWriteOnlyChanges)
{
    TBWOptions& options = Load();
    // These three calls pass the value already in effect, so no key appears in the file. The width
    // of 300 differs and is written.
    options.SetMiniViewHeight(250);
    options.SetAlwaysOnTop(false);
    options.SetUnits(2);
    options.SetMiniViewWidth(300);
    Flush();
    const TBWIniFile file = File();
    EXPECT_FALSE(file.ValueExists("Mini View", "Height"));
    EXPECT_FALSE(file.ValueExists("Main Form", "AlwaysOnTop"));
    EXPECT_FALSE(file.ValueExists("Document Editor", "Units"));
    EXPECT_EQ(file.ReadInteger("Mini View", "Width", 0), 300);
}

// A value that cannot be read is written back as the program uses it;
// readable values stay as they stand.
TEST_F(OptionsTest, UnreadableValuesAreWrittenBackAsUsed)
{
    WriteSettings({"[Main Form]", "Maximized=maybe", "AlwaysOnTop=1", "Width=wide", "[Mini View]", "Left=-40",
                   "[User]", "UserFlag1Char=xyz"});
    TBWOptions& options = Load();
    // "maybe" is no truth value and reads as false; "wide" gives the default width of 676. The
    // position -40 is readable, so it must not be mistaken for a broken number.
    EXPECT_FALSE(options.GetMaximized());
    EXPECT_EQ(options.GetMiniViewLeft(), -40);
    Flush();
    const TBWIniFile file = File();
    EXPECT_EQ(file.ReadString("Main Form", "Maximized", {}), "0");
    EXPECT_EQ(file.ReadString("Main Form", "AlwaysOnTop", {}), "1");
    EXPECT_EQ(file.ReadString("Main Form", "Width", {}), "676");
    EXPECT_EQ(file.ReadString("Mini View", "Left", {}), "-40");
    EXPECT_EQ(file.ReadString("User", "UserFlag1Char", {}), "x");
}

TEST_F(OptionsTest, OnDemandValuesAndRunValues)
{
    TBWOptions& options = Load();
    EXPECT_EQ(options.GetDocEditorLeft(), 600);
    EXPECT_EQ(options.GetDocEditorTop(), 25);
    EXPECT_EQ(options.GetVisibleMiniView(), "Default");
    options.SetDocEditorGridHeight(99);
    EXPECT_EQ(options.GetDocEditorGridHeight(), 99);

    // toCombined packs the key and its modifiers into one integer, and [0] takes the first chord
    // of the sequence. The value 0 stands for no hot key.
    EXPECT_EQ(options.GetAppHotKey(), QKeySequence("Ctrl+\\")[0].toCombined());
    options.SetAppHotKey(QKeySequence("Ctrl+Shift+K")[0].toCombined());
    EXPECT_EQ(options.GetAppHotKey(), QKeySequence("Ctrl+Shift+K")[0].toCombined());
    options.SetAppHotKey(0);
    EXPECT_EQ(options.GetAppHotKey(), 0);

    // Three font styles exist, numbered 0 to 2, so 5 ends up as 2.
    options.SetInsertFontStyle(5);
    EXPECT_EQ(options.InsertFontStyle, 2);
    options.SetWatchClipboard(true);
    options.SetShowBothScripts(true);
    Flush();
    // These three values last for the current run: the flush does not carry them over, and the
    // reloaded object starts from the defaults.
    const TBWOptions& reloaded = Load();
    EXPECT_EQ(reloaded.InsertFontStyle, 0);
    EXPECT_FALSE(reloaded.WatchClipboard);
    EXPECT_FALSE(reloaded.ShowBothScripts);
}

// The hot key as settings files store it: one chord in Qt's portable text,
// the modifiers in either order; anything else, and a key typing needs, is
// no hot key.
TEST_F(OptionsTest, StoredHotKeysParseIntoOneChord)
{
    // Shift alone does not free a typing key, so Shift+Space gives 0, while Alt+Return passes
    // although a bare Return does not. Two chords give 0 instead of the first chord, and a
    // modifier without a key gives 0 too.
    const struct {
        const char* stored;
        TShortCut expected;
    } cases[] = {
        {"Ctrl+\\", QKeyCombination(Qt::ControlModifier, Qt::Key_Backslash).toCombined()},
        {"Shift+Ctrl+X", QKeyCombination(Qt::ShiftModifier | Qt::ControlModifier, Qt::Key_X).toCombined()},
        {"Ctrl+X, Ctrl+C", 0},
        {"Ctrl+Nothing", 0},
        // Keys typing needs are no hot keys; function keys are.
        {"Return", 0},
        {"Esc", 0},
        {"A", 0},
        {"Shift+Space", 0},
        {"Ctrl", 0},
        {"F12", QKeyCombination(Qt::Key_F12).toCombined()},
        {"Meta+K", QKeyCombination(Qt::MetaModifier, Qt::Key_K).toCombined()},
        {"Alt+Return", QKeyCombination(Qt::AltModifier, Qt::Key_Return).toCombined()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        WriteSettings({"[System]", QStringLiteral("AppHotKey=%1").arg(QLatin1String(c.stored))});
        EXPECT_EQ(Load().GetAppHotKey(), c.expected);
    }
}

TEST_F(OptionsTest, DocumentEditorDefaults)
{
    // The source is static, so it is shared by later options objects; it is taken out again below,
    // or it would leak into other tests.
    TBWOptions::SetFirstDefLanguageSource([] { return QStringLiteral("English"); });
    TBWOptions& options = Load();
    // Defaults that were not set explicitly follow the current state: the main language becomes 2
    // with the character set, and the definition languages come from the source.
    options.SetCharacterSet(2);
    EXPECT_EQ(options.GetDefaultDefLangs(), "English");
    EXPECT_EQ(options.GetDefaultMainLang(), 2);
    EXPECT_EQ(options.GetDefaultMainRom(), options.RomanizationScheme);
    options.SetDefaultSubRom(21);
    options.SetDefaultDefLangs("German;");
    EXPECT_EQ(options.GetDefaultSubRom(), 21);
    // Clearing drops the explicit values, so the sub scheme is 0 again and "German;" gives way to
    // the source's "English".
    options.ClearDocEditorDefaults();
    EXPECT_EQ(options.GetDefaultSubRom(), 0);
    EXPECT_EQ(options.GetDefaultDefLangs(), "English");
    TBWOptions::SetFirstDefLanguageSource({});

    // One changed entry is enough to show that the two colour tables are stored apart.
    TToneColors colors = DefaultToneColors;
    colors[1] = 0x123456;
    options.SetToneColorsMand(colors);
    EXPECT_EQ(options.GetToneColorsMand(), colors);
    EXPECT_EQ(options.GetToneColorsCant(), DefaultToneColors);
}

TEST_F(OptionsTest, DerivedQueries)
{
    TBWOptions& options = Load();
    const struct {
        TRomanizationScheme scheme;
        TCharacterSet charSet;
        int mode;
    } modes[] = {{1, 1, 0}, {3, 2, 1}, {24, 2, 2}, {0, 1, -1}};
    for (const auto& m : modes) {
        // The fields are assigned directly, so scheme 0 gets in without passing through
        // SetRomanizationScheme.
        options.RomanizationScheme = m.scheme;
        options.CharacterSet = m.charSet;
        EXPECT_EQ(options.GetLanguageMode(), m.mode) << int(m.scheme);
    }
    options.SetUseRubyFields(false);
    options.SetInsertDef1(true);
    // Target 2 overrides both stored settings: ruby fields count as on although they were set off,
    // and the definition counts as off although it was set on. Target 3 lets the stored settings
    // through, so the answers below turn round.
    options.SetTargetApplication(2);
    EXPECT_TRUE(options.UseRubyFieldsEffective());
    EXPECT_FALSE(options.InsertDefinitionEffective());
    options.SetTargetApplication(3);
    EXPECT_FALSE(options.UseRubyFieldsEffective());
    EXPECT_TRUE(options.InsertDefinitionEffective());
    EXPECT_EQ(options.GetVersionText(), "Version 1.42");
    EXPECT_EQ(options.GetCopyrightText(), QString::fromUtf8("Copyright © 2026 Brushwell"));
    EXPECT_EQ(options.GetChineseFontName(), "SimSun");
    EXPECT_EQ(options.GetRomanizationFontName(), "Arial");
    EXPECT_EQ(options.GetDefinitionFontName(), "Times New Roman");
}

TEST_F(OptionsTest, FailedWriteIsReported)
{
    // The directory does not exist, so the settings file cannot be created there.
    UserFolder = m_user.path() + "/missing/";
    TBWOptions& options = Load();
    // Without this the save would be skipped and report success, and no message would appear.
    AppInitialized = true;
    TScopedMessageBoxScript script({idOk});
    EXPECT_FALSE(options.SaveSettings());
    ASSERT_EQ(script.Script().Shown().size(), 1);
    EXPECT_TRUE(script.Script().Shown()[0].Text.contains("Brushwell.ini"));
    AppInitialized = false;   // the destructor's own flush stays silent anyway
}

#ifdef Q_OS_UNIX
TEST_F(OptionsTest, SettingsFileThatCannotBeReadGivesDefaultsAndIsKept)
{
    // Must stand in place before Load, which then finds a settings file it cannot read.
    const TUnreadableFile unreadable(SettingsFile());
    ASSERT_TRUE(unreadable.Created());
    TBWOptions& options = Load();
    EXPECT_EQ(options.TruncationRatio, 200);
    EXPECT_EQ(options.ChineseFonts[0].Name, "SimSun");
    AppInitialized = true;
    TScopedMessageBoxScript script({idOk});
    EXPECT_FALSE(options.SaveSettings());
    EXPECT_EQ(script.Script().Shown().size(), 1);
    // The failed save must not have put a fresh file of defaults where the unreadable one stands.
    EXPECT_FALSE(QFileInfo(SettingsFile()).isFile());
    AppInitialized = false;
}
#endif

TEST_F(OptionsTest, DestructorSavesOnceInitialized)
{
    Load().SetTruncationRatio(150);
    // Set after the setter and before the reset, so the value can reach the file through the
    // destructor's save.
    AppInitialized = true;
    m_options.reset();
    EXPECT_EQ(File().ReadInteger("Conversion", "TruncationRatio", 0), 150);
}

TEST_F(OptionsTest, GetOptionsCreatesOneObject)
{
    TBWOptions* first = GetOptions();
    EXPECT_EQ(GetOptions(), first);
    // Freeing destroys the shared object, whose destructor would save if AppInitialized were on.
    FreeOptions();
    EXPECT_FALSE(QFile::exists(SettingsFile()));   // not initialized: nothing written
}
