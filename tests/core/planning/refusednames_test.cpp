// New names that are valid on Linux but can't be taken: those a drive made
// for Windows can't hold, and those that would hide the file. Such a file
// keeps its name with the reason; the rest of the run is planned as usual.
#include "core/planning/quickplan.h"
#include "core/planning/renameplan.h"
#include "core/running/renamerun.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// One row: setUp writes the step into an empty job, the files are added to it, and the plan is
// compared with expected, entry by entry in the order of files.
struct Case
{
    const char *name;
    // Handed to the planner with the JobReading, not the job: the same step can be refused on one
    // drive and fine on another.
    DriveNameRule drive;
    std::function<void(RenameJob &)> setUp;
    QList<QByteArray> files; // listed and selected, in this order
    // Each file's planned name, or "!" and the reason it keeps its own.
    QList<QByteArray> expected;
};

// Lets GoogleTest name the row in its messages; it must stay in Case's namespace to be found.
void PrintTo(const Case &c, std::ostream *out)
{
    *out << c.name;
}

// Built from the constant the reason comes from, so rewording it leaves the rows valid. Both texts
// must be defined above kCases, which copies them while it is initialised in the order of this
// file.
const QByteArray kDrive = "!" + QByteArray(FailureReason::kDriveRefusesName.source);
const QByteArray kHides = "!" + QByteArray(FailureReason::kWouldHide.source);

// By default only the part before the extension is searched. Rows that need a dot or space at the
// very start or end of the name pass Whole.
std::function<void(RenameJob &)> replace(const char *find, const char *with, NamePart part = NamePart::Name)
{
    // Captures the pointers, not the texts, so callers must pass literals or other strings that
    // outlive the row.
    return [=](RenameJob &job) {
        job.firstStep().type = RenamingType::ReplaceText;
        job.firstStep().newName = QString::fromUtf8(find);
        job.firstStep().edit.replacement = QString::fromUtf8(with);
        job.firstStep().edit.part = part;
    };
}

// Sets the counter, position and count for every type, so one helper serves the typed names,
// insertions, removals and patterns.
std::function<void(RenameJob &)> typed(RenamingType type, const char *text, int position = 0, int count = 1,
                                       bool fromEnd = false)
{
    return [=](RenameJob &job) {
        job.firstStep().type = type;
        job.firstStep().newName = QString::fromUtf8(text);
        job.startNumber = QStringLiteral("1");
        // Without padding the counter gives COM1, a device name; padded to COM001 it would not be
        // one.
        job.padNumbers = false;
        job.firstStep().edit.position = position;
        job.firstStep().edit.count = count;
        job.firstStep().edit.fromEnd = fromEnd;
    };
}

class RefusedNames : public testing::TestWithParam<Case>
{
};

