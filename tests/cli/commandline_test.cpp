// "renamer rename" run as a real process on real folders.
#include "support/runprocess.h"
#include "support/tempfolder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>

namespace {

// Arguments pass through QString here, so they can carry text but not arbitrary bytes;
// renamerWithBytes is for those.
ProcessOutput renamer(const QStringList &arguments)
{
    return RunProcessBytes(QStringLiteral(RENAMER_EXECUTABLE), arguments);
}

// Runs the program with arguments given as exact bytes, which need not be
// UTF-8: a shell's printf makes each one from octal escapes.
ProcessOutput renamerWithBytes(const QList<QByteArray> &arguments)
{
    // The shell takes the word after the script as $0, which is the program's path. With exec the
    // program replaces the shell, so the exit code and the outputs are its own.
    QByteArray script = "exec \"$0\"";
    for (const QByteArray &argument : arguments) {
        script += " \"$(printf '";
        // Each byte becomes a backslash and three octal digits: "x\xff" turns into \170\377.
        // Padding to three digits keeps a digit that follows from being read into the escape, and
        // the cast to uchar keeps bytes from 0x80 up from becoming negative numbers.
        for (char c : argument)
            script += '\\' + QByteArray::number(uchar(c), 8).rightJustified(3, '0');
        // The double quotes keep an argument with spaces in one piece. Command substitution drops
        // trailing line breaks, so an argument must not end in one.
        script += "')\"";
    }
    return RunProcessBytes(QStringLiteral("/bin/sh"),
                           {QStringLiteral("-c"), QString::fromLatin1(script), QStringLiteral(RENAMER_EXECUTABLE)});
}

} // namespace

TEST(CommandLine, RenamesAndPrintsOneLinePerFile)
{
    TempFolder folder;
    folder.addFiles({"holiday.jpeg", "b.gif", "c.txt"});
    // The selection counts positions in the sorted list, not in the order the files were made:
    // b.gif is 1, c.txt 2 and holiday.jpeg 3. The counter counts selected files alone, so
    // holiday.jpeg gets 002 and not 003.
    const ProcessOutput r
        = renamer({"rename", folder.path(), "--type", "both", "--name", "Trip", "--ext", "jpg", "--select", "1,3"});
    EXPECT_EQ(r.exitCode, 0) << r.err.constData();
    EXPECT_EQ(r.out, "b.gif -> Trip001.jpg\nholiday.jpeg -> Trip002.jpg\n");
    EXPECT_EQ(folder.names(), (QList<QByteArray>{"Trip001.jpg", "Trip002.jpg", "c.txt"}));
}

TEST(CommandLine, JsonOutcome)
{
    TempFolder folder;
    folder.addFiles({"a.gif", "b.gif", "c.txt"});
    // The filter lists the two gif files. Starting at 5, they move the counter to 7, although the
    // ext type writes no number into a name.
    const ProcessOutput r = renamer({"rename", folder.path(), "--type", "ext", "--ext", "png", "--filter", "gif",
                                     "--remember", "--start", "5", "--json"});
    ASSERT_EQ(r.exitCode, 0) << r.err.constData();
    const QJsonObject outcome = QJsonDocument::fromJson(r.out).object();
    // Checked on the raw text, because a QJsonObject keeps its keys sorted and no longer shows
    // which came first.
    EXPECT_TRUE(r.out.startsWith("{\"renamed\":"));
    EXPECT_EQ(outcome[QStringLiteral("renamed")].toArray().size(), 2);
    EXPECT_EQ(outcome[QStringLiteral("renamed")][0][QStringLiteral("to")].toString(), QStringLiteral("a.png"));
    EXPECT_TRUE(outcome[QStringLiteral("failed")].toArray().isEmpty());
    // The renamed files would drop out of a gif filter, so the filter that follows is the new
    // extension.
    EXPECT_EQ(outcome[QStringLiteral("filterAfter")].toString(), QStringLiteral("png"));
    // The number is reported as a JSON string; toString() on a JSON number would give an empty
    // string and fail.
    EXPECT_EQ(outcome[QStringLiteral("startNumberAfter")].toString(), QStringLiteral("7"));
}

