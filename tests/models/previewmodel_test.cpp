// The preview against the real run: what the rows say is what then happens
// on disk, row by row; refusals; folders that go away; stale results.
#include "core/filesystem/folderlisting.h"
#include "core/naming/renamevalidation.h"
#include "core/planning/changestatus.h"
#include "core/running/renamerun.h"
#include "models/filelistmodel.h"
#include "models/previewmodel.h"
#include "support/realfiles.h"
#include "support/tempfolder.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>
#include <atomic>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Runs rename jobs through the preview model, and in the main test through the real run as well,
// and compares the two with each other and with the files on disk. A job comes from a real listing
// of a temporary folder; the preview helper gives it to a fresh model and copies what is shown
// into plain rows that outlive the model. Plans arrive through the event loop, so a test sets a
// job, waits until nothing is pending and then reads rows. Tests about watching, clearing or
// several jobs keep their own model with a delay of 0. Each wait has a deadline, so a missing
// update fails the test instead of hanging it.
struct Row
{
    QByteArray from;
    QByteArray to;
    ChangeStatus status;
    QString note;
};

// Lists the folder as it is at this moment, so files have to be created before the call. All
// listed files start out selected, and the counter starts at 1. The new extension is set whatever
// the type, so a test can switch to a type that changes extensions by assigning the type alone.
RenameJob jobFor(const QString &folder, RenamingType type, const QString &name)
{
    RenameJob job;
    job.firstStep().type = type;
    job.firstStep().newName = name;
    job.firstStep().newExtension = QStringLiteral("jpg");
    job.startNumber = QStringLiteral("1");
    job.folder = folder;
    const FolderListing listing = ListFolder(folder, QStringLiteral("*.*"), RealFiles());
    for (const ListedFile &file : listing.files)
        job.entries.append(FileEntry{file.displayName, true, file.nativeName});
    // The identity comes from the same listing as the entries, so the two describe one and the
    // same folder.
    job.listedFolder = listing.identity;
    return job;
}

RenameJob jobFor(const TempFolder &folder, RenamingType type, const QString &name)
{
    return jobFor(folder.path(), type, name);
}

