#include "foundation/settings/Options.h"

#include <QDir>
#include <algorithm>
#include <type_traits>

#include "foundation/settings/DataFolders.h"
#include "foundation/Global.h"
#include "foundation/ui/MessageHelpers.h"
#include "platform/files/IniFile.h"
#include "platform/files/TextFile.h"
#include "platform/text/Translation.h"

namespace {

const QString kSettings = QStringLiteral("Settings");
const QString kHistory = QStringLiteral("History");
const QString kUser = QStringLiteral("User");
const QString kConversion = QStringLiteral("Conversion");
const QString kTargetApplication = QStringLiteral("Target Application");
const QString kDocumentEditor = QStringLiteral("Document Editor");
const QString kFolders = QStringLiteral("Folders");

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
    return !a.isEmpty() && a.left(500) == b.left(500);
}

// The first character of the stored text, or the default letter when the
// text is empty.
QChar FlagLetter(const QString& stored, QChar defaultLetter)
{
    return (stored + defaultLetter).at(0);
}

bool FolderExists(const QString& folder)
{
    return !folder.isEmpty() && QDir(folder).exists();
}

// Stores a field setting and writes its key at once.
template <typename T>
void StoreAndWrite(TBWIniFile& ini, T& field, const QString& section, const QString& key, T value)
{
    field = value;
    if constexpr (std::is_same_v<T, bool>)
        ini.WriteBool(section, key, value);
    else
        ini.WriteInteger(section, key, int(value));
}

} // namespace

TBWOptions::TBWOptions() : m_ini(std::make_unique<TBWIniFile>(UserFolder + QStringLiteral("Brushwell.ini")))
{
}

TBWOptions::~TBWOptions()
{
    if (AppInitialized)
        Flush(false);
}

bool TBWOptions::SaveSettings()
{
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
    SharedFolderAllowed = true;
    UserFolderAllowed = true;
    QStringList lines;
    if (!ReadTextFileLines(ProgramFolder + QStringLiteral("Brushwell Setup.ini"), lines))
        return;
    for (const QString& line : lines) {
        const qsizetype eq = line.indexOf(u'=');
        if (eq < 0 || line.left(eq).trimmed().compare(QLatin1String("SaveToShared"), Qt::CaseInsensitive) != 0)
            continue;
        const QString value = line.mid(eq + 1).trimmed().toUpper();
        if (value.startsWith(u'N'))
            SharedFolderAllowed = false;
        else if (value.startsWith(u'A'))
            UserFolderAllowed = false;
        return;
    }
}

// A stored scheme outside its language reads as the language's default,
// so that a first start (which has no Cantonese scheme yet) never keeps 0.
void TBWOptions::ReadHistorySchemes()
{
    const int mand = m_ini->ReadInteger(kHistory, QStringLiteral("LastMandRomScheme"), rsPinyinMarks);
    const int cant = m_ini->ReadInteger(kHistory, QStringLiteral("LastCantRomScheme"), rsYaleMarks);
    LastMandRomScheme = mand >= 0 && mand <= 255 && IsMandarinScheme(quint8(mand)) ? quint8(mand) : rsPinyinMarks;
    LastCantRomScheme = cant >= 0 && cant <= 255 && IsCantoneseScheme(quint8(cant)) ? quint8(cant) : rsYaleMarks;
    if (IsMandarinScheme(RomanizationScheme))
        LastMandRomScheme = RomanizationScheme;
    else if (IsCantoneseScheme(RomanizationScheme))
        LastCantRomScheme = RomanizationScheme;
    WriteHistorySchemes();
}

void TBWOptions::WriteHistorySchemes()
{
    m_ini->WriteInteger(kHistory, QStringLiteral("LastMandRomScheme"), LastMandRomScheme);
    m_ini->WriteInteger(kHistory, QStringLiteral("LastCantRomScheme"), LastCantRomScheme);
}

