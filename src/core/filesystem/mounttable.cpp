/*
 * Finds the mount an open folder lies on. MountOf asks statx for the folder's mount id, then looks
 * that id up in the kernel's mount table, which ReadMountTable reads and parses anew on each call.
 * An unreadable table counts as an empty one, so the look-up then finds no mount.
 */
#include "core/filesystem/mounttable.h"

#include <QFile>
#include <fcntl.h>
#include <sys/stat.h>

QByteArray UnescapeMountField(const QByteArray &field)
{
    QByteArray text;
    text.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size()) {
            bool ok = false;
            const int code = field.mid(i + 1, 3).toInt(&ok, 8);
            if (ok) {
                text += char(code);
                // Steps past the three digits, so a decoded backslash never starts another escape:
                // "\134040" becomes "\040", not a space.
                i += 3;
                continue;
            }
        }
        text += field[i];
    }
    return text;
}

namespace {

// /proc/self/mountinfo's text; lines it can't read are left out.
QList<MountEntry> parseMountTable(const QByteArray &text)
{
    // "36 35 98:0 /mnt1 /mnt/parent rw,noatime master:1 - ext3 /dev/root rw,errors=continue":
    // id, parent, device, root, mount point, options, optional fields up to
    // "-", then type, source and the file system's own options.
    QList<MountEntry> mounts;
    for (const QByteArray &line : text.split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        // The optional fields vary in number, so type and source are found from the "-": in the
        // example it is field 7, counted from 0, the type 8 and the source 9.
        const qsizetype separator = fields.indexOf("-");
        if (fields.size() < 5 || separator < 5 || separator + 2 >= fields.size())
            continue;
        bool ok = false;
        const quint64 id = fields[0].toULongLong(&ok);
        if (!ok)
            continue;
        mounts.append({id, UnescapeMountField(fields[4]), UnescapeMountField(fields[3]), fields[separator + 1],
                       UnescapeMountField(fields[separator + 2])});
    }
    return mounts;
}

} // namespace

QList<MountEntry> ReadMountTable()
{
    QFile file(QStringLiteral("/proc/self/mountinfo"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return parseMountTable(file.readAll());
}

std::optional<MountEntry> MountOf(int folderFd)
{
    struct statx st;
    // statx can succeed without giving the mount id, so the mask is checked before stx_mnt_id is
    // used.
    if (statx(folderFd, "", AT_EMPTY_PATH, STATX_MNT_ID, &st) != 0 || (st.stx_mask & STATX_MNT_ID) == 0)
        return std::nullopt;
    for (const MountEntry &mount : ReadMountTable())
        if (mount.id == st.stx_mnt_id)
            return mount;
    return std::nullopt;
}
