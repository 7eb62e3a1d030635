// The version record read back from a built program, and read from damaged bytes.
#include "brand/brandprofile.h"
#include "brand/elfnotes.h"
#include "brand/versionrecord.h"
#include "support/runprocess.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// The values this test program was built with (tests/brand/CMakeLists.txt).
const QString kProduct = QStringLiteral("Prüf-Renamer ✓");
// The quote marks must be escaped in the stored JSON, so the tests can tell the raw text, which
// has backslashes, from the parsed value, which has none.
const QString kCompany = QStringLiteral("Test \"Quote\" Co");
const QString kWebsite = QStringLiteral("https://example.org/a\\b");

} // namespace

TEST(VersionRecord, ThisProgramReadsItsOwnRecord)
{
    // Nothing is passed in: the values have to come from the program that is running, so this test
    // depends on the build giving it the values above.
    const VersionRecord record = ReadOwnVersionRecord();
    EXPECT_EQ(record.productName, kProduct);
    EXPECT_EQ(record.companyName, kCompany);
    EXPECT_EQ(record.comments, kWebsite);
    // The last part is not zero, so a reader that drops the third and fourth parts fails here,
    // though it would still pass the "2.5" check below.
    EXPECT_EQ(record.fileVersion, (FileVersion{2, 5, 0, 7}));
    EXPECT_EQ(record.fileVersion.majorMinorText(), QStringLiteral("2.5"));
}

TEST(BrandProfile, LoadsTheRecordsTextsAndTheBuildsChoices)
{
    const BrandProfile first = LoadBrandProfile();
    EXPECT_EQ(first.productName, kProduct);
    EXPECT_EQ(first.companyName, kCompany);
    EXPECT_EQ(first.website, kWebsite);

    // The banner may be a file on disk or a web address, so the check follows the address. A local
    // file must exist; for a web address only the scheme is compared, where "http" also matches
    // "https", and no network is needed.
    const QUrl banner(first.bannerUrl);
    if (banner.isLocalFile())
        EXPECT_TRUE(QFileInfo(banner.toLocalFile()).isFile()) << first.bannerUrl.toStdString();
    else
        EXPECT_TRUE(banner.scheme().startsWith(QLatin1String("http"))) << first.bannerUrl.toStdString();

    // A second load must give the same values, which would fail if the first one used up or
    // changed something it reads.
    const BrandProfile again = LoadBrandProfile();
    EXPECT_EQ(again.productName, first.productName);
    EXPECT_EQ(again.companyName, first.companyName);
    EXPECT_EQ(again.website, first.website);
    EXPECT_EQ(again.useSkin, first.useSkin);
    EXPECT_EQ(again.showBanner, first.showBanner);
    EXPECT_EQ(again.bannerUrl, first.bannerUrl);
}

// readelf is the outside view a re-labeller uses; the product program must
// carry the record too, although it lives in no code that refers to it.
TEST(VersionRecord, ReadelfShowsTheRecordOfTheTestAndTheProductProgram)
{
    // "-n" prints the notes and "-W" keeps readelf from breaking long lines, which could split the
    // texts searched for below.
    const ProcessResult self
        = RunProcess(QStringLiteral("readelf"),
                     {QStringLiteral("-n"), QStringLiteral("-W"), QCoreApplication::applicationFilePath()});
    ASSERT_EQ(self.exitCode, 0) << self.err.toStdString();
    EXPECT_TRUE(self.out.contains(QStringLiteral(".note.package")));
    EXPECT_TRUE(self.out.contains(QStringLiteral("\"productName\":\"Prüf-Renamer ✓\""))) << self.out.toStdString();
    // The C++ escapes leave \"Quote\" in the searched text, which is how JSON writes the plain
    // quote marks of kCompany. The next check works alike: two backslashes in the output stand for
    // the single one in kWebsite.
    EXPECT_TRUE(self.out.contains(QStringLiteral("\"companyName\":\"Test \\\"Quote\\\" Co\"")));
    EXPECT_TRUE(self.out.contains(QStringLiteral("\"comments\":\"https://example.org/a\\\\b\"")));
    EXPECT_TRUE(self.out.contains(QStringLiteral("\"fileVersion\":\"2.5.0.7\"")));

    const ProcessResult product = RunProcess(
        QStringLiteral("readelf"), {QStringLiteral("-n"), QStringLiteral("-W"), QStringLiteral(RENAMER_EXECUTABLE)});
    ASSERT_EQ(product.exitCode, 0) << product.err.toStdString();
    // This label shows that readelf knows the note's type, and the brace that its content begins
    // as a JSON object. The product's own texts are not compared with constants.
    EXPECT_TRUE(product.out.contains(QStringLiteral("Packaging Metadata: {"))) << product.out.toStdString();

    // "--version" shows the product name and major.minor of that same record.
    QFile file(QStringLiteral(RENAMER_EXECUTABLE));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const auto note = FindVersionNoteInFile(bytes);
    // The test has to stop here without a note, because its offset and size are used next.
    ASSERT_TRUE(note);
    // The slice is only a view into bytes, which must stay alive and unchanged while the record is
    // parsed.
    const VersionRecord record = ParseVersionRecord(QByteArrayView(bytes).sliced(note->offset, note->size));
    EXPECT_FALSE(record.productName.isEmpty());
    const ProcessResult version = RunProcess(QStringLiteral(RENAMER_EXECUTABLE), {QStringLiteral("--version")});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, record.productName + u' ' + record.fileVersion.majorMinorText() + u'\n');
}