void TBWOptions::ReadFolders()
{
    QString documents = GetSpecialFolder(sfDocuments);
    auto read = [&](QString& field, const char* key) {
        field = m_ini->ReadString(kFolders, QLatin1String(key), QString());
        if (!FolderExists(field))
            field = documents;
    };
    read(LastBWDocFolder, "LastBWDocFolder");
    read(LastImportFolder, "LastImportFolder");
    read(LastExportFolder, "LastExportFolder");
    read(LastBackupFolder, "LastBackupFolder");
}

void TBWOptions::LoadSettings()
{
    ReadSetupFile();

    SetMainFormTop(GetMainFormTop());
    SetMainFormLeft(GetMainFormLeft());
    SetMainFormWidth(GetMainFormWidth());
    SetMainFormHeight(GetMainFormHeight());

    SetDisplayLanguages(m_ini->ReadInteger(kSettings, QStringLiteral("DisplayLanguages"), 1));
    DefsMainLangID = quint8(m_ini->ReadInteger(kSettings, QStringLiteral("DefsMainLangID"), 1));
    DefsSubLangID = quint8(m_ini->ReadInteger(kSettings, QStringLiteral("DefsSubLangID"), 2));
    // Each setter writes its key before the next key is read, so the
    // "at least one of the two" rule shows in what the next read finds.
    SetInsertChinese(m_ini->ReadBool(kSettings, QStringLiteral("InsertChinese"), true));
    SetInsertRomanization(m_ini->ReadBool(kSettings, QStringLiteral("InsertRomanization"), true));
    SetInsertDef1(m_ini->ReadBool(kSettings, QStringLiteral("InsertDef1"), false));
    SetUseRubyFields(m_ini->ReadBool(kSettings, QStringLiteral("UseRubyFields"), false));

    LoadCurrentStyle();
    ReadHistorySchemes();

    SetUserFlag1Text(m_ini->ReadString(kUser, QStringLiteral("UserFlag1Text"), QStringLiteral("User Flag 1")));
    SetUserFlag1Char(FlagLetter(m_ini->ReadString(kUser, QStringLiteral("UserFlag1Char"), QStringLiteral("1")), u'1'));
    SetUserFlag2Text(m_ini->ReadString(kUser, QStringLiteral("UserFlag2Text"), QStringLiteral("User Flag 2")));
    SetUserFlag2Char(FlagLetter(m_ini->ReadString(kUser, QStringLiteral("UserFlag2Char"), QStringLiteral("2")), u'2'));

    SetShowWelcomeScreen(m_ini->ReadBool(QStringLiteral("Help"), QStringLiteral("ShowWelcomeScreen"), true));
    SetTargetApplication(m_ini->ReadInteger(kTargetApplication, QStringLiteral("Application"), 3));
    SetInsertFirstDefOnly(m_ini->ReadBool(kConversion, QStringLiteral("InsertFirstDefOnly"), true));
    SetTrimDefinitions(m_ini->ReadBool(kConversion, QStringLiteral("TrimDefinitions"), true));
    SetKeepDocFormat(m_ini->ReadBool(kConversion, QStringLiteral("KeepDocFormat"), false));
    SetReplaceFullWidthChars(m_ini->ReadBool(kConversion, QStringLiteral("ReplaceFullWidthChars"), true));
    SetTruncationRatio(m_ini->ReadInteger(kConversion, QStringLiteral("TruncationRatio"), 200));
    SetTruncationThreshold(m_ini->ReadInteger(kConversion, QStringLiteral("TruncationThreshold"), 75));
    SetUseOptionsFontNames(m_ini->ReadBool(kConversion, QStringLiteral("UseOptionsFontNames"), true));
    SetCorrectVariants(m_ini->ReadBool(kConversion, QStringLiteral("CorrectVariants"), true));
    SetYiBuTones(quint8(m_ini->ReadInteger(QStringLiteral("Romanization"), QStringLiteral("YiBuTones"), 1)));

    SaveToSharedAtStart = m_ini->ReadBool(QStringLiteral("Data"), QStringLiteral("SaveToShared"), SharedFolderAllowed);
    SetSaveToShared(SaveToSharedAtStart);

    ReadFolders();

    SetAutoApplySizeAndColor(m_ini->ReadBool(QStringLiteral("Other"), QStringLiteral("AutoApplySizeAndColor"), true));
    SetUpdateWordFrequencies(m_ini->ReadBool(QStringLiteral("Other"), QStringLiteral("UpdateWordFrequencies"), false));
    SetSpeedUpMSWord(m_ini->ReadBool(kSettings, QStringLiteral("SpeedUpMSWord"), true));
    SetWordListSelColor(GetWordListSelColor());
    SetAppToFrontAllowed(GetAppToFrontAllowed());
    SetLargeIcons(GetLargeIcons());
    SetShowCaption(GetShowCaption());
    SetAutoWrap(GetAutoWrap());

    Units = quint8(m_ini->ReadInteger(kDocumentEditor, QStringLiteral("Units"), 2));
    SetTargetAppPrompted(m_ini->ReadBool(kTargetApplication, QStringLiteral("TargetAppPrompted"), false));
    SetSaveStylesForNewDocs(m_ini->ReadBool(kDocumentEditor, QStringLiteral("SaveStylesForNewDocs"), true));
    SetSaveLanguagesForNewDocs(m_ini->ReadBool(kDocumentEditor, QStringLiteral("SaveLanguagesForNewDocs"), true));
    SetUpdateDocStyles(m_ini->ReadBool(kDocumentEditor, QStringLiteral("UpdateDocStyles"), true));

    InsertFontStyle = 0;
    WatchClipboard = false;
    ShowBothScripts = false;
}

