// Where windows go on the screen: centred in its available area, and never
// with their title bar or menus off it, whatever the scale makes of their size.
#include "ui/screenplacement.h"

#include <QScreen>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

TEST(ScreenPlacement, CentredWithTheTopLeftCornerOnTheScreen)
{
    // A 1280x1024 screen with a 30-pixel panel at the top.
    const QRect area(0, 30, 1280, 994);
    const struct
    {
        const char *label;
        QSize size;
        QPoint topLeft;
    } cases[] = {
        {"fits: centred", {600, 400}, {340, 327}},
        {"as large as the area", {1280, 994}, {0, 30}},
        {"taller than the area (the main window at 2x)", {1150, 1180}, {65, 30}},
        {"wider than the area", {1400, 500}, {0, 277}},
        {"larger both ways", {2000, 2000}, {0, 30}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CenteredTopLeft(c.size, area), c.topLeft) << c.label;
    // A second screen to the right, below another's top.
    EXPECT_EQ(CenteredTopLeft({1150, 1180}, QRect(1280, 100, 1920, 1000)), QPoint(1665, 100));
}

// Once framed, a window's frame moves as little as keeps it on the screen.
TEST(ScreenPlacement, AFramedWindowKeptOnTheScreenWithTheLeastMove)
{
    const QRect area(0, 30, 1280, 994);
    const struct
    {
        const char *label;
        QRect frame;
        QPoint topLeft;
    } cases[] = {
        {"inside: stays", {100, 200, 600, 400}, {100, 200}},
        {"title bar above the panel (placed at the top, framed after)", {340, 10, 600, 500}, {340, 30}},
        {"past the left edge", {-20, 200, 600, 400}, {0, 200}},
        {"past the bottom: up as far as it fits", {100, 900, 600, 400}, {100, 624}},
        {"past the right edge", {1000, 200, 600, 400}, {680, 200}},
        {"taller than the area: its top-left corner inside", {65, -20, 1150, 1200}, {65, 30}},
        {"larger both ways", {-50, -50, 2000, 2000}, {0, 30}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(KeptTopLeft(c.frame, area), c.topLeft) << c.label;
}

// A real window placed with its frame above the screen (as the window system
// frames it after it is shown) comes down to the top, once; the frame of a
// window already on the screen is left where it is.
TEST(ScreenPlacement, AShownWindowsFrameComesBackOnTheScreen)
{
    QWidget window;
    window.resize(300, 200);
    window.move(50, -30);
    window.setObjectName(QStringLiteral("placed"));
    new QObject(&window); // a child of its own must not be taken for the keeper
    KeepFrameOnScreen(&window);
    KeepFrameOnScreen(&window);
    window.show();
    const QRect area = window.screen()->availableGeometry();
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.frameGeometry().top() == area.top(); }, 2000))
        << window.frameGeometry().top();
    EXPECT_EQ(window.frameGeometry().left(), 50);

    // Moved by the user afterwards, it stays where it was put.
    window.move(40, 60);
    QTest::qWait(50);
    EXPECT_EQ(window.frameGeometry().topLeft(), QPoint(40, 60));
}
