/*
 * Keeps the program's options in memory and stores the lasting ones in Brushwell.ini. The table
 * BW_SETTINGS drives the loading and generates the plain setters; options that depend on one
 * another have setters written by hand. Setters pass their values to m_ini, and Flush has it
 * update the file and can report a failure. The constructor builds the file name from UserFolder,
 * so that folder must be set before the first GetOptions, and the values are read only when
 * LoadSettings is called.
 */
#include "foundation/settings/Options.h"

#include <QDir>
#include <algorithm>

#include "foundation/settings/DataFolders.h"
#include "foundation/settings/ProgramVersion.h"
#include "foundation/settings/SettingsAccess.h"
#include "foundation/Global.h"
#include "foundation/desktop/MessageHelpers.h"
#include "platform/files/IniFile.h"
#include "platform/files/TextFile.h"
#include "platform/text/Translation.h"

namespace {

// Created by the first GetOptions and deleted by FreeOptions; callers only borrow the pointer.
TBWOptions* g_options = nullptr;

// Refused flag letters: those of the fixed definition flags and the other
// user flag's digit.
bool IsReservedFlagLetter(QChar ch, QChar otherDigit, QChar otherFlag)
{
    if (ch.unicode() > 0xFF)
        return false;
    return ch == otherDigit || ch == u'C' || ch == u'I' || ch == u'M' || ch == u'U' || ch == otherFlag;
}

bool SameFlagText(const QString& a, const QString& b)
{
    // Two empty texts do not clash, so both flags can go without one. Only the first 500
    // characters are compared.
    return !a.isEmpty() && a.left(500) == b.left(500);
}

} // namespace

TBWOptions::TBWOptions() : m_ini(std::make_unique<TBWIniFile>(UserFolder + QStringLiteral("Brushwell.ini")))
{
}

TBWOptions::~TBWOptions()
{
    // Passes false, so a failure while the object is being destroyed shows no message box.
    if (AppInitialized)
        Flush(false);
}

bool TBWOptions::SaveSettings()
{
    // Before the program is initialized nothing is written and the call still counts as a success.
    return !AppInitialized || Flush(true);
}

bool TBWOptions::Flush(bool report)
{
    if (m_ini->UpdateFile())
        return true;
    if (report)
        ShowMessageBox(nullptr,
                       _("The settings could not be saved to %1:\n%2").arg(QDir::toNativeSeparators(m_ini->FileName()), m_ini->LastError()),
                       _("Brushwell"), mbOk | mbIconError);
    return false;
}

// ---- LoadSettings ---------------------------------------------------------

void TBWOptions::ReadSetupFile()
{
    // Both folders are allowed unless the setup file says otherwise, so a missing file restricts
    // nothing.
    SharedFolderAllowed = true;
    UserFolderAllowed = true;
    QStringList lines;
    if (!ReadTextFileLines(ProgramFolder + QStringLiteral("Brushwell Setup.ini"), lines))
        return;
    for (const QString& line : lines) {
        const qsizetype eq = line.indexOf(u'=');
        // Spaces around the key and its case are ignored. Lines without an equals sign, such as
        // section headings, are passed over.
        if (eq < 0 || line.left(eq).trimmed().compare(QLatin1String("SaveToShared"), Qt::CaseInsensitive) != 0)
            continue;
        // Only the first letter matters: "no" and "N" rule out the shared folder, a value
        // beginning with A rules out the user folder, and any other value leaves both allowed.
        const QString value = line.mid(eq + 1).trimmed().toUpper();
        if (value.startsWith(u'N'))
            SharedFolderAllowed = false;
        else if (value.startsWith(u'A'))
            UserFolderAllowed = false;
        // The first SaveToShared line decides; later ones are not read.
        return;
    }
}

