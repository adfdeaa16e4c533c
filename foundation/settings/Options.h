#pragma once
// The settings store: every user setting of the program over the settings
// file "Brushwell.ini" in the user data folder, held in memory and written
// back only at fixed moments (SaveSettings, the style operations, the
// destructor), and the named styles kept in the same file. The keys, their
// defaults and how each is read and written stand in one table
// (foundation/settings/SettingsKeys.h); SettingsFileFormat.md describes
// the file.
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "foundation/fonts/BWFont.h"
#include "foundation/romanization/RomanizationSchemes.h"
#include "foundation/settings/SettingsKeys.h"
#include "foundation/settings/ToneColors.h"

class TBWIniFile;

// Character set code: 0 none, 1 simplified, 2 traditional (pickers also
// use 4 for both).
using TCharacterSet = quint8;

// A keyboard shortcut as a Qt key combination (modifiers | key); 0 is none.
using TShortCut = int;

class TBWOptions {
public:
    // Over UserFolder + "Brushwell.ini" (a missing file gives an empty
    // image); reads no setting yet.
    TBWOptions();
    // Saves once more (when the program has finished starting), ignoring
    // any failure.
    ~TBWOptions();
    TBWOptions(const TBWOptions&) = delete;
    TBWOptions& operator=(const TBWOptions&) = delete;

    // Reads the setup file and every setting; keys absent from the file are
    // written back with their defaults (into memory).
    void LoadSettings();
    // Writes the file when AppInitialized is set, else does nothing. A
    // failed write is reported in a message box and gives false.
    bool SaveSettings();

    // ---- Fields: read directly, changed through their setters ----
    bool SharedFolderAllowed = false;
    bool UserFolderAllowed = false;
    bool ShowWelcomeScreen = false;
    int DisplayLanguages = 0;
    bool InsertChinese = false;
    bool InsertRomanization = false;
    bool InsertDef1 = false;
    TRomanizationScheme RomanizationScheme = 0;
    quint8 LastCantRomScheme = 0;
    quint8 LastMandRomScheme = 0;
    TCharacterSet CharacterSet = 0;
    bool ReplaceFullWidthChars = false;
    int TruncationRatio = 0;
    int TruncationThreshold = 0;
    bool KeepDocFormat = false;
    bool InsertFirstDefOnly = false;
    bool TrimDefinitions = false;
    bool CorrectVariants = false;
    bool UseOptionsFontNames = false;
    quint8 DefsMainLangID = 0;
    quint8 DefsSubLangID = 0;
    QChar UserFlag1Char;
    QChar UserFlag2Char;
    QString UserFlag1Text;
    QString UserFlag2Text;
    int InsertFontStyle = 0;          // run value: 0 normal, 1 bold, 2 italic
    bool UseRubyFields = false;
    bool AutoApplySizeAndColor = false;
    QString StyleName;
    bool ShowBothScripts = false;     // run value
    QString DefaultTraditionalFontName;
    bool UpdateWordFrequencies = false;
    int TargetApplication = 0;        // 1 Word, 2 Writer, 3 own editor
    bool WatchClipboard = false;      // run value
    bool SaveToSharedAtStart = false;
    bool SpeedUpMSWord = false;
    TShortCut AppHotKey = 0;
    bool AppHotKeyActive = false;
    quint8 YiBuTones = 0;
    quint8 Units = 0;                 // 0 points, 1 cm, 2 mm, 3 inches
    bool SaveStylesForNewDocs = false;
    bool UpdateDocStyles = false;
    bool SaveLanguagesForNewDocs = false;
    bool TargetAppPrompted = false;
    QString LastBWDocFolder;
    QString LastImportFolder;
    QString LastExportFolder;
    QString LastBackupFolder;
    TBWFontArray ChineseFonts;
    TBWFontArray RomFonts;
    TBWFontArray Def1Fonts;

