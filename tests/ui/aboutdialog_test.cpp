// The About box: the values it shows, its skin step and its fixed design.
#include "support/qtprinters.h"
#include "ui/aboutdialog.h"
#include "ui/programstate.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace {

// Builds the dialog from a program state and a version record, calls load(), then finds its labels
// by object name and compares them with the expected values. The tests use made-up records, then
// the record built into this test program, then an empty one for the layout. A missing label reads
// as "<no NAME>", so a text comparison fails with a readable message instead of a null pointer.
QString labelText(const QWidget &window, const char *name)
{
    const auto *label = window.findChild<QLabel *>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("<no %1>").arg(QLatin1String(name));
}

} // namespace

TEST(AboutBox, ShowsTheRecordItIsGiven)
{
    struct Case
    {
        const char *name;
        const char *product;
        const char *company;
        const char *website;
        // Four numbers, of which the box shows the first two: {2, 5, 1, 9} gives "2.5".
        FileVersion version;
        const char *caption;
        const char *versionText;
    };
    // The numbers are joined as they are, without padding or a limit on digits. An empty product
    // name still leaves "About " with its trailing blank.
    const Case cases[] = {
        {"relabelled", "Acme Renamer", "Acme Ltd", "https://acme.example", {2, 0, 0, 0}, "About Acme Renamer", "2.0"},
        {"two-digit minor", "R", "C", "w", {3, 12, 0, 0}, "About R", "3.12"},
        {"minor not widened, build and revision left out", "R", "C", "w", {2, 5, 1, 9}, "About R", "2.5"},
        {"largest numbers", "R", "C", "w", {65535, 65535, 0, 0}, "About R", "65535.65535"},
        {"empty record", "", "", "", {0, 0, 0, 0}, "About ", "0.0"},
        {"markup shown as text",
         "<b>Bold</b> & Co",
         "<i>x</i>",
         "<a href=\"file:/\">w</a>",
         {1, 0, 0, 0},
         "About <b>Bold</b> & Co",
         "1.0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ProgramState program;
        // The profile and the record get the same name, so these cases don't tell which of them
        // the caption comes from.
        program.profile.productName = QString::fromUtf8(c.product);
        const VersionRecord record{QString::fromUtf8(c.product), QString::fromUtf8(c.company),
                                   QString::fromUtf8(c.website), c.version};
        AboutDialog box(program, record);
        box.load();

        EXPECT_EQ(box.windowTitle(), QString::fromUtf8(c.caption));
        EXPECT_EQ(labelText(box, "Label1"), record.productName);
        EXPECT_EQ(labelText(box, "lblCompany"), record.companyName);
        EXPECT_EQ(labelText(box, "lblVersion"), QString::fromUtf8(c.versionText));
        EXPECT_EQ(labelText(box, "lblWebsite"), record.comments);
        // text() returns the tags even when a label renders them, so the comparisons above can't
        // notice markup being interpreted. The format has to be checked as well.
        for (const char *value : {"Label1", "lblCompany", "lblVersion", "lblWebsite"})
            EXPECT_EQ(box.findChild<QLabel *>(QLatin1String(value))->textFormat(), Qt::PlainText) << value;
    }
}

TEST(AboutBox, ShowsThisProgramsOwnRecord)
{
    ProgramState program;
    program.profile = LoadBrandProfile();
    AboutDialog box(program, ReadOwnVersionRecord());
    box.load();
    // The values this test program was built with (tests/brand/CMakeLists.txt).
    EXPECT_EQ(box.windowTitle(), QStringLiteral("About Prüf-Renamer ✓"));
    // The accented letter, the check mark, the quotes and the backslash must come through the
    // build unchanged, with no escape characters left in.
    EXPECT_EQ(labelText(box, "Label1"), QStringLiteral("Prüf-Renamer ✓"));
    EXPECT_EQ(labelText(box, "lblCompany"), QStringLiteral("Test \"Quote\" Co"));
    EXPECT_EQ(labelText(box, "lblVersion"), QStringLiteral("2.5"));
    EXPECT_EQ(labelText(box, "lblWebsite"), QStringLiteral("https://example.org/a\\b"));
}

TEST(AboutBox, FixedSizeKeepsTheNoticeOutOfSight)
{
    ProgramState program;
    AboutDialog box(program, VersionRecord{});
    box.load();
    EXPECT_EQ(box.size(), QSize(497, 195));
    // Equal minimum and maximum sizes mean that the user can't resize the window.
    EXPECT_EQ(box.minimumSize(), box.maximumSize());
    EXPECT_FALSE(box.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));

    const auto *notice = box.findChild<QLabel *>(QStringLiteral("Label5"));
    ASSERT_NE(notice, nullptr);
    EXPECT_FALSE(notice->text().isEmpty());
    // The box is 195 high, so a top of 195 or more puts the label below the visible area, and the
    // fixed size keeps it there.
    EXPECT_GE(notice->geometry().top(), box.height());

    const auto *strip = box.findChild<QLabel *>(QStringLiteral("Picture1"));
    ASSERT_NE(strip, nullptr);
    // A label can exist with no picture loaded, so finding it is not enough.
    EXPECT_FALSE(strip->pixmap().isNull());
}