TEST(CommandLine, DryRunTouchesNothing)
{
    TempFolder folder;
    folder.addFiles({"a.jpeg", "b.jpeg"});
    const ProcessOutput r = renamer({"rename", folder.path(), "--type", "name", "--name", "Trip", "--dry-run"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, "a.jpeg -> Trip001.jpeg\nb.jpeg -> Trip002.jpeg\n");
    EXPECT_EQ(folder.names(), (QList<QByteArray>{"a.jpeg", "b.jpeg"}));
}

// Pins down the exit codes scripts can rely on: 0 for success, 1 for a refused run, 2 for a
// command line that can't be used, 3 when renaming a file fails.
TEST(CommandLine, ExitCodes)
{
    struct Case
    {
        const char *label;
        QStringList arguments; // after "rename FOLDER"
        int exitCode;
        const char *stderrPart;
    };
    // The last case gives a name of 305 characters (a, 300 times x, .txt), beyond the 255 bytes
    // Linux file systems commonly allow. The options are in order there, so it counts as a failing
    // file and not as a refusal.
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
        const ProcessOutput r = renamer(QStringList{"rename", folder.path()} + c.arguments);
        EXPECT_EQ(r.exitCode, c.exitCode);
        EXPECT_TRUE(r.err.contains(c.stderrPart)) << r.err.constData();
        // Files made by addFiles hold their own name as content, so this shows both that a.txt
        // still exists and that it is the same file as before.
        EXPECT_EQ(folder.content("a.txt"), "a.txt");
        EXPECT_EQ(folder.content("b.txt"), "b.txt");
    }
    // These calls don't fit the table, which puts "rename" and an existing folder in front. A
    // folder that is missing on disk gives 1; one missing from the command line gives 2.
    TempFolder folder;
    EXPECT_EQ(renamer({"rename", folder.path() + QStringLiteral("/missing")}).exitCode, 1);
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
    // The lock belongs to this open descriptor of the folder, so the program, opening the folder
    // for itself, finds it taken. O_CLOEXEC above keeps the child process from inheriting the
    // descriptor.
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    // The lock is let go after this call returns, so the program has to give up by itself.
    // --overwrite concerns names already in use and must not get it past the lock.
    const ProcessOutput r = renamer({"rename", folder.path(), "--type", "name", "--name", "Trip", "--overwrite"});
    ::close(held);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, "Another rename is running in this folder.\n");
    // Not even a partial report: the refusal comes before the first file.
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_EQ(folder.names(), (QList<QByteArray>{"a.txt", "b.txt"}));
}