// A device name counts in any case and up to the first dot, so COM1.tar.gz is refused, but only as
// a whole: COM10 and CONSOLE pass. In RemovingUpToADot the last three characters stay and up to 50
// before them go: "my.file.name.v2" shrinks to ".v2", which would hide the file, while "plain"
// becomes "ain".
const Case kCases[] = {
    {"ColonOnAWindowsDrive", DriveNameRule::Windows, replace("_", ":"), {"a_b.jpg", "c-d.jpg"}, {kDrive, "c-d.jpg"}},
    {"ColonOnALinuxDrive", DriveNameRule::Any, replace("_", ":"), {"a_b.jpg"}, {"a:b.jpg"}},
    {"EachCharacterWindowsRefuses", DriveNameRule::Windows, replace("x", "?"), {"x.jpg", "y.jpg"}, {kDrive, "y.jpg"}},
    {"BackslashAndPipe", DriveNameRule::Windows, replace("x", "\\|"), {"ax.jpg"}, {kDrive}},
    {"ControlCharacter", DriveNameRule::Windows, replace("x", "\x01"), {"ax.jpg"}, {kDrive}},
    {"TrailingDot", DriveNameRule::Windows, replace("_", ".", NamePart::Whole), {"end_", "a_b"}, {kDrive, "a.b"}},
    {"TrailingSpace", DriveNameRule::Windows, replace("_", " ", NamePart::Whole), {"end_", "a_b"}, {kDrive, "a b"}},
    {"DeviceNames", DriveNameRule::Windows, replace("_", ""),
     {"CON_.txt", "aux_", "COM1_.tar.gz", "COM10_.txt", "CONSOLE_.txt", "lpt9_"},
     {kDrive, kDrive, kDrive, "COM10.txt", "CONSOLE.txt", kDrive}},
    {"DeviceNameWithACounter", DriveNameRule::Windows, typed(RenamingType::NameOnly, "COM"),
     {"a.jpg", "b.jpg"}, {kDrive, kDrive}},
    {"DeviceNameOnALinuxDrive", DriveNameRule::Any, typed(RenamingType::NameOnly, "COM"), {"a.jpg"}, {"COM1.jpg"}},
    {"RemovingUpToADot", DriveNameRule::Any, typed(RenamingType::RemoveCharacters, "", 3, 50, true),
     {"my.file.name.v2.txt", "plain.txt"}, {kHides, "ain.txt"}},
    {"RemovingTheStartUpToADot", DriveNameRule::Any, typed(RenamingType::RemoveCharacters, "", 0, 2),
     {"ab.v2.txt", "abc.txt"}, {kHides, "c.txt"}},
    {"InsertingADotFirst", DriveNameRule::Any, typed(RenamingType::InsertText, "."), {"a.txt"}, {kHides}},
    {"PatternStartingWithADot", DriveNameRule::Any, typed(RenamingType::NameFromPattern, ".{name}"), {"a.txt"},
     {kHides}},
    {"ReplacingIntoADot", DriveNameRule::Any, replace("x", ".", NamePart::Whole), {"xa.txt", "bxb"},
     {kHides, "b.b"}},
    // A prefix is typed whole: it hides the file on purpose, as designed.
    {"APrefixDotIsTheUsersChoice", DriveNameRule::Any, typed(RenamingType::Prefix, "."), {"a.jpg"}, {".a.jpg"}},
};

} // namespace

TEST_P(RefusedNames, KeepTheirNamesWithTheReason)
{
    const Case &c = GetParam();
    RenameJob job;
    c.setUp(job);
    JobReading reading;
    reading.driveNames = c.drive;
    QList<FolderEntry> folder;
    for (const QByteArray &name : c.files) {
        job.entries.append(FileEntry{QString(), true, name});
        folder.append(FolderEntry{name, true, false, 0});
    }
    const RenamePlan plan = PlanRename(job, reading, folder);
    // Files that are refused or keep their names still have a row, so the two lists can be
    // compared by position.
    ASSERT_EQ(plan.changes.size(), c.expected.size());
    for (qsizetype i = 0; i < plan.changes.size(); ++i) {
        const RenameChange &change = plan.changes[i];
        const QByteArray &expected = c.expected[i];
        if (expected.startsWith('!')) {
            EXPECT_EQ(change.status, RenameChange::Status::Failed) << change.from.constData();
            // Drops the "!" that marks a reason.
            EXPECT_EQ(change.reason().toUtf8(), expected.mid(1)) << change.from.constData();
        } else {
            // Not compared with Planned, because files such as c-d.jpg are left as they are by the
            // step.
            EXPECT_NE(change.status, RenameChange::Status::Failed) << change.from.constData();
            EXPECT_EQ(change.to, expected);
        }
    }
    // The quick plan stands aside where a name fails.
    if (TraitsOf(job.firstStep().type).shape == NameShape::NewNameCounter) {
        const bool anyFails = std::any_of(c.expected.cbegin(), c.expected.cend(),
                                          [](const QByteArray &e) { return e.startsWith('!'); });
        // Checked in both directions: COM on a Windows drive must give no quick plan, and the same
        // job on a Linux drive must give one.
        EXPECT_EQ(QuickPlan::For(job, reading, folder, true) == nullptr, anyFails);
    }
}

// The empty first argument leaves the suite without a prefix. Each row's name ends the test's
// name, so it may hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(, RefusedNames, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case> &info) { return std::string(info.param.name); });
