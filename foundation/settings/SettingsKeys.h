#pragma once
// The keys of the settings file "Brushwell.ini" (SettingsFileFormat.md
// describes the file). One row per key says how TBWOptions reads it at
// start, what its accessors do, its default and how it is written; the
// accessors and LoadSettings are generated from the rows, so a new key is
// one row plus its declarations in Options.h.
#include <QChar>
#include <QString>
#include <QtGlobal>
#include <type_traits>

#include "platform/values/Color.h"

// SETTING(Name, "Section", "Key", Type, Default, Access, Start), in the
// order in which LoadSettings reads the keys:
//  Name     the accessors are GetName and SetName; a field key's field is Name.
//  Type     the C++ type the value is read as: bool, an integer type, QString,
//           or QChar (a letter: the first character of the stored text, the
//           default letter when the text is empty).
//  Default  the value of an absent key; ComputedDefault where the accessor
//           works it out when it reads.
//  Access   Field: the setter stores the field and writes the key.
//           Demand: the getter reads the key each time, the setter writes it.
//           DemandIfChanged: as Demand, but the setter writes only a value
//           that differs from what the getter gives at that moment.
//           Own: accessors written by hand (rules, derived values, caches).
//  Start    Back: LoadSettings reads the key and passes it through its
//           setter, so that it stands in the file afterwards.
//           Read: LoadSettings reads the key into its field only.
//           No: LoadSettings does not read it, or a STEP does.
// STEP(Function): a step of LoadSettings with rules of its own (a private
// member of TBWOptions), taken at its place in the order. The setters write
// before the next key is read, so a rule between two keys (at least one of
// InsertChinese and InsertRomanization is on) shows in what the next read
// finds.
#define BW_SETTINGS(SETTING, STEP)                                                                        \
    SETTING(MainFormTop, "Main Form", "Top", int, 0, Demand, Back)                                        \
    SETTING(MainFormLeft, "Main Form", "Left", int, 0, Demand, Back)                                      \
    SETTING(MainFormWidth, "Main Form", "Width", int, 676, Demand, Back)                                  \
    SETTING(MainFormHeight, "Main Form", "Height", int, 369, Demand, Back)                                \
    SETTING(AlwaysOnTop, "Main Form", "AlwaysOnTop", bool, false, DemandIfChanged, No)                    \
    SETTING(Maximized, "Main Form", "Maximized", bool, false, DemandIfChanged, No)                        \
    SETTING(DisplayLanguages, "Settings", "DisplayLanguages", int, 1, Field, Back)                        \
    SETTING(DefsMainLangID, "Settings", "DefsMainLangID", quint8, 1, Field, Read)                         \
    SETTING(DefsSubLangID, "Settings", "DefsSubLangID", quint8, 2, Field, Read)                           \
    SETTING(InsertChinese, "Settings", "InsertChinese", bool, true, Own, Back)                            \
    SETTING(InsertRomanization, "Settings", "InsertRomanization", bool, true, Own, Back)                  \
    SETTING(InsertDef1, "Settings", "InsertDef1", bool, false, Field, Back)                               \
    SETTING(UseRubyFields, "Settings", "UseRubyFields", bool, false, Field, Back)                         \
    SETTING(StyleName, "Current Style", "StyleName", QString, "", Own, No)                                \
    SETTING(CharacterSet, "Current Style", "CharacterSet", int, 1, Own, No)                               \
    SETTING(RomanizationScheme, "Current Style", "RomanizationScheme", int, 1, Own, No)                   \
    STEP(LoadCurrentStyle)                                                                                \
    SETTING(LastMandRomScheme, "History", "LastMandRomScheme", int, 1, Own, No)                           \
    SETTING(LastCantRomScheme, "History", "LastCantRomScheme", int, 21, Own, No)                          \
    STEP(ReadHistorySchemes)                                                                              \
    SETTING(UserFlag1Text, "User", "UserFlag1Text", QString, "User Flag 1", Own, Back)                    \
    SETTING(UserFlag1Char, "User", "UserFlag1Char", QChar, "1", Own, Back)                                \
    SETTING(UserFlag2Text, "User", "UserFlag2Text", QString, "User Flag 2", Own, Back)                    \
    SETTING(UserFlag2Char, "User", "UserFlag2Char", QChar, "2", Own, Back)                                \
    SETTING(ShowWelcomeScreen, "Help", "ShowWelcomeScreen", bool, true, Field, Back)                      \
    SETTING(TargetApplication, "Target Application", "Application", int, 3, Field, Back)                  \
    SETTING(InsertFirstDefOnly, "Conversion", "InsertFirstDefOnly", bool, true, Field, Back)              \
    SETTING(TrimDefinitions, "Conversion", "TrimDefinitions", bool, true, Field, Back)                    \
    SETTING(KeepDocFormat, "Conversion", "KeepDocFormat", bool, false, Own, Back)                         \
    SETTING(ReplaceFullWidthChars, "Conversion", "ReplaceFullWidthChars", bool, true, Field, Back)        \
    SETTING(TruncationRatio, "Conversion", "TruncationRatio", int, 200, Field, Back)                      \
    SETTING(TruncationThreshold, "Conversion", "TruncationThreshold", int, 75, Field, Back)               \
    SETTING(UseOptionsFontNames, "Conversion", "UseOptionsFontNames", bool, true, Field, Back)            \
    SETTING(CorrectVariants, "Conversion", "CorrectVariants", bool, true, Field, Back)                    \
    SETTING(YiBuTones, "Romanization", "YiBuTones", quint8, 1, Field, Back)                               \
    SETTING(SaveToShared, "Data", "SaveToShared", bool, ComputedDefault, Own, No)                         \
    STEP(ReadSaveToShared)                                                                                \
    SETTING(LastBWDocFolder, "Folders", "LastBWDocFolder", QString, "", Own, No)                          \
    SETTING(LastImportFolder, "Folders", "LastImportFolder", QString, "", Own, No)                        \
    SETTING(LastExportFolder, "Folders", "LastExportFolder", QString, "", Own, No)                        \
    SETTING(LastBackupFolder, "Folders", "LastBackupFolder", QString, "", Own, No)                        \
    STEP(ReadFolders)                                                                                     \
    SETTING(AutoApplySizeAndColor, "Other", "AutoApplySizeAndColor", bool, true, Field, Back)             \
    SETTING(UpdateWordFrequencies, "Other", "UpdateWordFrequencies", bool, false, Field, Back)            \
    SETTING(SpeedUpMSWord, "Settings", "SpeedUpMSWord", bool, true, Field, Back)                          \
    SETTING(WordListSelColor, "Main Form", "WordListSelColor", TColor, 0xC0C0C0, Demand, Back)            \
    SETTING(AppToFrontAllowed, "System", "AppToFrontAllowed", bool, true, Demand, Back)                   \
    SETTING(LargeIcons, "Toolbar", "LargeIcons", bool, false, Demand, Back)                               \
    SETTING(ShowCaption, "Toolbar", "ShowCaption", bool, false, Demand, Back)                             \
    SETTING(AutoWrap, "Toolbar", "AutoWrap", bool, true, Demand, Back)                                    \
    SETTING(Units, "Document Editor", "Units", quint8, 2, Own, Read)                                      \
    SETTING(TargetAppPrompted, "Target Application", "TargetAppPrompted", bool, false, Field, Back)       \
    SETTING(SaveStylesForNewDocs, "Document Editor", "SaveStylesForNewDocs", bool, true, Field, Back)     \
    SETTING(SaveLanguagesForNewDocs, "Document Editor", "SaveLanguagesForNewDocs", bool, true, Field, Back) \
    SETTING(UpdateDocStyles, "Document Editor", "UpdateDocStyles", bool, true, Field, Back)               \
    SETTING(MiniViewTop, "Mini View", "Top", int, 0, DemandIfChanged, No)                                 \
    SETTING(MiniViewLeft, "Mini View", "Left", int, 100, DemandIfChanged, No)                             \
    SETTING(MiniViewWidth, "Mini View", "Width", int, 410, DemandIfChanged, No)                           \
    SETTING(MiniViewHeight, "Mini View", "Height", int, 250, DemandIfChanged, No)                         \
    SETTING(MiniViewTopSplit, "Mini View", "TopSplit", int, 100, DemandIfChanged, No)                     \
    SETTING(MiniViewBottomSplit, "Mini View", "BottomSplit", int, 100, DemandIfChanged, No)               \
    SETTING(AppHotKey, "System", "AppHotKey", QString, "Ctrl+\\", Own, No)                                \
    SETTING(AppHotKeyActive, "System", "AppHotKeyActive", bool, true, Own, No)                            \
    SETTING(VisibleFullView, "Toolbar", "VisibleFullView", QString, "Default", Demand, No)                \
    SETTING(VisibleMiniView, "Toolbar", "VisibleMiniView", QString, "Default", Demand, No)                \
    SETTING(ToneColorsCant, "Document Editor", "ToneColorsCant", QString, "", Own, No)                    \
    SETTING(ToneColorsMand, "Document Editor", "ToneColorsMand", QString, "", Own, No)                    \
    SETTING(DefaultDefLangs, "Document Editor Defaults", "DefaultDefLangs", QString, ComputedDefault, Own, No) \
    SETTING(DefaultMainLang, "Document Editor Defaults", "DefaultMainLang", int, ComputedDefault, Own, No) \
    SETTING(DefaultMainRom, "Document Editor Defaults", "DefaultMainRom", int, ComputedDefault, Own, No)  \
    SETTING(DefaultSubLang, "Document Editor Defaults", "DefaultSubLang", int, 0, Demand, No)             \
    SETTING(DefaultSubRom, "Document Editor Defaults", "DefaultSubRom", int, 0, Demand, No)               \
    SETTING(DefaultInvertLines, "Document Editor Defaults", "DefaultInvertLines", bool, false, Demand, No) \
    SETTING(DocEditorLeft, "Document Editor Form", "Left", int, 600, Demand, No)                          \
    SETTING(DocEditorTop, "Document Editor Form", "Top", int, 25, Demand, No)                             \
    SETTING(DocEditorWidth, "Document Editor Form", "Width", int, 800, Demand, No)                        \
    SETTING(DocEditorHeight, "Document Editor Form", "Height", int, 600, Demand, No)                      \
    SETTING(DocEditorGridHeight, "Document Editor Form", "GridHeight", int, 150, Demand, No)

