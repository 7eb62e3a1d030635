// The drive list as the system gives it, also while a mount doesn't answer.
#include "models/drivelist.h"
#include "support/mountedvolume.h"

#include <future>
#include <gtest/gtest.h>
#include <signal.h>

// A card whose FUSE daemon is stopped (a drive that sleeps, a share whose
// server is gone) answers no question about itself: the list is still made
// at once, and holds that card as a drive.
TEST(DriveList, MadeAtOnceWhileAMountDoesNotAnswer)
{
    MountedVolume card(MountedVolume::Kind::ExFat);
    if (!card.mounted())
        GTEST_SKIP() << card.reason().toStdString();
    const ProcessResult daemon = RunProcess(QStringLiteral("pgrep"), {"-f", "mount.exfat-fuse .*" + card.path()});
    const pid_t pid = daemon.out.split(u'\n').first().toInt();
    ASSERT_GT(pid, 0) << daemon.err.toStdString();
    ASSERT_EQ(::kill(pid, SIGSTOP), 0);

    auto made = std::async(std::launch::async, [] { return DriveList::fromSystem(QStringLiteral("/")); });
    const bool answered = made.wait_for(std::chrono::seconds(2)) == std::future_status::ready;
    ::kill(pid, SIGCONT); // whatever happened, the card answers again
    ASSERT_TRUE(answered) << "the drive list waited for the stopped mount";
    const DriveList drives = made.get();
    EXPECT_GE(drives.indexOfText(card.path()), 0);
    EXPECT_GE(drives.indexOfText(QStringLiteral("/")), 0);
    for (const DriveInfo &drive : drives.drives())
        EXPECT_FALSE(drive.mountPoint.startsWith(QLatin1String("/proc"))) << drive.mountPoint.toStdString();
}
