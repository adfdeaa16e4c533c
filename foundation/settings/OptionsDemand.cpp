// The settings that are read from the image each time they are asked for.
#include <QKeySequence>

#include "foundation/settings/Options.h"
#include "foundation/settings/HotKeyRule.h"
#include "foundation/settings/SettingsAccess.h"
#include "platform/files/IniFile.h"

namespace {

std::function<QString()>& FirstDefLanguageSource()
{
    static std::function<QString()> source;
    return source;
}

} // namespace

// The Demand and DemandIfChanged keys of the table: the getter reads the key
// with its default; the setter writes it, the latter only when the value
// differs from what the getter gives now (the stored value or the default).
#define BW_DEMAND_ACCESSORS(name, section, key, type, def, access, start) BW_DEMAND_##access(name)
#define BW_DEMAND_GETTER(name)                                 \
    TSettingValueOf<sk##name> TBWOptions::Get##name()          \
    {                                                          \
        return ReadSetting<sk##name>(*m_ini);                  \
    }
#define BW_DEMAND_Demand(name)                                                   \
    BW_DEMAND_GETTER(name)                                                       \
    void TBWOptions::Set##name(TSettingParam<TSettingValueOf<sk##name>> value) \
    {                                                                            \
        WriteSetting<sk##name>(*m_ini, value);                                   \
    }
#define BW_DEMAND_DemandIfChanged(name)                                          \
    BW_DEMAND_GETTER(name)                                                       \
    void TBWOptions::Set##name(TSettingParam<TSettingValueOf<sk##name>> value) \
    {                                                                            \
        if (value != Get##name())                                                \
            WriteSetting<sk##name>(*m_ini, value);                               \
    }
#define BW_DEMAND_Field(name)
#define BW_DEMAND_Own(name)
BW_SETTINGS(BW_DEMAND_ACCESSORS, BW_SETTINGS_NO_STEP)
#undef BW_DEMAND_ACCESSORS
#undef BW_DEMAND_GETTER
#undef BW_DEMAND_Demand
#undef BW_DEMAND_DemandIfChanged
#undef BW_DEMAND_Field
#undef BW_DEMAND_Own

// [System] the hot key, read from the image and kept in AppHotKey /
// AppHotKeyActive.
TShortCut TBWOptions::GetAppHotKey()
{
    const QKeySequence sequence = QKeySequence::fromString(ReadSetting<skAppHotKey>(*m_ini), QKeySequence::PortableText);
    // A text that does not convert gives no hot key; an unknown key name
    // converts to one chord of Qt::Key_unknown. A key typing needs (Enter,
    // a letter) is no hot key either: grabbed, it would fail every program.
    const bool oneKnownChord = sequence.count() == 1 && sequence[0].key() != Qt::Key_unknown;
    AppHotKey = oneKnownChord && IsUsableHotKey(sequence[0].toCombined()) ? sequence[0].toCombined() : 0;
    return AppHotKey;
}

void TBWOptions::SetAppHotKey(TShortCut shortCut)
{
    AppHotKey = shortCut;
    const QString text = shortCut ? QKeySequence(shortCut).toString(QKeySequence::PortableText) : QString();
    WriteSetting<skAppHotKey>(*m_ini, text);
}

bool TBWOptions::GetAppHotKeyActive()
{
    AppHotKeyActive = ReadSetting<skAppHotKeyActive>(*m_ini);
    return AppHotKeyActive;
}

void TBWOptions::SetAppHotKeyActive(bool value)
{
    StoreSetting<skAppHotKeyActive>(*m_ini, AppHotKeyActive, value);
}

// [Document Editor] tone colours: Cantonese seven colours, Mandarin six.
TToneColors TBWOptions::GetToneColorsCant()
{
    return TextToToneColors(ReadSetting<skToneColorsCant>(*m_ini));
}

void TBWOptions::SetToneColorsCant(const TToneColors& colors)
{
    WriteSetting<skToneColorsCant>(*m_ini, ToneColorsToText(colors, false));
}

TToneColors TBWOptions::GetToneColorsMand()
{
    return TextToToneColors(ReadSetting<skToneColorsMand>(*m_ini));
}

void TBWOptions::SetToneColorsMand(const TToneColors& colors)
{
    WriteSetting<skToneColorsMand>(*m_ini, ToneColorsToText(colors, true));
}

// [Document Editor Defaults]: three defaults follow the dictionary and the
// current style.
void TBWOptions::SetFirstDefLanguageSource(std::function<QString()> source)
{
    FirstDefLanguageSource() = std::move(source);
}

QString TBWOptions::GetDefaultDefLangs()
{
    const QString first = FirstDefLanguageSource() ? FirstDefLanguageSource()() : QString();
    return ReadSetting<skDefaultDefLangs>(*m_ini, first);
}

void TBWOptions::SetDefaultDefLangs(const QString& text)
{
    WriteSetting<skDefaultDefLangs>(*m_ini, text);
}

int TBWOptions::GetDefaultMainLang()
{
    return ReadSetting<skDefaultMainLang>(*m_ini, CharacterSet == 2 ? 2 : 1);
}

void TBWOptions::SetDefaultMainLang(int value)
{
    WriteSetting<skDefaultMainLang>(*m_ini, value);
}

int TBWOptions::GetDefaultMainRom()
{
    return ReadSetting<skDefaultMainRom>(*m_ini, RomanizationScheme);
}

void TBWOptions::SetDefaultMainRom(int value)
{
    WriteSetting<skDefaultMainRom>(*m_ini, value);
}

void TBWOptions::ClearDocEditorDefaults()
{
    const QString section = SettingSection(skDefaultDefLangs);
    if (m_ini->SectionExists(section))
        m_ini->EraseSection(section);
}