    // ---- Field setters ----
    void SetShowWelcomeScreen(bool value);
    void SetDisplayLanguages(int count);
    void SetDefsMainLangID(quint8 id);
    void SetDefsSubLangID(quint8 id);
    void SetInsertChinese(bool value);
    void SetInsertRomanization(bool value);
    void SetInsertDef1(bool value);
    void SetUseRubyFields(bool value);
    void SetRomanizationScheme(TRomanizationScheme scheme);
    void SetCharacterSet(TCharacterSet charSet);
    void SetReplaceFullWidthChars(bool value);
    void SetTruncationRatio(int value);
    void SetTruncationThreshold(int value);
    void SetKeepDocFormat(bool value);
    void SetInsertFirstDefOnly(bool value);
    void SetTrimDefinitions(bool value);
    void SetCorrectVariants(bool value);
    void SetUseOptionsFontNames(bool value);
    void SetUserFlag1Char(QChar ch);
    void SetUserFlag2Char(QChar ch);
    void SetUserFlag1Text(const QString& text);
    void SetUserFlag2Text(const QString& text);
    void SetAutoApplySizeAndColor(bool value);
    void SetUpdateWordFrequencies(bool value);
    void SetTargetApplication(int code);
    void SetSpeedUpMSWord(bool value);
    void SetYiBuTones(quint8 mode);
    void SetUnits(quint8 unit);
    void SetSaveStylesForNewDocs(bool value);
    void SetUpdateDocStyles(bool value);
    void SetSaveLanguagesForNewDocs(bool value);
    void SetTargetAppPrompted(bool value);
    // Writes the file's value only; the dictionary's place changes at the
    // next start.
    void SetSaveToShared(bool value);
    // Stored only when different and existing.
    void SetLastBWDocFolder(const QString& folder);
    void SetLastImportFolder(const QString& folder);
    void SetLastExportFolder(const QString& folder);
    void SetLastBackupFolder(const QString& folder);
    // Run values, never written.
    void SetInsertFontStyle(int variant);
    void SetShowBothScripts(bool value);
    void SetWatchClipboard(bool value);

    // ---- Settings read from the image on demand ----
    int GetMainFormTop();
    int GetMainFormLeft();
    int GetMainFormWidth();
    int GetMainFormHeight();
    void SetMainFormTop(int value);
    void SetMainFormLeft(int value);
    void SetMainFormWidth(int value);
    void SetMainFormHeight(int value);
    TColor GetWordListSelColor();
    void SetWordListSelColor(TColor color);
    bool GetAlwaysOnTop();
    void SetAlwaysOnTop(bool value);
    bool GetMaximized();
    void SetMaximized(bool value);

    int GetMiniViewTop();
    int GetMiniViewLeft();
    int GetMiniViewWidth();
    int GetMiniViewHeight();
    int GetMiniViewTopSplit();
    int GetMiniViewBottomSplit();
    void SetMiniViewTop(int value);
    void SetMiniViewLeft(int value);
    void SetMiniViewWidth(int value);
    void SetMiniViewHeight(int value);
    void SetMiniViewTopSplit(int value);
    void SetMiniViewBottomSplit(int value);

    bool GetAppToFrontAllowed();
    void SetAppToFrontAllowed(bool value);
    // Read from the image and kept in AppHotKey / AppHotKeyActive.
    TShortCut GetAppHotKey();
    void SetAppHotKey(TShortCut shortCut);
    bool GetAppHotKeyActive();
    void SetAppHotKeyActive(bool value);

    bool GetLargeIcons();
    void SetLargeIcons(bool value);
    bool GetShowCaption();
    void SetShowCaption(bool value);
    bool GetAutoWrap();
    void SetAutoWrap(bool value);
    QString GetVisibleFullView();
    void SetVisibleFullView(const QString& text);
    QString GetVisibleMiniView();
    void SetVisibleMiniView(const QString& text);

    TToneColors GetToneColorsCant();
    void SetToneColorsCant(const TToneColors& colors);
    TToneColors GetToneColorsMand();
    void SetToneColorsMand(const TToneColors& colors);

