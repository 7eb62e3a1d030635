// The quick plan stands in for the full plan only where they agree: each
// case is planned both ways and, where a quick plan is made, every row must
// be the full plan's.
#include "core/naming/renamevalidation.h"
#include "core/planning/quickplan.h"
#include "core/planning/renameplan.h"
#include "core/running/renamerun.h"

#include <QRandomGenerator>
#include <array>
#include <gtest/gtest.h>
#include <tuple>

namespace {

// One row of the table at the end: the files of a folder, the job to run on them, and whether
// QuickPlan::For should accept it. Where it should not, the test checks only that no quick plan
// comes back.
struct Case
{
    // Becomes part of the test's name, so it must be unique and hold only letters and digits.
    const char *name;
    QList<QByteArray> listed; // all selected, in this order
    // These take part only as names a new name could run into.
    QList<QByteArray> others; // further plain files of the folder, not listed
    RenamingType type;
    QByteArray newName;
    const char *startNumber;
    bool quick; // whether a quick plan is expected
    // Directories in the same folder. The default lets rows without any leave the field out, which
    // works only while it stays last.
    QList<QByteArray> folders = {};
};

// GoogleTest finds this through Case's namespace and uses it in its messages; without it a failing
// row would be printed as raw bytes.
void PrintTo(const Case &c, std::ostream *out)
{
    *out << c.name;
}

// The plan a run takes from the quick plan is the full plan, change by change.
testing::AssertionResult SamePlans(const RenamePlan &quick, const RenamePlan &full)
{
    // The counter left after the run is not part of any row, so it needs a check of its own.
    if (quick.counterAfter != full.counterAfter)
        return testing::AssertionFailure()
            << "counter after " << quick.counterAfter.toStdString() << " / " << full.counterAfter.toStdString();
    // The loop below indexes both lists by the quick plan's rows, so the sizes must agree first.
    if (quick.changes.size() != full.changes.size())
        return testing::AssertionFailure() << quick.changes.size() << " / " << full.changes.size() << " changes";
    for (qsizetype row = 0; row < quick.changes.size(); ++row) {
        const RenameChange &a = quick.changes[row], &b = full.changes[row];
        // The message shows only the names. If both new names printed are the same, the difference
        // lies in another of the fields compared here, such as the status or takenBy.
        if (std::tie(a.index, a.from, a.to, a.replaces(), a.status, a.takenBy, a.underscores)
            != std::tie(b.index, b.from, b.to, b.replaces(), b.status, b.takenBy, b.underscores))
            return testing::AssertionFailure() << "row " << row << ": " << a.from.constData() << " -> "
                                               << a.to.constData() << " / " << b.to.constData();
    }
    return testing::AssertionSuccess();
}

// Up to six of `names` in a folder; most of them listed, most of those selected.
template<size_t N>
QList<FolderEntry> randomFolder(QRandomGenerator &random, const char *const (&names)[N], RenameJob &job)
{
    QList<FolderEntry> folder;
    QSet<QByteArray> used;
    // bounded(6) gives 0 to 5, so there are 1 to 6 draws. Fewer files may result, since a repeated
    // name is skipped and not drawn again, but the first draw always adds one.
    const int count = 1 + random.bounded(6);
    for (int i = 0; i < count; ++i) {
        const QByteArray name = names[random.bounded(int(N))];
        // A folder can't hold the same name twice.
        if (used.contains(name))
            continue;
        used.insert(name);
        folder.append(FolderEntry{name, true, false, 0});
        // Three in four files are listed and four in five of those selected. The rest stay in the
        // folder, where their names can be in the way. Nothing may end up listed at all, which
        // callers have to check.
        if (random.bounded(4) != 0)
            job.entries.append(FileEntry{QString(), random.bounded(5) != 0, name});
    }
    return folder;
}

// Holds no state; it only hands each row of the table to the test below.
class QuickPlanCases : public testing::TestWithParam<Case>
{
};

} // namespace

