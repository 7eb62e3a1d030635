// Names from a pattern: every field on a table of files, and the patterns
// refused before any file is touched.
#include "core/naming/namepattern.h"
#include "core/naming/renamevalidation.h"

#include <QDateTime>
#include <gtest/gtest.h>

namespace {

// Gives nanoseconds since the epoch for a minute on the wall clock of whatever zone the test runs
// in. The expected dates are wall-clock texts too, so they hold in any zone as long as the pattern
// formats in local time.
qint64 localTime(int year, int month, int day, int hour, int minute)
{
    // QDateTime counts milliseconds; times 1,000,000 gives nanoseconds. A date in 2024 comes to
    // about 1.7e18, well inside a qint64.
    return QDateTime(QDate(year, month, day), QTime(hour, minute)).toMSecsSinceEpoch() * 1000000;
}

// The starting number defaults to a valid one, so a refusal points at the pattern; a row that
// tests the number passes its own.
RenameJob patternJob(const char *pattern, const char *start = "1")
{
    RenameJob job;
    job.firstStep().type = RenamingType::NameFromPattern;
    job.firstStep().newName = QString::fromUtf8(pattern);
    job.startNumber = QString::fromUtf8(start);
    job.entries = {FileEntry{QStringLiteral("x"), true, {}}};
    return job;
}

} // namespace

TEST(NamePattern, FillsEveryField)
{
    // The two dates differ in year, day and time, so a name built from the wrong one can't pass.
    FileFacts photo;
    photo.taken = localTime(2024, 7, 1, 9, 45);
    photo.modified = localTime(2025, 1, 2, 18, 5);
    photo.camera = QStringLiteral("Canon EOS R5");
    // Has no date taken and no camera: {taken} must fall back to 2023-03-04 and {camera} must give
    // nothing.
    FileFacts plain;
    plain.modified = localTime(2023, 3, 4, 5, 6);
    // The slash and the line break each become "_" and the space at the end goes, which leaves
    // ".._Evil_Cam".
    FileFacts hostile;
    hostile.modified = plain.modified;
    hostile.camera = QStringLiteral("../Evil\nCam ");
    FileFacts escaping;
    escaping.modified = plain.modified;
    escaping.camera = QString::fromUtf8("Cam\u0085era\u009b2J\u007f\u00a0X");
    struct Case
    {
        const char *label;
        const char *pattern;
        // Bytes, not a QString: the row with \xff is no valid UTF-8 and must come through
        // unchanged.
        QByteArray from;
        const FileFacts &facts;
        QByteArray to;
    };
    // Each row is composed with the counter 7 and its text "07". A plain {n} takes the text, while
    // a width pads the number itself: {n:3} gives 007 and {n:1} gives 7. In "{{n}} {n}}}" the
    // doubled braces stand for single ones, so the result is "{n}", a space, "07" and "}".
    const Case cases[] = {
        {"the issue's example", "{taken:yyyy-MM-dd} Trip {n:3}.{ext}", "IMG_4711.JPG", photo,
         "2024-07-01 Trip 007.JPG"},
        {"old name and extension", "{name}-{ext}.{ext}", "a.b.txt", plain, "a.b-txt.txt"},
        {"a dot before a missing extension goes", "{name}_{n}.{ext}", "README", plain, "README_07"},
        {"the zero-fill switch's counter", "T{n}", "a.jpg", plain, "T07"},
        {"widths", "{n:1}-{n:9}", "a", plain, "7-000000007"},
        {"a photo without a date taken gives its modification date", "{taken}", "a.txt", plain, "2023-03-04"},
        {"modified, with a time", "{modified:yyyyMMdd-HHmm}", "a", photo, "20250102-1805"},
        {"camera", "{camera} {n:2}", "a.jpg", photo, "Canon EOS R5 07"},
        {"no camera", "x{camera}y", "a", plain, "xy"},
        {"a camera's slash and line break become underscores", "{camera}", "a", hostile, ".._Evil_Cam"},
        {"a camera's C1 controls become underscores, a no-break space stays", "{camera}", "a", escaping,
         "Cam_era_2J_\u00a0X"},
        {"folder", "{folder}_{name}", "a.jpg", plain, "Holiday_a"},
        {"braces", "{{n}} {n}}}", "a", plain, "{n} 07}"},
        {"not UTF-8 kept", "{name}!", "a\xff.x", plain, "a\xff!"},
        {"nothing left", "{camera}", "a.jpg", plain, ""},
    };
    for (const Case &c : cases) {
        // A pattern must pass validation before it is composed, even one like {camera} that can
        // come out empty for a given file.
        ASSERT_EQ(ValidateRenameJob(patternJob(c.pattern)), std::nullopt) << c.label;
        EXPECT_EQ(NamePattern(QString::fromUtf8(c.pattern)).compose(c.from, 7, "07", c.facts, "Holiday"), c.to)
            << c.label;
    }
}

