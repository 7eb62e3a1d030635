// What a camera's card or a disk shared with Windows can't take, each really
// mounted: names its file system can't hold, and longer names on a full
// FAT32 card. Some drivers drop a file's old entry before they refuse the
// new one, so each is refused in the plan, and every file stays as it was.
#include "support/mountedvolume.h"
#include "support/runprocess.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

ProcessOutput renamer(const QStringList &arguments)
{
    return RunProcessBytes(QStringLiteral(RENAMER_EXECUTABLE), arguments);
}

QStringList namesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

void addFiles(const QString &folder, const QStringList &names)
{
    for (const QString &name : names) {
        QFile file(folder + u'/' + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
        file.write(name.toUtf8());
    }
}

class DriveNames : public testing::TestWithParam<MountedVolume::Kind>
{
};

} // namespace

TEST_P(DriveNames, ANameTheDriveCantHoldKeepsTheFileAsItIs)
{
    MountedVolume drive(GetParam());
    REQUIRE_MOUNTED(drive);
    const QString root = drive.path();
    addFiles(root, {"IMG_0001.JPG", "IMG-0002.JPG"});

    // Every character Windows refuses, planned: the file fails, nothing is touched.
    for (const char *refused : {":", "?", "*", "\"", "<", ">", "|", "\\", "\x01"}) {
        SCOPED_TRACE(refused);
        const ProcessOutput dry = renamer(
            {"rename", root, "--type", "replace", "--find", "_", "--replace-with", refused, "--dry-run", "--json"});
        EXPECT_EQ(dry.exitCode, 3) << dry.err.constData();
        const QJsonArray failed = QJsonDocument::fromJson(dry.out).object()[QStringLiteral("failed")].toArray();
        ASSERT_EQ(failed.size(), 1) << dry.out.constData();
        EXPECT_EQ(failed[0][QStringLiteral("name")].toString(), QStringLiteral("IMG_0001.JPG"));
        EXPECT_EQ(failed[0][QStringLiteral("reason")].toString(),
                  QStringLiteral("this drive can't hold this name (a Safe Names step makes names it can hold)"));
    }

    // The run itself: the photo keeps its name (fusefat lost it), the other is renamed.
    const ProcessOutput run = renamer({"rename", root, "--type", "replace", "--regex", "--find", "[_-]",
                                       "--replace-with", ":", "--apply-to", "name"});
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_TRUE(
        run.err.contains("IMG_0001.JPG: this drive can't hold this name (a Safe Names step makes names it can hold)"))
        << run.err.constData();
    EXPECT_TRUE(
        run.err.contains("IMG-0002.JPG: this drive can't hold this name (a Safe Names step makes names it can hold)"))
        << run.err.constData();
    EXPECT_EQ(namesIn(root), (QStringList{"IMG-0002.JPG", "IMG_0001.JPG"}));

    // A trailing dot or space, and a device name: Windows couldn't open them.
    addFiles(root, {"end_", "CON_.txt", "COM10_.txt"});
    const ProcessOutput dot = renamer({"rename", root, "--type", "replace", "--find", "_", "--replace-with", ".",
                                       "--apply-to", "whole", "--select", "3"});
    EXPECT_EQ(dot.exitCode, 3);
    const ProcessOutput space = renamer({"rename", root, "--type", "replace", "--find", "_", "--replace-with", " ",
                                         "--apply-to", "whole", "--select", "3"});
    EXPECT_EQ(space.exitCode, 3);
    const ProcessOutput device
        = renamer({"rename", root, "--type", "replace", "--find", "_", "--replace-with", "", "--select", "1,2"});
    EXPECT_EQ(device.exitCode, 3) << device.err.constData();
    EXPECT_TRUE(
        device.err.contains("CON_.txt: this drive can't hold this name (a Safe Names step makes names it can hold)"))
        << device.err.constData();
    EXPECT_EQ(namesIn(root), (QStringList{"COM10.txt", "CON_.txt", "IMG-0002.JPG", "IMG_0001.JPG", "end_"}));
    for (const QString &name : namesIn(root)) {
        QFile file(root + u'/' + name);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), name == QLatin1String("COM10.txt") ? "COM10_.txt" : name.toUtf8());
    }

    // The same names through a Safe Names step: the drive takes them all.
    const ProcessOutput safe = renamer({"rename", root, "--type", "replace", "--find", "_", "--replace-with", ":?. ",
                                        "--apply-to", "whole", "--select", "2,3,5", "--then", "--type", "safe"});
    EXPECT_EQ(safe.exitCode, 0) << safe.err.constData();
    EXPECT_EQ(namesIn(root), (QStringList{"COM10.txt", "CON__. .txt", "IMG-0002.JPG", "IMG__. 0001.JPG", "end__"}));
}

INSTANTIATE_TEST_SUITE_P(FileSystems, DriveNames,
                         testing::Values(MountedVolume::Kind::ExFat, MountedVolume::Kind::Fat32,
                                         MountedVolume::Kind::Ntfs),
                         [](const auto &info) { return std::string(MountedVolume::name(info.param)); });

// A full FAT32 card has no room for the longer names' entries: fusefat
// would drop each old entry and refuse the new one. The run is refused
// before it starts; shorter names still go.
TEST(FullCard, LongerNamesAreRefusedBeforeTheRunStarts)
{
    MountedVolume card(MountedVolume::Kind::Fat32, 40);
    REQUIRE_MOUNTED(card);
    const QString root = card.path();
    QStringList photos;
    for (int i = 1; i <= 40; ++i)
        photos.append(QStringLiteral("P%1.JPG").arg(i));
    addFiles(root, photos);
    {
        QFile filler(root + QStringLiteral("/filler.bin"));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
        const QByteArray block(1 << 20, '\0');
        while (filler.write(block) == block.size() && filler.flush()) { }
    }
    const QStringList before = namesIn(root);

    const ProcessOutput longer = renamer(
        {"rename", root, "--type", "name", "--name", "A long name for each photo of the trip ", "--filter", "JPG"});
    EXPECT_EQ(longer.exitCode, 1);
    EXPECT_TRUE(longer.err.startsWith("This drive is too full for the longer names")) << longer.err.constData();
    EXPECT_EQ(namesIn(root), before);

    const ProcessOutput shorter = renamer({"rename", root, "--type", "name", "--name", "T", "--filter", "JPG"});
    EXPECT_EQ(shorter.exitCode, 0) << shorter.err.constData();
    EXPECT_EQ(namesIn(root).size(), before.size());
}
