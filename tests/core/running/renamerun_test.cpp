// The rename run on real folders: names, counters, conflicts, refusals,
// failures and the outcome handed back to the window.
#include "core/filesystem/folderlisting.h"
#include "core/naming/renamevalidation.h"
#include "core/planning/renameplan.h"
#include "core/running/renamerun.h"
#include "support/realfiles.h"
#include "support/tempfolder.h"

#include <QTemporaryDir>
#include <cerrno>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Keeps what RenameNow reports in the order it arrives, so a test can check how many messages or
// progress values came and in what sequence. The lists grow from one run to the next; a test that
// reuses an observer clears them itself.
class RecordingObserver : public RenameObserver
{
public:
    void refused(const QString &message) override { refusals.append(message); }
    void progressChanged(float value) override { progress.append(value); }
    QStringList refusals;
    QList<float> progress;
};

// A job over the folder as the file list shows it, every entry selected.
RenameJob jobFor(const TempFolder &folder, int type, const QString &name = QStringLiteral("Trip"),
                 const QString &extension = QStringLiteral("jpg"))
{
    RenameJob job;
    job.firstStep().type = RenamingType(type);
    job.firstStep().newName = name;
    job.firstStep().newExtension = extension;
    job.startNumber = QStringLiteral("1");
    job.padNumbers = true;
    job.dontOverwrite = true;
    job.folder = folder.path();
    for (ListedFile &file : ListFolder(folder.path(), QStringLiteral("*.*"), RealFiles()).files)
        job.entries.append(FileEntry{file.displayName, true, file.nativeName});
    return job;
}

// Indexes are positions in job.entries, that is, list order and not the order in which the files
// were added. Entries not named are deselected, an empty list deselects everything, and an index
// past the end has no effect.
void selectOnly(RenameJob &job, const QList<int> &indexes)
{
    for (qsizetype i = 0; i < job.entries.size(); ++i)
        job.entries[i].selected = indexes.contains(int(i));
}

// For jobs that are expected to go ahead. A refusal is recorded as a test failure showing the
// refusal texts, and the caller then gets an empty outcome, which is why tests check
// changes.size() before they index into it.
RenameOutcome run(const RenameJob &job, FileOperations &operations = RealFiles())
{
    RecordingObserver observer;
    std::optional<RenameOutcome> outcome = RenameNow(job, observer, operations);
    // EXPECT and not ASSERT: a failing ASSERT leaves with a plain return, which does not compile
    // in a function that returns a value.
    EXPECT_TRUE(outcome.has_value()) << observer.refusals.join(u'|').toStdString();
    return outcome.value_or(RenameOutcome());
}

// "holiday.jpeg" first of twelve files; the others sort after it.
void addTwelveFiles(const TempFolder &folder)
{
    // The tests count on a file holding its own first name as content. After a run,
    // content(newName) therefore tells which file ended up under that name.
    folder.addFile("holiday.jpeg");
    for (int i = 1; i <= 11; ++i)
        folder.addFile(QByteArray("photo") + QByteArray::number(i) + ".png");
}

} // namespace

