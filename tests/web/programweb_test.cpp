// The web pages in the real main window: the website button, the banner
// strip, and which window's closing ends the program.
#include "support/localhttpserver.h"
#include "support/recordingsettings.h"
#include "support/tempfolder.h"
#include "ui/mainwindow.h"
#include "ui/programstate.h"
#include "ui/splashscreen.h"
#include "ui/twips.h"
#include "web/programweb.h"
#include "web/webmodule.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QWebEngineView>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Calls back on each paint of the widget it watches.
class PaintWatch : public QObject
{
public:
    // The filter stays installed for as long as this object lives; Qt drops it when the watch is
    // destroyed.
    PaintWatch(QWidget *watched, std::function<void()> painted)
        : m_painted(std::move(painted))
    {
        watched->installEventFilter(this);
    }

    // Runs before the widget handles the event. Returning false passes it on, so the widget still
    // paints.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            m_painted();
        return false;
    }

private:
    std::function<void()> m_painted;
};

// Joins the real main window, program state and web module, and records the two signals that mark
// the program's end. A test adjusts the profile first, then calls open(), and only then
// openBrowserWindow(), which needs the main window.
class ProgramWebTest : public testing::Test
{
protected:
    ProgramWebTest()
    {
        // The splash's load fills the profile and holds the skin, as in the program.
        splash.load();
        splash.stopHandOver();
        program.profile.showBanner = false;
        server.addTitledPage(QStringLiteral("/home"), QStringLiteral("Home"));
        server.addTitledPage(QStringLiteral("/banner"), QStringLiteral("Banner"));
        // These values have to follow splash.load(), which fills the same profile and would
        // replace them.
        program.profile.productName = QStringLiteral("Acme Renamer");
        program.profile.website = server.typedAddress(QStringLiteral("/home"));
        program.profile.useSkin = true;
        program.profile.bannerUrl = server.address(QStringLiteral("/banner"));
        settings.values.insert(QStringLiteral("showHelp"), QStringLiteral("0"));
        QObject::connect(&program, &ProgramState::skinEnded, [this] { events.append(QStringLiteral("skinEnd")); });
        QObject::connect(&program, &ProgramState::endRequested, [this] { events.append(QStringLiteral("end")); });
    }

    // The pages are connected before load() and show(), so that whatever the window asks for while
    // it loads or first paints already reaches the web module.
    MainWindow &open()
    {
        web = std::make_unique<WebModule>(ProgramWebSetup(program, data.path()),
                                          QStringList{QStringLiteral(RENAMER_PROGRAM_FOLDER)});
        window = std::make_unique<MainWindow>(settings, program, nullptr, folder.path());
        ConnectWebPages(*window, program, *web);
        window->load();
        window->show();
        return *window;
    }

    // Goes through the main window's website button, as a user would. The result is null when no
    // browser window came up.
    QWidget *openBrowserWindow()
    {
        QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("Command2")), Qt::LeftButton);
        return program.browserWindow;
    }

    LocalHttpServer server;
    TempFolder folder;
    TempFolder data;
    RecordingSettings settings;
    ProgramState program;
    SplashScreen splash{program, {}};
    QStringList events;
    std::unique_ptr<WebModule> web;
    // Declared last and so destroyed first, while the web module and the program state it was
    // connected to still exist.
    std::unique_ptr<MainWindow> window;
};

TEST_F(ProgramWebTest, ClosingTheBrowserWindowFirstLeavesTheProgramRunning)
{
    open();
    QPointer<QWidget> browser = openBrowserWindow();
    ASSERT_NE(browser, nullptr);
    // A second click must lead to the same window and not make another.
    EXPECT_EQ(openBrowserWindow(), browser);

    browser->close();
    // Delivers the posted deletion now, so that the program state is checked with the window
    // really gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(program.browserWindowOpen());
    EXPECT_TRUE(events.isEmpty());

    // Opened and closed earlier: closing the main window ends the program at once.
    window->close();
    EXPECT_EQ(events, (QStringList{QStringLiteral("skinEnd"), QStringLiteral("end")}));
}

// Here the main window's closing only marks the quit as pending; the end is signalled when the
// browser window closes.
TEST_F(ProgramWebTest, ClosingTheMainWindowFirstLeavesItToTheBrowserWindow)
{
    open();
    QWidget *browser = openBrowserWindow();
    ASSERT_NE(browser, nullptr);
    // A minimized window still counts as open, and Qt still reports it as visible, which the check
    // below relies on.
    browser->showMinimized();

    window->close();
    EXPECT_TRUE(program.quitPending);
    EXPECT_TRUE(events.isEmpty());
    EXPECT_TRUE(browser->isVisible());

    browser->close();
    // Both signals must have come during close(), as no events are processed in between.
    EXPECT_EQ(events, (QStringList{QStringLiteral("skinEnd"), QStringLiteral("end")}));
}

TEST_F(ProgramWebTest, BannerFillsItsStripOnceTheWindowHasBeenPainted)
{
    // Must be set before open(), which lays the window out.
    program.profile.showBanner = true;
    MainWindow &w = open();
    // The same sums as in the layout's "Design" case: 960 + 945 + 100 = 2005.
    EXPECT_EQ(w.findChild<QWidget *>(QStringLiteral("Frame1"))->y(), Twips(2005));
    QWidget *box = w.findChild<QWidget *>(QStringLiteral("picBox"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->geometry(), TwipsRect(60, 900, 7055, 945));
    // The page is looked up only after its request has reached the server, since by then its view
    // must exist.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.requests.contains(QStringLiteral("/banner")); }, 30000));
    auto *page = w.bannerSlot()->findChild<QWebEngineView *>();
    ASSERT_NE(page, nullptr);
    // The page keeps the full 7335 twips while its box has 7055, so the box clips the right side.
    EXPECT_EQ(page->size(), TwipsSize(7335, 945));
    // The banner's page doesn't count as a browser window; otherwise closing the main window would
    // leave the program waiting for it.
    EXPECT_FALSE(program.browserWindowOpen());

    // The strip is beside the window's work: Tab passes it by.
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->focusProxy() != nullptr; }, 30000));
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    auto *selectAll = w.findChild<QPushButton *>(QStringLiteral("Command4"));
    // The button next to the strip in question is the starting point: a single Tab from here must
    // land on Command1 and not in the page.
    selectAll->setFocus();
    QTest::keyClick(selectAll, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), w.findChild<QPushButton *>(QStringLiteral("Command1")));
}

TEST_F(ProgramWebTest, WithoutBannerNothingMovesAndNothingLoads)
{
    MainWindow &w = open();
    // Taken after show(), so that growth caused by a banner after the first paint would be
    // noticed.
    const int height = w.height();
    // A banner would be asked for once the window has been painted.
    bool painted = false;
    // The flag is set just before the widget paints, so the wait below ends without a guess at the
    // time needed.
    PaintWatch watch(w.centralWidget(), [&] { painted = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return painted; }, 30000));
    // Two rounds: the first runs what the paint has queued, the second what that work has queued
    // in turn. Only then does the absence of a request mean something.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(w.findChild<QWidget *>(QStringLiteral("Frame1"))->y(), Twips(960));
    EXPECT_EQ(w.findChild<QWidget *>(QStringLiteral("picBox")), nullptr);
    EXPECT_FALSE(w.bannerSlot()->isVisible());
    EXPECT_EQ(w.height(), height);
    EXPECT_TRUE(server.requests.isEmpty());
}

} // namespace