// ---- Field setters ----------------------------------------------------------

void TBWOptions::SetShowWelcomeScreen(bool value)
{
    StoreAndWrite(*m_ini, ShowWelcomeScreen, QStringLiteral("Help"), QStringLiteral("ShowWelcomeScreen"), value);
}

void TBWOptions::SetDisplayLanguages(int count)
{
    StoreAndWrite(*m_ini, DisplayLanguages, kSettings, QStringLiteral("DisplayLanguages"), count);
}

void TBWOptions::SetDefsMainLangID(quint8 id)
{
    StoreAndWrite(*m_ini, DefsMainLangID, kSettings, QStringLiteral("DefsMainLangID"), id);
}

void TBWOptions::SetDefsSubLangID(quint8 id)
{
    StoreAndWrite(*m_ini, DefsSubLangID, kSettings, QStringLiteral("DefsSubLangID"), id);
}

void TBWOptions::SetInsertChinese(bool value)
{
    if (value != InsertChinese) {
        InsertChinese = value;
        m_ini->WriteBool(kSettings, QStringLiteral("InsertChinese"), value);
    }
    if (!InsertChinese && !InsertRomanization)
        SetInsertRomanization(true);
}

void TBWOptions::SetInsertRomanization(bool value)
{
    if (value != InsertRomanization) {
        InsertRomanization = value;
        m_ini->WriteBool(kSettings, QStringLiteral("InsertRomanization"), value);
    }
    if (!InsertChinese && !InsertRomanization)
        SetInsertChinese(true);
}

void TBWOptions::SetInsertDef1(bool value)
{
    StoreAndWrite(*m_ini, InsertDef1, kSettings, QStringLiteral("InsertDef1"), value);
}

void TBWOptions::SetUseRubyFields(bool value)
{
    StoreAndWrite(*m_ini, UseRubyFields, kSettings, QStringLiteral("UseRubyFields"), value);
}

