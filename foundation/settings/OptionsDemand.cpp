// The settings that are read from the image each time they are asked for.
#include <QKeySequence>

#include "foundation/settings/Options.h"
#include "platform/files/IniFile.h"

namespace {

const QString kMainForm = QStringLiteral("Main Form");
const QString kMiniView = QStringLiteral("Mini View");
const QString kSystem = QStringLiteral("System");
const QString kToolbar = QStringLiteral("Toolbar");
const QString kDocumentEditor = QStringLiteral("Document Editor");
const QString kEditorDefaults = QStringLiteral("Document Editor Defaults");
const QString kEditorForm = QStringLiteral("Document Editor Form");

std::function<QString()>& FirstDefLanguageSource()
{
    static std::function<QString()> source;
    return source;
}

} // namespace

// Keys whose setters write only when the value changes compare with what
// the getter gives now (the stored value or the default).
void TBWOptions::WriteIntIfChanged(const QString& section, const QString& key, int value, int defaultValue)
{
    if (value != m_ini->ReadInteger(section, key, defaultValue))
        m_ini->WriteInteger(section, key, value);
}

// [Main Form]
int TBWOptions::GetMainFormTop() { return m_ini->ReadInteger(kMainForm, QStringLiteral("Top"), 0); }
int TBWOptions::GetMainFormLeft() { return m_ini->ReadInteger(kMainForm, QStringLiteral("Left"), 0); }
int TBWOptions::GetMainFormWidth() { return m_ini->ReadInteger(kMainForm, QStringLiteral("Width"), 676); }
int TBWOptions::GetMainFormHeight() { return m_ini->ReadInteger(kMainForm, QStringLiteral("Height"), 369); }
void TBWOptions::SetMainFormTop(int value) { m_ini->WriteInteger(kMainForm, QStringLiteral("Top"), value); }
void TBWOptions::SetMainFormLeft(int value) { m_ini->WriteInteger(kMainForm, QStringLiteral("Left"), value); }
void TBWOptions::SetMainFormWidth(int value) { m_ini->WriteInteger(kMainForm, QStringLiteral("Width"), value); }
void TBWOptions::SetMainFormHeight(int value) { m_ini->WriteInteger(kMainForm, QStringLiteral("Height"), value); }

TColor TBWOptions::GetWordListSelColor()
{
    return TColor(m_ini->ReadInteger(kMainForm, QStringLiteral("WordListSelColor"), 0xC0C0C0));
}

void TBWOptions::SetWordListSelColor(TColor color)
{
    m_ini->WriteInteger(kMainForm, QStringLiteral("WordListSelColor"), int(color));
}

bool TBWOptions::GetAlwaysOnTop() { return m_ini->ReadBool(kMainForm, QStringLiteral("AlwaysOnTop"), false); }
bool TBWOptions::GetMaximized() { return m_ini->ReadBool(kMainForm, QStringLiteral("Maximized"), false); }

void TBWOptions::SetAlwaysOnTop(bool value)
{
    if (value != GetAlwaysOnTop())
        m_ini->WriteBool(kMainForm, QStringLiteral("AlwaysOnTop"), value);
}

void TBWOptions::SetMaximized(bool value)
{
    if (value != GetMaximized())
        m_ini->WriteBool(kMainForm, QStringLiteral("Maximized"), value);
}

// [Mini View]
int TBWOptions::GetMiniViewTop() { return m_ini->ReadInteger(kMiniView, QStringLiteral("Top"), 0); }
int TBWOptions::GetMiniViewLeft() { return m_ini->ReadInteger(kMiniView, QStringLiteral("Left"), 100); }
int TBWOptions::GetMiniViewWidth() { return m_ini->ReadInteger(kMiniView, QStringLiteral("Width"), 410); }
int TBWOptions::GetMiniViewHeight() { return m_ini->ReadInteger(kMiniView, QStringLiteral("Height"), 250); }
int TBWOptions::GetMiniViewTopSplit() { return m_ini->ReadInteger(kMiniView, QStringLiteral("TopSplit"), 100); }
int TBWOptions::GetMiniViewBottomSplit() { return m_ini->ReadInteger(kMiniView, QStringLiteral("BottomSplit"), 100); }
void TBWOptions::SetMiniViewTop(int value) { WriteIntIfChanged(kMiniView, QStringLiteral("Top"), value, 0); }
void TBWOptions::SetMiniViewLeft(int value) { WriteIntIfChanged(kMiniView, QStringLiteral("Left"), value, 100); }
void TBWOptions::SetMiniViewWidth(int value) { WriteIntIfChanged(kMiniView, QStringLiteral("Width"), value, 410); }
void TBWOptions::SetMiniViewHeight(int value) { WriteIntIfChanged(kMiniView, QStringLiteral("Height"), value, 250); }
void TBWOptions::SetMiniViewTopSplit(int value) { WriteIntIfChanged(kMiniView, QStringLiteral("TopSplit"), value, 100); }
void TBWOptions::SetMiniViewBottomSplit(int value) { WriteIntIfChanged(kMiniView, QStringLiteral("BottomSplit"), value, 100); }