// Builds the job and its folder from a row, asks for a quick plan, and compares it with the full
// plan twice: first row by row through its accessors, then as the plan taken from it.
TEST_P(QuickPlanCases, AgreesWithTheFullPlan)
{
    const Case &c = GetParam();
    RenameJob job;
    job.firstStep().type = c.type;
    job.firstStep().newName = QString::fromUtf8(c.newName);
    // Set for every row; NewExtension is the row whose type puts it into the name.
    job.firstStep().newExtension = QStringLiteral("jpg");
    job.startNumber = QString::fromUtf8(c.startNumber);
    QList<FolderEntry> folder;
    // Listed files go into the job and the folder alike, the others below only into the folder.
    for (const QByteArray &name : c.listed) {
        job.entries.append(FileEntry{QString(), true, name});
        folder.append(FolderEntry{name, true, false, 0});
    }
    for (const QByteArray &name : c.others)
        folder.append(FolderEntry{name, true, false, 0});
    // The two flags are swapped compared with a plain file: this entry is a directory.
    for (const QByteArray &name : c.folders)
        folder.append(FolderEntry{name, false, true, 0});
    // A listed file gone since: the full plan says so, the quick one stands aside.
    const bool vanished = c.listed.contains("gone.txt");
    // Taken out of the folder only after the job lists it, so the job names a file that the folder
    // lacks.
    if (vanished)
        folder.removeIf([](const FolderEntry &e) { return e.name == "gone.txt"; });

    // Compares the number of listed names found in the folder with the number listed. For
    // VanishedFile one of the two is missing, so present is false. QuickPlan::For is given the
    // answer, so this has to come first.
    const bool present = ShareNames(folder, job.entries) == job.entries.size();
    EXPECT_EQ(present, !vanished);
    const std::shared_ptr<QuickPlan> quick = QuickPlan::For(job, {}, folder, present);
    // Has to stop the test: a quick plan missing where one is expected would otherwise slip
    // through the return below.
    ASSERT_EQ(quick != nullptr, c.quick);
    if (!quick)
        return;
    const RenamePlan full = PlanRename(job, {}, folder);
    ASSERT_EQ(quick->size(), full.changes.size());
    // A quick plan carries no reasons or warnings of its own here, so wherever one is made the
    // full plan must have planned every row and put in no underscores.
    for (qsizetype row = 0; row < quick->size(); ++row) {
        const RenameChange &change = full.changes[row];
        EXPECT_EQ(change.status, RenameChange::Status::Planned) << row;
        EXPECT_EQ(change.underscores, 0) << row;
        EXPECT_EQ(quick->entryAt(row), change.index) << row;
        EXPECT_EQ(quick->newName(row), change.to) << row;
    }
    // The plan a run takes from it.
    EXPECT_TRUE(SamePlans(quick->takePlan(), full));
}

// In numbering order by date, row k is the k-th file numbered.
TEST(QuickPlan, FollowsTheNumberingOrder)
{
    RenameJob job;
    job.firstStep().type = RenamingType::NameOnly;
    job.firstStep().newName = QStringLiteral("Trip");
    job.startNumber = QStringLiteral("1");
    QList<FolderEntry> folder;
    for (const QByteArray name : {"a.png", "b.jpg", "c.gif"}) {
        job.entries.append(FileEntry{QString(), true, name});
        folder.append(FolderEntry{name, true, false, 0});
    }
    JobReading reading;
    // Positions in job.entries, in the order they are numbered: c.gif, a.png, b.jpg. So c.gif gets
    // 001 and b.jpg, last in this order though second in the list, gets 003.
    reading.numberingOrder = {2, 0, 1};
    // The last argument says that every listed file is in the folder, which the loop above made
    // sure of.
    const std::shared_ptr<const QuickPlan> quick = QuickPlan::For(job, reading, folder, true);
    ASSERT_TRUE(quick);
    EXPECT_EQ(quick->entryAt(0), 2);
    EXPECT_EQ(quick->newName(0), "Trip001.gif");
    EXPECT_EQ(quick->newName(2), "Trip003.jpg");
    const RenamePlan full = PlanRename(job, reading, folder);
    EXPECT_EQ(full.changes[0].to, "Trip001.gif");
}

