// The program's way to the web pages: the module loaded from the program's
// folder only when needed, its per-user data in the product's data folder,
// and no engine where it can't run.
#include "support/localhttpserver.h"
#include "support/tempfolder.h"
#include "web/webmodule.h"

#include <QDir>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// The website is captured by value because the callback outlives this call. The skin and quit
// callbacks stay unset.
WebSetup setupFor(const QString &dataFolder, const QString &website)
{
    WebSetup setup;
    setup.dataFolder = dataFolder;
    setup.loadBrandProfile = [website] {
        BrandProfile brand;
        brand.website = website;
        return brand;
    };
    return setup;
}

TEST(WebModule, LoadsFromTheProgramsFolderAndKeepsItsDataThere)
{
    LocalHttpServer server;
    server.addTitledPage(QStringLiteral("/"), QStringLiteral("Home"));
    TempFolder data;
    // Neither subfolder exists yet, so the module has to create the whole path.
    const QString dataFolder = data.path() + QStringLiteral("/Acme Renamer/web");
    // The first folder doesn't exist, which makes the search go on to the second.
    WebModule module(setupFor(dataFolder, server.address()),
                     {data.path() + QStringLiteral("/nowhere"), QStringLiteral(RENAMER_PROGRAM_FOLDER)});
    // Asked before content() has been called, so the answer must be right without a loaded module.
    EXPECT_FALSE(module.browserWindowOpen());

    WebContent *web = module.content();
    ASSERT_NE(web, nullptr);
    web->openBrowserWindow();
    EXPECT_TRUE(module.browserWindowOpen());
    auto *text1 = web->browserWindow()->findChild<QLineEdit *>(QStringLiteral("Text1"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return text1->text() == server.address(); }, 30000));
    // Checked after a completed load, when the engine has had reason to write its data.
    EXPECT_FALSE(QDir(dataFolder).isEmpty());
}

// A failed search gives a null content, and asking for the browser window stays possible
// afterwards.
TEST(WebModule, IsMissingWithoutAModuleInTheProgramsFolders)
{
    TempFolder empty;
    WebModule module(setupFor(QString(), QString()), {empty.path()});
    EXPECT_EQ(module.content(), nullptr);
    EXPECT_FALSE(module.browserWindowOpen());
}

TEST(WebModule, IsNotLoadedAsRootWithTheSandboxOn)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can't run the engine's sandbox";
    const QByteArray saved = qgetenv("QTWEBENGINE_DISABLE_SANDBOX");
    qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
    // This folder holds a module that loads in the first test, so a null content here comes from
    // the refusal and not from a failed search.
    WebModule module(setupFor(QString(), QString()), {QStringLiteral(RENAMER_PROGRAM_FOLDER)});
    // An EXPECT and not an ASSERT, which would leave the test before the variable is put back for
    // the rest of the process.
    EXPECT_EQ(module.content(), nullptr);
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", saved);
}

} // namespace
