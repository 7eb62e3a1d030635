/*
 * Keeps presets as JSON files in one folder, with the folder's path as the only state: nothing is
 * cached, so each call sees the disk as it is. A caller's text is either a saved preset's name,
 * which must pass nameProblem() before a path is built from it, or a file's path, which goes
 * straight to loadFile(). Calls that change the folder return a reason on failure and nothing on
 * success, while loading returns the preset or the reason.
 */
#include "core/presets/presetstore.h"

#include "core/records/productfoldername.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <climits>

namespace {

const QString kSuffix = QStringLiteral(".json");

// A preset is a few hundred bytes; anything far larger is no preset.
constexpr qint64 kLargestPreset = 1 << 20;

} // namespace

// GenericConfigLocation holds no application name, so the product's folder is added here. Nothing
// is created until save().
QString PresetStore::folderFor(const QString &productName)
{
    const QString name = ProductFolderName(productName);
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u'/' + name
        + QStringLiteral("/presets");
}

PresetStore::PresetStore(QString folder)
    : m_folder(std::move(folder))
{ }

std::optional<QString> PresetStore::nameProblem(const QString &name)
{
    if (name.isEmpty())
        return RefusalMessage::kPresetNameEmpty.text();
    if (name.contains(u'/') || name.contains(QChar(u'\0')))
        return RefusalMessage::kPresetNameUnsafe.text();
    if (name.startsWith(u'.'))
        return RefusalMessage::kPresetNameHidden.text();
    // Counted in UTF-8 bytes with the suffix, as the file system counts: where NAME_MAX is 255,
    // 250 bytes are left for the name, or 125 letters of two bytes each.
    if ((name + kSuffix).toUtf8().size() > NAME_MAX)
        return RefusalMessage::kPresetNameTooLong.text();
    return std::nullopt;
}

QStringList PresetStore::names() const
{
    QStringList names;
    const QFileInfoList files = QDir(m_folder).entryInfoList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
    for (const QFileInfo &file : files) {
        const QString name = file.fileName().chopped(kSuffix.size());
        if (!nameProblem(name))
            names.append(name);
    }
    return names;
}

// Checks nothing: a name must have passed nameProblem() first, or a "/" in it would lead out of
// the folder.
QString PresetStore::pathOf(const QString &name) const
{
    return m_folder + u'/' + name + kSuffix;
}

bool PresetStore::contains(const QString &name) const
{
    return !nameProblem(name) && QFileInfo(pathOf(name)).isFile();
}

std::variant<Preset, QString> PresetStore::load(const QString &nameOrFile) const
{
    // Asked first, since nameProblem() would refuse any path for its "/".
    if (IsPresetFile(nameOrFile))
        return loadFile(nameOrFile, nameOrFile);
    if (const std::optional<QString> problem = nameProblem(nameOrFile))
        return *problem;
    if (!QFileInfo::exists(pathOf(nameOrFile)))
        return RefusalMessage::kNoSuchPreset.arg(nameOrFile);
    return loadFile(pathOf(nameOrFile), nameOrFile);
}

std::variant<Preset, QString> PresetStore::loadFile(const QString &path, const QString &shownAs)
{
    // A FIFO or a device would hang or never end: only a plain file is read.
    const QFileInfo info(path);
    if (!info.exists())
        return RefusalMessage::kPresetUnreadable.arg(shownAs, CoreText::tr("it does not exist"));
    if (!info.isFile())
        return RefusalMessage::kPresetUnreadable.arg(shownAs, CoreText::tr("it is not a plain file"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return RefusalMessage::kPresetUnreadable.arg(shownAs, file.errorString());
    // One byte more than allowed is asked for: 1,048,576 bytes pass, while a longer file shows
    // itself by 1,048,577 without being read to its end.
    const QByteArray json = file.read(kLargestPreset + 1);
    if (json.size() > kLargestPreset)
        return RefusalMessage::kPresetUnreadable.arg(shownAs, CoreText::tr("it is far too large for a preset"));
    return ReadPreset(json, shownAs);
}

std::optional<QString> PresetStore::save(const QString &name, const Preset &preset) const
{
    if (const std::optional<QString> problem = nameProblem(name))
        return problem;
    if (!QDir().mkpath(m_folder))
        return RefusalMessage::kPresetNotSaved.arg(name, CoreText::tr("its folder %1 can't be made").arg(m_folder));
    // Written whole under another name, then put in place: a preset is never half written.
    QSaveFile file(pathOf(name));
    if (!file.open(QIODevice::WriteOnly))
        return RefusalMessage::kPresetNotSaved.arg(name, file.errorString());
    // The result needs no check here: QSaveFile remembers a failed write, and commit() then fails
    // and leaves the old preset in place.
    file.write(PresetJson(preset));
    if (!file.commit())
        return RefusalMessage::kPresetNotSaved.arg(name, file.errorString());
    return std::nullopt;
}

std::optional<QString> PresetStore::remove(const QString &name) const
{
    if (const std::optional<QString> problem = nameProblem(name))
        return problem;
    QFile file(pathOf(name));
    if (!file.exists())
        return RefusalMessage::kNoSuchPreset.arg(name);
    if (!file.remove())
        return RefusalMessage::kPresetNotSaved.arg(name, file.errorString());
    return std::nullopt;
}

std::optional<QString> PresetStore::rename(const QString &from, const QString &to) const
{
    if (const std::optional<QString> problem = nameProblem(to))
        return problem;
    if (!contains(from))
        return RefusalMessage::kNoSuchPreset.arg(from);
    // Comes after contains(), so that a missing preset is reported even when both names are the
    // same.
    if (from == to)
        return std::nullopt;
    if (QFileInfo::exists(pathOf(to)))
        return RefusalMessage::kPresetExists.arg(to);
    QFile file(pathOf(from));
    if (!file.rename(pathOf(to)))
        return RefusalMessage::kPresetNotSaved.arg(to, file.errorString());
    return std::nullopt;
}

// Goes by the text alone, without a look at the disk: "a.json" and "presets/a" are files, "a" is a
// saved preset.
bool IsPresetFile(const QString &nameOrFile)
{
    return nameOrFile.endsWith(kSuffix) || nameOrFile.contains(u'/');
}
