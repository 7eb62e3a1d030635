// The presets a user saved: one JSON file each, NAME.json in the presets
// folder of the program's configuration folder.
#pragma once

#include "core/filesystem/coretext.h"
#include "core/presets/preset.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <variant>

class PresetStore
{
public:
    // The presets folder of the product's configuration folder
    // ($XDG_CONFIG_HOME/<product>/presets, by default under ~/.config).
    static QString folderFor(const QString &productName);

    explicit PresetStore(QString folder);

    const QString &folder() const { return m_folder; }

    // Why a name can't be a preset's: empty, a "/" or NUL in it, starting
    // with a dot, or too long for a file name. None when it can.
    static std::optional<QString> nameProblem(const QString &name);

    // The saved presets' names, in name order.
    QStringList names() const;
    QString pathOf(const QString &name) const;
    bool contains(const QString &name) const;

    // A preset by its name, or from a file (a path ending in ".json").
    std::variant<Preset, QString> load(const QString &nameOrFile) const;
    static std::variant<Preset, QString> loadFile(const QString &path, const QString &shownAs);

    // Saved under the name, replacing any of that name; the reason when it
    // can't be (the folder is made first).
    std::optional<QString> save(const QString &name, const Preset &preset) const;
    std::optional<QString> remove(const QString &name) const;
    std::optional<QString> rename(const QString &from, const QString &to) const;

private:
    QString m_folder;
};

// Whether a --preset value names a file rather than a saved preset.
bool IsPresetFile(const QString &nameOrFile);

namespace RefusalMessage {
inline constexpr CoreMessage kPresetNameEmpty{QT_TRANSLATE_NOOP("CoreText", "A preset needs a name.")};
inline constexpr CoreMessage kPresetNameUnsafe{
    QT_TRANSLATE_NOOP("CoreText", "A preset's name must not contain a slash (/) or a null character.")};
inline constexpr CoreMessage kPresetNameHidden{
    QT_TRANSLATE_NOOP("CoreText", "A preset's name must not start with a dot.")};
inline constexpr CoreMessage kPresetNameTooLong{QT_TRANSLATE_NOOP("CoreText", "The preset's name is too long.")};
// %1: the name.
inline constexpr CoreMessage kNoSuchPreset{QT_TRANSLATE_NOOP("CoreText", "There is no preset \"%1\".")};
// %1: the file, %2: why, in the system's words.
inline constexpr CoreMessage kPresetUnreadable{QT_TRANSLATE_NOOP("CoreText", "The preset %1 can't be read: %2")};
inline constexpr CoreMessage kPresetNotSaved{QT_TRANSLATE_NOOP("CoreText", "The preset %1 can't be saved: %2")};
inline constexpr CoreMessage kPresetExists{QT_TRANSLATE_NOOP("CoreText", "A preset \"%1\" exists already.")};
}
