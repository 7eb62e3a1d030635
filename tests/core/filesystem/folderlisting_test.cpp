// The folder as the file list shows it: plain files, pattern, name order.
#include "core/filesystem/folderlisting.h"
#include "support/realfiles.h"
#include "support/tempfolder.h"

#include <cerrno>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Fills temporary folders with real entries, lists them through ListFolder and compares the
// outcome with the exact names expected. listedNames reduces a listing to its raw name bytes, so
// one comparison checks which files are present and their order. The other tests look at a name
// that is not valid UTF-8 and at the error for a missing folder.
QList<QByteArray> listedNames(const FolderListing &listing)
{
    QList<QByteArray> names;
    for (const ListedFile &file : listing.files)
        names.append(file.nativeName);
    return names;
}

} // namespace

TEST(FolderListing, PlainFilesInNameOrder)
{
    TempFolder folder;
    folder.addFiles(
        {"IMG_10.jpg", "img_2.JPG", "IMG_1.jpg", "b.txt", "a.txt", "A.txt", ".hidden", "README", "x002.png", "x2.png"});
    // This folder's name matches "*.jpg", so its absence from the second listing shows that
    // folders are left out by kind, not by name.
    folder.addFolder("sub.jpg");
    // The target is relative and resolves inside the temporary folder, so link.txt is listed like
    // a file, while the link to "missing" is not.
    ASSERT_EQ(::symlink("b.txt", (folder.nativePath() + "/link.txt").constData()), 0);
    ASSERT_EQ(::symlink("missing", (folder.nativePath() + "/dangling.txt").constData()), 0);
    ASSERT_EQ(::mkfifo((folder.nativePath() + "/pipe").constData(), 0644), 0);

    // Names equal but for letter case or leading zeros keep one order, also
    // when the listing drops the shown names.
    for (const ShownNames shown : {ShownNames::Kept, ShownNames::Dropped}) {
        SCOPED_TRACE(int(shown));
        const FolderListing all = ListFolder(folder.path(), QStringLiteral("*.*"), RealFiles(), shown);
        EXPECT_EQ(all.error, 0);
        // Digits compare by value, so 1, 2, 10 and not 1, 10, 2. README shows that "*.*" also
        // takes names without a dot.
        EXPECT_EQ(listedNames(all),
                  (QList<QByteArray>{"A.txt", "a.txt", "b.txt", "IMG_1.jpg", "img_2.JPG", "IMG_10.jpg", "link.txt",
                                     "README", "x2.png", "x002.png"}));
        EXPECT_EQ(all.files[0].displayName.isEmpty(), shown == ShownNames::Dropped);

        const FolderListing jpg = ListFolder(folder.path(), QStringLiteral("*.jpg"), RealFiles(), shown);
        EXPECT_EQ(listedNames(jpg), (QList<QByteArray>{"IMG_1.jpg", "img_2.JPG", "IMG_10.jpg"}));
    }
}

TEST(FolderListing, NamesThatAreNotUtf8AreListedWithTheirBytes)
{
    TempFolder folder;
    folder.addFile("caf\xe9.txt");
    const FolderListing listing = ListFolder(folder.path(), QStringLiteral("*.txt"), RealFiles());
    // Stops the test here on an empty listing, before files[0] is read.
    ASSERT_EQ(listing.files.size(), 1);
    EXPECT_EQ(listing.files[0].nativeName, QByteArray("caf\xe9.txt"));
    EXPECT_TRUE(listing.files[0].displayName.contains(QChar::ReplacementCharacter));
}

TEST(FolderListing, AFolderThatCannotBeReadGivesItsError)
{
    TempFolder folder;
    const FolderListing listing
        = ListFolder(folder.path() + QStringLiteral("/gone"), QStringLiteral("*.*"), RealFiles());
    EXPECT_EQ(listing.error, ENOENT);
    EXPECT_TRUE(listing.files.isEmpty());
}