// Random jobs whose names, counters and old extensions can meet: wherever a
// quick plan is made, its changes are the full plan's.
TEST(QuickPlan, AgreesWithTheFullPlanOnRandomJobs)
{
    // A new seed for each run reaches more cases over time. The trace prints it with any failure,
    // so putting it in here repeats the same jobs.
    const quint32 seed = QRandomGenerator::global()->generate();
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    QRandomGenerator random(seed);
    // Takes the generator by reference: a copy would give the same draw each time.
    const auto pick = [&random](const auto &values) { return values[random.bounded(int(std::size(values)))]; };
    // Chosen to collide with the new names. The new name T with the counter -10 and the old
    // extension .6 gives "T-10.6", which differs from "t-10.6" only in case.
    const char *const names[] = {"a", "b.6", "c.5", "T1", "t-10.6", "x.txt", "T", "b.JPG", "-1.5", "T-1", "d.1"};
    // Signs, leading zeros, fractions and a leading blank: texts for which the typed form and the
    // number behind it can differ.
    const char *const starts[] = {"1", "-1", "-10.6", "-1.5", "+3", "0", "007", "2.5", "-0", " 5", "9", "-11"};
    const char *const newNames[] = {"T", "t", "T-", "x", "Trip"};
    const RenamingType types[] = {RenamingType::NameOnly, RenamingType::NameAndExtension, RenamingType::None};
    int quickPlans = 0;
    for (int round = 0; round < 3000; ++round) {
        RenameJob job;
        job.firstStep().type = pick(types);
        job.firstStep().newName = QString::fromLatin1(pick(newNames));
        // Matches the extension of b.6 and t-10.6, so a new extension can meet old ones.
        job.firstStep().newExtension = QStringLiteral("6");
        job.startNumber = QString::fromLatin1(pick(starts));
        job.padNumbers = random.bounded(2) == 0;
        QList<FolderEntry> folder = randomFolder(random, names, job);
        // Nothing was listed, so there is nothing to plan.
        if (job.entries.isEmpty())
            continue;
        SCOPED_TRACE(testing::Message() << "start " << job.startNumber.toStdString() << ", new name "
                                        << job.firstStep().newName.toStdString() << ", " << job.entries.size()
                                        << " listed");
        const bool present = ShareNames(folder, job.entries) == job.entries.size();
        const std::shared_ptr<QuickPlan> quick = QuickPlan::For(job, {}, folder, present);
        // Standing aside is always a valid answer here; the count after the loop keeps it from
        // becoming the only one.
        if (!quick)
            continue;
        ++quickPlans;
        ASSERT_TRUE(SamePlans(quick->takePlan(), PlanRename(job, {}, folder)));
    }
    EXPECT_GT(quickPlans, 100); // the cases reached the quick plan often enough to tell
}

// Random edits of names that can meet each other, the folder's other names
// and their own: wherever a quick plan is made, its changes are the full plan's.
TEST(QuickPlan, AgreesWithTheFullPlanOnRandomEdits)
{
    const quint32 seed = QRandomGenerator::global()->generate();
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    QRandomGenerator random(seed);
    const auto pick = [&random](const auto &values) { return values[random.bounded(int(std::size(values)))]; };
    // Holds pairs that differ only in case, "é" both composed and decomposed, a hidden file and a
    // Windows device name, so that a small edit can make one name meet another.
    const char *const names[] = {"a.txt", "A.TXT",     "ab.txt",    "b.txt",      ".a",    "x a.txt",       "Größe.txt",
                                 "a",     "img_1.jpg", "IMG_1.JPG", "trip 1.jpg", "é.txt", "e\xcc\x81.txt", "CON.txt"};
    const char *const texts[] = {"a", "b", "img_", "x", ".", " ", "é", ""};
    int quickPlans = 0;
    for (int round = 0; round < 3000; ++round) {
        RenameJob job;
        RenameStep &step = job.firstStep();
        // Replaces the whole step through the reference, so it has to come before the fields are
        // set. The choices are a std::array because pick deduces its argument's type, which a bare
        // braced list doesn't allow.
        step = RenameStep::ofType(
            pick(std::array{RenamingType::ReplaceText, RenamingType::ChangeCase, RenamingType::InsertText,
                            RenamingType::RemoveCharacters, RenamingType::PlainLetters, RenamingType::SafeNames}));
        // Every field is filled whatever the type, and the step uses those that apply to it.
        step.newName = QString::fromUtf8(pick(texts));
        step.edit.replacement = QString::fromUtf8(pick(texts));
        step.edit.letterCase = pick(std::array{LetterCase::Lower, LetterCase::Upper, LetterCase::Title});
        step.edit.part = pick(std::array{NamePart::Name, NamePart::Extension, NamePart::Whole});
        // Positions 0 to 3 and counts 0 to 2 reach the end of short names such as "a" and also
        // cover removing nothing.
        step.edit.position = random.bounded(4);
        step.edit.count = random.bounded(3);
        step.edit.ascii = random.bounded(2) == 0;
        step.edit.safeFor = random.bounded(2) == 0 ? SafeFor::Windows : SafeFor::Web;
        job.startNumber = QStringLiteral("1");
        QList<FolderEntry> folder = randomFolder(random, names, job);
        // Random texts can make a job that validation refuses; such a job is never planned.
        if (job.entries.isEmpty() || ValidateRenameJob(job))
            continue;
        SCOPED_TRACE(testing::Message() << "type " << int(step.type) << ", text " << step.newName.toStdString() << ", "
                                        << job.entries.size() << " listed");
        const bool present = ShareNames(folder, job.entries) == job.entries.size();
        const std::shared_ptr<QuickPlan> quick = QuickPlan::For(job, {}, folder, present);
        if (!quick)
            continue;
        ++quickPlans;
        ASSERT_TRUE(SamePlans(quick->takePlan(), PlanRename(job, {}, folder)));
    }
    EXPECT_GT(quickPlans, 100); // the cases reached the quick plan often enough to tell
}

