#include "core/filesystem/pathparts.h"

#include <gtest/gtest.h>

// The root and a bare name are where callers used to differ.
TEST(ParentPath, KeepsTheRootAndGivesABareNameItsFolder)
{
    const struct
    {
        const char *path;
        const char *parent;
    } cases[] = {
        {"/home/ann/photos", "/home/ann"},
        {"/home", "/"},
        {"/", "/"},
        {"photos", "."},
        {"trip/photos", "trip"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(ParentPath(QByteArray(c.path)), QByteArray(c.parent)) << c.path;
        EXPECT_EQ(ParentPath(QString::fromUtf8(c.path)), QString::fromUtf8(c.parent)) << c.path;
    }
}