// [System]
bool TBWOptions::GetAppToFrontAllowed() { return m_ini->ReadBool(kSystem, QStringLiteral("AppToFrontAllowed"), true); }
void TBWOptions::SetAppToFrontAllowed(bool value) { m_ini->WriteBool(kSystem, QStringLiteral("AppToFrontAllowed"), value); }

TShortCut TBWOptions::GetAppHotKey()
{
    const QKeySequence sequence =
        QKeySequence::fromString(m_ini->ReadString(kSystem, QStringLiteral("AppHotKey"), QStringLiteral("Ctrl+\\")),
                                 QKeySequence::PortableText);
    // A text that does not convert gives no hot key.
    AppHotKey = sequence.count() == 1 ? sequence[0].toCombined() : 0;
    return AppHotKey;
}

void TBWOptions::SetAppHotKey(TShortCut shortCut)
{
    AppHotKey = shortCut;
    const QString text = shortCut ? QKeySequence(shortCut).toString(QKeySequence::PortableText) : QString();
    m_ini->WriteString(kSystem, QStringLiteral("AppHotKey"), text);
}

bool TBWOptions::GetAppHotKeyActive()
{
    AppHotKeyActive = m_ini->ReadBool(kSystem, QStringLiteral("AppHotKeyActive"), true);
    return AppHotKeyActive;
}

void TBWOptions::SetAppHotKeyActive(bool value)
{
    AppHotKeyActive = value;
    m_ini->WriteBool(kSystem, QStringLiteral("AppHotKeyActive"), value);
}

// [Toolbar]
bool TBWOptions::GetLargeIcons() { return m_ini->ReadBool(kToolbar, QStringLiteral("LargeIcons"), false); }
bool TBWOptions::GetShowCaption() { return m_ini->ReadBool(kToolbar, QStringLiteral("ShowCaption"), false); }
bool TBWOptions::GetAutoWrap() { return m_ini->ReadBool(kToolbar, QStringLiteral("AutoWrap"), true); }
void TBWOptions::SetLargeIcons(bool value) { m_ini->WriteBool(kToolbar, QStringLiteral("LargeIcons"), value); }
void TBWOptions::SetShowCaption(bool value) { m_ini->WriteBool(kToolbar, QStringLiteral("ShowCaption"), value); }
void TBWOptions::SetAutoWrap(bool value) { m_ini->WriteBool(kToolbar, QStringLiteral("AutoWrap"), value); }

QString TBWOptions::GetVisibleFullView()
{
    return m_ini->ReadString(kToolbar, QStringLiteral("VisibleFullView"), QStringLiteral("Default"));
}

QString TBWOptions::GetVisibleMiniView()
{
    return m_ini->ReadString(kToolbar, QStringLiteral("VisibleMiniView"), QStringLiteral("Default"));
}

void TBWOptions::SetVisibleFullView(const QString& text) { m_ini->WriteString(kToolbar, QStringLiteral("VisibleFullView"), text); }
void TBWOptions::SetVisibleMiniView(const QString& text) { m_ini->WriteString(kToolbar, QStringLiteral("VisibleMiniView"), text); }

// [Document Editor] tone colours
TToneColors TBWOptions::GetToneColorsCant()
{
    return TextToToneColors(m_ini->ReadString(kDocumentEditor, QStringLiteral("ToneColorsCant"), QString()));
}

void TBWOptions::SetToneColorsCant(const TToneColors& colors)
{
    m_ini->WriteString(kDocumentEditor, QStringLiteral("ToneColorsCant"), ToneColorsToText(colors, false));
}

