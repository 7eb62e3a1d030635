// Making room for the banner strip in the main window, and the strip's clipping container.
#pragma once

#include <QList>
#include <QRect>
#include <functional>

class QWidget;

// The places the banner layout reads, in the window's own unit.
struct BannerLayoutInput
{
    QRect banner; // the banner control's place; its height is the room made
    int frame1Top = 0;
    int frame2Top = 0;
    int progressTop = 0;
    int windowHeight = 0;
    bool pixelScale = false; // the window measures in pixels rather than twips
};

// What the banner layout sets, in the same unit.
struct BannerLayoutResult
{
    int frame1Top = 0;
    int frame2Top = 0;
    int progressTop = 0;
    int windowHeight = 0;
    QRect container; // the borderless box that clips the banner's right-hand edge
    QRect bannerInContainer; // the banner, moved into the box at its own size
};

// A top or height moved by a banner of the given height: the banner's
// height plus 100 more.
constexpr int BelowBanner(int bannerHeight, int value)
{
    return bannerHeight + value + 100;
}

// The two frames and the progress bar move down by the banner's height plus
// 100, and the window grows as much; the banner keeps its place, inside a
// container narrower than it by 280 (20 when the window measures in pixels).
BannerLayoutResult LayOutBanner(const BannerLayoutInput &input);

// The main window's controls the banner layout moves, laid out in twips.
struct BannerStripControls
{
    QWidget *window = nullptr;
    QWidget *banner = nullptr; // the strip's slot
    QWidget *picture = nullptr; // the picture box beside it, hidden once the strip shows
    QList<QWidget *> below; // what moves down: the two frames and the progress bar
};

// Applies the banner layout: the controls below move down and the window
// grows. The container is created as "picBox" beside the banner and shown
// with the banner inside it. navigate is then called with the banner
// control, which it may fill with a page.
void ShowBannerStrip(const BannerStripControls &controls, const std::function<void(QWidget *banner)> &navigate);
