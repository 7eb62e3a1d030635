// The per-user settings: every key with its default, written once.
#pragma once

#include <QString>

struct SettingKey
{
    const char *name;
    const char *defaultValue; // what a reader gets while the key was never written

    QString key() const { return QString::fromLatin1(name); }
    QString fallback() const { return QString::fromLatin1(defaultValue); }
};

namespace SettingKeys {

inline constexpr SettingKey Drive{"Drive", ""}; // the drive list's drive, in the list's own text form
inline constexpr SettingKey Dir{"Dir", ""}; // full path of the folder list's folder
inline constexpr SettingKey Text1{"Text1", ""}; // the new name
inline constexpr SettingKey Text2{"Text2", "1"}; // the starting number, as typed
inline constexpr SettingKey Check1{"Check1", "0"}; // file filter on
inline constexpr SettingKey Check2{"Check2", "1"}; // pad with zeros
inline constexpr SettingKey Check3{"Check3", "0"}; // remember the starting number
inline constexpr SettingKey Check4{"Check4", "1"}; // don't overwrite
inline constexpr SettingKey Combo1{"Combo1", ""}; // the new extension, as chosen from the list
inline constexpr SettingKey Combo2{"Combo2", ""}; // the filter extension
inline constexpr SettingKey Combo3{"Combo3", ""}; // list index of the renaming type, "0" to "4"
inline constexpr SettingKey showHelp{"showHelp", "1"}; // the help viewer opens at start-up when exactly "1"

} // namespace SettingKeys
