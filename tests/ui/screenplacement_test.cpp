// Where windows go on the screen: centred in its available area, and never
// with their title bar or menus off it, whatever the scale makes of their size.
#include "ui/screenplacement.h"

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