    QString GetDefaultDefLangs();
    void SetDefaultDefLangs(const QString& text);
    int GetDefaultMainLang();
    void SetDefaultMainLang(int value);
    int GetDefaultMainRom();
    void SetDefaultMainRom(int value);
    int GetDefaultSubLang();
    void SetDefaultSubLang(int value);
    int GetDefaultSubRom();
    void SetDefaultSubRom(int value);
    bool GetDefaultInvertLines();
    void SetDefaultInvertLines(bool value);
    void ClearDocEditorDefaults();

    int GetDocEditorLeft();
    int GetDocEditorTop();
    int GetDocEditorWidth();
    int GetDocEditorHeight();
    int GetDocEditorGridHeight();
    void SetDocEditorLeft(int value);
    void SetDocEditorTop(int value);
    void SetDocEditorWidth(int value);
    void SetDocEditorHeight(int value);
    void SetDocEditorGridHeight(int value);

    // ---- Derived queries ----
    int GetLanguageMode() const;
    bool UseRubyFieldsEffective() const;
    bool InsertDefinitionEffective() const;
    bool GetSaveToShared() const;
    bool UseReadingRules() const { return true; }
    QString GetChineseFontName() const;
    QString GetRomanizationFontName() const;
    QString GetDefinitionFontName() const;
    QString GetDefaultSimplifiedFontName();
    QString GetDefaultTraditionalFontName();
    QString GetVersionText() const;
    QString GetCopyrightText() const;

    // ---- Named styles: "Current Style" and "Style 001" .. "Style 099" ----
    int GetStyleCount() const;
    void GetStyleName(int n, QString& name) const;
    int FindStyle(const QString& name) const;
    bool LoadStyle(const QString& name, TCharacterSet& characterSet, TRomanizationScheme& scheme,
                   TBWFontArray& chineseFonts, TBWFontArray& romFonts, TBWFontArray& defFonts);
    // A new name beyond the 99th style is refused with a message.
    void WriteStyle(const QString& name, TCharacterSet characterSet, TRomanizationScheme scheme,
                    const TBWFontArray& chineseFonts, const TBWFontArray& romFonts, const TBWFontArray& defFonts);
    void SaveCurrentStyle();
    // The current style into the memory image only, for a caller that
    // saves the settings once after more changes.
    void StoreCurrentStyle();
    void SetStyleName(const QString& name);
    void SelectStyle(const QString& name);
    void DeleteStyle(int n);
    // An empty new name changes nothing.
    void RenameStyle(const QString& oldName, const QString& newName);
    // Numbers the styles 1.. without gaps; a later style bearing an earlier
    // style's name, or no name, is dropped.
    void CompactStyles();
    void MoveSection(const QString& source, const QString& target);
    void BuildDefaultStyleFonts(bool simplified, TBWFontArray& chineseFonts, TBWFontArray& romFonts,
                                TBWFontArray& defFonts);
    static void PickInstalledFont(const QStringList& installed, const QStringList& preference,
                                  const QString& fallback, QString& name);

    // The name of the dictionary's first definition language, the default
    // of "DefaultDefLangs"; the dictionary installs it.
    static void SetFirstDefLanguageSource(std::function<QString()> source);

private:
    bool Flush(bool report);
    // WriteStyle without the save; false when a new style was refused.
    bool WriteStyleKeys(const QString& name, TCharacterSet characterSet, TRomanizationScheme scheme,
                        const TBWFontArray& chineseFonts, const TBWFontArray& romFonts, const TBWFontArray& defFonts);
    void ReadSetupFile();
    void LoadCurrentStyle();
    void ReadHistorySchemes();
    void WriteHistorySchemes();
    void ReadSaveToShared();
    void ReadFolders();
    template <TSettingId Id>
    void SetFolder(QString& field, const QString& folder);
    bool CompactStylesPass(bool& deleted);
    static QString StyleSection(int n);

    std::unique_ptr<TBWIniFile> m_ini;
};

// The one settings object, created on first use (after UserFolder is set);
// FreeOptions destroys it at shutdown.
TBWOptions* GetOptions();
void FreeOptions();