// Expands a STEP row to nothing, for expansions that want the keys only.
#define BW_SETTINGS_NO_STEP(function)

enum TSettingId : int {
#define BW_SETTING_ID(name, section, key, type, def, access, start) sk##name,
    BW_SETTINGS(BW_SETTING_ID, BW_SETTINGS_NO_STEP)
#undef BW_SETTING_ID
        skSettingCount
};

// How a value stands in the file: Booleans as 1 and 0, integers in decimal,
// texts as they are, a letter as a text of one character.
enum TSettingType { stBoolean, stInteger, stText, stLetter };

template <typename T>
constexpr TSettingType SettingTypeOf = std::is_same_v<T, bool>      ? stBoolean
                                       : std::is_same_v<T, QString> ? stText
                                       : std::is_same_v<T, QChar>   ? stLetter
                                                                    : stInteger;

enum TSettingStart { ssNo, ssRead, ssBack };

struct TComputedDefault {};
inline constexpr TComputedDefault ComputedDefault{};

// A key's default: Number for Booleans and integers, Text for texts and
// letters; Computed when the accessor works it out.
struct TSettingDefault {
    int Number = 0;
    const char* Text = "";
    bool Computed = false;

    constexpr TSettingDefault(int number) : Number(number) {}
    constexpr TSettingDefault(const char* text) : Text(text) {}
    constexpr TSettingDefault(TComputedDefault) : Computed(true) {}
};