TEST(NamePattern, RefusesAPatternThatCantRun)
{
    const struct
    {
        // A whole job rather than a pattern, because the last row is refused for its starting
        // number.
        RenameJob job;
        const char *message;
    } cases[] = {
        {patternJob(""), "You must enter a pattern."},
        {patternJob("{nmae}"), "The pattern holds an unknown field: {nmae}."},
        {patternJob("a {taken"), "A field of the pattern is not closed: {taken"},
        {patternJob("{taken {n}"), "A field of the pattern is not closed: {taken "},
        {patternJob("a}b"), "The pattern holds a } that closes no field; write }} for a brace in the name."},
        {patternJob("{n:0}"), "The counter's width in {n:0} must be 1 to 9."},
        {patternJob("{n:12}"), "The counter's width in {n:12} must be 1 to 9."},
        {patternJob("{taken:}"), "The date format in {taken:} gives nothing."},
        {patternJob("a/{n}"), "The pattern must not contain a slash (/) or a null character."},
        {patternJob("{taken:dd/MM/yy}"), "The pattern must not contain a slash (/) or a null character."},
        {patternJob("{name:x}"), "The pattern holds an unknown field: {name:x}."},
        {patternJob("T{n}", "x"), "The starting number must be a whole number from -2147483648 to 2147483647."},
    };
    // Validation that finds nothing returns nullopt, which equals no message, so a pattern wrongly
    // accepted fails here as well.
    for (const auto &c : cases)
        EXPECT_EQ(ValidateRenameJob(c.job), QString::fromUtf8(c.message)) << c.message;
    // Without the counter, the starting number is not asked for.
    EXPECT_EQ(ValidateRenameJob(patternJob("{name} copy.{ext}", "x")), std::nullopt);
}

// One pattern names file after file: each gets its own date, whether the
// format shows the day alone, the time or milliseconds.
TEST(NamePattern, EachFileGetsItsOwnDate)
{
    const qint64 kMillisecond = 1000000;
    // The second time lies in the same second as the first, the third on the same day, and the
    // fourth one minute after the third but past midnight. A date reused for too long shows up in
    // at least one format.
    const qint64 times[] = {localTime(2024, 7, 1, 9, 45), localTime(2024, 7, 1, 9, 45) + 400 * kMillisecond,
                            localTime(2024, 7, 1, 23, 59), localTime(2024, 7, 2, 0, 0), localTime(2024, 12, 31, 12, 0)};
    const struct
    {
        const char *pattern;
        // One name for each entry of times, in the same order; the loop indexes times by this
        // list's length, so it must not be longer.
        QList<QByteArray> names;
    } cases[] = {
        {"{modified:yyyy-MM-dd}", {"2024-07-01", "2024-07-01", "2024-07-01", "2024-07-02", "2024-12-31"}},
        {"{modified:dd HH-mm}", {"01 09-45", "01 09-45", "01 23-59", "02 00-00", "31 12-00"}},
        {"{modified:ss.zzz}", {"00.000", "00.400", "00.000", "00.000", "00.000"}},
    };
    for (const auto &c : cases) {
        // Built once for all five times: anything the pattern keeps from one file could leak into
        // the next. With ss.zzz the second file must give 00.400 although its second equals the
        // first one's.
        const NamePattern pattern(QString::fromUtf8(c.pattern));
        for (qsizetype i = 0; i < c.names.size(); ++i) {
            FileFacts facts;
            facts.modified = times[i];
            EXPECT_EQ(pattern.compose("a.jpg", 1, "1", facts, "f"), c.names[i]) << c.pattern << " " << i;
        }
    }
}
