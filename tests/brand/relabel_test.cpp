// "renamer relabel" run as a process on built programs, and the relabelled or
// damaged copies run as processes.
#include "support/runprocess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtEndian>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {

// The build supplies both paths. kRenamer is the tool under test and often its input too; kProbe
// is a program that prints its own record.
const QString kRenamer = QStringLiteral(RENAMER_EXECUTABLE);
const QString kProbe = QStringLiteral(VERSION_RECORD_PROBE);

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // The owner's execute bit is added so that a patched copy can be run.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()
        && file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
}

// The note's header as the convention lays it out, found without the
// program's own reader: sizes and type, then the owner. -1 unless it occurs
// exactly once.
qsizetype noteHeaderAt(const QByteArray &bytes)
{
    // Three little-endian numbers take 12 bytes: 4 is the length of "FDO" with its closing zero,
    // 1024 the size of the record. With the owner the header is 16 bytes long, and the tests count
    // from its start: size at 4, owner at 12, record at 16.
    QByteArray header(12, '\0');
    qToLittleEndian<quint32>(4, header.data());
    qToLittleEndian<quint32>(1024, header.data() + 4);
    qToLittleEndian<quint32>(0xcafe1a7e, header.data() + 8);
    header += QByteArray("FDO", 4);
    const qsizetype at = bytes.indexOf(header);
    // When the header is absent both searches give -1, which is returned as it is; several
    // occurrences give two different positions.
    return at == bytes.lastIndexOf(header) ? at : -1;
}

ProcessResult relabel(const QStringList &arguments)
{
    return RunProcess(kRenamer, QStringList{QStringLiteral("relabel")} + arguments);
}

QString readelfNotes(const QString &path)
{
    // The -W option keeps long lines whole, so a value can be searched for in one piece.
    return RunProcess(QStringLiteral("readelf"), {QStringLiteral("-n"), QStringLiteral("-W"), path}).out;
}

// Each test gets a fresh temporary folder, removed with the fixture, so tests can reuse file names
// and count the files they leave.
class RelabelTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    QString path(const QString &name) const { return m_dir.filePath(name); }

    // A copy of the product program with its record's JSON overwritten.
    QString damagedCopy()
    {
        QByteArray bytes = contents(kRenamer);
        const qsizetype header = noteHeaderAt(bytes);
        EXPECT_GE(header, 0);
        // Nine bytes replace nine, so nothing behind them moves: the ELF structure stays intact
        // and only the JSON is broken.
        bytes.replace(header + 16, 9, "{garbage ");
        const QString copy = path(QStringLiteral("damaged"));
        EXPECT_TRUE(writeFile(copy, bytes));
        return copy;
    }

    QTemporaryDir m_dir;
};

} // namespace

// Each case relabels the probe and runs the copy, which prints its values one to a line. An option
// left out must keep the probe's own value, so the last two cases expect those.
TEST_F(RelabelTest, CopyCarriesTheNewValuesAndTheInputStaysAsItWas)
{
    struct Case
    {
        const char *name;
        QStringList arguments;
        QString product, company, website, version;
    };
    // 32 characters ten times make 320, which still fits the record's 1024 bytes together with the
    // other values.
    const QString longCompany = QStringLiteral("Company With A Rather Long Name ").repeated(10);
    const Case cases[] = {
        {"longer values",
         {"--product", "Acme Renamer Professional Ünïcödé Edition", "--company", longCompany, "--website",
          "https://www.acme.example/products/renamer", "--file-version", "12.34.56.78"},
         "Acme Renamer Professional Ünïcödé Edition",
         longCompany,
         "https://www.acme.example/products/renamer",
         "12.34"},
        {"shorter and empty values",
         {"--product", "R", "--company", "", "--website", "", "--file-version", "3"},
         "R",
         "",
         "",
         "3.0"},
        {"only the version",
         {"--file-version", "2.10"},
         "Prüf-Renamer ✓",
         "Test \"Quote\" Co",
         "https://example.org/a\\b",
         "2.10"},
        {"nothing changed", {}, "Prüf-Renamer ✓", "Test \"Quote\" Co", "https://example.org/a\\b", "2.5"},
    };
    const QByteArray probeBefore = contents(kProbe);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString copy = path(QString::fromUtf8(c.name));
        const ProcessResult result = relabel(QStringList{kProbe, copy} + c.arguments);
        ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
        EXPECT_TRUE(result.out.startsWith(QStringLiteral("Wrote ")));
        EXPECT_TRUE(QFileInfo(copy).isExecutable());

        const ProcessResult shown = RunProcess(copy, {});
        ASSERT_EQ(shown.exitCode, 0) << shown.err.toStdString();
        // A missing line reads as an empty string and still fails, since even an empty value has
        // its "company=" in front.
        const QStringList lines = shown.out.split(u'\n');
        EXPECT_EQ(lines.value(0), QStringLiteral("product=") + c.product);
        EXPECT_EQ(lines.value(1), QStringLiteral("company=") + c.company);
        EXPECT_EQ(lines.value(2), QStringLiteral("website=") + c.website);
        EXPECT_EQ(lines.value(3), QStringLiteral("version=") + c.version);

        const QString notes = readelfNotes(copy);
        // The note holds JSON, so this search suits only product names without characters that
        // JSON escapes, such as quotes.
        EXPECT_TRUE(notes.contains(QStringLiteral("\"productName\":\"%1\"").arg(c.product))) << notes.toStdString();
        // The search covers the whole file, so the old name must not remain outside the note
        // either. Cases that keep the name are left out.
        if (c.product != QStringLiteral("Prüf-Renamer ✓")) {
            EXPECT_FALSE(contents(copy).contains("Prüf-Renamer")) << "the old name is left somewhere in the copy";
        }
    }
    EXPECT_EQ(contents(kProbe), probeBefore);
}

