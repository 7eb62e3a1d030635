// The drive list as the system gives it, and the folders of its drives,
// also while a mount doesn't answer.
#include "models/drivelist.h"
#include "models/fileselectionpanel.h"
#include "support/mountedvolume.h"
#include "support/recordingsettings.h"
#include "support/tempfolder.h"

#include <QElapsedTimer>
#include <future>
#include <gtest/gtest.h>
#include <signal.h>

namespace {

// Stops the FUSE program behind a mounted card, and lets it go on again
// whatever the test does.
class StoppedDaemon
{
public:
    explicit StoppedDaemon(const MountedVolume &card)
    {
        const ProcessResult daemon = RunProcess(QStringLiteral("pgrep"), {"-f", "mount.exfat-fuse .*" + card.path()});
        m_pid = daemon.out.split(u'\n').first().toInt();
        if (m_pid > 0 && ::kill(m_pid, SIGSTOP) != 0)
            m_pid = 0;
    }
    ~StoppedDaemon() { resume(); }
    bool stopped() const { return m_pid > 0; }
    void resume()
    {
        if (m_pid > 0)
            ::kill(m_pid, SIGCONT);
        m_pid = 0;
    }

private:
    pid_t m_pid = 0;
};

} // namespace

// A card whose FUSE daemon is stopped (a drive that sleeps, a share whose
// server is gone) answers no question about itself: the list is still made
// at once, and holds that card as a drive.
TEST(DriveList, MadeAtOnceWhileAMountDoesNotAnswer)
{
    MountedVolume card(MountedVolume::Kind::ExFat);
    REQUIRE_MOUNTED(card);
    StoppedDaemon daemon(card);
    ASSERT_TRUE(daemon.stopped());

    auto made = std::async(std::launch::async, [] { return DriveList::fromSystem(QStringLiteral("/")); });
    const bool answered = made.wait_for(std::chrono::seconds(2)) == std::future_status::ready;
    daemon.resume();
    ASSERT_TRUE(answered) << "the drive list waited for the stopped mount";
    const DriveList drives = made.get();
    EXPECT_GE(drives.indexOfText(card.path()), 0);
    EXPECT_GE(drives.indexOfText(QStringLiteral("/")), 0);
    for (const DriveInfo &drive : drives.drives())
        EXPECT_FALSE(drive.mountPoint.startsWith(QLatin1String("/proc"))) << drive.mountPoint.toStdString();
}

// Choosing that card, or a folder on it, is refused within moments with a
// word for the user, and the lists stay where they were; once the card
// answers again it opens as any drive.
TEST(DriveList, AFolderThatDoesNotAnswerIsRefusedWithAWord)
{
    MountedVolume card(MountedVolume::Kind::ExFat);
    REQUIRE_MOUNTED(card);
    QDir(card.path()).mkdir(QStringLiteral("DCIM"));
    TempFolder home;
    home.addFile("a.txt");
    RecordingSettings settings;
    FileOperations files;
    FileSelectionPanel panel(
        files, settings, DriveList({DriveInfo{QStringLiteral("/"), {}}, DriveInfo{card.path(), {}}}, home.path()), home.path());
    QStringList silent;
    QObject::connect(&panel, &FileSelectionPanel::folderDoesNotAnswer,
                     [&](const QString &folder) { silent.append(folder); });

    StoppedDaemon daemon(card);
    ASSERT_TRUE(daemon.stopped());
    QElapsedTimer timer;
    timer.start();
    EXPECT_FALSE(panel.setDrive(card.path()));
    EXPECT_FALSE(panel.setDirPath(card.path() + QStringLiteral("/DCIM")));
    EXPECT_LT(timer.elapsed(), 5000);
    daemon.resume();
    EXPECT_EQ(silent, (QStringList{card.path(), card.path() + QStringLiteral("/DCIM")}));
    EXPECT_EQ(panel.dirPath(), home.path());

    EXPECT_TRUE(panel.setDrive(card.path()));
    EXPECT_EQ(panel.dirPath(), card.path());
    EXPECT_EQ(silent.size(), 2);
}
