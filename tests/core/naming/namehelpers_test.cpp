// Counter zero fill, counting, name splitting and the exact-name file test.
#include "core/filesystem/wildcard.h"
#include "core/naming/namehelpers.h"
#include "core/naming/numbertext.h"
#include "support/realfiles.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

// The width is one more than the number of digits in n: 12 has two digits, so "1" becomes "001",
// and 100 has three, so it becomes "0001". From 99999 to 100000 the filling stops altogether.
// Longer text is never cut, and the zeros go in front of whatever the text is, so "-5" becomes
// "0-5" and an empty text "000".
TEST(PadNumber, WidthFollowsTheEntryCount)
{
    struct Case
    {
        const char *text;
        qint64 n;
        const char *expected;
    };
    const Case cases[] = {
        {"1", 12, "001"},   {"12", 12, "012"},  {"123", 12, "123"},   {"1234", 12, "1234"},   {"1", 99, "001"},
        {"1", 100, "0001"}, {"1", 150, "0001"}, {"1", 5000, "00001"}, {"1", 20000, "000001"}, {"1", 99999, "000001"},
        {"1", 100000, "1"}, {"-5", 12, "0-5"},  {" ", 12, "00 "},     {"", 12, "000"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PadNumber(QString::fromUtf8(c.text), c.n), QString::fromUtf8(c.expected)) << c.text << " n=" << c.n;
}

// The box's text as the counter reads it: a fraction rounds to even, a
// sign and blanks around are taken, anything else is no number.
TEST(ConvertToInt32, ReadsTheBoxAsTheCounterDoes)
{
    struct Case
    {
        const char *counter;
        // Optional, because 0 is a valid counter: "0.49" must give 0, while an empty box must give
        // no value.
        std::optional<qint64> value;
    };
    // "1.5" and "2.5" both give 2, which tells rounding to even from rounding up. One past the
    // largest 32-bit value gives nothing and must not wrap round to a negative number.
    const Case cases[] = {
        {"007", 7},
        {"1", 1},
        {" 41 ", 41},
        {"-1", -1},
        {"-2147483648", -2147483648LL},
        {"32767", 32767},
        {"40000", 40000},
        {"1.5", 2},
        {"2.5", 2},
        {"0.49", 0},
        {"+4", 4},
        {"2147483647", 2147483647LL},
        {"2147483648", std::nullopt},
        {" ", std::nullopt},
        {"", std::nullopt},
        {"12a", std::nullopt},
        {"1,000", std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ConvertToInt32(QString::fromUtf8(c.counter)), c.value) << c.counter;
}

// Checks the upper limit again and adds a number too long even for 64 bits, a lone dot without
// digits, and a negative half: -3.5 lies between -4 and -3 and goes to the even one.
TEST(ConvertToWholeNumber, BoxAcceptsThirtyTwoBits)
{
    EXPECT_EQ(ConvertToInt32(QStringLiteral("40000")), 40000);
    EXPECT_EQ(ConvertToInt32(QStringLiteral("2147483647")), 2147483647LL);
    EXPECT_FALSE(ConvertToInt32(QStringLiteral("2147483648")).has_value());
    EXPECT_FALSE(ConvertToInt32(QStringLiteral("99999999999999999999999")).has_value());
    EXPECT_FALSE(ConvertToInt32(QStringLiteral("12a")).has_value());
    EXPECT_FALSE(ConvertToInt32(QStringLiteral(".")).has_value());
    EXPECT_EQ(ConvertToInt32(QStringLiteral("-3.5")), -4);
}

// The dot stays with the second part, so joining both parts gives back the name in each of these
// cases. A name that begins with its single dot has an empty first part, and one without a dot has
// an empty second part.
TEST(SplitAtLastDot, OnlyTheLastDotCounts)
{
    using Parts = std::pair<QByteArray, QByteArray>;
    EXPECT_EQ(SplitAtLastDot(QByteArray("my.holiday.jpeg")), Parts("my.holiday", ".jpeg"));
    EXPECT_EQ(SplitAtLastDot(QByteArray(".profile")), Parts(QByteArray(), ".profile"));
    EXPECT_EQ(SplitAtLastDot(QByteArray("README")), Parts("README", QByteArray()));
    EXPECT_EQ(SplitAtLastDot(QByteArray("trailing.")), Parts("trailing", "."));
}

// Only a slash separates folders. A backslash is an ordinary character in a Linux file name, so
// the Windows path comes back whole. A path ending in a slash has an empty last component.
TEST(FileNameFromPath, TakesTheLastComponent)
{
    EXPECT_EQ(FileNameFromPath(QStringLiteral("/home/me/Photos/a.jpg")), QStringLiteral("a.jpg"));
    EXPECT_EQ(FileNameFromPath(QStringLiteral("a.jpg")), QStringLiteral("a.jpg"));
    EXPECT_EQ(FileNameFromPath(QStringLiteral("/home/me/")), QString());
    EXPECT_EQ(FileNameFromPath(QStringLiteral("C:\\Photos\\a.jpg")), QStringLiteral("C:\\Photos\\a.jpg"));
    EXPECT_EQ(FileNameFromPath(QString()), QString());
}

// A link counts as what it points to, so the link to A.JPG is found and the dangling one is not.
// "*.jpg" is taken as a literal name: A.JPG would fit it as a pattern, yet the answer must be no.
TEST(FileExists, FindsOnlyPlainVisibleFilesIgnoringCase)
{
    TempFolder folder;
    folder.addFile("A.JPG");
    folder.addFile(".hidden.jpg");
    folder.addFolder("Pictures.jpg");
    // The setup calls are asserted because the checks below expect "not found" for the pipe and
    // the dangling link; had they not been created, those checks would pass without testing
    // anything.
    ASSERT_EQ(::mkfifo((folder.nativePath() + "/pipe.jpg").constData(), 0644), 0);
    ASSERT_EQ(::symlink("A.JPG", (folder.nativePath() + "/link.jpg").constData()), 0);
    ASSERT_EQ(::symlink("nowhere", (folder.nativePath() + "/dangling.jpg").constData()), 0);

    const QString base = folder.path() + u'/';
    EXPECT_TRUE(FileExists(RealFiles(), base + QStringLiteral("a.jpg")));
    EXPECT_TRUE(FileExists(RealFiles(), base + QStringLiteral("A.JPG")));
    EXPECT_TRUE(FileExists(RealFiles(), base + QStringLiteral("link.jpg")));
    EXPECT_FALSE(FileExists(RealFiles(), base + QStringLiteral(".hidden.jpg")));
    EXPECT_FALSE(FileExists(RealFiles(), base + QStringLiteral("Pictures.jpg")));
    EXPECT_FALSE(FileExists(RealFiles(), base + QStringLiteral("pipe.jpg")));
    EXPECT_FALSE(FileExists(RealFiles(), base + QStringLiteral("dangling.jpg")));
    EXPECT_FALSE(FileExists(RealFiles(), base + QStringLiteral("*.jpg")));
    EXPECT_FALSE(FileExists(RealFiles(), base + QStringLiteral("b.jpg")));
    EXPECT_FALSE(FileExists(RealFiles(), base));
    EXPECT_FALSE(FileExists(RealFiles(), base + QStringLiteral("no such folder/a.jpg")));
}

// The pattern must cover the whole name, letter case is ignored, and a semicolon separates
// alternatives, of which one has to match. Each question mark stands for exactly one character, so
// four of them fit "0042" but not "42". "*.*" also matches a name without a dot, though "*." does
// not.
TEST(WildcardPattern, MatchesLikeTheFileList)
{
    struct Case
    {
        const char *pattern;
        const char *name;
        bool matches;
    };
    const Case cases[] = {
        {"*.*", "README", true},
        {"*.*", "a.jpg", true},
        {"*.jpg", "A.JPG", true},
        {"*.jpg", "a.jpeg", false},
        {"*.jpg", "a.jpg.txt", false},
        {"IMG_????.jpg", "img_0042.jpg", true},
        {"IMG_????.jpg", "IMG_42.jpg", false},
        {"*.gif;*.jpg", "x.jpg", true},
        {"*.Choose or Type", "a.jpg", false},
        {"*.", "noext", false},
        {"*a*b*c", "xxaxxbxxc", true},
        {"*a*b*c", "xxaxxbxx", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(WildcardPattern(QString::fromUtf8(c.pattern)).matches(QString::fromUtf8(c.name)), c.matches)
            << c.pattern << " / " << c.name;
}