TEST_F(RelabelTest, RelabelledProductShowsItsNewNameAndVersion)
{
    const QString copy = path(QStringLiteral("acme"));
    const ProcessResult result = relabel({kRenamer, copy, QStringLiteral("--product"), QStringLiteral("Acme Renamer"),
                                          QStringLiteral("--file-version"), QStringLiteral("4.2.0.0")});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_EQ(RunProcess(copy, {QStringLiteral("--version")}).out, QStringLiteral("Acme Renamer 4.2\n"));
    EXPECT_TRUE(readelfNotes(copy).contains(QStringLiteral("\"fileVersion\":\"4.2.0.0\"")));

    // A relabelled copy can be relabelled again; replacing an existing output is allowed.
    const ProcessResult again
        = relabel({copy, copy + QStringLiteral("2"), QStringLiteral("--product"), QStringLiteral("B")});
    ASSERT_EQ(again.exitCode, 0) << again.err.toStdString();
    const ProcessResult replaced
        = relabel({copy + QStringLiteral("2"), copy, QStringLiteral("--file-version"), QStringLiteral("5.1")});
    ASSERT_EQ(replaced.exitCode, 0) << replaced.err.toStdString();
    // The name B came in through the second copy, so this output shows both that the first copy
    // was replaced and that a value not given in the last run was carried over.
    EXPECT_EQ(RunProcess(copy, {QStringLiteral("--version")}).out, QStringLiteral("B 5.1\n"));
}