// A stored scheme outside its language reads as the language's default,
// so that a first start (which has no Cantonese scheme yet) never keeps 0.
void TBWOptions::ReadHistorySchemes()
{
    // Held as int until the range is checked. Cast straight to quint8, a stored 300 would become
    // 44 and might pass as a scheme.
    const int mand = ReadSetting<skLastMandRomScheme>(*m_ini);
    const int cant = ReadSetting<skLastCantRomScheme>(*m_ini);
    LastMandRomScheme = mand >= 0 && mand <= 255 && IsMandarinScheme(quint8(mand)) ? quint8(mand) : rsPinyinMarks;
    LastCantRomScheme = cant >= 0 && cant <= 255 && IsCantoneseScheme(quint8(cant)) ? quint8(cant) : rsYaleMarks;
    // The current scheme overrides the stored history of its language, so RomanizationScheme must
    // be loaded before this step runs.
    if (IsMandarinScheme(RomanizationScheme))
        LastMandRomScheme = RomanizationScheme;
    else if (IsCantoneseScheme(RomanizationScheme))
        LastCantRomScheme = RomanizationScheme;
    WriteHistorySchemes();
}

void TBWOptions::WriteHistorySchemes()
{
    WriteSetting<skLastMandRomScheme>(*m_ini, LastMandRomScheme);
    WriteSetting<skLastCantRomScheme>(*m_ini, LastCantRomScheme);
}

// The value read at start stays in force until the program ends; the
// setup file's permission is its default.
void TBWOptions::ReadSaveToShared()
{
    SaveToSharedAtStart = ReadSetting<skSaveToShared>(*m_ini, SharedFolderAllowed);
    SetSaveToShared(SaveToSharedAtStart);
}

// A folder that no longer exists reads as the documents folder; nothing is
// written back.
void TBWOptions::ReadFolders()
{
    const QString documents = GetSpecialFolder(sfDocuments);
    // Gives back the folder itself when it exists, otherwise the documents folder.
    const auto existing = [&](const QString& folder) { return FolderExists(folder) ? folder : documents; };
    LastBWDocFolder = existing(ReadSetting<skLastBWDocFolder>(*m_ini));
    LastImportFolder = existing(ReadSetting<skLastImportFolder>(*m_ini));
    LastExportFolder = existing(ReadSetting<skLastExportFolder>(*m_ini));
    LastBackupFolder = existing(ReadSetting<skLastBackupFolder>(*m_ini));
}

// Every key of the table in its order: Back keys through their setters,
// Read keys into their fields, and the steps with rules of their own.
void TBWOptions::LoadSettings()
{
    // Has to come first: ReadSaveToShared uses SharedFolderAllowed as the default for its key.
    ReadSetupFile();

// The table's start column picks the macro by its name. An entry X marked Back becomes
// SetX(ReadSetting<skX>(*m_ini)), so the setter's rules apply and the key may be written back.
#define BW_LOAD_KEY(name, section, key, type, def, access, start) BW_LOAD_##start(name)
#define BW_LOAD_Back(name) Set##name(ReadSetting<sk##name>(*m_ini));
// Assigns the field directly, which bypasses the setter and any rules in it.
#define BW_LOAD_Read(name) name = ReadSetting<sk##name>(*m_ini);
#define BW_LOAD_No(name)
// A step runs at its own position in the table, so it can rely on the keys above it and not on
// those below.
#define BW_LOAD_STEP(function) function();
    BW_SETTINGS(BW_LOAD_KEY, BW_LOAD_STEP)
#undef BW_LOAD_KEY
#undef BW_LOAD_Back
#undef BW_LOAD_Read
#undef BW_LOAD_No
#undef BW_LOAD_STEP

    // Values the table reads that could not be read as stored go back as
    // the program uses them (the accessors written by hand keep their own
    // rules).
#define BW_AS_USED(name, section, key, type, def, access, start) BW_AS_USED_##access(name)
#define BW_AS_USED_Field(name) WriteBackAsUsed<sk##name>(*m_ini);
#define BW_AS_USED_Demand(name) WriteBackAsUsed<sk##name>(*m_ini);
#define BW_AS_USED_DemandIfChanged(name) WriteBackAsUsed<sk##name>(*m_ini);
#define BW_AS_USED_Own(name)
    BW_SETTINGS(BW_AS_USED, BW_SETTINGS_NO_STEP)
#undef BW_AS_USED
#undef BW_AS_USED_Field
#undef BW_AS_USED_Demand
#undef BW_AS_USED_DemandIfChanged
#undef BW_AS_USED_Own

    InsertFontStyle = 0;
    // These two always start switched off; their setters change the field and write no key.
    WatchClipboard = false;
    ShowBothScripts = false;
}