// Waits until the model shows the newest job.
bool waitUntilShown(PreviewModel &model)
{
    // An update may arrive while a newer job is still pending, so one signal is not enough: the
    // loop asks isPending() again after each wake-up. The 50 ms timer covers a signal that fires
    // before the connection is made, and lets the deadline be checked when no signal comes. Both
    // connections end with the local event loop.
    QDeadlineTimer deadline(10000);
    while (model.isPending() && !deadline.hasExpired()) {
        QEventLoop loop;
        QObject::connect(&model, &PreviewModel::updated, &loop, &QEventLoop::quit);
        QTimer::singleShot(50, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return !model.isPending();
}

// For tests that need one job and one result. The model dies on return, so the rows hold copies of
// names, status and note. The wait is checked with EXPECT because a GoogleTest ASSERT can't be
// used in a function that returns a value.
QList<Row> preview(const RenameJob &job, QString *message = nullptr)
{
    PreviewModel model(RealFiles(), nullptr);
    model.setJob(job);
    EXPECT_TRUE(waitUntilShown(model));
    if (message)
        *message = model.message();
    QList<Row> rows;
    for (int i = 0; i < model.rowCount(); ++i) {
        const RenameChange &c = model.change(i);
        rows.append(Row{c.from, c.to, StatusOf(c), ChangeNote(c)});
    }
    return rows;
}

// Keeps the text of the last refusal, so a run that returns no outcome can be explained in a
// failure message or compared with the preview's message.
class Observer : public RenameObserver
{
public:
    void refused(const QString &message) override { refusal = message; }
    void progressChanged(float) override { }
    QString refusal;
};

// A preview of "a.txt" in a real folder, to be renamed "Trip", planned at once.
class PreviewOfOneFile : public testing::Test
{
protected:
    PreviewOfOneFile()
    {
        folder.addFiles({"a.txt"});
        job = jobFor(folder, RenamingType::NameOnly, QStringLiteral("Trip"));
        model.setDelay(0);
    }

    // Declared before the model, so it is destroyed after it: the folder is still there for as
    // long as the model lives. The files are added in the constructor's body before jobFor lists
    // them.
    TempFolder folder;
    RenameJob job;
    PreviewModel model{RealFiles(), nullptr};
};

} // namespace

// Each case: a folder, a job, and what the preview must say of each selected
// file. The run then carries the job out and the disk must agree, row by row.
TEST(Preview, RowsAreWhatTheRunDoes)
{
    using S = ChangeStatus;
    // There is no source name here: the preview's own source name is held against the run's
    // further down.
    struct Expected
    {
        QByteArray to;
        S status;
        const char *note; // a part of the note; "" for none
    };
    struct Case
    {
        const char *name;
        QList<QByteArray> files;
        QList<QByteArray> folders;
        // Adjusts a job that starts as NameOnly, "Trip", counter 1, with all files selected. It
        // reaches files by their place in the listing, so an index such as entries[1] depends on
        // the listing's order, not on the order in the files field.
        std::function<void(RenameJob &)> shape;
        QList<Expected> rows;
    };
    // With "a.txt" added the name is 265 bytes, above the 255 that Linux file systems commonly
    // allow for one name.
    const QByteArray longPrefix(260, 'p');
    // Only selected files get a row, so a case may have fewer rows than files. An underscore goes
    // before the extension: Trip001.txt becomes Trip001_.txt, and the next file still gets number
    // 002.
    const Case cases[] = {
        {"a folder holds the name",
         {"a.txt", "b.txt"},
         {"Trip001.txt"},
         [](RenameJob &job) { job.firstStep().type = RenamingType::NameOnly; },
         {{"Trip001_.txt", S::GetsUnderscores, "Trip001.txt is taken by a folder"}, {"Trip002.txt", S::Renamed, ""}}},
        {"a hidden file holds the name",
         {"a.txt", ".x.a.txt"},
         {},
         [](RenameJob &job) {
             // The prefix turns a.txt into .x.a.txt, which exists. One row is expected for two
             // files, as the listing leaves the hidden one out, yet its name still counts as
             // taken.
             job.firstStep().type = RenamingType::Prefix;
             job.firstStep().newName = QStringLiteral(".x.");
         },
         {{".x.a_.txt", S::GetsUnderscores, ".x.a.txt is taken by a hidden file"}}},
        {"another selected file holds the name and moves away",
         {"a.txt", "Trip001.txt"},
         {},
         [](RenameJob &job) { job.firstStep().type = RenamingType::NameOnly; },
         {{"Trip001.txt", S::Renamed, ""}, {"Trip002.txt", S::Renamed, ""}}},
        {"another selected file took the name first",
         {"a.gif", "a.png"},
         {},
         [](RenameJob &job) { job.firstStep().type = RenamingType::ExtensionOnly; },
         {{"a.jpg", S::Renamed, ""}, {"a_.jpg", S::GetsUnderscores, "a.jpg is taken by another selected file"}}},
        {"a file outside the run, other letter case, don't overwrite",
         {"a.txt", "TRIP001.TXT"},
         {},
         [](RenameJob &job) {
             // Deselecting entries[1], TRIP001.TXT, puts it outside the run, so it keeps its name.
             // Trip001.txt then counts as taken although only the letter case differs.
             job.firstStep().type = RenamingType::NameOnly;
             job.entries[1].selected = false;
         },
         {{"Trip001_.txt", S::GetsUnderscores, "Trip001.txt is taken by another file"}}},
        {"overwrite replaces a file outside the run",
         {"a.txt", "b.txt", "Trip001.txt"},
         {},
         [](RenameJob &job) {
             // The third entry is Trip001.txt, as the listing puts it after a.txt and b.txt. Being
             // unselected it won't move away, so a.txt replaces it, while b.txt finds Trip002.txt
             // free.
             job.firstStep().type = RenamingType::NameOnly;
             job.dontOverwrite = false;
             job.entries[2].selected = false;
         },
         {{"Trip001.txt", S::Replaces, "replaces Trip001.txt"}, {"Trip002.txt", S::Renamed, ""}}},
        {"overwrite still avoids a folder",
         {"a.txt"},
         {"Trip001.txt"},
         [](RenameJob &job) {
             // Permission to overwrite covers files only; a folder with the wanted name still
             // leads to an underscore.
             job.firstStep().type = RenamingType::NameOnly;
             job.dontOverwrite = false;
         },
         {{"Trip001_.txt", S::GetsUnderscores, "taken by a folder"}}},
        {"a name too long",
         {"a.txt", "b.txt"},
         {},
         [&](RenameJob &job) {
             job.firstStep().type = RenamingType::Prefix;
             job.firstStep().newName = QString::fromLatin1(longPrefix);
         },
         {{longPrefix + "a.txt", S::CannotRename, "too long"}, {longPrefix + "b.txt", S::CannotRename, "too long"}}},
        {"a name that is not UTF-8 keeps its bytes",
         {"caf\xe9.txt"},
         {},
         [](RenameJob &job) {
             // The single byte e9 is not valid UTF-8 on its own. Names are compared as bytes here,
             // so a detour through text that replaced this byte would show up as a different name.
             job.firstStep().type = RenamingType::Suffix;
             job.firstStep().newName = QStringLiteral("_x");
         },
         {{"caf\xe9_x.txt", S::Renamed, ""}}},
        {"counter as typed, then plain",
         {"a.txt", "b.txt", "c.txt"},
         {},
         [](RenameJob &job) {
             // The typed zeros belong to the first number only: 007 is followed by 8 and 9, not by
             // 008 and 009.
             job.firstStep().type = RenamingType::NameOnly;
             job.startNumber = QStringLiteral("007");
             job.padNumbers = false;
         },
         {{"Trip007.txt", S::Renamed, ""}, {"Trip8.txt", S::Renamed, ""}, {"Trip9.txt", S::Renamed, ""}}},
        {"zero fill from the list's size, counting selected files only",
         {"a.txt", "b.txt", "c.txt"},
         {},
         [](RenameJob &job) {
             // The unselected b.txt uses up no number: a.txt gets 009 and c.txt gets 010. The fill
             // keeps the width at three digits as the counter passes from 9 to 10.
             job.firstStep().type = RenamingType::NameAndExtension;
             job.startNumber = QStringLiteral("9");
             job.entries[1].selected = false;
         },
         {{"Trip009.jpg", S::Renamed, ""}, {"Trip010.jpg", S::Renamed, ""}}},
        {"names already in place stay",
         {"Trip001.txt", "Trip002.txt"},
         {},
         [](RenameJob &job) { job.firstStep().type = RenamingType::NameOnly; },
         {{"Trip001.txt", S::Unchanged, ""}, {"Trip002.txt", S::Unchanged, ""}}},
    };

    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        folder.addFiles(c.files);
        for (const QByteArray &name : c.folders)
            folder.addFolder(name);
        // Built after the files and folders exist, since the job takes its entries from the disk.
        RenameJob job = jobFor(folder, RenamingType::NameOnly, QStringLiteral("Trip"));
        c.shape(job);

        QString message;
        const QList<Row> rows = preview(job, &message);
        EXPECT_TRUE(message.isEmpty()) << message.toStdString();
        // Stops the test when the counts differ, because the loops below use one index for both
        // lists.
        ASSERT_EQ(rows.size(), c.rows.size());
        for (qsizetype i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].to, c.rows[i].to) << "row " << i;
            EXPECT_EQ(rows[i].status, c.rows[i].status) << "row " << i;
            EXPECT_TRUE(rows[i].note.contains(QString::fromUtf8(c.rows[i].note))) << rows[i].note.toStdString();
        }

        // The preview touched nothing; the run then does what it said.
        Observer observer;
        // An empty outcome means the run was refused, and the observer then holds the reason.
        const std::optional<RenameOutcome> outcome = RenameNow(job, observer, RealFiles());
        ASSERT_TRUE(outcome.has_value()) << observer.refusal.toStdString();
        ASSERT_EQ(outcome->changes.size(), rows.size());
        for (qsizetype i = 0; i < rows.size(); ++i) {
            const Row &row = rows[i];
            const RenameChange &done = outcome->changes[i];
            EXPECT_EQ(done.from, row.from);
            // Every file was made with its own name as content.
            if (row.status == S::CannotRename) {
                // The new name isn't compared for a failed row; what counts is that the file is
                // still under its old name with its old content.
                EXPECT_EQ(done.status, RenameChange::Status::Failed) << "row " << i;
                EXPECT_EQ(folder.content(row.from), row.from) << "row " << i;
            } else if (row.status == S::Unchanged) {
                EXPECT_EQ(done.status, RenameChange::Status::Unchanged) << "row " << i;
                EXPECT_EQ(folder.content(row.from), row.from) << "row " << i;
            } else {
                // Plain renames, underscores and replacements all end here, as the run reports
                // each of them as Renamed. The content shows which file arrived: after a
                // replacement, Trip001.txt has to contain "a.txt", not its own former name.
                EXPECT_EQ(done.status, RenameChange::Status::Renamed) << "row " << i << done.reason().toStdString();
                EXPECT_EQ(done.to, row.to) << "row " << i;
                EXPECT_EQ(folder.content(row.to), row.from) << "row " << i;
            }
        }
    }
}

