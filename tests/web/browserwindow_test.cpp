// The browser window on the real web engine against a local server: opening,
// navigation, the history buttons, the status bar and how closing it ends the
// program or not.
#include "webfixture.h"

#include "support/programwords.h"
#include "ui/twips.h"
#include "web/browserlayout.h"

#include <QApplication>
#include <QGroupBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionButton>

namespace {

using BrowserWindowTest = WebFixture;

// start() has to come first because it hands the web module the callbacks that openBrowserWindow()
// depends on. The test then looks at three moments: before the first load completes, after it, and
// after a second opening of the same window.
TEST_F(BrowserWindowTest, OpensMaximizedOnTheWebsiteAndFollowsEachLoad)
{
    start();
    BrowserWindow *window = openBrowserWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->objectName(), QStringLiteral("frmWebsite"));
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->isMaximized());
    EXPECT_FALSE(window->windowFlags() & Qt::WindowStaysOnTopHint);
    // The fixture's skinWindow callback writes this entry from the window's object name, so the
    // name must already be set when the skin is asked for.
    EXPECT_EQ(events, QStringList{QStringLiteral("skin frmWebsite")});
    // Until the first load completes: the website as caption, an empty address box.
    EXPECT_EQ(window->windowTitle(), brand.website);
    EXPECT_EQ(control<QLineEdit>(window, "Text1")->text(), QString());

    ASSERT_TRUE(waitForAddress(window, server.address(QStringLiteral("/home"))));
    // The caption is waited for separately, as the page's title need not have arrived when the
    // address box changes.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->windowTitle() == QLatin1String("Home"); }, 30000));
    EXPECT_EQ(control<QLabel>(window, "StatusBar1Panel1")->text(), QStringLiteral("Done"));
    EXPECT_EQ(control<QLabel>(window, "StatusBar1Panel2")->text(), QString());
    EXPECT_EQ(server.requests, QStringList{QStringLiteral("/home")});

    // Opening it again only brings it forward: what the user typed stays.
    control<QLineEdit>(window, "Text1")->setText(QStringLiteral("typed"));
    // Minimized first, so that the second opening has something to undo.
    window->showMinimized();
    EXPECT_EQ(openBrowserWindow(), window);
    EXPECT_FALSE(window->isMinimized());
    // A reload that must not happen gives no signal to wait for. The answered script marks a point
    // by which a load started by the second opening would have been taken up.
    ASSERT_TRUE(settle(window->pageView()));
    EXPECT_EQ(control<QLineEdit>(window, "Text1")->text(), QStringLiteral("typed"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Home"));
    EXPECT_EQ(server.requests, QStringList{QStringLiteral("/home")});
    // Still the one entry from the first opening: the window isn't skinned a second time.
    EXPECT_EQ(events.size(), 1);
}

// Three ways to start a load: Enter in the address box, a click on "Go" and Enter on the focused
// "Go". Each step goes to another page than the one shown, so the awaited caption can't be left
// over from the step before.
TEST_F(BrowserWindowTest, EnterAndGoLoadTheTypedAddress)
{
    server.addTitledPage(QStringLiteral("/c"), QStringLiteral("Page C"));
    start();
    BrowserWindow *window = openBrowserWindow();
    ASSERT_TRUE(waitForAddress(window, server.address(QStringLiteral("/home"))));
    auto *text1 = control<QLineEdit>(window, "Text1");

    // Typed in the bare form, which differs from the full address. The box only matches once the
    // load has rewritten it, and that makes waitForAddress() a real wait here.
    text1->setText(server.typedAddress(QStringLiteral("/b")));
    QTest::keyClick(text1, Qt::Key_Return);
    ASSERT_TRUE(waitForAddress(window, server.address(QStringLiteral("/b"))));
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->windowTitle() == QLatin1String("Page B"); }, 30000));

    // The box already reads the address typed: the load's end is waited for.
    QSignalSpy loaded(window->pageView()->page(), &QWebEnginePage::loadFinished);
    text1->setText(server.address(QStringLiteral("/c")));
    QTest::mouseClick(control<QPushButton>(window, "Command3"), Qt::LeftButton);
    // The spy was connected before the click, so a load that finishes quickly isn't missed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !loaded.isEmpty(); }, 30000));
    EXPECT_EQ(window->pageView()->url(), QUrl(server.address(QStringLiteral("/c"))));
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->windowTitle() == QLatin1String("Page C"); }, 30000));

    // Enter on the focused "Go", as a click.
    window->activateWindow();
    // Keyboard focus takes effect only in an active window, so setFocus() has to wait for the
    // activation.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    auto *go = control<QPushButton>(window, "Command3");
    go->setFocus();
    text1->setText(server.address(QStringLiteral("/b")));
    QTest::keyClick(go, Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->windowTitle() == QLatin1String("Page B"); }, 30000));
}

