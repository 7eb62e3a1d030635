// Runs of several steps and presets on the command line, on real folders:
// the names a chain gives, the one counter its steps share, the refusals
// that name a step, and presets saved, listed, shown and used.
#include "core/naming/renamingtype.h"
#include "support/privateconfig.h"
#include "support/runprocess.h"
#include "support/tempfolder.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Runs the built program as a separate process and hands back its exit code and its two outputs as
// raw bytes. RENAMER_EXECUTABLE has to expand to a string literal, because QStringLiteral accepts
// nothing else.
ProcessOutput renamer(const QStringList &arguments)
{
    return RunProcessBytes(QStringLiteral(RENAMER_EXECUTABLE), arguments);
}

// Decodes output for a comparison as text. Bytes that are not UTF-8 would turn into replacement
// characters here, so checks on exact bytes use the output directly.
QString text(const QByteArray &bytes)
{
    return QString::fromUtf8(bytes);
}

} // namespace

// Holds the dry run to its word: the same arguments run twice on one folder, first with --dry-run,
// must print the same report. The names, the history entry and the undo are then checked against
// the case's data.
TEST(Chains, RenameAsTheirDryRunSaid)
{
    struct Case
    {
        const char *label;
        // Compared with folder.names() as it stands, before the run and again after the undo, so a
        // list in another order would fail.
        QList<QByteArray> files; // in byte order
        QStringList arguments; // after "rename FOLDER"
        QList<QByteArray> after; // sorted
        QByteArray out; // the run's report, one OLD -> NEW line a file
    };
    // In the first case, replacing turns IMG_0001.JPG into Trip 0001.JPG, and the case step then
    // lowers just the extension. In the counter case, the first step gives Trip001.JPG, so the
    // second sees {name} as Trip001 and {n} as 001, which makes Trip001 (001).JPG. In the last
    // case, a.txt becomes .a.txt and loses one character again, so the file ends with the name it
    // began with.
    const Case cases[] = {
        {"replace, then the extension's case",
         {"IMG_0001.JPG", "IMG_0002.JPG"},
         {"--type", "replace", "--find", "IMG_", "--replace-with", "Trip ", "--then", "--type", "case", "--case",
          "lower", "--apply-to", "ext"},
         {"Trip 0001.jpg", "Trip 0002.jpg"},
         "IMG_0001.JPG -> Trip 0001.jpg\nIMG_0002.JPG -> Trip 0002.jpg\n"},
        // a.txt goes to b.txt while b.txt goes to c.txt: the run renames b
        // first, and no name gets underscores.
        {"a chain of names within the folder",
         {"a.txt", "b.txt"},
         {"--type", "replace", "--find", "b", "--replace-with", "c", "--then", "--type", "replace", "--find", "a",
          "--replace-with", "b"},
         {"b.txt", "c.txt"},
         "a.txt -> b.txt\nb.txt -> c.txt\n"},
        // The counter is the run's: the second step writes the number the first did.
        {"one counter for two steps",
         {"x.JPG", "y.JPG"},
         {"--type", "name", "--name", "Trip", "--then", "--type", "pattern", "--pattern", "{name} ({n}).{ext}"},
         {"Trip001 (001).JPG", "Trip002 (002).JPG"},
         "x.JPG -> Trip001 (001).JPG\ny.JPG -> Trip002 (002).JPG\n"},
        // An intermediate name may be anything: only the last step's is checked.
        {"an intermediate name no file could have",
         {"a.txt"},
         {"--type", "prefix", "--name", ".", "--then", "--type", "remove", "--count", "1"},
         {"a.txt"},
         ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // A new folder for each case, so that the names one case leaves behind can't collide with
        // those of the next.
        TempFolder folder;
        folder.addFiles(c.files);
        // The two runs differ in the appended --dry-run alone, so a difference between their
        // reports can come from nothing else.
        const QStringList arguments = QStringList{"rename", folder.path()} + c.arguments;
        const ProcessOutput dry = renamer(arguments + QStringList{"--dry-run"});
        EXPECT_EQ(folder.names(), c.files);
        const ProcessOutput run = renamer(arguments);
        // Equality with the dry run shows that the forecast holds; the fixed text on the next
        // check catches both runs being wrong in the same way.
        EXPECT_EQ(run.out, dry.out);
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(folder.names(), c.after);
        // A chain that ends on the old names is no rename: it leaves nothing to undo, so the
        // history and undo checks apply to the other cases alone.
        if (c.after != c.files) {
            EXPECT_EQ(run.exitCode, 0) << run.err.constData();
            // The history says how many steps the newest run had.
            const QByteArray history = renamer({"history", "--json"}).out;
            // Cutting at the first closing brace keeps the text of the first run listed, so an
            // older run of two steps can't satisfy the check. This relies on the newest run coming
            // first and on no brace closing before its "steps" key.
            EXPECT_TRUE(history.left(history.indexOf('}')).contains("\"steps\":2")) << history.constData();
            // The newest run is expected on the second line of the plain listing. With fewer
            // lines, value(1) gives an empty array and the check fails without reading past the
            // end.
            EXPECT_TRUE(renamer({"history"}).out.split('\n').value(1).contains("(2 steps)"));
            // Undo gets no folder or run to act on, so it must come before another run is made. A
            // failed undo ends the whole test here, since the names compared next would mean
            // nothing.
            ASSERT_EQ(renamer({"undo"}).exitCode, 0);
            EXPECT_EQ(folder.names(), c.files);
        } else {
            EXPECT_EQ(run.exitCode, 1) << run.err.constData(); // nothing to rename
        }
    }
}

// Separates two kinds of refusal. Exit code 1 means the command line could be read but a step's
// values are unusable; 2 means the options themselves don't fit together. Either way no file may
// have been renamed.
TEST(Chains, RefusalsNameTheStepOrTheOption)
{
    TempFolder folder;
    folder.addFiles({"a.txt", "b.txt"});
    struct Case
    {
        const char *label;
        QStringList arguments;
        int exitCode;
        // Matched as a part of the error output, so text before or after it doesn't matter.
        const char *message; // in the error output
    };
    // In the cases with exit code 1 the first step is sound, so the message has to say Step 2:
    // steps count from 1. In the others, --then opens a new step whose --type must come before its
    // options, and --find belongs to the replace type alone.
    const Case cases[] = {
        {"an empty text to find in a later step",
         {"--type", "prefix", "--name", "x", "--then", "--type", "replace"},
         1,
         "Step 2 (Replace Text): You must enter the text to find."},
        {"an invalid expression",
         {"--type", "replace", "--find", "a", "--then", "--type", "replace", "--regex", "--find", "(a"},
         1,
         "Step 2 (Replace Text): The regular expression is not valid"},
        {"a slash in a later new name", {"--type", "case", "--then", "--type", "name", "--name", "a/b"}, 1,
         "Step 2 (Change only the file name): The file name must not contain a slash"},
        {"--then with no step after it", {"--type", "case", "--then"}, 2, "--then needs a step after it"},
        {"a step option before its --type", {"--type", "case", "--then", "--find", "a", "--type", "replace"}, 2,
         "--find must follow a --type after --then"},
        {"an option of another type", {"--type", "case", "--then", "--type", "insert", "--find", "a"}, 2,
         "--find goes with --type replace"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // A real run, not a dry one: the unchanged names below then show that a fault in the
        // second step stops the run before the first step has touched a file.
        const ProcessOutput r = renamer(QStringList{"rename", folder.path()} + c.arguments);
        EXPECT_EQ(r.exitCode, c.exitCode);
        EXPECT_TRUE(r.err.contains(c.message)) << r.err.constData();
        EXPECT_EQ(folder.names(), (QList<QByteArray>{"a.txt", "b.txt"}));
    }
}

// The filter after the run follows the last step that sets the extension.
TEST(Chains, TheFilterFollowsTheLastStepThatSetsTheExtension)
{
    TempFolder folder;
    folder.addFiles({"a.txt", "b.txt"});
    // Traced for a.txt: the first step gives a.md, the second n001.rst, the third N001.rst. The
    // third changes letter case in the name part and sets no extension, so the second is the last
    // to set one and the filter becomes rst, not md.
    const ProcessOutput r = renamer({"rename", folder.path(), "--filter", "txt", "--json", "--type", "ext", "--ext",
                                     "md", "--then", "--type", "both", "--name", "n", "--ext", "rst", "--then",
                                     "--type", "case", "--case", "upper"});
    ASSERT_EQ(r.exitCode, 0) << r.err.constData();
    EXPECT_TRUE(r.out.contains("\"filterAfter\":\"rst\"")) << r.out.constData();
    EXPECT_EQ(folder.names(), (QList<QByteArray>{"N001.rst", "N002.rst"}));
}

// Follows one preset through its life: saved, listed, shown, used, replaced, overridden, copied to
// a file and deleted. The order matters, because the comparisons with the first dry run hold just
// as long as the folder keeps its original names.
TEST(Presets, SavedListedShownAndUsed)
{
    // No call below is given this object, yet the presets are expected under its path, so it must
    // exist before the first run and outlive the last.
    PrivateConfig config;
    TempFolder folder;
    folder.addFiles({"IMG_0001.JPG", "IMG_0002.JPG"});
    // Leaves out --case, --start, --pad and the first step's --apply-to on purpose; the shown
    // command line further down must spell out their defaults.
    const QStringList chain{"--type", "replace", "--find", "IMG_", "--replace-with", "Trip ", "--then", "--type",
                            "case", "--apply-to", "ext", "--order", "modified"};

    // A dry run still saves the preset, though it renames nothing.
    const ProcessOutput saved = renamer(QStringList{"rename", folder.path()} + chain
                                        + QStringList{"--dry-run", "--save-preset", "Trip photos"});
    ASSERT_EQ(saved.exitCode, 0) << saved.err.constData();
    // The notice goes to the error output, which leaves the standard output holding the report
    // alone. That is what lets saved.out be compared with later runs that save nothing.
    EXPECT_TRUE(saved.err.contains("Saved the preset \"Trip photos\".")) << saved.err.constData();
    EXPECT_EQ(folder.names(), (QList<QByteArray>{"IMG_0001.JPG", "IMG_0002.JPG"}));
    EXPECT_TRUE(QFile::exists(config.path() + "/Renamer/presets/Trip photos.json"));

    EXPECT_EQ(renamer({"presets"}).out, "Trip photos\n");
    const ProcessOutput listed = renamer({"presets", "--json"});
    EXPECT_TRUE(listed.out.startsWith("{\"presets\":[{\"file\":")) << listed.out.constData();
    EXPECT_TRUE(listed.out.contains("\"name\":\"Trip photos\""));
    const ProcessOutput shown = renamer({"presets", "show", "Trip photos"});
    // The shown line is a command that can be run again: 'Trip ' is quoted because of its trailing
    // space, defaults are written out, and the run's own options come after the last step.
    EXPECT_EQ(text(shown.out),
              "renamer rename FOLDER --type replace --find IMG_ --replace-with 'Trip ' --apply-to name --then "
              "--type case --case lower --apply-to ext --start 1 --pad --order modified\n");

    // Used, it renames as the chain did; saved again, it says it replaced it.
    const ProcessOutput used = renamer({"rename", folder.path(), "--preset", "Trip photos", "--dry-run"});
    EXPECT_EQ(used.out, saved.out);
    // The same name a second time is no error; the wording alone changes from saved to replaced.
    const ProcessOutput again = renamer(QStringList{"rename", folder.path()} + chain
                                        + QStringList{"--dry-run", "--save-preset", "Trip photos"});
    EXPECT_TRUE(again.err.contains("Replaced the preset \"Trip photos\".")) << again.err.constData();

    // Run options after the preset override its own; step options can't go with it.
    const ProcessOutput overridden
        = renamer({"rename", folder.path(), "--preset", "Trip photos", "--order", "name", "--json", "--dry-run"});
    EXPECT_EQ(overridden.exitCode, 0) << overridden.err.constData();
    // The preset orders by modified, so a missing "date" key is the sign that --order name took
    // its place.
    EXPECT_FALSE(overridden.out.contains("\"date\""));
    // Exit code 2, as for other options that don't fit together: the preset already brings its
    // steps.
    EXPECT_EQ(renamer({"rename", folder.path(), "--preset", "Trip photos", "--type", "name"}).exitCode, 2);

    // A preset from a file, and the command line it shows, rename alike.
    const QString file = config.path() + "/shared.json";
    // The copy lies outside the presets folder and is named by its path, so it keeps working once
    // the preset of that name is deleted.
    QFile::copy(config.path() + "/Renamer/presets/Trip photos.json", file);
    EXPECT_EQ(renamer({"rename", folder.path(), "--preset", file, "--dry-run"}).out, saved.out);

    // Asserted, because the refusal checked below depends on the preset being gone.
    ASSERT_EQ(renamer({"presets", "delete", "Trip photos"}).exitCode, 0);
    EXPECT_EQ(renamer({"presets"}).out, "");
    const ProcessOutput gone = renamer({"rename", folder.path(), "--preset", "Trip photos"});
    EXPECT_EQ(gone.exitCode, 1);
    EXPECT_TRUE(gone.err.contains("There is no preset \"Trip photos\".")) << gone.err.constData();
    // The one run here that renames for real, and therefore the last.
    ASSERT_EQ(renamer({"rename", folder.path(), "--preset", file}).exitCode, 0);
    EXPECT_EQ(folder.names(), (QList<QByteArray>{"Trip 0001.jpg", "Trip 0002.jpg"}));
}

// Two groups of refusals: preset files with unusable contents, then names under which no preset
// may be saved. Both end with exit code 1, since the command line itself is well formed.
TEST(Presets, BadPresetsAndNamesAreRefused)
{
    PrivateConfig config;
    TempFolder folder;
    folder.addFiles({"a.txt"});
    struct Case
    {
        const char *label;
        QByteArray json;
        const char *message;
    };
    // Apart from the first, the texts are valid JSON with a single fault in their meaning, so each
    // message can be tied to one rule. The first holds a line break so that the reported line is
    // tested along with the column.
    const Case cases[] = {
        {"not JSON", "{\"format\": 1,\n \"steps\": [}", "is not valid JSON: line 2, column 13"},
        {"a newer format", R"({"format": 2, "steps": [{"type": "case"}]})", "has format 2, which is newer"},
        {"an unknown type", R"({"format": 1, "steps": [{"type": "shout"}]})", "unknown renaming type: \"shout\""},
        {"a key of no input of its type", R"({"format": 1, "steps": [{"type": "case", "find": "a"}]})",
         "unknown key: \"find\""},
        {"an unknown run option", R"({"format": 1, "steps": [{"type": "case"}], "run": {"speed": 2}})",
         "unknown key: \"speed\""},
        {"a value of the wrong kind", R"({"format": 1, "steps": [{"type": "remove", "count": "two"}]})",
         "wrong kind under \"count\""},
        {"an unknown choice", R"({"format": 1, "steps": [{"type": "case", "case": "shouting"}]})",
         "unknown value \"shouting\" of case"},
        {"no steps", R"({"format": 1, "steps": []})", "holds no steps"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        const QString file = config.path() + "/bad.json";
        QFile out(file);
        // The same file is written anew for each case; without truncation, the end of a longer
        // text could remain behind a shorter one.
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(c.json);
        // Closing flushes the buffered bytes, which must be on disk before the other process reads
        // the file.
        out.close();
        const ProcessOutput r = renamer({"rename", folder.path(), "--preset", file});
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_TRUE(r.err.contains(c.message)) << r.err.constData();
        // The message must also say which file is at fault, not just what is wrong in it.
        EXPECT_TRUE(r.err.contains(file.toUtf8())) << r.err.constData();
        EXPECT_EQ(folder.names(), QList<QByteArray>{"a.txt"});
    }
    for (const char *name : {"", ".hidden", "a/b"}) {
        SCOPED_TRACE(name);
        const ProcessOutput r
            = renamer({"rename", folder.path(), "--type", "case", "--dry-run", "--save-preset", name});
        EXPECT_EQ(r.exitCode, 1);
        // Exit code 1 also stands for a run with nothing to rename, so the word in the message is
        // what ties the refusal to the preset.
        EXPECT_TRUE(r.err.contains("preset")) << r.err.constData();
    }
    // No preset was saved in this test, so even the folder must be absent: a refused name may not
    // leave an empty one behind.
    EXPECT_FALSE(QDir(config.path() + "/Renamer/presets").exists());
}

// The help lists every kind's word and every option of the table of kinds;
// the man page and the completion are checked against the help when installed.
TEST(Chains, TheHelpNamesEveryKindAndInput)
{
    // The expected words come from the program's own tables, so a kind or input added there
    // without a mention in the help fails here.
    const QByteArray help = renamer({"--help"}).out;
    // A string_view need not end in a null character, so the length is passed along with the
    // pointer.
    const auto word = [](std::string_view text) { return QByteArray(text.data(), qsizetype(text.size())); };
    for (const RenamingTypeTraits &kind : kRenamingTypes) {
        EXPECT_TRUE(help.contains(word(kind.commandLineName))) << kind.commandLineName;
        // The space after the option keeps a longer option that starts with the same letters from
        // counting as this one.
        EXPECT_TRUE(help.contains("--" + word(kind.nameOption) + ' ')) << kind.nameOption;
    }
    for (const StepInputTraits &input : kStepInputs) {
        // Inputs without an option are skipped: for them the search would be for two bare dashes,
        // which other options in the help already supply.
        if (!input.option.empty()) {
            EXPECT_TRUE(help.contains("--" + word(input.option))) << input.option;
        }
    }
}
