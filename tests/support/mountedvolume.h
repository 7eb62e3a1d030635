// A file system of its own for a test, really mounted: an image in a
// temporary folder, formatted and mounted through its FUSE driver, as a
// camera's card or a disk shared with Windows is (exFAT from a loop device,
// FAT32 from the image, NTFS through ntfs-3g), or a folder of this computer
// reached through sshfs from an SSH server of the test's own on 127.0.0.1,
// as a network share is. Needs root and /dev/fuse;
// where a step can't be done, reason() says which. A test skips only where
// no volume can be made at all (see REQUIRE_MOUNTED): as root with
// /dev/fuse, a volume that can't be made is a broken setup and fails it.
#pragma once

#include "support/runprocess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

class MountedVolume
{
public:
    enum class Kind { ExFat, Fat32, Ntfs, Sshfs };

    // Whether this process may mount volumes at all.
    static bool canMount() { return ::geteuid() == 0 && QFile::exists(QStringLiteral("/dev/fuse")); }

    // `megabytes`: the image's size; FAT32 needs 33 at least.
    explicit MountedVolume(Kind kind, int megabytes = 64)
        : m_kind(kind)
    {
        if (!canMount()) {
            m_reason = QStringLiteral("mounting needs root and /dev/fuse");
            return;
        }
        if (kind == Kind::Sshfs) {
            if (startServer())
                mount();
            return;
        }
        m_image = m_dir.filePath(QStringLiteral("volume.img"));
        QFile file(m_image);
        if (!file.open(QIODevice::WriteOnly) || !file.resize(qint64(megabytes) << 20)) {
            m_reason = QStringLiteral("no room for the volume's image");
            return;
        }
        file.close();
        m_path = m_dir.filePath(QStringLiteral("mounted"));
        QDir().mkpath(m_path);
        // mkntfs takes its serial from the clock: volumes made in one second
        // would share it, as cloned disks do, so each gets a random one.
        const bool formatted = kind == Kind::ExFat ? run(QStringLiteral("mkfs.exfat"), {m_image})
            : kind == Kind::Fat32                  ? run(QStringLiteral("mkfs.vfat"), {"-F", "32", m_image})
                                                   : run(QStringLiteral("mkntfs"), {"-F", "-Q", m_image})
                && run(QStringLiteral("ntfslabel"), {"--new-serial", m_image});
        if (formatted)
            mount();
    }

    ~MountedVolume()
    {
        unmount();
        if (m_serverPid > 0)
            ::kill(m_serverPid, SIGTERM);
    }

    MountedVolume(const MountedVolume &) = delete;
    MountedVolume &operator=(const MountedVolume &) = delete;

    static const char *name(Kind kind)
    {
        return kind == Kind::ExFat ? "exFAT" : kind == Kind::Fat32 ? "FAT32" : kind == Kind::Ntfs ? "NTFS" : "sshfs";
    }

    bool mounted() const { return m_mounted; }
    QString reason() const { return m_reason; }
    QString path() const { return m_path; }
    QByteArray nativePath() const { return QFile::encodeName(m_path); }

    // Takes the volume out and puts it back, as a card taken out of its
    // reader: the drive gets a new device number, and a FUSE driver numbers
    // the files anew as they are looked up (here in reverse order of names,
    // as a file manager listing them might).
    bool remount()
    {
        unmount();
        if (!mount())
            return false;
        QStringList names = QDir(m_path).entryList(QDir::Files | QDir::Hidden, QDir::Name | QDir::Reversed);
        for (const QString &name : names)
            QFileInfo(QDir(m_path).filePath(name)).size();
        return true;
    }