// First the buttons are clicked with a single page in the history, then "Back" and "Refresh" with
// a second page loaded.
TEST_F(BrowserWindowTest, HistoryButtonsDoNothingWhenThereIsNowhereToGo)
{
    start();
    BrowserWindow *window = openBrowserWindow();
    ASSERT_TRUE(waitForAddress(window, server.address(QStringLiteral("/home"))));
    // Command7 is left out: it is "Refresh", which would load the page again and break the count
    // of one request below.
    for (const char *name : {"Command4", "Command5", "Command6"})
        QTest::mouseClick(control<QPushButton>(window, name), Qt::LeftButton);
    ASSERT_TRUE(settle(window->pageView()));
    EXPECT_EQ(window->pageView()->url(), QUrl(server.address(QStringLiteral("/home"))));
    EXPECT_EQ(server.requests.size(), 1);
    // No message box was opened to report that there is nowhere to go.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // With a page behind it, "Back" returns to it and "Refresh" loads it again.
    window->navigate(server.address(QStringLiteral("/b")));
    ASSERT_TRUE(waitForAddress(window, server.address(QStringLiteral("/b"))));
    QTest::mouseClick(control<QPushButton>(window, "Command4"), Qt::LeftButton);
    ASSERT_TRUE(waitForAddress(window, server.address(QStringLiteral("/home"))));
    // Counted after "Back" has arrived, so a request made by going back isn't taken for the one
    // "Refresh" makes. Comparing with this count also leaves open whether "Back" asks the server
    // at all.
    const qsizetype before = server.requests.size();
    QTest::mouseClick(control<QPushButton>(window, "Command7"), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return server.requests.size() > before; }, 30000));
}