// A refusal gives its reason on the error stream and nothing on standard output, leaves the input
// unchanged and creates no output. Exit code 1 stands for a refused value or file, 2 for wrongly
// given options.
TEST_F(RelabelTest, RefusesWithAReasonAndWritesNothing)
{
    enum class Input { Product, ProductCopy, TextFile, Missing, DamagedRecord };
    struct Case
    {
        const char *name;
        Input input;
        QStringList arguments; // after INPUT OUTPUT
        int exitCode;
        const char *reason;
        bool outputIsInput = false;
    };
    const QString tooLong = QString(2000, u'x');
    // One such value fits, but three take 1020 characters, and the names, quotes and braces around
    // them need more than the 4 bytes left of 1024.
    const QString fairlyLong = QString(340, u'y');
    const Case cases[] = {
        {"a value too long", Input::Product, {"--product", tooLong}, 1, "has room for 1024"},
        {"values too long together",
         Input::Product,
         {"--product", fairlyLong, "--company", fairlyLong, "--website", fairlyLong},
         1,
         "has room for 1024"},
        {"a line break", Input::Product, {"--company", "Acme\nEvil"}, 1, "control character"},
        {"a bad file version", Input::Product, {"--file-version", "1.2.x"}, 1, "is not a version"},
        {"an input without a record", Input::TextFile, {}, 1, "is not an executable with a version record"},
        {"a missing input", Input::Missing, {}, 1, "does not exist"},
        {"a damaged record", Input::DamagedRecord, {"--product", "X"}, 1, "is damaged"},
        {"the output is the input", Input::ProductCopy, {}, 1, "is the input itself", true},
        {"an unknown option", Input::Product, {"--colour", "red"}, 2, "unknown option --colour"},
        {"a missing value", Input::Product, {"--product"}, 2, "needs a value"},
    };
    const QString textFile = path(QStringLiteral("notes.txt"));
    ASSERT_TRUE(writeFile(textFile, "not a program\n"));
    const QString damaged = damagedCopy();
    const QString productCopy = path(QStringLiteral("copy"));
    // The case that names its input as output works on this copy, so a tool that did write would
    // not change the built program used by the other tests.
    ASSERT_TRUE(QFile::copy(kRenamer, productCopy));

    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString input = c.input == Input::Product ? kRenamer
            : c.input == Input::ProductCopy             ? productCopy
            : c.input == Input::TextFile                ? textFile
            : c.input == Input::Missing                 ? path(QStringLiteral("missing"))
                                                        : damaged;
        const QString output = c.outputIsInput ? input : path(QStringLiteral("out"));
        const QByteArray inputBefore = contents(input);

        const ProcessResult result = relabel(QStringList{input, output} + c.arguments);
        EXPECT_EQ(result.exitCode, c.exitCode);
        EXPECT_TRUE(result.err.contains(QString::fromUtf8(c.reason))) << result.err.toStdString();
        EXPECT_TRUE(result.out.isEmpty());
        EXPECT_EQ(contents(input), inputBefore);
        if (!c.outputIsInput) {
            EXPECT_FALSE(QFileInfo::exists(output));
        }
        // The three are notes.txt, damaged and copy, made before the loop; another helper file
        // changes this number.
        EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files).size(), 3) << "no temporary file left behind";
    }
}

TEST_F(RelabelTest, RefusesBytesThatAreNotUtf8)
{
    // Bytes go through a shell, since Qt would encode any argument it passes as UTF-8.
    const QString output = path(QStringLiteral("out"));
    // The shell takes the arguments after its script as $0, $1 and $2: program, input and output.
    // printf turns \377 into the byte 255, which occurs in no UTF-8 text.
    const ProcessResult result = RunProcess(
        QStringLiteral("/bin/sh"),
        {QStringLiteral("-c"), QStringLiteral("exec \"$0\" relabel \"$1\" \"$2\" --website \"$(printf 'a\\377b')\""),
         kRenamer, kRenamer, output});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(result.err.contains(QStringLiteral("the website is not valid UTF-8 text"))) << result.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(output));
}