void TBWOptions::SetRomanizationScheme(TRomanizationScheme scheme)
{
    RomanizationScheme = scheme;
    if (IsMandarinScheme(scheme))
        LastMandRomScheme = scheme;
    else if (IsCantoneseScheme(scheme))
        LastCantRomScheme = scheme;
    m_ini->WriteInteger(QStringLiteral("Current Style"), QStringLiteral("RomanizationScheme"), scheme);
    WriteHistorySchemes();
}

void TBWOptions::SetCharacterSet(TCharacterSet charSet)
{
    CharacterSet = charSet;
    m_ini->WriteInteger(QStringLiteral("Current Style"), QStringLiteral("CharacterSet"), charSet);
}

void TBWOptions::SetReplaceFullWidthChars(bool value)
{
    StoreAndWrite(*m_ini, ReplaceFullWidthChars, kConversion, QStringLiteral("ReplaceFullWidthChars"), value);
}

void TBWOptions::SetTruncationRatio(int value)
{
    StoreAndWrite(*m_ini, TruncationRatio, kConversion, QStringLiteral("TruncationRatio"), value);
}

void TBWOptions::SetTruncationThreshold(int value)
{
    StoreAndWrite(*m_ini, TruncationThreshold, kConversion, QStringLiteral("TruncationThreshold"), value);
}

void TBWOptions::SetKeepDocFormat(bool value)
{
    // Without the document's own formatting the option fonts must be used.
    if (!value)
        SetUseOptionsFontNames(true);
    KeepDocFormat = value;
    m_ini->WriteBool(kConversion, QStringLiteral("KeepDocFormat"), value);
}

void TBWOptions::SetInsertFirstDefOnly(bool value)
{
    StoreAndWrite(*m_ini, InsertFirstDefOnly, kConversion, QStringLiteral("InsertFirstDefOnly"), value);
}

void TBWOptions::SetTrimDefinitions(bool value)
{
    StoreAndWrite(*m_ini, TrimDefinitions, kConversion, QStringLiteral("TrimDefinitions"), value);
}

void TBWOptions::SetCorrectVariants(bool value)
{
    StoreAndWrite(*m_ini, CorrectVariants, kConversion, QStringLiteral("CorrectVariants"), value);
}

void TBWOptions::SetUseOptionsFontNames(bool value)
{
    StoreAndWrite(*m_ini, UseOptionsFontNames, kConversion, QStringLiteral("UseOptionsFontNames"), value);
}

void TBWOptions::SetUserFlag1Char(QChar ch)
{
    if (IsReservedFlagLetter(ch, u'2', UserFlag2Char))
        return;
    UserFlag1Char = ch;
    m_ini->WriteString(kUser, QStringLiteral("UserFlag1Char"), QString(ch));
}

void TBWOptions::SetUserFlag2Char(QChar ch)
{
    if (IsReservedFlagLetter(ch, u'1', UserFlag1Char))
        return;
    UserFlag2Char = ch;
    m_ini->WriteString(kUser, QStringLiteral("UserFlag2Char"), QString(ch));
}

void TBWOptions::SetUserFlag1Text(const QString& text)
{
    if (SameFlagText(text, UserFlag2Text))
        return;
    UserFlag1Text = text;
    m_ini->WriteString(kUser, QStringLiteral("UserFlag1Text"), text);
}

void TBWOptions::SetUserFlag2Text(const QString& text)
{
    if (SameFlagText(text, UserFlag1Text))
        return;
    UserFlag2Text = text;
    m_ini->WriteString(kUser, QStringLiteral("UserFlag2Text"), text);
}

void TBWOptions::SetAutoApplySizeAndColor(bool value)
{
    StoreAndWrite(*m_ini, AutoApplySizeAndColor, QStringLiteral("Other"), QStringLiteral("AutoApplySizeAndColor"), value);
}

void TBWOptions::SetUpdateWordFrequencies(bool value)
{
    StoreAndWrite(*m_ini, UpdateWordFrequencies, QStringLiteral("Other"), QStringLiteral("UpdateWordFrequencies"), value);
}

