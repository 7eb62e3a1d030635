// Where the program finds its data: beside itself first, then installed.
#include "brand/installation.h"
#include "support/tempfolder.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

struct DataCase
{
    const char *name;
    QStringList files; // relative to a prefix whose bin/ holds the program
    QString expected; // relative to the prefix
};

void PrintTo(const DataCase &c, std::ostream *out)
{
    *out << c.name;
}

class FindsDataFolder : public testing::TestWithParam<DataCase>
{
};

TEST_P(FindsDataFolder, LooksBesideTheProgramThenInstalled)
{
    TempFolder prefix;
    const QDir root(prefix.path());
    ASSERT_TRUE(root.mkpath(u"bin"_qs) && root.mkpath(u"share/renamer"_qs));
    for (const QString &file : GetParam().files)
        prefix.addFile(file.toUtf8());
    EXPECT_EQ(DataFolder(u"Help.rtf"_qs, root.filePath(u"bin"_qs)), root.filePath(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FindsDataFolder,
    testing::Values(DataCase{"BesideTheProgram", {u"bin/Help.rtf"_qs, u"share/renamer/Help.rtf"_qs}, u"bin"_qs},
                    DataCase{"Installed", {u"share/renamer/Help.rtf"_qs}, u"share/renamer"_qs},
                    DataCase{"InstalledInOtherLetterCase", {u"share/renamer/help.RTF"_qs}, u"share/renamer"_qs},
                    DataCase{"HiddenBesideTheProgramDoesNotCount",
                             {u"bin/.Help.rtf"_qs, u"share/renamer/Help.rtf"_qs},
                             u"share/renamer"_qs},
                    // Missing everywhere: the program's folder, where it is missing as before.
                    DataCase{"Nowhere", {}, u"bin"_qs}),
    [](const testing::TestParamInfo<DataCase> &info) { return std::string(info.param.name); });

} // namespace
