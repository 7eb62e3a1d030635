// The banner strip: the main window's room for it, its clipping box, the
// bundled page, and a page that can only send its links to the browser window.
#include "webfixture.h"

#include "ui/twips.h"
#include "web/bannerlayout.h"

#include <QDir>
#include <QGroupBox>
#include <QMainWindow>
#include <QProgressBar>
#include <QWindow>

namespace {

using BannerTest = WebFixture;

// What the page shows as text once it has loaded, or "" after 30 s.
QString pageText(QWebEngineView *view)
{
    // Stays empty if the page never loads, and callers then fail on the comparison, so the result
    // of the wait isn't needed.
    QString text;
    [[maybe_unused]] const bool loaded = QTest::qWaitFor(
        [&] {
            // The script's result comes later through the callback, not from this call. Until the
            // document is complete the script gives an empty string, so half a page is never taken
            // for the whole.
            view->page()->runJavaScript(
                QStringLiteral("document.readyState == 'complete' ? document.body.innerText : ''"),
                [&](const QVariant &result) { text = result.toString(); });
            // Runs the event loop, without which the callback could not arrive, and spaces out the
            // attempts.
            QTest::qWait(50);
            return !text.isEmpty();
        },
        30000);
    return text;
}

// Clicks the page at (20, 20) as a user does, slowly enough for the engine
// to take each click as one, until done() or 30 s have passed.
bool clickUntil(QWebEngineView *view, const std::function<bool()> &done)
{
    return QTest::qWaitFor(
        [&] {
            // The engine takes its input in a child widget, the view's focus proxy. While there is
            // none yet, the attempt counts as failed and is made again.
            QWidget *surface = view->focusProxy();
            if (!surface)
                return false;
            // The events go to the native window, as real ones do, so the point is translated from
            // the surface to the top-level window.
            QWindow *window = surface->window()->windowHandle();
            const QPoint at = surface->mapTo(surface->window(), QPoint(20, 20));
            QTest::mouseMove(window, at);
            QTest::qWait(200);
            QTest::mousePress(window, Qt::LeftButton, {}, at);
            QTest::qWait(100);
            QTest::mouseRelease(window, Qt::LeftButton, {}, at);
            // Waits for the click to take effect before another is made; with the pauses above, an
            // attempt takes up to about a second.
            return QTest::qWaitFor(done, 700);
        },
        30000);
}

TEST(BannerStrip, MakesRoomBelowTheButtonsAndClipsTheBannersRightEdge)
{
    // The main window's controls involved, at their design places.
    QMainWindow window;
    auto *client = new QWidget(&window);
    window.setCentralWidget(client);
    client->setMinimumSize(TwipsSize(8595, 7395));
    // Places a control by its design geometry and names it, since the checks below find the
    // controls by name.
    const auto add = [client](QWidget *w, const char *name, const QRect &place) {
        w->setParent(client);
        w->setObjectName(QLatin1String(name));
        w->setGeometry(place);
        return w;
    };
    QWidget *banner = add(new QWidget, "wbBanner", TwipsRect(60, 900, 7335, 945));
    QWidget *picture = add(new QWidget, "wbPicture", TwipsRect(7050, 930, 330, 920));
    // Both start hidden, so the strip has to show the banner itself and leave the picture alone.
    banner->hide();
    picture->hide();
    // The controls that have to move down to make room for the strip.
    const QList<QWidget *> below{add(new QGroupBox, "Frame1", TwipsRect(60, 960, 8475, 2235)),
                                 add(new QGroupBox, "Frame2", TwipsRect(60, 3240, 8475, 3795)),
                                 add(new QProgressBar, "ProgressBar1", TwipsRect(60, 7080, 8475, 255))};
    window.resize(TwipsSize(8595, 7395));
    window.show();
    const int heightBefore = window.height();

    // Takes the widget passed to the callback, in place of loading a page into it.
    QWidget *navigated = nullptr;
    ShowBannerStrip({&window, banner, picture, below}, [&](QWidget *b) { navigated = b; });

    // Each control moves down by the same 1045 twips: 960 to 2005, 3240 to 4285 and 7080 to 8125.
    // The window grows by as much, so nothing is pushed out at the bottom.
    EXPECT_EQ(client->findChild<QWidget *>(QStringLiteral("Frame1"))->y(), Twips(2005));
    EXPECT_EQ(client->findChild<QWidget *>(QStringLiteral("Frame2"))->y(), Twips(4285));
    EXPECT_EQ(client->findChild<QWidget *>(QStringLiteral("ProgressBar1"))->y(), Twips(8125));
    EXPECT_EQ(window.height(), heightBefore + Twips(1045));
    auto *box = client->findChild<QWidget *>(QStringLiteral("picBox"));
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    // The box is 7055 twips wide and the banner 7335, so the banner's last 280 twips on the right
    // are cut off.
    EXPECT_EQ(box->geometry(), TwipsRect(60, 900, 7055, 945));
    EXPECT_EQ(banner->parentWidget(), box);
    // As a child of the box, the banner is placed from the box's corner and keeps its full size; a
    // parent's edges clip its children.
    EXPECT_EQ(banner->geometry(), TwipsRect(0, 0, 7335, 945));
    EXPECT_TRUE(banner->isVisible());
    EXPECT_FALSE(picture->isVisible());
    EXPECT_EQ(navigated, banner);
}

// In the user's language where the page has its words, else in English.
TEST_F(BannerTest, BundledPageShowsTheProductItBelongsTo)
{
    start();
    const struct
    {
        const char *locale;
        QString company;
        QString line;
    } cases[] = {{"en_GB", QStringLiteral("by Acme Ltd"), QStringLiteral("Rename a whole folder of files in one go.")},
                 {"de_DE", QStringLiteral("von Acme Ltd"), QStringLiteral("Einen ganzen Ordner voller Dateien")},
                 {"fr_FR", QStringLiteral("par Acme Ltd"), QStringLiteral("Renommer en une fois")}};
    // A default QLocale is a copy of the current default, which is global to the process and so
    // put back after the loop.
    const QLocale before;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.locale);
        // Set before the page is shown, as the language is taken from it.
        QLocale::setDefault(QLocale(QLatin1String(c.locale)));
        // A new widget for each language, so that the view found in it below belongs to this case.
        QWidget banner;
        banner.resize(TwipsSize(7335, 945));
        banner.show();
        const QString page = QDir(QStringLiteral(RENAMER_PROGRAM_FOLDER)).filePath(QStringLiteral("banner.html"));
        web.showBannerPage(&banner, QUrl::fromLocalFile(page).toString());
        auto *view = banner.findChild<QWebEngineView *>();
        ASSERT_NE(view, nullptr);
        const QString text = pageText(view);
        EXPECT_TRUE(text.contains(QStringLiteral("Acme Renamer"))) << text.toStdString();
        EXPECT_TRUE(text.contains(c.company)) << text.toStdString();
        EXPECT_TRUE(text.contains(c.line)) << text.toStdString();
    }
    QLocale::setDefault(before);
}