// In list order holiday.jpeg is entry 0 and photo1.png entry 1, so they get the numbers 1 and 2.
// Types 0, 1 and -1 build name plus number, and only 0 also changes the extension. Types 2, 3 and
// 4 use no number; the suffix goes between base name and extension, as in "holiday" + "Trip" +
// ".jpeg".
TEST(RenameRun, WorkedExampleOverEveryType)
{
    struct Case
    {
        const char *label;
        int type;
        bool pad;
        const char *first; // new name of holiday.jpeg
        const char *second; // new name of photo1.png
    };
    const Case cases[] = {
        {"both", 0, true, "Trip001.jpg", "Trip002.jpg"},
        {"name", 1, true, "Trip001.jpeg", "Trip002.png"},
        {"none chosen", -1, true, "Trip001.jpeg", "Trip002.png"},
        {"extension", 2, true, "holiday.jpg", "photo1.jpg"},
        {"prefix", 3, true, "Tripholiday.jpeg", "Tripphoto1.png"},
        {"suffix", 4, true, "holidayTrip.jpeg", "photo1Trip.png"},
        {"both unpadded", 0, false, "Trip1.jpg", "Trip2.jpg"},
        {"name unpadded", 1, false, "Trip1.jpeg", "Trip2.png"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // A fresh folder for each case, since the run before has renamed its files.
        TempFolder folder;
        addTwelveFiles(folder);
        RenameJob job = jobFor(folder, c.type);
        job.padNumbers = c.pad;
        const RenameOutcome outcome = run(job);
        // Must stop the test here if it fails, because the next lines index into the list.
        ASSERT_EQ(outcome.changes.size(), 12);
        EXPECT_EQ(outcome.changes[0].to, QByteArray(c.first));
        EXPECT_EQ(outcome.changes[1].to, QByteArray(c.second));
        EXPECT_EQ(folder.content(c.first), "holiday.jpeg");
        EXPECT_EQ(folder.content(c.second), "photo1.png");
        // Still twelve names, so no file was overwritten by another and no extra one was left
        // behind.
        EXPECT_EQ(folder.names().size(), 12);
    }
}

TEST(RenameRun, ZeroFillWidthComesFromTheWholeList)
{
    TempFolder folder;
    // Filling the numbers to three digits makes name order equal number order, so index 1 is
    // f001.jpeg and index 4 is f004.jpeg.
    for (int i = 0; i < 150; ++i)
        folder.addFile(QByteArray("f") + QByteArray::number(i).rightJustified(3, '0') + ".jpeg");
    RenameJob job = jobFor(folder, 0);
    selectOnly(job, {1, 4});
    const RenameOutcome outcome = run(job);
    ASSERT_EQ(outcome.changes.size(), 2);
    EXPECT_EQ(outcome.changes[0].from, "f001.jpeg");
    // Four digits because the list has 150 entries, although only two are selected. The count
    // itself covers selected files only: f004.jpeg is the second of them and gets 0002, not 0005.
    EXPECT_EQ(outcome.changes[0].to, "Trip0001.jpg");
    EXPECT_EQ(outcome.changes[1].from, "f004.jpeg");
    EXPECT_EQ(outcome.changes[1].to, "Trip0002.jpg");
}

TEST(RenameRun, CounterStartsAsTypedThenCountsPlainly)
{
    TempFolder folder;
    folder.addFiles({"a.jpeg", "b.jpeg", "c.jpeg"});
    RenameJob job = jobFor(folder, 1);
    // The first file takes the typed text as it stands, zeros included, even with padding off.
    // From then on only the value counts, so 7 goes on as "8" and "9"; with padding on, the second
    // half of the test expects "008" and "009".
    job.startNumber = QStringLiteral("007");
    job.padNumbers = false;
    run(job);
    EXPECT_EQ(folder.names(), (QList<QByteArray>{"Trip007.jpeg", "Trip8.jpeg", "Trip9.jpeg"}));

    TempFolder padded;
    padded.addFiles({"a.jpeg", "b.jpeg", "c.jpeg"});
    RenameJob paddedJob = jobFor(padded, 1);
    paddedJob.startNumber = QStringLiteral("007");
    run(paddedJob);
    EXPECT_EQ(padded.names(), (QList<QByteArray>{"Trip007.jpeg", "Trip008.jpeg", "Trip009.jpeg"}));
}

TEST(RenameRun, StartingNumberAfterTheRun)
{
    struct Case
    {
        const char *label;
        int type;
        bool remember;
        const char *after;
    };
    // Five files from 1 use up 1 to 5, so the next start is 6. Extension renames put no number in
    // the names and still move the start on when it is remembered. Prefix and suffix leave it at 1
    // even then.
    const Case cases[] = {
        {"extension, remembered", 2, true, "6"}, {"extension, not remembered", 2, false, "1"},
        {"name, remembered", 1, true, "6"},      {"prefix never counts", 3, true, "1"},
        {"suffix never counts", 4, true, "1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        TempFolder folder;
        folder.addFiles({"a.txt", "b.txt", "c.txt", "d.txt", "e.txt"});
        RenameJob job = jobFor(folder, c.type, QStringLiteral("x"));
        job.rememberStartNumber = c.remember;
        EXPECT_EQ(run(job).startNumberAfter, QString::fromUtf8(c.after));
    }
}

TEST(RenameRun, FilterFollowsTheNewExtension)
{
    struct Case
    {
        const char *label;
        int type;
        bool filterOn;
        const char *filter;
        const char *extension;
        const char *after;
    };
    // The filter takes over the new extension for the types that set one, and also for -1,
    // although that type composes names like type 1 and leaves extensions alone. With the filter
    // off its text stays as it was. A change of letter case counts as a change: "JPG" becomes
    // "jpg".
    const Case cases[] = {
        {"both", 0, true, "gif", "jpg", "jpg"},
        {"letter case differs", 2, true, "JPG", "jpg", "jpg"},
        {"none chosen follows too", -1, true, "gif", "png", "png"},
        {"name keeps the filter", 1, true, "gif", "jpg", "gif"},
        {"prefix keeps the filter", 3, true, "gif", "jpg", "gif"},
        {"filter off", 0, false, "gif", "jpg", "gif"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        TempFolder folder;
        folder.addFile("a.gif");
        RenameJob job = jobFor(folder, c.type, QStringLiteral("x"), QString::fromUtf8(c.extension));
        // The filter fields are set after jobFor() has listed the folder with "*.*", so they don't
        // affect which entries the job holds.
        job.filterOn = c.filterOn;
        job.filterExtension = QString::fromUtf8(c.filter);
        EXPECT_EQ(run(job).filterExtensionAfter, QString::fromUtf8(c.after));
    }
}

TEST(RenameRun, TakenNamesAreAvoidedWithUnderscores)
{
    TempFolder folder;
    folder.addFiles({"a.png", "Trip001.jpg", "TRIP001_.JPG"});
    RenameJob job = jobFor(folder, 0);
    selectOnly(job, {0}); // a.png
    const RenameOutcome outcome = run(job);
    // "Trip001.jpg" is taken, and "Trip001_.jpg" is taken too once letter case is ignored, because
    // of TRIP001_.JPG. The second underscore gives the first free name.
    EXPECT_EQ(outcome.changes[0].to, "Trip001__.jpg");
    EXPECT_EQ(folder.content("Trip001__.jpg"), "a.png");
    EXPECT_EQ(folder.content("Trip001.jpg"), "Trip001.jpg");
    EXPECT_EQ(folder.content("TRIP001_.JPG"), "TRIP001_.JPG");
}

TEST(RenameRun, ReplaceModeReplacesOnlyPlainFilesOutsideTheRun)
{
    struct Case
    {
        const char *label;
        QList<QByteArray> others; // files besides "a.png", none of them selected
        bool folderInTheWay;
        // When false, the other files are dropped from job.entries but stay on disk, so the run
        // can learn of them only from the folder itself.
        bool othersListed;
        const char *expectedTarget;
        const char *replaced; // file whose content is gone, or nullptr
    };
    // A renamed ".jpeg" replacing a ".jpg" that the filter hides is the common case.
    const Case cases[] = {
        {"listed file replaced", {"Trip001.jpg"}, false, true, "Trip001.jpg", "Trip001.jpg"},
        {"other letter case replaced", {"TRIP001.JPG"}, false, true, "Trip001.jpg", "TRIP001.JPG"},
        {"folder avoided", {}, true, true, "Trip001_.jpg", nullptr},
        {"file the filter hides replaced", {"Trip001.jpg"}, false, false, "Trip001.jpg", "Trip001.jpg"},
        {"two holders avoided", {"Trip001.jpg", "trip001.JPG"}, false, true, "Trip001_.jpg", nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        TempFolder folder;
        folder.addFile("a.png");
        folder.addFiles(c.others);
        if (c.folderInTheWay)
            folder.addFolder("Trip001.jpg");
        RenameJob job = jobFor(folder, 0);
        job.dontOverwrite = false;
        // Picked by name and not by position, because the other files differ from case to case and
        // so may the order of the list.
        for (FileEntry &entry : job.entries)
            entry.selected = entry.name == QLatin1String("a.png");
        if (!c.othersListed)
            job.entries.removeIf([](const FileEntry &e) { return !e.selected; });
        const RenameOutcome outcome = run(job);
        // Only the renamed file appears among the changes; a file that was replaced gets no change
        // of its own.
        ASSERT_EQ(outcome.changes.size(), 1);
        EXPECT_EQ(outcome.changes[0].status, RenameChange::Status::Renamed);
        EXPECT_EQ(outcome.changes[0].to, QByteArray(c.expectedTarget));
        EXPECT_EQ(folder.content(c.expectedTarget), "a.png");
        // When the replaced name equals the target, the name is rightly still there and now
        // belongs to a.png. Only a variant such as TRIP001.JPG has to disappear. The QByteArray
        // wrapper makes this a comparison of text and not of two pointers.
        if (c.replaced && QByteArray(c.replaced) != c.expectedTarget) {
            EXPECT_FALSE(folder.names().contains(c.replaced));
        }
        // Files that were not to be replaced must keep both name and content, such as both holders
        // in the last case.
        for (const QByteArray &other : c.others) {
            if (!c.replaced || other != c.replaced) {
                EXPECT_EQ(folder.content(other), other);
            }
        }
    }
}

TEST(RenameRun, ReplaceModeNeverTakesAFileOfTheRun)
{
    // A name held by a file of the run that moves away is free: c.png waits
    // for Trip002.png to leave it, and nothing goes to the Trash. A name a
    // file of the run has taken already is never replaced.
    TempFolder folder;
    // The list ignores letter case when it sorts, which puts Trip002.png last although capitals
    // come first in byte order.
    folder.addFiles({"Trip002.png", "b.png", "c.png", "d.gif"});
    RenameJob job = jobFor(folder, 1);
    job.dontOverwrite = false;
    job.startNumber = QStringLiteral("1");
    // d.gif stays out of the run, so it takes no number and must come through untouched.
    selectOnly(job, {0, 1, 3});
    // List order: b.png, c.png, d.gif, Trip002.png -> Trip001, Trip002 (held by a leaving file), -, Trip003
    RenameOutcome outcome = run(job);
    ASSERT_EQ(outcome.changes.size(), 3);
    EXPECT_EQ(outcome.changes[0].to, "Trip001.png");
    EXPECT_EQ(outcome.changes[1].to, "Trip002.png");
    EXPECT_EQ(outcome.changes[2].to, "Trip003.png");
    EXPECT_FALSE(outcome.anyFailed());
    EXPECT_EQ(folder.content("Trip001.png"), "b.png");
    EXPECT_EQ(folder.content("Trip002.png"), "c.png");
    // The content shows that the old Trip002.png moved on to Trip003.png before c.png took its
    // name. A wrong order could give the same names with a file lost.
    EXPECT_EQ(folder.content("Trip003.png"), "Trip002.png");
    EXPECT_EQ(folder.content("d.gif"), "d.gif");

    // d.gif first in name order: the series shifts up by one to make room.
    job = jobFor(folder, 0, QStringLiteral("Trip"), QStringLiteral("png"));
    // All four files are selected now: d.gif goes to Trip001, Trip001 to Trip002, Trip002 to
    // Trip003 and Trip003 to Trip004. Each of the first three targets is still held by the next
    // file of the run, and in replace mode a wrong order would cost a file.
    job.dontOverwrite = false;
    outcome = run(job);
    EXPECT_FALSE(outcome.anyFailed());
    EXPECT_EQ(folder.names(), (QList<QByteArray>{"Trip001.png", "Trip002.png", "Trip003.png", "Trip004.png"}));
    EXPECT_EQ(folder.content("Trip001.png"), "d.gif");
    EXPECT_EQ(folder.content("Trip002.png"), "b.png");
    EXPECT_EQ(folder.content("Trip004.png"), "Trip002.png");
}

TEST(RenameRun, SecondIdenticalRunChangesNothing)
{
    TempFolder folder;
    folder.addFiles({"a.jpeg", "b.jpeg"});
    // Both passes share one folder on purpose. The first does the renaming; the second, in replace
    // mode, meets files that already have the names it would give them.
    for (bool dontOverwrite : {true, false}) {
        RenameJob job = jobFor(folder, 1);
        job.dontOverwrite = dontOverwrite;
        run(job);
        EXPECT_EQ(folder.names(), (QList<QByteArray>{"Trip001.jpeg", "Trip002.jpeg"}));
    }
    RenameJob again = jobFor(folder, 1);
    const RenameOutcome outcome = run(again);
    for (const RenameChange &change : outcome.changes)
        EXPECT_EQ(change.status, RenameChange::Status::Unchanged);
    EXPECT_EQ(folder.content("Trip001.jpeg"), "a.jpeg");
}

TEST(RenameRun, LetterCaseAloneIsAPlainRename)
{
    TempFolder folder;
    folder.addFile("trip001.jpg");
    // "Don't overwrite" is on, yet no underscore is added: the name in the way, letter case
    // ignored, belongs to the file being renamed.
    const RenameOutcome outcome = run(jobFor(folder, 0));
    EXPECT_EQ(outcome.changes[0].to, "Trip001.jpg");
    EXPECT_EQ(folder.names(), (QList<QByteArray>{"Trip001.jpg"}));
}

// a.txt beside A.txt: each keeps its own name, neither is in the other's way.
TEST(RenameRun, ANameThatStaysIsNeverUnderscored)
{
    TempFolder folder;
    folder.addFiles({"A.txt", "a.txt"});
    // run() returns a temporary. Binding its member in the range-for keeps the whole outcome alive
    // until the loop ends.
    for (const RenameChange &change : run(jobFor(folder, 2, QString(), QStringLiteral("txt"))).changes)
        EXPECT_EQ(change.status, RenameChange::Status::Unchanged) << change.from.constData();
    EXPECT_EQ(folder.names(), (QList<QByteArray>{"A.txt", "a.txt"}));
}

TEST(RenameRun, NamesWithoutADotAndOddNames)
{
    struct Case
    {
        const char *label;
        int type;
        const char *name;
        const char *extension;
        const char *from;
        const char *to; // nullptr: the file fails and keeps its name
    };
    // The extension starts at the last dot, so "my.holiday.jpeg" has the base "my.holiday".
    // Without a dot there is no extension to keep, and README becomes "Trip001" with nothing after
    // it. Where the type sets the extension, the dot is written even if the extension is empty,
    // giving "Trip001.". A name of blanks is accepted for type 1, while type 0 refuses it.
    const Case cases[] = {
        {"name, no dot", 1, "Trip", "jpg", "README", "Trip001"},
        {"extension, no dot", 2, "", "txt", "README", "README.txt"},
        {"suffix, no dot", 4, "_x", "", "README", "README_x"},
        {"suffix, two dots", 4, "_x", "", "my.holiday.jpeg", "my.holiday_x.jpeg"},
        {"extension, two dots", 2, "", "jpg", "my.holiday.jpeg", "my.holiday.jpg"},
        {"empty extension ends in a dot", 0, "Trip", "", "a.png", "Trip001."},
        {"blank name", 1, "  ", "", "a.png", "  001.png"},
        {"extension of a dot-name is not listed", 2, "", "", "x.", "x."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        TempFolder folder;
        folder.addFile(c.from);
        RenameJob job = jobFor(folder, c.type, QString::fromUtf8(c.name), QString::fromUtf8(c.extension));
        const RenameOutcome outcome = run(job);
        ASSERT_EQ(outcome.changes.size(), 1);
        EXPECT_EQ(outcome.changes[0].to, QByteArray(c.to));
        EXPECT_EQ(folder.content(c.to), QByteArray(c.from));
    }
}

TEST(RenameRun, ComposedNamesThatNameNoFileFail)
{
    // ".profile" is not listed, so build the entry by hand as a caller could.
    TempFolder folder;
    folder.addFile(".profile");
    folder.addFile("long.txt");
    RenameJob job = jobFor(folder, 2, QString(), QString());
    job.entries.prepend(FileEntry{QStringLiteral(".profile"), true, {}});
    job.firstStep().type = RenamingType::ExtensionOnly;
    job.firstStep().newExtension = QString(); // ".profile" -> "."
    selectOnly(job, {0});
    RenameOutcome outcome = run(job);
    EXPECT_EQ(outcome.changes[0].status, RenameChange::Status::Failed);
    EXPECT_EQ(outcome.changes[0].reason(), FailureReason::kInvalidName);
    EXPECT_EQ(folder.content(".profile"), ".profile");

    RenameJob tooLong = jobFor(folder, 4, QString(300, u'x'));
    outcome = run(tooLong);
    EXPECT_EQ(outcome.changes[0].status, RenameChange::Status::Failed);
    EXPECT_EQ(outcome.changes[0].reason(), FailureReason::kTooLong);
    EXPECT_EQ(folder.content("long.txt"), "long.txt");
}

TEST(RenameRun, RefusedJobsTouchNothing)
{
    struct Case
    {
        const char *label;
        int type;
        const char *name;
        const char *extension;
        const char *start;
        QString message;
    };
    const Case cases[] = {
        {"both without name", 0, "", "jpg", "1", RefusalMessage::kFileName},
        {"both with a blank name", 0, " ", "jpg", "1", RefusalMessage::kFileName},
        {"both without extension", 0, "Trip", "Choose or Type the File Extension", "1", RefusalMessage::kFileExtension},
        {"both without start", 0, "Trip", "jpg", "", RefusalMessage::kStartingNumber},
        {"name without name", 1, "", "", "1", RefusalMessage::kFileName},
        {"none chosen without start", -1, "Trip", "", "", RefusalMessage::kStartingNumber},
        {"extension without extension", 2, "", "Choose or Type the File Extension", "", RefusalMessage::kFileExtension},
        {"prefix", 3, " ", "", "", RefusalMessage::kPrefix},
        {"suffix", 4, "", "", "", RefusalMessage::kSuffix},
        {"slash in name", 1, "../Trip", "", "1", RefusalMessage::kUnsafeFileName},
        {"slash in extension", 2, "", "a/b", "1", RefusalMessage::kUnsafeExtension},
        {"slash in prefix", 3, "x/", "", "1", RefusalMessage::kUnsafePrefix},
        {"slash in suffix", 4, "/x", "", "1", RefusalMessage::kUnsafeSuffix},
        {"blank counter", 1, "Trip", "", " ", RefusalMessage::kStartingNumberNotANumber},
        {"letters as counter", 0, "Trip", "jpg", "abc", RefusalMessage::kStartingNumberNotANumber},
        {"counter past the range", 1, "Trip", "", "2147483646", RefusalMessage::kStartingNumberTooLarge},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        TempFolder folder;
        folder.addFiles({"a.png", "b.png", "c.png"});
        RenameJob job = jobFor(folder, c.type, QString::fromUtf8(c.name), QString::fromUtf8(c.extension));
        job.startNumber = QString::fromUtf8(c.start);
        RecordingObserver observer;
        EXPECT_FALSE(RenameNow(job, observer, RealFiles()).has_value());
        EXPECT_EQ(observer.refusals, QStringList{c.message});
        EXPECT_TRUE(observer.progress.isEmpty());
        EXPECT_EQ(folder.names(), (QList<QByteArray>{"a.png", "b.png", "c.png"}));
    }

    RenameJob withNul;
    withNul.firstStep().type = RenamingType::NameOnly;
    withNul.firstStep().newName = QStringLiteral("a") + QChar(u'\0');
    withNul.startNumber = QStringLiteral("1");
    EXPECT_EQ(ValidateRenameJob(withNul), RefusalMessage::kUnsafeFileName);
}

TEST(RenameRun, CounterLimitCountsSelectedFilesOnly)
{
    TempFolder folder;
    folder.addFiles({"a.png", "b.png", "c.png"});
    RenameJob job = jobFor(folder, 1);
    // The same start is refused for three files in RefusedJobsTouchNothing. Here two of three are
    // selected, so the last number is 2147483647, which just fits.
    job.startNumber = QStringLiteral("2147483646");
    selectOnly(job, {0, 2});
    run(job);
    // names() is expected in byte order, capitals before small letters, unlike the order of the
    // file list.
    EXPECT_EQ(folder.names(), (QList<QByteArray>{"Trip2147483646.png", "Trip2147483647.png", "b.png"}));
}

TEST(RenameRun, ProgressAfterEveryEntry)
{
    TempFolder folder;
    folder.addFiles({"a.png", "b.png", "c.png"});
    RenameJob job = jobFor(folder, 3);
    selectOnly(job, {1});
    RecordingObserver observer;
    ASSERT_TRUE(RenameNow(job, observer, RealFiles()).has_value());
    // One value for each entry, selected or not: three entries with one selected give a third, two
    // thirds and 100.
    ASSERT_EQ(observer.progress.size(), 3);
    EXPECT_FLOAT_EQ(observer.progress[0], 100.0f / 3.0f);
    EXPECT_FLOAT_EQ(observer.progress[1], 200.0f / 3.0f);
    EXPECT_FLOAT_EQ(observer.progress[2], 100.0f);

    // An empty selection is not refused. The run returns an outcome without changes and progress
    // still ends at 100. That b.png was renamed by the first run doesn't matter, as its entry is
    // no longer selected.
    selectOnly(job, {});
    observer.progress.clear();
    const std::optional<RenameOutcome> none = RenameNow(job, observer, RealFiles());
    ASSERT_TRUE(none.has_value());
    EXPECT_TRUE(none->changes.isEmpty());
    EXPECT_FLOAT_EQ(observer.progress.last(), 100.0f);

    TempFolder empty;
    // Without entries there is no step to report, so the run succeeds with no progress value at
    // all.
    RenameJob emptyJob = jobFor(empty, 1);
    observer.progress.clear();
    ASSERT_TRUE(RenameNow(emptyJob, observer, RealFiles()).has_value());
    EXPECT_TRUE(observer.progress.isEmpty());
}

namespace {

// Fails the rename of one named file, as a disk error would.
class FailingOperations : public FileOperations
{
public:
    explicit FailingOperations(QByteArray failing)
        : m_failing(std::move(failing))
    { }
    // The result is the error number itself. Only the source name is compared, so other files go
    // through the real rename and the run has true results around the failure.
    int renameNoReplace(int folder, const QByteArray &from, const QByteArray &to) override
    {
        return from == m_failing ? EIO : FileOperations::renameNoReplace(folder, from, to);
    }

private:
    QByteArray m_failing;
};

} // namespace

TEST(RenameRun, AFailingFileIsSkippedKeptAndReported)
{
    TempFolder folder;
    folder.addFiles({"a.png", "b.png", "c.png"});
    RenameJob job = jobFor(folder, 1);
    // Passed on by reference, so it has to live as long as the run.
    FailingOperations operations("b.png");
    const RenameOutcome outcome = run(job, operations);
    EXPECT_TRUE(outcome.anyFailed());
    EXPECT_EQ(outcome.changes[1].status, RenameChange::Status::Failed);
    EXPECT_FALSE(outcome.changes[1].reason().isEmpty());
    // The failed file used up its number; the others went on.
    EXPECT_EQ(folder.names(), (QList<QByteArray>{"Trip001.png", "Trip003.png", "b.png"}));
    EXPECT_EQ(folder.content("b.png"), "b.png");
}

TEST(RenameRun, VanishedFileIsReportedAndTheRestGoOn)
{
    TempFolder folder;
    folder.addFiles({"a.png", "b.png"});
    RenameJob job = jobFor(folder, 1);
    // Deleted after jobFor() has listed it, so the job still holds an entry for a file that is
    // gone.
    ASSERT_EQ(::unlink((folder.nativePath() + "/a.png").constData()), 0);
    const RenameOutcome outcome = run(job);
    EXPECT_EQ(outcome.changes[0].status, RenameChange::Status::Failed);
    EXPECT_EQ(outcome.changes[0].reason(), FailureReason::kVanished);
    // The vanished file used up number 1, so b.png becomes Trip002.png.
    EXPECT_EQ(folder.names(), (QList<QByteArray>{"Trip002.png"}));
}

TEST(RenameRun, NamesThatAreNotUtf8KeepTheirBytes)
{
    TempFolder folder;
    // The byte e9 followed by a dot is not valid UTF-8, so the name can't survive a trip through
    // QString. The entry's nativeName carries the bytes, and the prefix is put in front of those.
    const QByteArray latin1Name("caf\xe9.txt");
    folder.addFile(latin1Name);
    RenameJob job = jobFor(folder, 3, QStringLiteral("new-"));
    ASSERT_EQ(job.entries.size(), 1);
    EXPECT_EQ(job.entries[0].nativeName, latin1Name);
    run(job);
    EXPECT_EQ(folder.names(), (QList<QByteArray>{QByteArray("new-caf\xe9.txt")}));
    EXPECT_EQ(folder.content("new-caf\xe9.txt"), latin1Name);
}

TEST(RenameRun, ReplaceModeNeverLosesTheFileItWouldReplace)
{
    // "a.jpg" is renamed to "Trip001.jpg" over a file that is in fact itself.
    struct Case
    {
        const char *label;
        const char *inTheWay; // the real file
        bool hardLink; // a.jpg is a hard link of it, else a symbolic link to it
        QString reason;
    };
    // Replacing the file behind a symbolic link would leave a.jpg pointing at nothing. With a hard
    // link both names are one file, so there is no second file to replace; POSIX rename() between
    // two such names does nothing and still reports success.
    const Case cases[] = {
        {"symbolic link to the file in the way", "Trip001.jpg", false, FailureReason::kLinkToReplaced},
        {"symbolic link, other letter case", "TRIP001.JPG", false, FailureReason::kLinkToReplaced},
        {"hard link of the file in the way", "Trip001.jpg", true, FailureReason::kSameFile},
        {"hard link, other letter case", "TRIP001.JPG", true, FailureReason::kSameFile},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        TempFolder folder;
        folder.addFile(c.inTheWay);
        const QByteArray target = folder.nativePath() + '/' + c.inTheWay;
        const QByteArray link = folder.nativePath() + "/a.jpg";
        // Both calls return 0 on success. The symbolic link holds just the file name, which is
        // resolved from the link's own folder.
        ASSERT_EQ(c.hardLink ? ::link(target.constData(), link.constData()) : ::symlink(c.inTheWay, link.constData()),
                  0);
        RenameJob job = jobFor(folder, 0);
        job.dontOverwrite = false;
        for (FileEntry &entry : job.entries)
            entry.selected = entry.name == QLatin1String("a.jpg");
        const RenameOutcome outcome = run(job);
        ASSERT_EQ(outcome.changes.size(), 1);
        EXPECT_EQ(outcome.changes[0].status, RenameChange::Status::Failed);
        EXPECT_EQ(outcome.changes[0].reason(), c.reason);
        // Both names must still be there: the failure has to come before anything is moved out of
        // the way.
        EXPECT_EQ(folder.names(), (QList<QByteArray>{QByteArray(c.inTheWay), "a.jpg"}));
        EXPECT_EQ(folder.content(c.inTheWay), c.inTheWay);
    }
}

TEST(RenameRun, ACaseVariantNoTrashCanTakeFailsAndTheFileKeepsItsName)
{
    TempFolder folder;
    folder.addFiles({"TRIP001.JPG", "a.png"});
    RenameJob job = jobFor(folder, 0);
    job.dontOverwrite = false;
    for (FileEntry &entry : job.entries)
        entry.selected = entry.name == QLatin1String("a.png");
    // A file where the Trash folder should be: no Trash can be made.
    QTemporaryDir data;
    // The variable belongs to the whole process, so the old value is kept for the tests that
    // follow. An unset one comes back as empty, which the XDG rules treat as unset.
    const QByteArray savedDataHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    QFile blocker(data.path() + QStringLiteral("/Trash"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const RenameOutcome outcome = run(job);
    // Put back before the outcome is checked, because a failing ASSERT would leave the test at
    // once.
    qputenv("XDG_DATA_HOME", savedDataHome);
    ASSERT_EQ(outcome.changes.size(), 1);
    EXPECT_EQ(outcome.changes[0].status, RenameChange::Status::Failed);
    // The reason names the file that was in the way, not a.png, whose change it belongs to.
    EXPECT_TRUE(outcome.changes[0].reason().startsWith(QStringLiteral("TRIP001.JPG could not be moved to the Trash")))
        << outcome.changes[0].reason().toStdString();
    EXPECT_EQ(folder.names(), (QList<QByteArray>{"TRIP001.JPG", "a.png"}));
    EXPECT_EQ(folder.content("a.png"), "a.png");
}

TEST(RenameRun, RefusesAFolderSwappedSinceItWasListed)
{
    // The path is renamed away and another folder takes its place: a run by
    // path would rename, and in replace mode destroy, files never listed.
    QTemporaryDir parent;
    const QByteArray path = QFile::encodeName(parent.path()) + "/Photos";
    const QByteArray moved = QFile::encodeName(parent.path()) + "/Photos.old";
    ASSERT_EQ(::mkdir(path.constData(), 0755), 0);
    const auto addFile = [](const QByteArray &file) {
        QFile f(QFile::decodeName(file));
        return f.open(QIODevice::WriteOnly);
    };
    ASSERT_TRUE(addFile(path + "/a.png"));
    const FolderListing listing = ListFolder(QFile::decodeName(path), QStringLiteral("*.*"), RealFiles());
    RenameJob job;
    job.firstStep().type = RenamingType::NameAndExtension;
    job.firstStep().newName = QStringLiteral("Trip");
    job.firstStep().newExtension = QStringLiteral("jpg");
    job.startNumber = QStringLiteral("1");
    job.dontOverwrite = false;
    job.folder = QFile::decodeName(path);
    job.listedFolder = listing.identity;
    job.entries.append(FileEntry{QStringLiteral("a.png"), true, {}});

    ASSERT_EQ(::rename(path.constData(), moved.constData()), 0);
    ASSERT_EQ(::mkdir(path.constData(), 0755), 0);
    ASSERT_TRUE(addFile(path + "/a.png"));
    ASSERT_TRUE(addFile(path + "/Trip001.jpg"));

    RecordingObserver observer;
    EXPECT_FALSE(RenameNow(job, observer, RealFiles()).has_value());
    EXPECT_EQ(observer.refusals, QStringList{RefusalMessage::kFolderChanged});
    EXPECT_TRUE(QFile::exists(QFile::decodeName(path + "/Trip001.jpg")));
    EXPECT_TRUE(QFile::exists(QFile::decodeName(path + "/a.png")));
    EXPECT_TRUE(QFile::exists(QFile::decodeName(moved + "/a.png")));

    // The folder listed is still a run's folder wherever it went.
    job.folder = QFile::decodeName(moved);
    EXPECT_TRUE(RenameNow(job, observer, RealFiles()).has_value());
    EXPECT_TRUE(QFile::exists(QFile::decodeName(moved + "/Trip001.jpg")));
}

TEST(RenameRun, ASecondRunInTheSameFolderIsRefused)
{
    TempFolder folder;
    folder.addFiles({"a.png", "b.png"});
    RenameJob job = jobFor(folder, 1);
    // Has to stay in scope until RenameNow has returned. Both openings belong to this one process,
    // so the lock must hold between two openings of a folder and not only between two programs.
    OpenFolder held(RealFiles(), folder.nativePath());
    ASSERT_TRUE(held.lock(0));

    RecordingObserver observer;
    EXPECT_FALSE(RenameNow(job, observer, RealFiles(), RunSettings{RunMode::Apply, 100}).has_value());
    EXPECT_EQ(observer.refusals, QStringList{RefusalMessage::kAnotherRun});
    EXPECT_EQ(folder.names(), (QList<QByteArray>{"a.png", "b.png"}));
}

// A preview gives up on a job that is already outdated; a plan it stops
// returns early, and one it doesn't stop plans every file.
TEST(RenamePlan, StopsEarlyWhenAskedTo)
{
    RenameJob job;
    job.firstStep().type = RenamingType::NameOnly;
    job.firstStep().newName = QStringLiteral("Trip");
    job.startNumber = QStringLiteral("1");
    QList<FolderEntry> folder;
    for (int i = 0; i < 20000; ++i) {
        const QByteArray name = "IMG_" + QByteArray::number(i) + ".JPG";
        job.entries.append(FileEntry{QString::fromLatin1(name), true, name});
        folder.append(FolderEntry{name, true, false});
    }
    std::stop_source stop;
    EXPECT_EQ(PlanRename(job, {}, folder, stop.get_token()).changes.size(), 20000);
    stop.request_stop();
    EXPECT_LT(PlanRename(job, {}, folder, stop.get_token()).changes.size(), 20000);
}