// One output line must stand for one rename. Printed raw, the second case's name would break the
// line and show "b.txt -> evil.txt" as if it were another file's rename.
TEST(CommandLine, NamesThatCouldForgeLinesAreQuoted)
{
    struct Case
    {
        const char *label;
        QByteArray file;
        const char *line; // the output line of renaming it with the suffix "Z"
    };
    // Names that could mislead take the shell's $'...' form, in which control characters and
    // invalid bytes are escaped. A name that itself begins with $' is quoted too, or it would read
    // as a quoted one. The byte e9 alone is not UTF-8 and becomes \xe9, while the pair c3 a9 is
    // valid and stays. The suffix goes in front of the last dot.
    const Case cases[] = {
        {"plain", "a.txt", "a.txt -> aZ.txt\n"},
        {"line break", "a\nb.txt -> evil.txt", "$'a\\nb.txt -> evil.txt' -> $'a\\nb.txt -> evilZ.txt'\n"},
        {"tab and return", "a\tb\rc.txt", "$'a\\tb\\rc.txt' -> $'a\\tb\\rcZ.txt'\n"},
        {"escape sequence", "\x1b[31mred.txt", "$'\\e[31mred.txt' -> $'\\e[31mredZ.txt'\n"},
        {"arrow", "a -> b.txt", "$'a -> b.txt' -> $'a -> bZ.txt'\n"},
        {"quote and backslash with a control", "it's\\\x01.txt", "$'it\\'s\\\\\\x01.txt' -> $'it\\'s\\\\\\x01Z.txt'\n"},
        {"looks quoted", "$'x'.txt", "$'$\\'x\\'.txt' -> $'$\\'x\\'Z.txt'\n"},
        {"not UTF-8", "caf\xe9.txt", "$'caf\\xe9.txt' -> $'caf\\xe9Z.txt'\n"},
        {"UTF-8 is kept", "caf\xc3\xa9.txt", "caf\xc3\xa9.txt -> caf\xc3\xa9Z.txt\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        TempFolder folder;
        folder.addFile(c.file);
        const ProcessOutput r = renamer({"rename", folder.path(), "--type", "suffix", "--name", "Z"});
        EXPECT_EQ(r.exitCode, 0) << r.err.constData();
        EXPECT_EQ(r.out, QByteArray(c.line));
        EXPECT_EQ(folder.names().size(), 1);
    }
}

TEST(CommandLine, JsonNamesRoundTripToTheirBytes)
{
    TempFolder folder;
    // Neither name is valid UTF-8, and decoded as text both would show the same replacement
    // character. The base64 fields are what tells them apart.
    folder.addFiles({"caf\xe9.txt", "caf\xe8.txt"});
    const ProcessOutput r = renamer({"rename", folder.path(), "--type", "prefix", "--name", "x-", "--json"});
    ASSERT_EQ(r.exitCode, 0) << r.err.constData();
    const QJsonArray renamed = QJsonDocument::fromJson(r.out).object()[QStringLiteral("renamed")].toArray();
    ASSERT_EQ(renamed.size(), 2);
    QList<QByteArray> from, to;
    for (const QJsonValue &change : renamed) {
        from.append(QByteArray::fromBase64(change[QStringLiteral("fromBytes")].toString().toLatin1()));
        to.append(QByteArray::fromBase64(change[QStringLiteral("toBytes")].toString().toLatin1()));
    }
    // Sorted so that the check doesn't depend on the order of the report, and so that the new
    // names line up with folder.names().
    std::sort(from.begin(), from.end());
    std::sort(to.begin(), to.end());
    EXPECT_EQ(from, (QList<QByteArray>{"caf\xe8.txt", "caf\xe9.txt"}));
    EXPECT_EQ(to, folder.names());
}

TEST(CommandLine, PathsAreTheExactBytesGivenAndTextMustBeUtf8)
{
    TempFolder parent;
    // Made by bytes: Qt's own folder calls would decode the name.
    ASSERT_EQ(::mkdir((parent.nativePath() + "/dir\xff").constData(), 0755), 0);
    // Both folders get an a.txt. If the path were decoded and encoded again on its way, ff would
    // become ef bf bd and the run would rename the wrong file without an error.
    parent.addFile("dir\xff/a.txt");
    parent.addFolder("dir\xef\xbf\xbd"); // the look-alike a lossy decoding would reach
    parent.addFile("dir\xef\xbf\xbd/a.txt");
    const QByteArray folder = parent.nativePath() + "/dir\xff";
    ProcessOutput r = renamerWithBytes({"rename", folder, "--type", "suffix", "--name", "Z"});
    EXPECT_EQ(r.exitCode, 0) << r.err.constData();
    EXPECT_EQ(parent.names().size(), 2);
    // The content is the path the file was created with, so it proves that this file came from the
    // ff folder and not from its look-alike.
    EXPECT_EQ(parent.content("dir\xff/aZ.txt"), "dir\xff/a.txt");
    EXPECT_EQ(parent.content("dir\xef\xbf\xbd/a.txt"), "dir\xef\xbf\xbd/a.txt");

    for (const char *option : {"--name", "--ext", "--start"}) {
        SCOPED_TRACE(option);
        // The faulty value comes last, after valid ones for the three options, so it is the one
        // thing that can cause the refusal.
        r = renamerWithBytes({"rename", folder, "--type", "both", "--name", "N", "--ext", "e", option, "x\xff"});
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.err, QByteArray("The value of ") + option + " is not valid UTF-8 text.\n");
        // The file still has its name from the first run, so the refusal came before any renaming.
        EXPECT_EQ(parent.content("dir\xff/aZ.txt"), "dir\xff/a.txt");
    }
}