// A refused job has to read the same in both places: the preview's message, the dry run's refusal
// and the expected text are compared for each case. One folder serves all cases, since none of
// them may change it.
TEST(Preview, RefusedJobShowsTheRefusalAndNoRows)
{
    TempFolder folder;
    folder.addFiles({"a.txt", "b.txt"});
    struct Case
    {
        RenamingType type;
        const char *name;
        const char *start;
        QString refusal;
    };
    // The last case uses the largest signed 32-bit number. The folder holds two files, so the
    // second would need 2147483648, which no longer fits.
    const Case cases[] = {
        {RenamingType::NameOnly, "", "1", RefusalMessage::kFileName},
        {RenamingType::Prefix, " ", "1", RefusalMessage::kPrefix},
        {RenamingType::NameOnly, "a/b", "1", RefusalMessage::kUnsafeFileName},
        {RenamingType::NameOnly, "Trip", "x", RefusalMessage::kStartingNumberNotANumber},
        {RenamingType::NameOnly, "Trip", "2147483647", RefusalMessage::kStartingNumberTooLarge},
    };
    for (const Case &c : cases) {
        RenameJob job = jobFor(folder, c.type, QString::fromUtf8(c.name));
        job.startNumber = QString::fromUtf8(c.start);
        Observer observer;
        EXPECT_FALSE(RenameNow(job, observer, RealFiles(), RunSettings{RunMode::DryRun}).has_value());

        QString message;
        EXPECT_TRUE(preview(job, &message).isEmpty());
        EXPECT_EQ(message, c.refusal);
        EXPECT_EQ(message, observer.refusal);
    }
    // Neither the refused previews nor the dry runs may have added, removed or renamed anything.
    EXPECT_EQ(folder.names(), (QList<QByteArray>{"a.txt", "b.txt"}));
}