    // Takes the volume out and mounts it again at another folder, as a
    // desktop does when the old mount point is still busy (CARD, then CARD1).
    bool mountElsewhere()
    {
        unmount();
        m_path = m_dir.filePath(QStringLiteral("mounted") + QString::number(++m_elsewhere));
        QDir().mkpath(m_path);
        return mount();
    }

private:
    // An SSH server of the test's own: its keys, a free port on 127.0.0.1,
    // and the folder it serves.
    bool startServer()
    {
        const QString keys = m_dir.filePath(QStringLiteral("keys"));
        QDir().mkpath(keys);
        if (!run(QStringLiteral("ssh-keygen"), {"-q", "-t", "ed25519", "-N", "", "-f", keys + "/host"})
            || !run(QStringLiteral("ssh-keygen"), {"-q", "-t", "ed25519", "-N", "", "-f", keys + "/client"}))
            return false;
        // A port the system hands out as free.
        const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (probe < 0 || ::bind(probe, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0
            || ::getsockname(probe, reinterpret_cast<sockaddr *>(&address), &length) != 0) {
            m_reason = QStringLiteral("no free port");
            if (probe >= 0)
                ::close(probe);
            return false;
        }
        m_port = ntohs(address.sin_port);
        ::close(probe);
        m_served = m_dir.filePath(QStringLiteral("served"));
        QDir().mkpath(m_served);
        QDir().mkpath(QStringLiteral("/run/sshd")); // sshd's privilege separation wants it
        const QString config = keys + QStringLiteral("/sshd_config");
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        file.write(QStringLiteral("Port %1\nListenAddress 127.0.0.1\nHostKey %2/host\nPidFile %2/sshd.pid\n"
                                  "AuthorizedKeysFile %2/client.pub\nPermitRootLogin prohibit-password\n"
                                  "PasswordAuthentication no\nStrictModes no\nUsePAM no\n"
                                  "Subsystem sftp internal-sftp\n")
                       .arg(m_port)
                       .arg(keys)
                       .toUtf8());
        file.close();
        if (!run(QStringLiteral("/usr/sbin/sshd"), {"-f", config, "-E", keys + "/sshd.log"}))
            return false;
        QFile pid(keys + QStringLiteral("/sshd.pid"));
        for (int i = 0; i < 100 && !pid.exists(); ++i)
            QThread::msleep(20);
        if (pid.open(QIODevice::ReadOnly))
            m_serverPid = pid.readAll().trimmed().toInt();
        m_keys = keys;
        m_path = m_dir.filePath(QStringLiteral("mounted"));
        QDir().mkpath(m_path);
        return m_serverPid > 0;
    }

    bool mount()
    {
        if (m_kind == Kind::Sshfs) {
            m_mounted = run(QStringLiteral("sshfs"),
                            {"-p", QString::number(m_port), "-o",
                             "IdentityFile=" + m_keys + "/client,StrictHostKeyChecking=no,UserKnownHostsFile=/dev/null,"
                                                        "BatchMode=yes",
                             "root@127.0.0.1:" + m_served, m_path});
            return m_mounted;
        }
        if (m_kind == Kind::Fat32) {
            m_mounted = run(QStringLiteral("fusefat"), {"-o", "rw+", m_image, m_path});
            return m_mounted;
        }
        const ProcessResult loop = RunProcess(QStringLiteral("losetup"), {"-f", "--show", m_image});
        if (loop.exitCode != 0) {
            m_reason = QStringLiteral("losetup: ") + loop.err;
            return false;
        }
        m_loop = loop.out.trimmed();
        m_mounted = m_kind == Kind::ExFat ? run(QStringLiteral("mount.exfat-fuse"), {m_loop, m_path})
                                          : run(QStringLiteral("ntfs-3g"), {m_loop, m_path});
        return m_mounted;
    }

    void unmount()
    {
        if (m_mounted)
            RunProcess(QStringLiteral("umount"), {m_path});
        m_mounted = false;
        if (!m_loop.isEmpty())
            RunProcess(QStringLiteral("losetup"), {"-d", m_loop});
        m_loop.clear();
    }

    bool run(const QString &program, const QStringList &arguments)
    {
        const ProcessResult result = RunProcess(program, arguments);
        if (result.exitCode == 0)
            return true;
        m_reason = program + QStringLiteral(": ") + (result.exitCode < 0 ? QStringLiteral("not run") : result.err);
        return false;
    }

    Kind m_kind;
    QTemporaryDir m_dir;
    QString m_image;
    QString m_loop;
    QString m_path;
    QString m_reason;
    bool m_mounted = false;
    // sshfs: the server's keys, port and process, and the folder it serves.
    QString m_keys;
    QString m_served;
    quint16 m_port = 0;
    qint64 m_serverPid = 0;
    int m_elsewhere = 0;
};

// Skips the test where no volume can be mounted here; fails it where one
// could have been and wasn't.
#define REQUIRE_MOUNTED(volume)                                                                                        \
    do {                                                                                                               \
        if (!(volume).mounted()) {                                                                                     \
            if (MountedVolume::canMount())                                                                             \
                FAIL() << "the volume could not be made: " << (volume).reason().toStdString();                         \
            GTEST_SKIP() << (volume).reason().toStdString();                                                           \
        }                                                                                                              \
    } while (false)