TToneColors TBWOptions::GetToneColorsMand()
{
    return TextToToneColors(m_ini->ReadString(kDocumentEditor, QStringLiteral("ToneColorsMand"), QString()));
}

void TBWOptions::SetToneColorsMand(const TToneColors& colors)
{
    m_ini->WriteString(kDocumentEditor, QStringLiteral("ToneColorsMand"), ToneColorsToText(colors, true));
}

// [Document Editor Defaults]
void TBWOptions::SetFirstDefLanguageSource(std::function<QString()> source)
{
    FirstDefLanguageSource() = std::move(source);
}

QString TBWOptions::GetDefaultDefLangs()
{
    const QString first = FirstDefLanguageSource() ? FirstDefLanguageSource()() : QString();
    return m_ini->ReadString(kEditorDefaults, QStringLiteral("DefaultDefLangs"), first);
}

void TBWOptions::SetDefaultDefLangs(const QString& text) { m_ini->WriteString(kEditorDefaults, QStringLiteral("DefaultDefLangs"), text); }

int TBWOptions::GetDefaultMainLang()
{
    return m_ini->ReadInteger(kEditorDefaults, QStringLiteral("DefaultMainLang"), CharacterSet == 2 ? 2 : 1);
}

int TBWOptions::GetDefaultMainRom() { return m_ini->ReadInteger(kEditorDefaults, QStringLiteral("DefaultMainRom"), RomanizationScheme); }
int TBWOptions::GetDefaultSubLang() { return m_ini->ReadInteger(kEditorDefaults, QStringLiteral("DefaultSubLang"), 0); }
int TBWOptions::GetDefaultSubRom() { return m_ini->ReadInteger(kEditorDefaults, QStringLiteral("DefaultSubRom"), 0); }
bool TBWOptions::GetDefaultInvertLines() { return m_ini->ReadBool(kEditorDefaults, QStringLiteral("DefaultInvertLines"), false); }
void TBWOptions::SetDefaultMainLang(int value) { m_ini->WriteInteger(kEditorDefaults, QStringLiteral("DefaultMainLang"), value); }
void TBWOptions::SetDefaultMainRom(int value) { m_ini->WriteInteger(kEditorDefaults, QStringLiteral("DefaultMainRom"), value); }
void TBWOptions::SetDefaultSubLang(int value) { m_ini->WriteInteger(kEditorDefaults, QStringLiteral("DefaultSubLang"), value); }
void TBWOptions::SetDefaultSubRom(int value) { m_ini->WriteInteger(kEditorDefaults, QStringLiteral("DefaultSubRom"), value); }
void TBWOptions::SetDefaultInvertLines(bool value) { m_ini->WriteBool(kEditorDefaults, QStringLiteral("DefaultInvertLines"), value); }

void TBWOptions::ClearDocEditorDefaults()
{
    if (m_ini->SectionExists(kEditorDefaults))
        m_ini->EraseSection(kEditorDefaults);
}

// [Document Editor Form]
int TBWOptions::GetDocEditorLeft() { return m_ini->ReadInteger(kEditorForm, QStringLiteral("Left"), 600); }
int TBWOptions::GetDocEditorTop() { return m_ini->ReadInteger(kEditorForm, QStringLiteral("Top"), 25); }
int TBWOptions::GetDocEditorWidth() { return m_ini->ReadInteger(kEditorForm, QStringLiteral("Width"), 800); }
int TBWOptions::GetDocEditorHeight() { return m_ini->ReadInteger(kEditorForm, QStringLiteral("Height"), 600); }
int TBWOptions::GetDocEditorGridHeight() { return m_ini->ReadInteger(kEditorForm, QStringLiteral("GridHeight"), 150); }
void TBWOptions::SetDocEditorLeft(int value) { m_ini->WriteInteger(kEditorForm, QStringLiteral("Left"), value); }
void TBWOptions::SetDocEditorTop(int value) { m_ini->WriteInteger(kEditorForm, QStringLiteral("Top"), value); }
void TBWOptions::SetDocEditorWidth(int value) { m_ini->WriteInteger(kEditorForm, QStringLiteral("Width"), value); }
void TBWOptions::SetDocEditorHeight(int value) { m_ini->WriteInteger(kEditorForm, QStringLiteral("Height"), value); }
void TBWOptions::SetDocEditorGridHeight(int value) { m_ini->WriteInteger(kEditorForm, QStringLiteral("GridHeight"), value); }