// In CounterReachesItsMaximum the two files would take 2147483646 and 2147483647, and the number
// after them no longer fits 32 bits. NameTooLong needs 254 + 3 + 4 = 261 bytes, over the 255 that
// Linux file systems commonly allow. The Kelvin sign folds to "k", so that file is in the way of
// Key001.txt; its literal is split because "e" would be read as another hex digit of \xaa.
INSTANTIATE_TEST_SUITE_P(
    Cases, QuickPlanCases,
    testing::Values(
        Case{"NewNamesMeetNothing", {"a.txt", "b.png", "c"}, {"other.txt"}, RenamingType::NameOnly, "Trip", "1", true},
        Case{"NewExtension", {"a.txt", "b.png"}, {}, RenamingType::NameAndExtension, "Trip", "7", true},
        Case{"CounterAsTypedFirst", {"a.txt", "b.txt", "c.txt"}, {}, RenamingType::NameOnly, "Trip", "007", true},
        Case{"NegativeCounter", {"a", "b", "c"}, {}, RenamingType::NameOnly, "Trip", "-1", true},
        Case{"ListedNameStartsLikeTheNewNames", {"trip5.txt", "b.txt"}, {}, RenamingType::NameOnly, "Trip", "1", false},
        Case{"UnlistedFileInTheWay", {"a.txt"}, {"TRIP001.txt"}, RenamingType::NameOnly, "Trip", "1", false},
        Case{"FolderInTheWay", {"a.txt"}, {}, RenamingType::NameOnly, "Trip", "1", false, {"tripfolder"}},
        Case{"KelvinSignFoldsToK",
             {"a.txt"},
             {"\xe2\x84\xaa"
              "ey001.txt"},
             RenamingType::NameOnly,
             "Key",
             "1",
             false},
        Case{"NameBeyondAscii", {"a.txt"}, {}, RenamingType::NameOnly, "Reise\xc3\xa4", "1", false},
        Case{"CounterNotANumber", {"a.txt", "b.txt"}, {}, RenamingType::NameOnly, "Trip", "x", false},
        Case{"CounterReachesItsMaximum", {"a.txt", "b.txt"}, {}, RenamingType::NameOnly, "Trip", "2147483646", false},
        Case{"NameTooLong", {"a.txt"}, {}, RenamingType::NameOnly, QByteArray(254, 'n'), "1", false},
        Case{"VanishedFile", {"a.txt", "gone.txt"}, {}, RenamingType::NameOnly, "Trip", "1", false},
        Case{"PrefixIsPlannedInFull", {"a.txt"}, {}, RenamingType::Prefix, "Trip", "1", false},
        // "T-10.6" for a, then "T-10" + ".6" for b.6: only the full plan sees it.
        Case{"FractionalCounterMeetsAnOldExtension", {"a", "b.6"}, {}, RenamingType::NameOnly, "T", "-10.6", false},
        Case{"SignedCounter", {"a", "b"}, {}, RenamingType::NameOnly, "T", "+3", false}),
    [](const testing::TestParamInfo<Case> &info) { return std::string(info.param.name); });