// ---- Field setters ----------------------------------------------------------

// The Field keys of the table: store the field and write the key.
#define BW_FIELD_SETTER(name, section, key, type, def, access, start) BW_FIELD_SETTER_##access(name)
// One setter is generated for each entry whose access is Field.
#define BW_FIELD_SETTER_Field(name)                                              \
    void TBWOptions::Set##name(TSettingParam<TSettingValueOf<sk##name>> value) \
    {                                                                            \
        StoreSetting<sk##name>(*m_ini, name, value);                             \
    }
// The other access kinds expand to nothing here, so no second definition clashes with a setter
// written by hand.
#define BW_FIELD_SETTER_Demand(name)
#define BW_FIELD_SETTER_DemandIfChanged(name)
#define BW_FIELD_SETTER_Own(name)
BW_SETTINGS(BW_FIELD_SETTER, BW_SETTINGS_NO_STEP)
#undef BW_FIELD_SETTER
#undef BW_FIELD_SETTER_Field
#undef BW_FIELD_SETTER_Demand
#undef BW_FIELD_SETTER_DemandIfChanged
#undef BW_FIELD_SETTER_Own

void TBWOptions::SetInsertChinese(bool value)
{
    if (value != InsertChinese)
        StoreSetting<skInsertChinese>(*m_ini, InsertChinese, value);
    // At least one of Chinese and romanization stays on: switching off the last one switches on
    // the other. The test also runs when the value is unchanged, so a state with both off is
    // repaired. The two setters call each other but stop after one turn, because the second has
    // just set its own field to true.
    if (!InsertChinese && !InsertRomanization)
        SetInsertRomanization(true);
}

void TBWOptions::SetInsertRomanization(bool value)
{
    if (value != InsertRomanization)
        StoreSetting<skInsertRomanization>(*m_ini, InsertRomanization, value);
    // The same rule from the other side; a change to one setter needs its match in the other.
    if (!InsertChinese && !InsertRomanization)
        SetInsertChinese(true);
}

void TBWOptions::SetRomanizationScheme(TRomanizationScheme scheme)
{
    RomanizationScheme = scheme;
    // The last scheme of each language is remembered separately, so choosing a Cantonese scheme
    // leaves the Mandarin one as it was. A scheme of neither language changes neither.
    if (IsMandarinScheme(scheme))
        LastMandRomScheme = scheme;
    else if (IsCantoneseScheme(scheme))
        LastCantRomScheme = scheme;
    WriteSetting<skRomanizationScheme>(*m_ini, scheme);
    WriteHistorySchemes();
}

void TBWOptions::SetCharacterSet(TCharacterSet charSet)
{
    CharacterSet = charSet;
    WriteSetting<skCharacterSet>(*m_ini, charSet);
}

// The link works one way: switching this option on again does not switch the option fonts off.
void TBWOptions::SetKeepDocFormat(bool value)
{
    // Without the document's own formatting the option fonts must be used.
    if (!value)
        SetUseOptionsFontNames(true);
    StoreSetting<skKeepDocFormat>(*m_ini, KeepDocFormat, value);
}

void TBWOptions::SetUserFlag1Char(QChar ch)
{
    // A refused letter is ignored without a message and the old one stays. The digit 2 is barred
    // here and the digit 1 in the setter of the other flag.
    if (!IsReservedFlagLetter(ch, u'2', UserFlag2Char))
        StoreSetting<skUserFlag1Char>(*m_ini, UserFlag1Char, ch);
}

void TBWOptions::SetUserFlag2Char(QChar ch)
{
    if (!IsReservedFlagLetter(ch, u'1', UserFlag1Char))
        StoreSetting<skUserFlag2Char>(*m_ini, UserFlag2Char, ch);
}

void TBWOptions::SetUserFlag1Text(const QString& text)
{
    // A text equal to the other flag's is ignored, and the old text stays.
    if (!SameFlagText(text, UserFlag2Text))
        StoreSetting<skUserFlag1Text>(*m_ini, UserFlag1Text, text);
}