TEST(CommandLine, AnOptionIsNeverTakenAsAValue)
{
    TempFolder folder;
    folder.addFile("a.txt");
    // Taking --dry-run as the name would turn an intended trial into a real rename. The command is
    // refused instead, and the message shows how to write such a value if it is meant.
    ProcessOutput r = renamer({"rename", folder.path(), "--type", "name", "--name", "--dry-run"});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.err.contains("write --name=--dry-run")) << r.err.constData();
    EXPECT_EQ(folder.names(), QList<QByteArray>{"a.txt"});

    // With the equals sign the dashes are plain text, and no dry run takes place. The name is
    // --dry-run plus the number, which --no-pad leaves as 1 instead of 001.
    r = renamer({"rename", folder.path(), "--type=name", "--name=--dry-run", "--no-pad"});
    EXPECT_EQ(r.exitCode, 0) << r.err.constData();
    EXPECT_EQ(folder.names(), QList<QByteArray>{"--dry-run1.txt"});
    // --pad is a switch, so a value attached to it is an error in the command line.
    EXPECT_EQ(renamer({"rename", folder.path(), "--pad=yes"}).exitCode, 2);
}

TEST(CommandLine, AFolderThatCannotBeListedIsARefusalWithItsCause)
{
    TempFolder folder;
    folder.addFile("file.txt");
    struct Case
    {
        QString folder;
        QByteArray message;
    };
    // Two causes with a message each: nothing at the path, and a file where a folder is needed.
    // The whole error output is compared, so an extra line would fail as well.
    const Case cases[] = {
        {folder.path() + QStringLiteral("/missing"), "The folder " + folder.nativePath() + "/missing does not exist.\n"},
        {folder.path() + QStringLiteral("/file.txt"), folder.nativePath() + "/file.txt is not a folder.\n"},
    };
    for (const Case &c : cases) {
        const ProcessOutput r = renamer({"rename", c.folder, "--type", "name", "--name", "x"});
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.err, c.message);
    }
}

// The commands speak the user's language, chosen as the desktop does; an
// unknown one falls back to English.
TEST(CommandLine, SpeaksTheUsersLanguage)
{
    const struct
    {
        const char *language;
        // The start of the help is enough to recognise the language.
        QString help;
        QString refusal;
    } cases[] = {
        {"de", QStringLiteral("Aufruf:"), QStringLiteral("Der Ordner /nonexistent existiert nicht.")},
        {"fr", QStringLiteral("Utilisation"), QStringLiteral("Le dossier /nonexistent n'existe pas.")},
        {"xx", QStringLiteral("Usage:"), QStringLiteral("The folder /nonexistent does not exist.")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.language);
        // Starts from the real environment and changes the language variables alone, so the
        // program still finds what else it needs.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LANGUAGE"), QLatin1String(c.language));
        environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
        // LC_ALL and LC_MESSAGES outrank LANG; left in place, the settings of the machine running
        // the tests could decide the language.
        environment.remove(QStringLiteral("LC_ALL"));
        environment.remove(QStringLiteral("LC_MESSAGES"));
        // RunProcess is called directly because the helper above passes no environment on.
        const ProcessResult help
            = RunProcess(QStringLiteral(RENAMER_EXECUTABLE), {QStringLiteral("--help")}, environment);
        EXPECT_EQ(help.exitCode, 0);
        EXPECT_TRUE(help.out.startsWith(c.help)) << help.out.left(40).toStdString();
        const ProcessResult refused
            = RunProcess(QStringLiteral(RENAMER_EXECUTABLE), {QStringLiteral("rename"), QStringLiteral("/nonexistent")},
                         environment);
        // The code stays 1 in all three languages, so scripts can go by it whatever the message
        // says.
        EXPECT_EQ(refused.exitCode, 1);
        EXPECT_TRUE(refused.err.contains(c.refusal)) << refused.err.toStdString();
    }
}
