// The browser window's layout and the banner layout as numbers, in twips.
#include "web/bannerlayout.h"
#include "web/browserlayout.h"

#include <gtest/gtest.h>

namespace {

// The outer window size and the status bar height in twips, with the layout expected for them.
struct BrowserCase
{
    const char *name;
    int width, height, statusHeight;
    BrowserControlsLayout expected;
};

class BrowserLayout : public testing::TestWithParam<BrowserCase>
{
};

// Traced for "Maximized": each panel is 12000 / 2 = 6000, the frame 12000 - 300 = 11700 by 9000 -
// 315 = 8685. The address gets 11700 - 540 - 300 - 795 = 10065, "Go" starts at 540 + 10065 + 100 =
// 10705, and the page is 11700 - 220 = 11480 wide. In the small case later steps go on from the
// absolute values: a frame of 100 gives the page |100 - 220| = 120.
TEST_P(BrowserLayout, SetsEverySizeAndPlace)
{
    const BrowserCase &c = GetParam();
    const BrowserControlsLayout l = ArrangeBrowserControls(c.width, c.height, c.statusHeight);
    const BrowserControlsLayout &e = c.expected;
    EXPECT_EQ(l.statusPanel1Width, e.statusPanel1Width);
    EXPECT_EQ(l.statusPanel2Width, e.statusPanel2Width);
    EXPECT_EQ(l.frameWidth, e.frameWidth);
    EXPECT_EQ(l.frameHeight, e.frameHeight);
    EXPECT_EQ(l.addressWidth, e.addressWidth);
    EXPECT_EQ(l.goLeft, e.goLeft);
    EXPECT_EQ(l.pageWidth, e.pageWidth);
    EXPECT_EQ(l.pageHeight, e.pageHeight);
}

// panels, frame width and height, address width, "Go" left, page width and height
INSTANTIATE_TEST_SUITE_P(
    Sizes, BrowserLayout,
    testing::Values(BrowserCase{"Maximized", 12000, 9000, 315, {6000, 6000, 11700, 8685, 10065, 10705, 11480, 6430}},
                    // Negative sizes come out as their absolute values: the
                    // frame |1000 - 315|, the page |685 - 1140 - 800 - 315|,
                    // the frame |200 - 300| and the address |100 - 540 - 300 - 795|.
                    BrowserCase{"SmallerThanItsMargins", 200, 1000, 315, {100, 100, 100, 685, 1535, 2175, 120, 1570}}),
    [](const testing::TestParamInfo<BrowserCase> &info) { return std::string(info.param.name); });

// windowGrowth is the difference to the input height, while the three tops are final positions.
struct BannerCase
{
    const char *name;
    int bannerHeight;
    bool pixelScale;
    int frame1Top, frame2Top, progressTop, windowGrowth, containerWidth;
};

class BannerLayout : public testing::TestWithParam<BannerCase>
{
};

// What lies below the banner moves down by the banner's height plus 100, and the window grows by
// as much. For 945 that is 1045, so 960 becomes 2005; for 600 it is 700, so 960 becomes 1660.
TEST_P(BannerLayout, MakesRoomAndClipsTheBanner)
{
    const BannerCase &c = GetParam();
    BannerLayoutInput input;
    input.banner = QRect(60, 900, 7335, c.bannerHeight);
    input.frame1Top = 960;
    input.frame2Top = 3240;
    input.progressTop = 7080;
    input.windowHeight = 7395;
    input.pixelScale = c.pixelScale;
    const BannerLayoutResult r = LayOutBanner(input);
    EXPECT_EQ(r.frame1Top, c.frame1Top);
    EXPECT_EQ(r.frame2Top, c.frame2Top);
    EXPECT_EQ(r.progressTop, c.progressTop);
    EXPECT_EQ(r.windowHeight - input.windowHeight, c.windowGrowth);
    // The banner keeps its place and size; its container is narrower.
    EXPECT_EQ(r.container, QRect(60, 900, c.containerWidth, c.bannerHeight));
    // Relative to the container, the banner starts at its corner and keeps the full 7335. A
    // container of 7055 therefore cuts 280 off the right side.
    EXPECT_EQ(r.bannerInContainer, QRect(0, 0, 7335, c.bannerHeight));
}

// pixelScale changes nothing but the container's width: 20 less than the banner in place of 280.
INSTANTIATE_TEST_SUITE_P(Banners, BannerLayout,
                         testing::Values(BannerCase{"Design", 945, false, 2005, 4285, 8125, 1045, 7055},
                                         BannerCase{"LowerBanner", 600, false, 1660, 3940, 7780, 700, 7055},
                                         BannerCase{"PixelScale", 945, true, 2005, 4285, 8125, 1045, 7315}),
                         [](const testing::TestParamInfo<BannerCase> &info) { return std::string(info.param.name); });

} // namespace