void TBWOptions::SetUserFlag2Text(const QString& text)
{
    if (!SameFlagText(text, UserFlag1Text))
        StoreSetting<skUserFlag2Text>(*m_ini, UserFlag2Text, text);
}

void TBWOptions::SetUnits(quint8 unit)
{
    if (unit != Units)
        StoreSetting<skUnits>(*m_ini, Units, unit);
}

void TBWOptions::SetSaveToShared(bool value)
{
    // Only the key is written. SaveToSharedAtStart keeps its value, so a change takes effect when
    // the settings are next loaded.
    WriteSetting<skSaveToShared>(*m_ini, value);
}

// Shared by the four folder setters. A folder that does not exist is ignored, so the field keeps
// its earlier value.
template <TSettingId Id>
void TBWOptions::SetFolder(QString& field, const QString& folder)
{
    if (folder != field && FolderExists(folder))
        StoreSetting<Id>(*m_ini, field, folder);
}

void TBWOptions::SetLastBWDocFolder(const QString& folder)
{
    SetFolder<skLastBWDocFolder>(LastBWDocFolder, folder);
}

void TBWOptions::SetLastImportFolder(const QString& folder)
{
    SetFolder<skLastImportFolder>(LastImportFolder, folder);
}

void TBWOptions::SetLastExportFolder(const QString& folder)
{
    SetFolder<skLastExportFolder>(LastExportFolder, folder);
}

void TBWOptions::SetLastBackupFolder(const QString& folder)
{
    SetFolder<skLastBackupFolder>(LastBackupFolder, folder);
}

void TBWOptions::SetInsertFontStyle(int variant)
{
    // Values out of range are pulled to the nearest end: -1 becomes 0 and 5 becomes 2. The choice
    // is not written to the settings file.
    InsertFontStyle = std::clamp(variant, 0, 2);
}

void TBWOptions::SetShowBothScripts(bool value)
{
    ShowBothScripts = value;
}

void TBWOptions::SetWatchClipboard(bool value)
{
    WatchClipboard = value;
}

// ---- Derived queries --------------------------------------------------------

int TBWOptions::GetLanguageMode() const
{
    // Mandarin gives 1 with character set 2 and 0 with any other. Cantonese gives 2 whatever the
    // character set, and a scheme of neither language gives -1.
    if (IsMandarinScheme(RomanizationScheme))
        return CharacterSet == 2 ? 1 : 0;
    if (IsCantoneseScheme(RomanizationScheme))
        return 2;
    return -1;
}

bool TBWOptions::UseRubyFieldsEffective() const
{
    // Target 2 uses ruby fields even when the option is off; for the others the option decides.
    return TargetApplication == 2 || UseRubyFields;
}

bool TBWOptions::InsertDefinitionEffective() const
{
    // The option has an effect only for targets 1 and 3; the stored choice stays unchanged for the
    // rest.
    return (TargetApplication == 1 || TargetApplication == 3) && InsertDef1;
}

bool TBWOptions::GetSaveToShared() const
{
    // Uses the value read at start and not the key written since, and the setup file can still
    // forbid the shared folder.
    return SaveToSharedAtStart && SharedFolderAllowed;
}

QString TBWOptions::GetChineseFontName() const
{
    return ChineseFonts[0].Name;
}

QString TBWOptions::GetRomanizationFontName() const
{
    return RomFonts[0].Name;
}

QString TBWOptions::GetDefinitionFontName() const
{
    return Def1Fonts[0].Name;
}

QString TBWOptions::GetVersionText() const
{
    return QStringLiteral("Version ") + ProgramVersion();
}

QString TBWOptions::GetCopyrightText() const
{
    return QStringLiteral("Copyright © 2026 Brushwell");
}

// ---- The one object -----------------------------------------------------------

TBWOptions* GetOptions()
{
    // Only constructs the object; the fields get their stored values when LoadSettings is called
    // on it.
    if (!g_options)
        g_options = new TBWOptions();
    return g_options;
}

void FreeOptions()
{
    // Deleting runs the destructor, which saves the settings if the program was initialized. With
    // the pointer reset, a second call does nothing and a later GetOptions builds a new object.
    delete g_options;
    g_options = nullptr;
}
