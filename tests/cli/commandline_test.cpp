// "renamer rename" run as a real process on real folders.
#include "support/tempfolder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <gtest/gtest.h>
#include <sys/file.h>

namespace {

struct Result
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

Result renamer(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(RENAMER_EXECUTABLE), arguments);
    process.waitForFinished(60000);
    return Result{process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

} // namespace

TEST(CommandLine, RenamesAndPrintsOneLinePerFile)
{
    TempFolder folder;
    folder.addFiles({"holiday.jpeg", "b.gif", "c.txt"});
    const Result r
        = renamer({"rename", folder.path(), "--type", "both", "--name", "Trip", "--ext", "jpg", "--select", "1,3"});
    EXPECT_EQ(r.exitCode, 0) << r.err.constData();
    EXPECT_EQ(r.out, "b.gif -> Trip001.jpg\nholiday.jpeg -> Trip002.jpg\n");
    EXPECT_EQ(folder.names(), (QList<QByteArray>{"Trip001.jpg", "Trip002.jpg", "c.txt"}));
}

TEST(CommandLine, JsonOutcome)
{
    TempFolder folder;
    folder.addFiles({"a.gif", "b.gif", "c.txt"});
    const Result r = renamer({"rename", folder.path(), "--type", "ext", "--ext", "png", "--filter", "gif", "--remember",
                              "--start", "5", "--json"});
    ASSERT_EQ(r.exitCode, 0) << r.err.constData();
    const QJsonObject outcome = QJsonDocument::fromJson(r.out).object();
    EXPECT_TRUE(r.out.startsWith("{\"renamed\":"));
    EXPECT_EQ(outcome[QStringLiteral("renamed")].toArray().size(), 2);
    EXPECT_EQ(outcome[QStringLiteral("renamed")][0][QStringLiteral("to")].toString(), QStringLiteral("a.png"));
    EXPECT_TRUE(outcome[QStringLiteral("failed")].toArray().isEmpty());
    EXPECT_EQ(outcome[QStringLiteral("filterAfter")].toString(), QStringLiteral("png"));
    EXPECT_EQ(outcome[QStringLiteral("startNumberAfter")].toString(), QStringLiteral("7"));
}

TEST(CommandLine, DryRunTouchesNothing)
{
    TempFolder folder;
    folder.addFiles({"a.jpeg", "b.jpeg"});
    const Result r = renamer({"rename", folder.path(), "--type", "name", "--name", "Trip", "--dry-run"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, "a.jpeg -> Trip001.jpeg\nb.jpeg -> Trip002.jpeg\n");
    EXPECT_EQ(folder.names(), (QList<QByteArray>{"a.jpeg", "b.jpeg"}));
}

TEST(CommandLine, ExitCodes)
{
    struct Case
    {
        const char *label;
        QStringList arguments; // after "rename FOLDER"
        int exitCode;
        const char *stderrPart;
    };
    const Case cases[] = {
        {"refused", {"--type", "prefix"}, 1, "You must enter prefix.\n"},
        {"refused unsafe", {"--type", "name", "--name", "../x"}, 1, "must not contain a slash"},
        {"unknown option", {"--bogus"}, 2, "unknown option --bogus"},
        {"unknown type", {"--type", "upper"}, 2, "unknown renaming type"},
        {"missing value", {"--name"}, 2, "needs a value"},
        {"selection past the list",
         {"--type", "suffix", "--name", "x", "--select", "3"},
         2,
         "beyond the 2 listed files"},
        {"bad selection", {"--type", "suffix", "--name", "x", "--select", "2-1"}, 2, "is not a position or a range"},
        {"a file fails", {"--type", "suffix", "--name", QString(300, u'x')}, 3, "The new name is too long."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        TempFolder folder;
        folder.addFiles({"a.txt", "b.txt"});
        const Result r = renamer(QStringList{"rename", folder.path()} + c.arguments);
        EXPECT_EQ(r.exitCode, c.exitCode);
        EXPECT_TRUE(r.err.contains(c.stderrPart)) << r.err.constData();
        EXPECT_EQ(folder.content("a.txt"), "a.txt");
        EXPECT_EQ(folder.content("b.txt"), "b.txt");
    }
    TempFolder folder;
    EXPECT_EQ(renamer({"rename", folder.path() + QStringLiteral("/missing")}).exitCode, 2);
    EXPECT_EQ(renamer({"rename"}).exitCode, 2);
    EXPECT_EQ(renamer({"--frobnicate"}).exitCode, 2);
    EXPECT_EQ(renamer({"--help"}).exitCode, 0);
}

TEST(CommandLine, WaitsForAnotherRunInTheFolderThenRefuses)
{
    TempFolder folder;
    folder.addFiles({"a.txt", "b.txt"});
    // The lock a run of the window or of another command holds.
    const int held = ::open(folder.nativePath().constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    const Result r = renamer({"rename", folder.path(), "--type", "name", "--name", "Trip", "--overwrite"});
    ::close(held);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, "Another rename is running in this folder.\n");
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_EQ(folder.names(), (QList<QByteArray>{"a.txt", "b.txt"}));
}
