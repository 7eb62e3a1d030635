// Numbering photos in the order they were taken: small JPEGs made here with
// set dates, renamed by the command line as a dry run and for real.
#include "support/photos.h"
#include "support/runprocess.h"
#include "support/tempfolder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

ProcessResult rename(const TempFolder &folder, QStringList extra)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TZ"), QStringLiteral("UTC")); // dates without an offset are local time
    QStringList arguments{QStringLiteral("rename"), folder.path(),
                          QStringLiteral("--type"), QStringLiteral("name"),
                          QStringLiteral("--name"), QStringLiteral("Trip")};
    arguments += extra;
    return RunProcess(QStringLiteral(RENAMER_EXECUTABLE), arguments, environment);
}

} // namespace

TEST(NumberOrder, PhotosAreNumberedInTheOrderTheyWereTaken)
{
    TempFolder folder;
    for (const Photo &photo : MixedShoot())
        MakePhoto(folder, photo);

    const ProcessResult dry = rename(
        folder,
        {QStringLiteral("--order"), QStringLiteral("taken"), QStringLiteral("--dry-run"), QStringLiteral("--json")});
    ASSERT_EQ(dry.exitCode, 0) << dry.err.toStdString();
    EXPECT_EQ(dry.err, QString()); // the library's warnings stay quiet
    const QJsonArray renamed
        = QJsonDocument::fromJson(dry.out.toUtf8()).object().value(QStringLiteral("renamed")).toArray();
    QStringList order;
    QStringList sources;
    for (const QJsonValue &row : renamed) {
        order.append(row[QStringLiteral("from")].toString() + QStringLiteral(">")
                     + row[QStringLiteral("to")].toString());
        sources.append(row[QStringLiteral("dateSource")].toString());
    }
    EXPECT_EQ(order, kMixedShootByTaken);
    EXPECT_EQ(sources, kMixedShootSources);
    EXPECT_EQ(renamed[0][QStringLiteral("date")].toString(), QStringLiteral("2024-07-01T07:30:00.000Z"));
    EXPECT_EQ(renamed[3][QStringLiteral("date")].toString(), QStringLiteral("2024-07-01T10:00:00.200Z"));

    // The real run numbers the same way, and name order stays the default.
    ASSERT_EQ(rename(folder, {QStringLiteral("--order"), QStringLiteral("taken")}).exitCode, 0);
    EXPECT_EQ(
        folder.names(),
        (QList<QByteArray>{"Trip001.jpg", "Trip002.jpg", "Trip003.txt", "Trip004.jpg", "Trip005.jpg", "Trip006.jpg"}));
    EXPECT_EQ(folder.content("Trip003.txt"), "not a picture");
}

TEST(NumberOrder, ModifiedOrderAndBadOrders)
{
    TempFolder folder;
    MakePhoto(folder, {"a.jpg", "2024:07:01 10:00:00", nullptr, nullptr, "2024-01-03T00:00:00"});
    MakePhoto(folder, {"b.jpg", "2024:07:01 09:00:00", nullptr, nullptr, "2024-01-02T00:00:00"});
    const ProcessResult byTime
        = rename(folder, {QStringLiteral("--order"), QStringLiteral("modified"), QStringLiteral("--dry-run")});
    EXPECT_EQ(byTime.out, QStringLiteral("b.jpg -> Trip001.jpg\na.jpg -> Trip002.jpg\n"));

    const ProcessResult wrong = rename(folder, {QStringLiteral("--order"), QStringLiteral("date")});
    EXPECT_EQ(wrong.exitCode, 2);
    EXPECT_TRUE(wrong.err.contains(QStringLiteral("unknown order \"date\" (use name, taken or modified)")))
        << wrong.err.toStdString();
    EXPECT_EQ(folder.names(), (QList<QByteArray>{"a.jpg", "b.jpg"}));
}
