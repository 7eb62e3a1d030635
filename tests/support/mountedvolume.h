// A file system of its own for a test, really mounted: an image in a
// temporary folder, formatted and mounted through its FUSE driver, as a
// camera's card is (exFAT from a loop device, FAT32 from the image). Needs
// root and /dev/fuse; where a step can't be done, reason() says which and
// the test skips.
#pragma once

#include "support/runprocess.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <unistd.h>

class MountedVolume
{
public:
    enum class Kind { ExFat, Fat32 };

    explicit MountedVolume(Kind kind)
    {
        if (::geteuid() != 0 || !QFile::exists(QStringLiteral("/dev/fuse"))) {
            m_reason = QStringLiteral("mounting needs root and /dev/fuse");
            return;
        }
        const QString image = m_dir.filePath(QStringLiteral("volume.img"));
        QFile file(image);
        if (!file.open(QIODevice::WriteOnly) || !file.resize(64 << 20)) {
            m_reason = QStringLiteral("no room for the volume's image");
            return;
        }
        file.close();
        m_path = m_dir.filePath(QStringLiteral("mounted"));
        QDir().mkpath(m_path);
        switch (kind) {
        case Kind::ExFat:
            if (!run(QStringLiteral("mkfs.exfat"), {image}))
                return;
            break;
        case Kind::Fat32:
            if (run(QStringLiteral("mkfs.vfat"), {"-F", "32", image})
                && run(QStringLiteral("fusefat"), {"-o", "rw+", image, m_path}))
                m_mounted = true;
            return;
        }
        const ProcessResult loop = RunProcess(QStringLiteral("losetup"), {"-f", "--show", image});
        if (loop.exitCode != 0) {
            m_reason = QStringLiteral("losetup: ") + loop.err;
            return;
        }
        m_loop = loop.out.trimmed();
        if (run(QStringLiteral("mount.exfat-fuse"), {m_loop, m_path}))
            m_mounted = true;
    }

    ~MountedVolume()
    {
        if (m_mounted)
            RunProcess(QStringLiteral("umount"), {m_path});
        if (!m_loop.isEmpty())
            RunProcess(QStringLiteral("losetup"), {"-d", m_loop});
    }

    MountedVolume(const MountedVolume &) = delete;
    MountedVolume &operator=(const MountedVolume &) = delete;

    bool mounted() const { return m_mounted; }
    QString reason() const { return m_reason; }
    QString path() const { return m_path; }
    QByteArray nativePath() const { return QFile::encodeName(m_path); }

private:
    bool run(const QString &program, const QStringList &arguments)
    {
        const ProcessResult result = RunProcess(program, arguments);
        if (result.exitCode == 0)
            return true;
        m_reason = program + QStringLiteral(": ") + (result.exitCode < 0 ? QStringLiteral("not run") : result.err);
        return false;
    }

    QTemporaryDir m_dir;
    QString m_loop;
    QString m_path;
    QString m_reason;
    bool m_mounted = false;
};