TEST(FileVersion, ParsesOneToFourPartsAndShowsMajorMinor)
{
    struct Case
    {
        const char *text;
        bool valid;
        const char *majorMinor;
        const char *full;
    };
    const Case cases[] = {
        {"2.0.0.0", true, "2.0", "2.0.0.0"},
        {"3.12", true, "3.12", "3.12.0.0"},
        {"2.5", true, "2.5", "2.5.0.0"},
        {"007.010.0.1", true, "7.10", "7.10.0.1"},
        {"65535.65535.65535.65535", true, "65535.65535", "65535.65535.65535.65535"},
        {"65536.0.0.0", false, "", ""},
        {"1.2.3.4.5", false, "", ""},
        {"", false, "", ""},
        {"1..2", false, "", ""},
        {" 1.0", false, "", ""},
        {"+1.0", false, "", ""},
        {"1.x", false, "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<FileVersion> version = FileVersion::fromString(QString::fromUtf8(c.text));
        ASSERT_EQ(version.has_value(), c.valid);
        if (version) {
            EXPECT_EQ(version->majorMinorText(), QString::fromUtf8(c.majorMinor));
            EXPECT_EQ(version->toString(), QString::fromUtf8(c.full));
        }
    }
}

TEST(VersionRecord, DamagedDescriptorsGiveEmptyTextsAndVersionZero)
{
    struct Case
    {
        const char *name;
        QByteArray descriptor;
        const char *product;
        const char *version;
    };
    // A descriptor that is not a complete JSON object gives nothing, so "Cut" is lost with its
    // missing brace. Inside a good object each field stands alone: "2.x" costs the version but
    // keeps the name, and the number 7 is not turned into text. Reading ends at the first NUL, or
    // at the end of the bytes if there is none.
    const Case cases[] = {
        {"empty", QByteArray(), "", "0.0"},
        {"all NUL", QByteArray(64, '\0'), "", "0.0"},
        {"not JSON", QByteArray("\xff\xfe garbage {"), "", "0.0"},
        {"cut short", QByteArray(R"({"productName":"Cut","fileVersion":"1.0.0.0")"), "", "0.0"},
        {"an array", QByteArray(R"(["productName","X"])"), "", "0.0"},
        {"texts of the wrong kind", QByteArray(R"({"productName":7,"fileVersion":2.5})"), "", "0.0"},
        {"bad version, good name", QByteArray(R"({"productName":"Kept","fileVersion":"2.x"})"), "Kept", "0.0"},
        {"no NUL at the end", QByteArray(R"({"productName":"  Spaced  ","fileVersion":"4.2.0.0"})"), "  Spaced  ",
         "4.2"},
        {"bytes after the NUL", QByteArray(R"({"productName":"A"})") + '\0' + "trailing", "A", "0.0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const VersionRecord record = ParseVersionRecord(c.descriptor);
        EXPECT_EQ(record.productName, QString::fromUtf8(c.product));
        EXPECT_TRUE(record.companyName.isEmpty());
        EXPECT_TRUE(record.comments.isEmpty());
        EXPECT_EQ(record.fileVersion.majorMinorText(), QString::fromUtf8(c.version));
    }
}
