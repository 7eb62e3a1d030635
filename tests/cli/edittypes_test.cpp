// "renamer rename --type replace" and "--type case" on real folders: the
// names they give, the dry run that shows them, collisions, undo, and the
// input they refuse.
#include "support/mountedvolume.h"
#include "support/runprocess.h"
#include "support/tempfolder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <dirent.h>
#include <gtest/gtest.h>

namespace {

// Drives the built command as a child process and judges it by its exit code, its two output
// streams and the names and contents left on disk. Tables hold the cases for plain folders, while
// a parameterised test repeats a change of letter case on mounted file systems. Files are mostly
// written holding their own first name, so a later read shows which file ended up under which
// name. Undo is called without naming a folder, so it has to follow the run it is meant to take
// back, with no other run in between.
ProcessOutput renamer(const QStringList &arguments)
{
    return RunProcessBytes(QStringLiteral(RENAMER_EXECUTABLE), arguments);
}

// Every entry's exact name, hidden ones included, sorted by bytes.
QList<QByteArray> namesIn(const QByteArray &folder)
{
    QList<QByteArray> names;
    // A folder that can't be opened gives an empty list, which then fails the comparison with the
    // expected names.
    if (DIR *dir = opendir(folder.constData())) {
        // The name is copied into the list at once, because the next readdir may overwrite the
        // entry.
        while (dirent *d = readdir(dir))
            if (qstrcmp(d->d_name, ".") != 0 && qstrcmp(d->d_name, "..") != 0)
                names.append(d->d_name);
        closedir(dir);
    }
    // readdir promises no order, so sorting is what makes the result comparable. Bytes decide, so
    // capitals come before small letters.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

TEST(EditTypes, RenameAsTheirDryRunSaid)
{
    struct Case
    {
        const char *label;
        // The order matters: sorted contents and listed names are both compared with this list as
        // it stands.
        QList<QByteArray> files; // in byte order, as the folder lists them
        QStringList arguments; // after "rename FOLDER"
        QList<QByteArray> after; // the folder's names after the run, sorted
        // Left out where every file can be renamed. The case where "copy.txt" would lose its whole
        // name sets 3, though its other file is still renamed.
        int exitCode = 0;
    };
    // The expected names also pin the defaults. "img_" finds "IMG_" unless --match-case is given,
    // and title case leaves ".MKV" alone because the extension isn't touched without --apply-to.
    // In the regular expression, "20240701_beach.jpg" gives the groups 2024, 07 and 01, hence
    // "2024-07-01 beach.jpg".
    const Case cases[] = {
        {"replace", {"IMG_0001.JPG", "IMG_0002.JPG", "notes.txt"},
         {"--type", "replace", "--find", "img_", "--replace-with", "Trip "},
         {"Trip 0001.JPG", "Trip 0002.JPG", "notes.txt"}},
        {"regular expression", {"20240701_beach.jpg", "20240702_town.jpg"},
         {"--type", "replace", "--regex", "--find", R"(^(\d{4})(\d{2})(\d{2})_)", "--replace-with", R"(\1-\2-\3 )"},
         {"2024-07-01 beach.jpg", "2024-07-02 town.jpg"}},
        {"match case", {"IMG_img.jpg"}, {"--type", "replace", "--find", "img", "--replace-with", "x", "--match-case"},
         {"IMG_x.jpg"}},
        {"title case", {"the lord of the_rings.MKV"}, {"--type", "case", "--case", "title"},
         {"The Lord Of The_Rings.MKV"}},
        {"lower-case extensions", {"a.MKV", "b.Jpg"}, {"--type", "case", "--case", "lower", "--apply-to", "ext"},
         {"a.mkv", "b.jpg"}},
        {"the whole name", {"src.tar.gz"},
         {"--type", "replace", "--find", ".tar.gz", "--replace-with", ".tgz", "--apply-to", "whole"}, {"src.tgz"}},
        // The other file keeps "a.jpg", so the one becoming it gets underscores.
        {"a taken name", {"a.JPG", "a.jpg"}, {"--type", "case", "--apply-to", "ext"}, {"a.jpg", "a_.jpg"}},
        // The file's own name, in other letters, is no name taken.
        {"a change of case alone", {"b.txt"}, {"--type", "case", "--case", "upper"}, {"B.txt"}},
        {"nothing left of a name", {"copy of x.txt", "copy.txt"},
         {"--type", "replace", "--find", "copy", "--replace-with", ""}, {" of x.txt", "copy.txt"}, 3},
        {"insert", {"0001.jpg", "0002.jpg"}, {"--type", "insert", "--text", "Trip "}, {"Trip 0001.jpg", "Trip 0002.jpg"}},
        {"insert from the end of the extension", {"a.jpg", "b.tif"},
         {"--type", "insert", "--text", "f", "--at", "0", "--from-end", "--apply-to", "ext"}, {"a.jpgf", "b.tiff"}},
        {"remove", {"IMG_0001.JPG", "IMG_0002.JPG"}, {"--type", "remove", "--count", "4"}, {"0001.JPG", "0002.JPG"}},
        // Both would become "x.txt": the second gets an underscore.
        {"remove from the end, a name taken", {"x1.txt", "x2.txt"},
         {"--type", "remove", "--count", "1", "--from-end"}, {"x.txt", "x_.txt"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // A new folder for each case, so names left by one can't collide with those of the next.
        TempFolder folder;
        folder.addFiles(c.files);
        const QStringList arguments = QStringList{"rename", folder.path()} + c.arguments;
        // The dry run has to come first: after the real run the folder holds other names, and the
        // plan would differ.
        const ProcessOutput dry = renamer(arguments + QStringList{"--dry-run"});
        EXPECT_EQ(dry.exitCode, c.exitCode) << dry.err.constData();
        EXPECT_EQ(folder.names(), c.files);
        const ProcessOutput run = renamer(arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err.constData();
        // Both streams must match byte for byte, so the plan also has to foretell underscores
        // added for taken names and the files that fail.
        EXPECT_EQ(run.out, dry.out);
        EXPECT_EQ(run.err, dry.err);
        EXPECT_EQ(folder.names(), c.after);
        // Every file kept its content (each was made holding its first name),
        // and undo gives every name back.
        QList<QByteArray> contents;
        for (const QByteArray &name : c.after)
            contents.append(folder.content(name));
        // The contents were gathered in the order of the new names. For "a taken name" that is
        // "a.jpg", then "a.JPG" (now in "a_.jpg"); sorted, they match the files again.
        std::sort(contents.begin(), contents.end());
        EXPECT_EQ(contents, c.files);
        const ProcessOutput undo = renamer({"undo"});
        EXPECT_EQ(undo.exitCode, 0) << undo.err.constData();
        EXPECT_EQ(folder.names(), c.files);
        for (const QByteArray &name : c.files)
            EXPECT_EQ(folder.content(name), name);
    }
}

TEST(EditTypes, FailuresAndRefusalsAreReported)
{
    TempFolder folder;
    // The 60 letters are followed by "_" and not "b", so (a*)* can split them in a vast number of
    // ways before giving up.
    folder.addFiles({"copy.txt", "IMG_1.jpg", QByteArray(60, 'a') + "_b.txt"});

    // A name that would be left empty, and one the expression takes too long on: those files stay.
    const ProcessOutput r = renamer(
        {"rename", folder.path(), "--type", "replace", "--regex", "--find", "^copy$|(a*)*b|IMG", "--json"});
    // One file is renamed and two fail, so the exit code is 3 and not 0.
    EXPECT_EQ(r.exitCode, 3) << r.err.constData();
    const QJsonObject outcome = QJsonDocument::fromJson(r.out).object();
    // No --replace-with is given, so the match is replaced by nothing: "IMG_1" becomes "_1".
    EXPECT_EQ(outcome[QStringLiteral("renamed")][0][QStringLiteral("to")].toString(), QStringLiteral("_1.jpg"));
    const QJsonArray failed = outcome[QStringLiteral("failed")].toArray();
    ASSERT_EQ(failed.size(), 2);
    EXPECT_EQ(failed[0][QStringLiteral("reason")].toString(),
              QStringLiteral("The regular expression takes too long to match this name."));
    EXPECT_EQ(failed[1][QStringLiteral("name")].toString(), QStringLiteral("copy.txt"));
    EXPECT_EQ(failed[1][QStringLiteral("reason")].toString(), QStringLiteral("Nothing would be left of the name."));

    struct Refused
    {
        QStringList arguments;
        // In this table 2 goes with options that are unknown, misplaced or not a number, and 1
        // with values that were read but can't be used: --count two gives 2, --count -3 gives 1.
        int exitCode;
        // Looked for anywhere in the error output; a line break at its end also pins where the
        // message stops.
        const char *message;
    };
    // "(a" is two characters long, so the reported character 3 lies just past its end.
    const Refused refused[] = {
        {{"--type", "replace"}, 1, "You must enter the text to find.\n"},
        {{"--type", "replace", "--find", "(a", "--regex"}, 1,
         "The regular expression is not valid: missing closing parenthesis (at character 3).\n"},
        {{"--type", "replace", "--find", "a", "--replace-with", "../b"}, 1,
         "The replacement must not contain a slash (/) or a null character.\n"},
        {{"--type", "case", "--case", "shouting"}, 2, "unknown value \"shouting\" of --case (use lower, upper, title or sentence)"},
        {{"--type", "case", "--apply-to", "base"}, 2, "unknown value \"base\" of --apply-to"},
        {{"--type", "name", "--name", "x", "--find", "a"}, 2, "--find goes with --type replace"},
        {{"--type", "replace", "--find", "a", "--case", "upper"}, 2, "--case goes with --type case"},
        {{"--type", "insert"}, 1, "You must enter the text to insert.\n"},
        {{"--type", "insert", "--text", "a/b"}, 1,
         "The text to insert must not contain a slash (/) or a null character.\n"},
        {{"--type", "remove", "--at", "-1"}, 1, "The position must be a whole number, 0 or more.\n"},
        {{"--type", "remove", "--count", "-3"}, 1,
         "The number of characters to remove must be a whole number, 0 or more.\n"},
        {{"--type", "remove", "--count", "two"}, 2, "--count needs a whole number, not \"two\""},
        {{"--type", "insert", "--text", "a", "--count", "1"}, 2, "--count goes with --type remove"},
    };
    // Taken after the first run, which has already turned "IMG_1.jpg" into "_1.jpg".
    const QList<QByteArray> before = folder.names();
    for (const Refused &c : refused) {
        const ProcessOutput out = renamer(QStringList{"rename", folder.path()} + c.arguments);
        EXPECT_EQ(out.exitCode, c.exitCode) << c.message;
        EXPECT_TRUE(out.err.contains(c.message)) << out.err.constData();
        // Checked inside the loop, since the cases share one folder and a stray rename should show
        // under the case that made it.
        EXPECT_EQ(folder.names(), before);
    }
}

// On a camera's card (exFAT or FAT32, which ignore letter case) a change of
// letter case alone finds its new name held by the file itself: each file
// goes round a hidden name the journal knows, and undo comes back the same way.
class LetterCaseOnACard : public testing::TestWithParam<MountedVolume::Kind>
{
};

TEST_P(LetterCaseOnACard, RenamesAndUndoes)
{
    MountedVolume card(GetParam());
    REQUIRE_MOUNTED(card);
    const QList<QByteArray> before{"IMG_0001.JPG", "IMG_0002.JPG", "Notes.TXT"};
    for (const QByteArray &name : before) {
        QFile file(QFile::decodeName(card.nativePath() + '/' + name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(name);
    }
    // No --case is given, so this relies on lower case being the default.
    const QStringList lower{"rename", card.path(), "--type", "case", "--apply-to", "ext"};
    const ProcessOutput dry = renamer(lower + QStringList{"--dry-run"});
    const ProcessOutput run = renamer(lower);
    EXPECT_EQ(run.exitCode, 0) << run.err.constData();
    // The hidden name used on the way must not show in the output, which has to equal the plan.
    EXPECT_EQ(run.out, dry.out);
    const QList<QByteArray> after{"IMG_0001.jpg", "IMG_0002.jpg", "Notes.txt"};
    // The folder is listed because opening a file proves nothing here: where letter case is
    // ignored, the old name would open it too.
    EXPECT_EQ(namesIn(card.nativePath()), after);
    for (qsizetype i = 0; i < before.size(); ++i) {
        QFile file(QFile::decodeName(card.nativePath() + '/' + after[i]));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // Both lists have the same order, so after[i] must hold the name before[i].
        EXPECT_EQ(file.readAll(), before[i]);
    }

    // Also puts the capitals back for the title case run below, which expects ".JPG" and ".TXT"
    // untouched.
    const ProcessOutput undo = renamer({"undo"});
    EXPECT_EQ(undo.exitCode, 0) << undo.err.constData();
    EXPECT_EQ(namesIn(card.nativePath()), before);

    // Title case: IMG_0001 becomes Img_0001, while Notes.TXT keeps its name.
    const ProcessOutput title = renamer({"rename", card.path(), "--type", "case", "--case", "title"});
    EXPECT_EQ(title.exitCode, 0) << title.err.constData();
    EXPECT_EQ(namesIn(card.nativePath()), (QList<QByteArray>{"Img_0001.JPG", "Img_0002.JPG", "Notes.TXT"}));
}

INSTANTIATE_TEST_SUITE_P(FileSystems, LetterCaseOnACard,
                         testing::Values(MountedVolume::Kind::ExFat, MountedVolume::Kind::Fat32),
                         [](const testing::TestParamInfo<MountedVolume::Kind> &info) {
                             // This becomes the end of the test's name, so it must be unique and
                             // hold just letters, digits or underscores.
                             return MountedVolume::name(info.param);
                         });