// Escape closes it, wherever the focus is, as it closes the other windows.
TEST_F(BrowserWindowTest, EscapeClosesIt)
{
    start();
    for (const char *focus : {"Text1", "page"}) {
        SCOPED_TRACE(focus);
        QPointer<BrowserWindow> window = openBrowserWindow();
        ASSERT_TRUE(waitForAddress(window, server.address(QStringLiteral("/home"))));
        QWidget *focused = qstrcmp(focus, "page") == 0 ? window->pageView()->focusProxy() : control<QLineEdit>(window, focus);
        ASSERT_NE(focused, nullptr);
        focused->setFocus();
        QTest::keyClick(focused, Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(window, nullptr);
        EXPECT_EQ(web.browserWindow(), nullptr);
    }
}

// Covers an empty website first and then typed addresses that lead to no page. In both parts the
// window must stay usable and open no dialog.
TEST_F(BrowserWindowTest, AddressesThatLoadNothingLeaveTheWindowWorking)
{
    start();
    // Clearing it after start() still works, because the loadBrandProfile callback returns the
    // fixture's brand as it is at the time of the call.
    brand.website.clear();
    BrowserWindow *window = openBrowserWindow();
    ASSERT_NE(window, nullptr);
    // No load is expected, so there is no address to wait for. The window's exposure and an
    // answered script stand in as the point where the checks may begin.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    ASSERT_TRUE(settle(window->pageView()));
    EXPECT_EQ(window->windowTitle(), QString());
    EXPECT_EQ(control<QLineEdit>(window, "Text1")->text(), QString());
    EXPECT_TRUE(server.requests.isEmpty());

    // Nothing listens on the port: the engine shows its own error page.
    QTcpServer closed;
    // Without a port given, the system picks a free one. It must be read before close(), after
    // which serverPort() returns 0.
    closed.listen(QHostAddress::LocalHost);
    const QString nowhere = QStringLiteral("http://127.0.0.1:%1/").arg(closed.serverPort());
    closed.close();
    // The three are entered back to back without a wait, so a later one may arrive while the
    // window is still busy with an earlier one. The unreachable address must stay last, as the box
    // is compared with it below.
    for (const QString &typed : {QStringLiteral("http://exa mple.com/ \x01"), QStringLiteral("::"), nowhere}) {
        control<QLineEdit>(window, "Text1")->setText(typed);
        QTest::mouseClick(control<QPushButton>(window, "Command3"), Qt::LeftButton);
    }
    EXPECT_TRUE(waitForAddress(window, nowhere));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(BrowserWindowTest, LaysOutItsControlsForItsSize)
{
    start();
    BrowserWindow *window = openBrowserWindow();
    window->showNormal();
    window->resize(800, 600);
    QTest::qWait(50);
    // The design's rules, in pixels (a twip's rounding aside): the frame
    // 300 twips narrower than the window and a status bar lower, the address
    // box up to 300 twips and "Go" before the frame's edge, "Go" 100 twips
    // after the box, the page 100 twips inside the frame's right edge and
    // 800 twips and a status bar above its bottom.
    const QSize outer = window->frameGeometry().size();
    const int status = control(window, "StatusBar1")->height();
    const QWidget *frame = control(window, "frmBrowser");
    const QWidget *address = control(window, "Text1");
    const QWidget *go = control(window, "Command3");
    const QWidget *page = control(window, "WebBrowser1");
    EXPECT_NEAR(frame->width(), outer.width() - Twips(300), 1);
    EXPECT_NEAR(frame->height(), outer.height() - status, 1);
    EXPECT_NEAR(address->width(), frame->width() - address->x() - Twips(300) - go->width(), 1);
    EXPECT_NEAR(go->x(), address->x() + address->width() + Twips(100), 1);
    EXPECT_NEAR(page->width(), frame->width() - page->x() - Twips(100), 1);
    EXPECT_NEAR(page->height(), frame->height() - page->y() - Twips(800) - status, 1);
    EXPECT_EQ(control(window, "StatusBar1")->geometry().bottom(), window->height() - 1);
}

// In every language, plain or under a skin's padding, the history buttons
// show their captions whole, side by side in their row, and the address
// label ends before the address box; the English ones keep their design
// places when nothing pads them.
TEST_F(BrowserWindowTest, CaptionsShowWholeBesideTheirControls)
{
    start();
    for (const QString &sheet :
         {QString(), QStringLiteral("QPushButton { padding: 4px 10px; border: 1px solid gray; }")}) {
        skinSheet = sheet;
        for (const char *language : {"en", "de", "fr"}) {
            SCOPED_TRACE(std::string(language) + (sheet.isEmpty() ? "" : ", skinned"));
            const ProgramWords words(language);
            ASSERT_TRUE(words.loaded());
            BrowserWindow *window = openBrowserWindow();
            int rowEnd = 0;
            for (const char *name : {"Command4", "Command5", "Command6", "Command7"}) {
                auto *button = control<QPushButton>(window, name);
                QStyleOptionButton option;
                option.initFrom(button);
                option.text = button->text();
                const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
                const int text = button->fontMetrics().horizontalAdvance(QString(button->text()).remove(u'&'));
                EXPECT_GE(room.width(), text) << name << " " << button->text().toStdString();
                EXPECT_GT(button->x(), rowEnd) << name;
                rowEnd = button->geometry().right();
                if (sheet.isEmpty() && QLatin1String(language) == QLatin1String("en")) {
                    EXPECT_EQ(button->width(), Twips(1000)) << name;
                }
            }
            auto *label = control<QLabel>(window, "Label5");
            auto *address = control<QLineEdit>(window, "Text1");
            const int labelEnd = label->x() + label->fontMetrics().horizontalAdvance(label->text());
            EXPECT_LT(labelEnd, address->x()) << label->text().toStdString();
            const QSize outer = window->frameGeometry().size();
            const BrowserControlsLayout l = ArrangeBrowserControls(outer.width() * 15, outer.height() * 15, 315);
            EXPECT_EQ(address->x() + address->width(), Twips(540) + Twips(l.addressWidth)); // the right edge stays
            if (QLatin1String(language) == QLatin1String("en")) {
                EXPECT_EQ(address->x(), Twips(540));
            }
            delete window; // the next one is made anew
        }
    }
}

// One state of the program at the moment the browser window closes, with the callbacks expected
// from the closing in their order.
struct CloseCase
{
    const char *name;
    bool quitPending;
    bool useSkin;
    QStringList events;
};

class ClosingTheBrowserWindow : public WebFixture, public testing::WithParamInterface<CloseCase>
{
};

// The window is closed with a second page loaded, so that the new window's return to /home shows
// that nothing was carried over.
TEST_P(ClosingTheBrowserWindow, EndsTheProgramOnlyOnceTheMainWindowHasClosed)
{
    const CloseCase &c = GetParam();
    brand.useSkin = c.useSkin;
    start();
    QPointer<BrowserWindow> window = openBrowserWindow();
    ASSERT_TRUE(waitForAddress(window, server.address(QStringLiteral("/home"))));
    window->navigate(server.address(QStringLiteral("/b")));
    ASSERT_TRUE(waitForAddress(window, server.address(QStringLiteral("/b"))));
    // Opening the window has recorded its skin entry; only what the closing adds is of interest.
    events.clear();

    // The window asks through a callback, so the value counts as it is at closing time, even
    // though it was false at the opening.
    quitPending = c.quitPending;
    window->close();
    // Checked before posted deletions are delivered: the callbacks must have run within close()
    // itself.
    EXPECT_EQ(events, c.events);
    // The window is deleted through a posted event. Delivering it here lets the QPointer and the
    // module's own pointer be checked at once.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(window, nullptr);
    EXPECT_EQ(web.browserWindow(), nullptr);

    // The next opening starts at the website again.
    BrowserWindow *again = openBrowserWindow();
    EXPECT_EQ(again->windowTitle(), brand.website);
    EXPECT_TRUE(waitForAddress(again, server.address(QStringLiteral("/home"))));
}

// With the main window open nothing is called, even under a skin. Once quitting is pending, the
// skin ends before the program does, and without a skin only the program's end is asked for.
INSTANTIATE_TEST_SUITE_P(States, ClosingTheBrowserWindow,
                         testing::Values(CloseCase{"MainWindowOpen", false, true, {}},
                                         CloseCase{"MainWindowClosedSkinned", true, true, {"skinEnd", "endProgram"}},
                                         CloseCase{"MainWindowClosedPlain", true, false, {"endProgram"}}),
                         [](const testing::TestParamInfo<CloseCase> &info) { return std::string(info.param.name); });

} // namespace
