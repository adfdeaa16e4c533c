#pragma once
// Typed reading and writing of the keys of the settings table over the
// in-memory image of the settings file; used by the TBWOptions sources.
#include "foundation/settings/SettingsKeys.h"
#include "platform/files/IniFile.h"

// The table's default of a key, as its C++ type.
template <TSettingId Id>
TSettingValueOf<Id> SettingDefault()
{
    using T = TSettingValueOf<Id>;
    constexpr TSettingDefault def = SettingKeys[Id].Default;
    static_assert(!def.Computed, "the accessor works this default out: pass it to ReadSetting");
    if constexpr (std::is_same_v<T, bool>)
        return def.Number != 0;
    else if constexpr (std::is_same_v<T, QString>)
        return def.Text[0] ? QString::fromUtf8(def.Text) : QString();
    else if constexpr (std::is_same_v<T, QChar>) {
        static_assert(def.Text[0] != 0, "a letter needs a default letter");
        return QChar(char16_t(def.Text[0]));
    } else
        return T(def.Number);
}

template <TSettingId Id>
TSettingValueOf<Id> ReadSetting(const TBWIniFile& ini, TSettingParam<TSettingValueOf<Id>> defaultValue)
{
    using T = TSettingValueOf<Id>;
    const QString section = SettingSection(Id);
    const QString key = SettingKeyName(Id);
    if constexpr (std::is_same_v<T, bool>)
        return ini.ReadBool(section, key, defaultValue);
    else if constexpr (std::is_same_v<T, QString>)
        return ini.ReadString(section, key, defaultValue);
    else if constexpr (std::is_same_v<T, QChar>)
        return (ini.ReadString(section, key, QString()) + defaultValue).at(0);   // empty: the default letter
    else
        return T(ini.ReadInteger(section, key, int(defaultValue)));
}

template <TSettingId Id>
TSettingValueOf<Id> ReadSetting(const TBWIniFile& ini)
{
    return ReadSetting<Id>(ini, SettingDefault<Id>());
}

template <TSettingId Id>
void WriteSetting(TBWIniFile& ini, TSettingParam<TSettingValueOf<Id>> value)
{
    using T = TSettingValueOf<Id>;
    const QString section = SettingSection(Id);
    const QString key = SettingKeyName(Id);
    if constexpr (std::is_same_v<T, bool>)
        ini.WriteBool(section, key, value);
    else if constexpr (std::is_same_v<T, QString>)
        ini.WriteString(section, key, value);
    else if constexpr (std::is_same_v<T, QChar>)
        ini.WriteString(section, key, QString(value));
    else
        ini.WriteInteger(section, key, int(value));
}

// Stores a field's value and writes its key at once.
template <TSettingId Id>
void StoreSetting(TBWIniFile& ini, TSettingValueOf<Id>& field, TSettingParam<TSettingValueOf<Id>> value)
{
    field = value;
    WriteSetting<Id>(ini, value);
}

// A key whose stored text does not read back as itself ("maybe" for a
// Boolean, "abc" for a number) is written again with the value the program
// uses, so that the file says what the program does. Keys with a computed
// default are left to their accessors.
template <TSettingId Id>
void WriteBackAsUsed(TBWIniFile& ini)
{
    if constexpr (!SettingKeys[Id].Default.Computed) {
        const QString section = SettingSection(Id);
        const QString key = SettingKeyName(Id);
        if (!ini.ValueExists(section, key))
            return;
        const TSettingValueOf<Id> used = ReadSetting<Id>(ini);
        TBWIniFile canonical;
        WriteSetting<Id>(canonical, used);
        if (canonical.ReadString(section, key, QString()) != ini.ReadString(section, key, QString()))
            WriteSetting<Id>(ini, used);
    }
}