TEST(Preview, FolderThatGoesAwayIsTheMessage)
{
    // Held by pointer so that the folder can be removed in the middle of the test, while the model
    // still shows its row.
    auto folder = std::make_unique<TempFolder>();
    folder->addFiles({"a.txt"});
    const RenameJob job = jobFor(*folder, RenamingType::NameOnly, QStringLiteral("Trip"));
    PreviewModel model(RealFiles(), nullptr);
    model.setDelay(0);
    model.setJob(job);
    ASSERT_TRUE(waitUntilShown(model));
    EXPECT_EQ(model.rowCount(), 1);

    folder.reset();
    // The job is the same as before; only the disk has changed. The old row has to go, not stay
    // beside the message.
    model.setJob(job);
    ASSERT_TRUE(waitUntilShown(model));
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_TRUE(model.message().contains(QStringLiteral("does not exist"))) << model.message().toStdString();
}

// Moved away and back while shown, with no new job: the message, then the rows again.
TEST(Preview, FolderMovedAwayAndBack)
{
    // The shown folder is a child of the temporary one, so it can be moved and brought back while
    // its parent stays in place.
    TempFolder parent;
    parent.addFolder("photos");
    parent.addFile("photos/a.txt");
    const QByteArray photos = parent.nativePath() + "/photos";
    const QByteArray moved = parent.nativePath() + "/moved";
    PreviewModel model(RealFiles(), nullptr);
    model.setDelay(0);
    model.setJob(jobFor(QFile::decodeName(photos), RenamingType::NameOnly, QStringLiteral("Trip")));
    ASSERT_TRUE(waitUntilShown(model));
    ASSERT_EQ(model.rowCount(), 1);

    // Waiting for isPending() alone would return at once after the move, as nothing is pending
    // until the model notices it. So this waits for the row count as well, and reports whether
    // that count was reached in time.
    const auto waitForRows = [&model](int rows) {
        QDeadlineTimer deadline(10000);
        while ((model.rowCount() != rows || model.isPending()) && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        return model.rowCount() == rows;
    };
    ASSERT_EQ(::rename(photos.constData(), moved.constData()), 0);
    EXPECT_TRUE(waitForRows(0));
    EXPECT_TRUE(model.message().contains(QStringLiteral("does not exist"))) << model.message().toStdString();

    ASSERT_EQ(::rename(moved.constData(), photos.constData()), 0);
    EXPECT_TRUE(waitForRows(1));
    EXPECT_EQ(model.change(0).to, "Trip001.txt");
}

TEST_F(PreviewOfOneFile, FollowsChangesOnDisk)
{
    model.setJob(job);
    ASSERT_TRUE(waitUntilShown(model));
    EXPECT_EQ(model.change(0).to, "Trip001.txt");

    folder.addFile("Trip001.txt");
    // No second job is set, so only the model's own watching can bring the new name. The loop
    // therefore waits for the name itself instead of for a pending job.
    QDeadlineTimer deadline(10000);
    while (model.change(0).to != "Trip001_.txt" && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_EQ(model.change(0).to, "Trip001_.txt");
}

// A file that appears just after the folder was read is still seen: the
// folder is watched before it is read, so no change slips between the two.
TEST(Preview, FollowsAChangeRightAfterTheRead)
{
    TempFolder folder;
    folder.addFiles({"a.txt"});
    class AddsAFileAfterReading : public FileOperations
    {
    public:
        explicit AddsAFileAfterReading(const TempFolder &folder)
            : m_folder(folder)
        { }
        // The real reading is done first, so its result lacks Trip001.txt, and the file is added
        // before the model gets that result. The exchange makes this happen once, even with
        // readings on different threads; later readings find the file already there.
        int readFolder(int folderFd, QList<FolderEntry> &entries) override
        {
            const int error = FileOperations::readFolder(folderFd, entries);
            if (!m_added.exchange(true))
                m_folder.addFile("Trip001.txt");
            return error;
        }

    private:
        const TempFolder &m_folder;
        std::atomic<bool> m_added = false;
    } operations(folder);
    PreviewModel model(operations, nullptr);
    model.setDelay(0);
    // jobFor lists through RealFiles(), not through the object above, so the file appears during
    // the model's own first reading and not during the listing.
    model.setJob(jobFor(folder, RenamingType::NameOnly, QStringLiteral("Trip")));
    QDeadlineTimer deadline(5000);
    // The first plan may well be shown with Trip001.txt before the second replaces it, so the loop
    // waits for the final name. The row count is tested first because change(0) needs a row.
    while (!(model.rowCount() == 1 && model.change(0).to == "Trip001_.txt") && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    ASSERT_EQ(model.rowCount(), 1);
    EXPECT_EQ(model.change(0).to, "Trip001_.txt");
}

// The preview plans against the list's own reading of the folder while the
// folder is as it was then, and reads it itself otherwise: after a change,
// and when the folder had changed so shortly before the list's reading that
// its modification time can't tell.
TEST(Preview, PlansAgainstTheListsReadingOnlyWhileTheFolderIsUnchanged)
{
    // Stands for "leave the folder's time alone": it stays as adding a.txt has just set it.
    constexpr qint64 kJustNow = -1;
    const struct
    {
        const char *what;
        qint64 changedMsAgo; // the folder's modification time before the listing
        bool fileAddedAfterListing;
        bool refusedFirst; // the first job's name is empty: it never comes to the folder
        int folderReads;
        QByteArray newName;
    } cases[] = {
        {"unchanged", 3'600'000, false, false, 0, "Trip001.txt"},
        {"unchanged, after a refused job", 3'600'000, false, true, 0, "Trip001.txt"},
        {"a file added since", 3'600'000, true, false, 1, "Trip001_.txt"},
        {"changed just before the listing", kJustNow, false, false, 1, "Trip001.txt"},
        // Times kept to the nanosecond move with the kernel's clock, whose ticks are milliseconds.
        {"changed half a second before, to the nanosecond", 500, false, false, 0, "Trip001.txt"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        folder.addFiles({"a.txt"});
        // A copy, as the expected count can turn out to be 1 below, depending on the file system
        // the test runs on.
        int folderReads = c.folderReads;
        if (c.changedMsAgo != kJustNow) {
            timespec now;
            clock_gettime(CLOCK_REALTIME, &now);
            const qint64 then = now.tv_sec * 1'000'000'000LL + now.tv_nsec - c.changedMsAgo * 1'000'000LL;
            // The fraction is fixed and not zero, so a zero read back means the file system
            // dropped it. For the case of 500 ms this puts the change between about 0.38 and 1.38
            // seconds before now, depending on where in its second the computed time falls. It has
            // to be set after a.txt was added, since adding a file updates the folder's time.
            const timespec times[2] = {{then / 1'000'000'000LL, 123'456'789}, {then / 1'000'000'000LL, 123'456'789}};
            ASSERT_EQ(utimensat(AT_FDCWD, folder.nativePath().constData(), times, 0), 0);
            // A file system that keeps whole seconds, or another computer's clock, can't tell so soon.
            const int fd = ::open(folder.nativePath().constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            struct stat st;
            ASSERT_EQ(fstat(fd, &st), 0);
            // Only the half-second case can be affected; a change an hour ago is old enough even
            // for coarse times.
            if (c.changedMsAgo < 3000 && (st.st_mtim.tv_nsec == 0 || !StampsFromThisClock(fd)))
                folderReads = 1;
            ::close(fd);
        }
        // The list reads through its own object, so its reading is not part of the count taken
        // below.
        FileOperations files;
        FileListModel list(files);
        ASSERT_TRUE(list.setPath(folder.path()));
        list.selectAll();
        if (c.fileAddedAfterListing)
            folder.addFile("Trip001.txt");

        class CountsReads : public FileOperations
        {
        public:
            int readFolder(int folderFd, QList<FolderEntry> &entries) override
            {
                ++reads;
                return FileOperations::readFolder(folderFd, entries);
            }
            // Atomic because readings may come from another thread than the one that checks the
            // count.
            std::atomic<int> reads = 0;
        } operations;
        PreviewModel model(operations, nullptr);
        model.setDelay(0);
        // jobFor lists the folder again, and after an added file it would list Trip001.txt too.
        // Its entries are dropped and the identity is replaced, so the job rests on the list
        // model's entries alone and one row is expected.
        RenameJob job = jobFor(folder, RenamingType::NameOnly, QStringLiteral("Trip"));
        job.entries.clear();
        job.listedFolder = list.folderIdentity();
        if (c.refusedFirst) {
            RenameJob refused = job;
            // Differs from the job that follows only in its empty name. Being refused first must
            // not cost the next job the list's reading: the expected count stays 0.
            refused.firstStep().newName.clear();
            model.setJob(refused, list.listedEntries(), list.takeReading());
            ASSERT_TRUE(waitUntilShown(model));
            ASSERT_FALSE(model.message().isEmpty());
        }
        model.setJob(job, list.listedEntries(), list.takeReading());
        ASSERT_TRUE(waitUntilShown(model));
        ASSERT_EQ(model.rowCount(), 1);
        EXPECT_EQ(model.change(0).to, c.newName);
        EXPECT_EQ(operations.reads, folderReads);
    }
}

// A plan still under way when the preview is cleared (a run starts) comes
// back after the clear; the folder it read must not stand in for the folder
// as it is after the run.
TEST_F(PreviewOfOneFile, FolderReadBeforeAClearIsNotReused)
{
    // No events are processed between these two calls, so the result of the first plan can't be
    // delivered before the clear.
    model.setJob(job);
    model.clear();
    folder.addFile("Trip001.txt"); // meanwhile, unwatched
    QCoreApplication::processEvents(); // the plan under way comes back
    model.setJob(job);
    ASSERT_TRUE(waitUntilShown(model));
    ASSERT_EQ(model.rowCount(), 1);
    EXPECT_EQ(model.change(0).to, "Trip001_.txt");
}

TEST(Preview, StaleResultsAreNeverShown)
{
    TempFolder folder;
    QList<QByteArray> names;
    // With this many files a plan takes a while, so earlier plans can still be under way when
    // newer jobs are set.
    for (int i = 0; i < 3000; ++i)
        names.append(QByteArray("IMG_") + QByteArray::number(i) + ".JPG");
    folder.addFiles(names);

    PreviewModel model(RealFiles(), nullptr);
    model.setDelay(0);
    RenameJob job = jobFor(folder, RenamingType::NameOnly, QStringLiteral("A"));
    // After each newer job, every result the model shows must be of the newest job.
    QByteArray newest;
    int shown = 0;
    QObject::connect(&model, &PreviewModel::updated, [&] {
        ++shown;
        ASSERT_GT(model.rowCount(), 0);
        // The name alone wouldn't do, as "Abcd00001.JPG" also begins with "A". The added 0 is the
        // first digit of the padded counter: "A0" matches a result for "A" but not one for "Ab".
        EXPECT_EQ(model.change(0).to.left(newest.size() + 1), newest + '0') << model.change(0).to.constData();
    });
    for (const char *name : {"A", "Ab", "Abc", "Abcd"}) {
        // Set before the job, so the check above already compares with the new name if an update
        // is raised within setJob.
        newest = name;
        job.firstStep().newName = QString::fromLatin1(name);
        model.setJob(job);
    }
    ASSERT_TRUE(waitUntilShown(model));
    // Plans overtaken by a newer job may be skipped, so the number of updates is open, but without
    // at least one the check above would have tested nothing.
    EXPECT_GE(shown, 1);
    EXPECT_EQ(model.change(0).to, "Abcd00001.JPG");
    EXPECT_EQ(model.summary(), QStringLiteral("3000 selected: 3000 renamed"));
}