struct TSettingKey {
    const char* Section;
    const char* Key;
    TSettingType Type;
    TSettingDefault Default;
    TSettingStart Start;
};

inline constexpr TSettingKey SettingKeys[skSettingCount] = {
#define BW_SETTING_ROW(name, section, key, type, def, access, start) \
    {section, key, SettingTypeOf<type>, TSettingDefault(def), ss##start},
    BW_SETTINGS(BW_SETTING_ROW, BW_SETTINGS_NO_STEP)
#undef BW_SETTING_ROW
};

// The C++ type of a key's value.
template <TSettingId Id>
struct TSettingValue;
#define BW_SETTING_VALUE(name, section, key, type, def, access, start) \
    template <>                                                        \
    struct TSettingValue<sk##name> {                                   \
        using Type = type;                                             \
    };
BW_SETTINGS(BW_SETTING_VALUE, BW_SETTINGS_NO_STEP)
#undef BW_SETTING_VALUE

template <TSettingId Id>
using TSettingValueOf = typename TSettingValue<Id>::Type;

// How accessors take a value: texts by reference, the rest by value.
template <typename T>
using TSettingParam = std::conditional_t<std::is_same_v<T, QString>, const QString&, T>;

inline QString SettingSection(TSettingId id)
{
    return QString::fromLatin1(SettingKeys[id].Section);
}

inline QString SettingKeyName(TSettingId id)
{
    return QString::fromLatin1(SettingKeys[id].Key);
}