// One way of writing the banner's link. The name ends up in the test's name, so it may hold only
// letters, digits and underscores.
struct LinkCase
{
    const char *name;
    // The anchor's attributes as they stand in the page: the address and, where there is one, the
    // target.
    QByteArray link;
};

// WebFixture already is a testing::Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class BannerLinks : public WebFixture, public testing::WithParamInterface<LinkCase>
{
};

TEST_P(BannerLinks, OpenInTheBrowserWindowAndTheBannerStays)
{
    // Without a margin and at 200 by 40 pixels, the link covers the point (20, 20) that
    // clickUntil() clicks.
    server.addPage(QStringLiteral("/banner"),
                   "<html><body style='margin:0'><a id='link' " + GetParam().link
                       + " style='display:block;width:200px;height:40px'>Offer</a></body></html>");
    server.addTitledPage(QStringLiteral("/offer"), QStringLiteral("Offer"));
    start();
    QWidget banner;
    banner.resize(TwipsSize(7335, 945));
    banner.show();
    web.showBannerPage(&banner, server.address(QStringLiteral("/banner")));
    auto *view = banner.findChild<QWebEngineView *>();
    // Also waits for the page to load, so that the first click finds the link in place.
    ASSERT_EQ(pageText(view), QStringLiteral("Offer"));

    ASSERT_TRUE(clickUntil(view, [&] { return web.browserWindow() != nullptr; }));
    EXPECT_TRUE(waitForAddress(web.browserWindow(), server.address(QStringLiteral("/offer"))));
    // The banner's own view must not have followed the link, whatever its target.
    EXPECT_EQ(view->url(), QUrl(server.address(QStringLiteral("/banner"))));
    // The browser window went straight to the link, not by way of the website.
    EXPECT_FALSE(server.requests.contains(QStringLiteral("/home")));
}

// A plain link, one asking for a new window and one asking for the topmost frame reach the engine
// in different ways, but all have to end in the browser window.
INSTANTIATE_TEST_SUITE_P(Targets, BannerLinks,
                         testing::Values(LinkCase{"SameWindow", "href='/offer'"},
                                         LinkCase{"NewWindow", "href='/offer' target='_blank'"},
                                         LinkCase{"TopWindow", "href='/offer' target='_top'"}),
                         [](const testing::TestParamInfo<LinkCase> &info) { return std::string(info.param.name); });

TEST_F(BannerTest, ScriptsCanNeitherOpenWindowsNorMoveTheBanner)
{
    // The script tries a new window while the page loads and a new address after 10 ms. The title
    // set at 200 ms marks that both attempts have been made.
    server.addPage(QStringLiteral("/banner"), R"(<html><body>Stay<script>
        window.open('/popup');
        setTimeout(function () { location.href = '/moved'; }, 10);
        setTimeout(function () { document.title = 'tried'; }, 200);
        </script></body></html>)");
    start();
    QWidget banner;
    banner.resize(TwipsSize(7335, 945));
    banner.show();
    web.showBannerPage(&banner, server.address(QStringLiteral("/banner")));
    auto *view = banner.findChild<QWebEngineView *>();
    // Until this title appears, a missing request would prove nothing.
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->title() == QLatin1String("tried"); }, 30000));
    // Polled for as long as a request the page's script made would take to come.
    EXPECT_FALSE(QTest::qWaitFor([&] { return server.requests.size() > 1; }, 1000));
    // Neither /popup nor /moved was asked for; the banner page's own request is the only one.
    EXPECT_EQ(server.requests, QStringList{QStringLiteral("/banner")});
    EXPECT_EQ(view->url(), QUrl(server.address(QStringLiteral("/banner"))));
    // Unlike a click on a link, a window opened by script doesn't bring up the browser window.
    EXPECT_EQ(web.browserWindow(), nullptr);
}

} // namespace