void TBWOptions::SetTargetApplication(int code)
{
    StoreAndWrite(*m_ini, TargetApplication, kTargetApplication, QStringLiteral("Application"), code);
}

void TBWOptions::SetSpeedUpMSWord(bool value)
{
    StoreAndWrite(*m_ini, SpeedUpMSWord, kSettings, QStringLiteral("SpeedUpMSWord"), value);
}

void TBWOptions::SetYiBuTones(quint8 mode)
{
    StoreAndWrite(*m_ini, YiBuTones, QStringLiteral("Romanization"), QStringLiteral("YiBuTones"), mode);
}

void TBWOptions::SetUnits(quint8 unit)
{
    if (unit == Units)
        return;
    Units = unit;
    m_ini->WriteInteger(kDocumentEditor, QStringLiteral("Units"), unit);
}

void TBWOptions::SetSaveStylesForNewDocs(bool value)
{
    StoreAndWrite(*m_ini, SaveStylesForNewDocs, kDocumentEditor, QStringLiteral("SaveStylesForNewDocs"), value);
}

void TBWOptions::SetUpdateDocStyles(bool value)
{
    StoreAndWrite(*m_ini, UpdateDocStyles, kDocumentEditor, QStringLiteral("UpdateDocStyles"), value);
}

void TBWOptions::SetSaveLanguagesForNewDocs(bool value)
{
    StoreAndWrite(*m_ini, SaveLanguagesForNewDocs, kDocumentEditor, QStringLiteral("SaveLanguagesForNewDocs"), value);
}

void TBWOptions::SetTargetAppPrompted(bool value)
{
    StoreAndWrite(*m_ini, TargetAppPrompted, kTargetApplication, QStringLiteral("TargetAppPrompted"), value);
}

void TBWOptions::SetSaveToShared(bool value)
{
    m_ini->WriteBool(QStringLiteral("Data"), QStringLiteral("SaveToShared"), value);
}

void TBWOptions::SetFolder(QString& field, const QString& key, const QString& folder)
{
    if (folder == field || !FolderExists(folder))
        return;
    field = folder;
    m_ini->WriteString(kFolders, key, folder);
}

void TBWOptions::SetLastBWDocFolder(const QString& folder)
{
    SetFolder(LastBWDocFolder, QStringLiteral("LastBWDocFolder"), folder);
}

void TBWOptions::SetLastImportFolder(const QString& folder)
{
    SetFolder(LastImportFolder, QStringLiteral("LastImportFolder"), folder);
}

void TBWOptions::SetLastExportFolder(const QString& folder)
{
    SetFolder(LastExportFolder, QStringLiteral("LastExportFolder"), folder);
}

void TBWOptions::SetLastBackupFolder(const QString& folder)
{
    SetFolder(LastBackupFolder, QStringLiteral("LastBackupFolder"), folder);
}

void TBWOptions::SetInsertFontStyle(int variant)
{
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
    if (IsMandarinScheme(RomanizationScheme))
        return CharacterSet == 2 ? 1 : 0;
    if (IsCantoneseScheme(RomanizationScheme))
        return 2;
    return -1;
}

bool TBWOptions::UseRubyFieldsEffective() const
{
    return TargetApplication == 2 || UseRubyFields;
}

bool TBWOptions::InsertDefinitionEffective() const
{
    return (TargetApplication == 1 || TargetApplication == 3) && InsertDef1;
}

bool TBWOptions::GetSaveToShared() const
{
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
    return QStringLiteral("Version 1.42");
}

QString TBWOptions::GetCopyrightText() const
{
    return QStringLiteral("Copyright © 2026 Brushwell");
}

// ---- The one object -----------------------------------------------------------

TBWOptions* GetOptions()
{
    if (!g_options)
        g_options = new TBWOptions();
    return g_options;
}

void FreeOptions()
{
    delete g_options;
    g_options = nullptr;
}
