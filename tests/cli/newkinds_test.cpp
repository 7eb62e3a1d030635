// Names from a list, plain letters and safe names on the command line, on
// real folders: each kind's names, its dry run equal to its run, every run
// undone exactly, and the lists it refuses.
#include "support/runprocess.h"
#include "support/tempfolder.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// Runs the renamer executable on real folders for the types plain, safe and list, feeding it
// standard input where a list comes that way. The first test takes each row through a dry run, the
// real run and an undo, comparing the folder's names after every step, so the order of those calls
// matters. The second hands over lists that must be refused and checks the exit code, the message
// and that both files kept their names.
ProcessOutput renamer(const QStringList &arguments, const QByteArray &input = QByteArray())
{
    return RunProcessBytes(QStringLiteral(RENAMER_EXECUTABLE), arguments, QProcessEnvironment::systemEnvironment(),
                           input);
}

// Writes a list file into `lists` and gives its path.
QString listFile(const TempFolder &lists, const char *name, const QByteArray &bytes)
{
    const QString path = lists.path() + u'/' + QString::fromUtf8(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    // The file is closed as the function returns, so its bytes are on disk before the renamer is
    // started with this path.
    return path;
}

} // namespace

TEST(NewKinds, RenameAsTheirDryRunSaidAndUndoExactly)
{
    struct Case
    {
        const char *label;
        // The order matters because the lists are compared with the folder's listing as they
        // stand: capitals come before small letters, and letters beyond ASCII after both.
        QList<QByteArray> files; // in byte order
        QStringList arguments; // after "rename FOLDER"; "LIST" is the list file
        QByteArray list; // the list file's bytes, or standard input's with "-"
        // Empty when the row needs no list file. The extension counts: the .csv row is split at
        // commas and quotes, the .txt pairs at a tab.
        const char *listName;
        QList<QByteArray> after; // in byte order
    };
    // The decomposed "Ella\xcc\x81" is split from "da.txt" because a hex escape takes in every hex
    // digit after it, and d and a are hex digits. In the plain list, LF and CRLF endings mix and
    // the blank lines at the end don't count, leaving three names for three files.
    const Case cases[] = {
        {"plain letters, down to ASCII",
         {"Größe.txt", "café.png", "Ελλάδα.txt", "Москва.txt"},
         {"--type", "plain", "--ascii"},
         {},
         "",
         {"Ellada.txt", "Grosse.txt", "Moskva.txt", "cafe.png"}},
        {"plain letters, Latin only, decomposed",
         {"café.png", "Ελλάδα.txt"},
         {"--type", "plain", "--form", "nfd"},
         {},
         "",
         {"Ella\xcc\x81"
          "da.txt",
          "cafe\xcc\x81.png"}},
        {"safe for Windows",
         {"CON.txt", "a:b?.txt", "lpt1", "ok.txt", "tail. "},
         {"--type", "safe"},
         {},
         "",
         {"CON_.txt", "a_b_.txt", "lpt1_", "ok.txt", "tail"}},
        {"safe for the web",
         {"--Über & so--.PNG", "My Photo (1).JPG"},
         {"--type", "safe", "--for", "web"},
         {},
         "",
         {"my-photo-1.jpg", "über-so.png"}},
        {"a list, a name a line in list order",
         {"a.txt", "b.txt", "c.txt"},
         {"--type", "list", "--list", "LIST"},
         "first.md\nsecond.md\r\nthird\n\n\r\n",
         "names.txt",
         {"first.md", "second.md", "third"}},
        {"pairs matched by old name, whatever their order",
         {"a.txt", "b.txt"},
         {"--type", "list", "--list", "LIST"},
         "b.txt\tB.txt\na.txt\tA.txt\n",
         "pairs.txt",
         {"A.txt", "B.txt"}},
        {"a CSV file with quoted fields",
         {"a, b.txt", "c.txt"},
         {"--type", "list", "--list", "LIST"},
         "\"a, b.txt\",\"say \"\"hi\"\".txt\"\r\nc.txt,d.txt\r\n",
         "pairs.csv",
         {"d.txt", "say \"hi\".txt"}},
        {"a list from standard input, then a step after it",
         {"a.txt", "b.txt"},
         {"--type", "list", "--list", "-", "--then", "--type", "case", "--case", "upper"},
         "x.txt\ny.txt\n",
         "",
         {"X.txt", "Y.txt"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // The list file gets a folder of its own, or it would be among the files to rename and in
        // the names compared.
        TempFolder folder, lists;
        folder.addFiles(c.files);
        QStringList arguments = QStringList{"rename", folder.path()} + c.arguments;
        // An empty listName starts with the null character, so nothing is replaced. The match
        // minds letter case, so LIST is replaced while the option --list stays.
        if (*c.listName)
            arguments.replaceInStrings(QStringLiteral("LIST"), listFile(lists, c.listName, c.list));
        const ProcessOutput dry = renamer(arguments + QStringList{"--dry-run"}, c.list);
        ASSERT_EQ(dry.exitCode, 0) << dry.err.constData();
        EXPECT_EQ(folder.names(), c.files);
        // The list is passed again because each process reads its own standard input.
        const ProcessOutput run = renamer(arguments, c.list);
        // A failure ends the test here, since the undo below names no folder and relies on this
        // run being the one to take back.
        ASSERT_EQ(run.exitCode, 0) << run.err.constData();
        EXPECT_EQ(run.out, dry.out);
        EXPECT_EQ(folder.names(), c.after);
        ASSERT_EQ(renamer({"undo"}).exitCode, 0);
        EXPECT_EQ(folder.names(), c.files);
    }
}

TEST(NewKinds, ListsThatDoNotFitAreRefusedNamingWhy)
{
    // One folder serves every row, which works only while each refusal leaves both files
    // untouched; the last check in the loop holds it to that.
    TempFolder folder, lists;
    folder.addFiles({"a.txt", "b.txt"});
    struct Case
    {
        const char *label;
        QByteArray list;
        const char *listName;
        int exitCode;
        const char *message;
    };
    // The row with a null character gives its length, 13 bytes, since a QByteArray made from the
    // bare literal would end at that null, after "1.txt\n2". The last row's list is sound and fits
    // the two files, so only the type can be what is refused.
    const Case cases[] = {
        {"more names than files", "1.txt\n2.txt\n3.txt\n", "l.txt", 1, "it holds 3, and 2 files are selected"},
        {"fewer names than files", "1.txt\n", "l.txt", 1, "it holds 1, and 2 files are selected"},
        {"a pair whose old name is not listed", "a.txt\tA.txt\nz.txt\tZ.txt\n", "l.txt", 1,
         "The list renames z.txt, which is not among the selected files."},
        {"a slash", "1.txt\nsub/2.txt\n", "l.txt", 1, "Line 2 of the list holds a slash (/)"},
        {"not text", QByteArray("1.txt\n2\0.txt\n", 13), "l.txt", 1, "Line 2 of the list holds a null character"},
        {"not UTF-8", "1.txt\n\xff.txt\n", "l.txt", 1, "Line 2 of the list is not UTF-8 text."},
        {"an unclosed quote", "a.txt,b.txt\n\"b.txt,c.txt\n", "l.csv", 1,
         "The quote that opens on line 2 of the list is never closed."},
        {"a row of three columns", "a.txt,b.txt,c.txt\n", "l.csv", 1, "Line 1 of the list has 3 columns"},
        {"a list for another type", "1.txt\n2.txt\n", "l.txt", 2, "--list goes with --type list"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // An expected exit code of 2 also picks the type: such a row runs with --type case, where
        // --list doesn't belong. A new row expecting 2 would run that way too.
        const QString type = c.exitCode == 2 ? QStringLiteral("case") : QStringLiteral("list");
        // Rows share the names l.txt and l.csv; opening for writing empties the file first, so
        // nothing of an earlier row's list remains.
        const ProcessOutput r
            = renamer({"rename", folder.path(), "--type", type, "--list", listFile(lists, c.listName, c.list)});
        EXPECT_EQ(r.exitCode, c.exitCode);
        EXPECT_TRUE(r.err.contains(c.message)) << r.err.constData();
        EXPECT_EQ(folder.names(), (QList<QByteArray>{"a.txt", "b.txt"}));
    }
}