TEST_F(RelabelTest, ProgramWithADamagedOrMissingRecordStillStarts)
{
    struct Case
    {
        const char *name;
        std::function<bool(const QString &copy)> damage;
    };
    // Overwrites bytes in place, counting from the start of the note's header. Returning false
    // when the header is not found exactly once stops the test, so an undamaged copy can't pass
    // for a damaged one.
    const auto patch = [](const QString &copy, qsizetype from, const QByteArray &bytes) {
        QByteArray all = contents(copy);
        const qsizetype header = noteHeaderAt(all);
        if (header < 0)
            return false;
        all.replace(header + from, bytes.size(), bytes);
        return writeFile(copy, all);
    };
    // Given one file name, objcopy rewrites that file. Offset 16 is the record, here filled to its
    // full 1024 bytes. At 12 three letters of the owner change and its closing zero stays. At 4 is
    // the record's size: ff ff ff 7f, lowest byte first, is 0x7fffffff, about 2 GB.
    const Case cases[] = {
        {"record removed",
         [](const QString &copy) {
             return RunProcess(QStringLiteral("objcopy"),
                               {QStringLiteral("--remove-section"), QStringLiteral(".note.package"), copy})
                        .exitCode
                 == 0;
         }},
        {"JSON overwritten", [&](const QString &copy) { return patch(copy, 16, QByteArray(1024, '#')); }},
        {"owner renamed", [&](const QString &copy) { return patch(copy, 12, "XYZ"); }},
        {"size past the segment", [&](const QString &copy) { return patch(copy, 4, "\xff\xff\xff\x7f"); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString copy = path(QString::fromUtf8(c.name));
        ASSERT_TRUE(QFile::copy(kRenamer, copy));
        ASSERT_TRUE(c.damage(copy));
        const ProcessResult result = RunProcess(copy, {QStringLiteral("--version")});
        EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
        // An empty product name, the space after it and version 0.0: what is shown when no record
        // can be read.
        EXPECT_EQ(result.out, QStringLiteral(" 0.0\n"));
    }
}

TEST_F(RelabelTest, RefusesAnIncompleteOrMalformedProgram)
{
    const QByteArray program = contents(kRenamer);
    // The literal is split because E is a hexadecimal digit and would be read as part of the \x7f
    // escape. The fifth byte, 2, marks a 64-bit file; the offsets patched below hold for that
    // layout only.
    ASSERT_EQ(program.left(5),
              QByteArray("\x7f"
                         "ELF\x02"))
        << "a 64-bit program";
    // Stores value lowest byte first: 0x1234 in 2 bytes would become 34 12.
    const auto patched = [&](qsizetype at, quint64 value, int bytes) {
        QByteArray copy = program;
        for (int i = 0; i < bytes; ++i)
            copy[at + i] = char((value >> (8 * i)) & 0xff);
        return copy;
    };
    struct Case
    {
        const char *name;
        QByteArray bytes;
    };
    // The 64-byte ELF header holds the program headers' offset at 32, the section headers' offset
    // at 40 and the number of program headers at 56. Offset 0xfffffffffffffff0 plus one 56-byte
    // entry wraps around to 40, which looks as if it were inside the file. Size minus 8 does lie
    // inside, but leaves 8 bytes for an entry of 56. 65535 entries take about 3.7 million bytes,
    // so that case needs a program smaller than this.
    const Case cases[] = {
        {"cut in half", program.left(program.size() / 2)},
        {"only the file header", program.left(64)},
        {"program headers past the end, wrapping around", patched(32, 0xfffffffffffffff0ULL, 8)},
        {"program headers past the end", patched(32, quint64(program.size()) - 8, 8)},
        {"more program headers than the file holds", patched(56, 0xffff, 2)},
        {"section headers past the end", patched(40, 0xffffffffffffff00ULL, 8)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString input = path(QStringLiteral("crafted"));
        const QString output = path(QStringLiteral("out"));
        ASSERT_TRUE(writeFile(input, c.bytes));
        const ProcessResult result = relabel({input, output, QStringLiteral("--product"), QStringLiteral("X")});
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_TRUE(result.err.contains(QStringLiteral("is not a complete ELF program"))) << result.err.toStdString();
        EXPECT_FALSE(QFileInfo::exists(output));
    }
}

TEST_F(RelabelTest, OutputMustBeANewNameOrARegularFile)
{
    const QString fifo = path(QStringLiteral("fifo"));
    // Opening a fifo for writing waits for a reader, so a tool that tried it would hang here.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    const QString device = path(QStringLiteral("null"));
    // Device 1, 3 is the null device on Linux; making the node needs the CAP_MKNOD capability,
    // without which the test stops here.
    ASSERT_EQ(::mknod(QFile::encodeName(device).constData(), S_IFCHR | 0666, makedev(1, 3)), 0);
    const QString link = path(QStringLiteral("link"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), link));
    for (const QString &output : {fifo, device, link}) {
        SCOPED_TRACE(output.toStdString());
        const ProcessResult result = relabel({kRenamer, output, QStringLiteral("--product"), QStringLiteral("X")});
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_TRUE(result.err.contains(QStringLiteral("is not a regular file"))) << result.err.toStdString();
    }
    // lstat looks at the entry itself and not at a link's target, so a link replaced by a file
    // would show.
    struct stat st;
    ASSERT_EQ(::lstat(QFile::encodeName(fifo).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    ASSERT_EQ(::lstat(QFile::encodeName(device).constData(), &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));
    ASSERT_EQ(::lstat(QFile::encodeName(link).constData(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    // QDir::System brings the fifo and the device into the listing; the three entries are those
    // made above.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size(), 3);

    // A regular file is replaced.
    const QString regular = path(QStringLiteral("regular"));
    ASSERT_TRUE(writeFile(regular, "old"));
    // Only the exit code is checked here; RelabelledProductShowsItsNewNameAndVersion runs a
    // replaced output and checks its values.
    EXPECT_EQ(relabel({kRenamer, regular, QStringLiteral("--product"), QStringLiteral("X")}).exitCode, 0);
}
