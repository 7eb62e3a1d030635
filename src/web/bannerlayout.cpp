/*
 * Makes room for a banner strip and puts the banner into a clipping box. ShowBannerStrip reads the
 * widgets' pixel places, does the sums in twips through BelowBanner and LayOutBanner, and turns
 * the results back into pixels. The controls move first, the window grows next, and the banner
 * changes parent last, before navigate gets it.
 */
#include "web/bannerlayout.h"

#include "ui/twips.h"

#include <QFrame>
#include <QMainWindow>

namespace {

// Design twips from the window's logical pixels, and back; every design
// value is a whole number of pixels.
int toTwips(int pixels)
{
    return pixels * kTwipsPerPixel;
}

QRect toTwips(const QRect &r)
{
    return QRect(toTwips(r.x()), toTwips(r.y()), toTwips(r.width()), toTwips(r.height()));
}

QRect toPixels(const QRect &r)
{
    return TwipsRect(r.x(), r.y(), r.width(), r.height());
}

} // namespace

BannerLayoutResult LayOutBanner(const BannerLayoutInput &input)
{
    const int height = input.banner.height();
    BannerLayoutResult result;
    result.frame1Top = BelowBanner(height, input.frame1Top);
    result.frame2Top = BelowBanner(height, input.frame2Top);
    result.progressTop = BelowBanner(height, input.progressTop);
    result.windowHeight = BelowBanner(height, input.windowHeight);
    // In twips, a banner 468 pixels wide is 7020, so its box is 6740 wide, which comes to 449
    // pixels.
    const int offset = input.pixelScale ? 20 : 280;
    result.container = QRect(input.banner.topLeft(), QSize(input.banner.width() - offset, input.banner.height()));
    result.bannerInContainer = QRect(QPoint(0, 0), input.banner.size());
    return result;
}

// The window, banner and picture must be set; navigate may be empty. Call it once for a banner,
// since a second call would move the controls and grow the window again.
void ShowBannerStrip(const BannerStripControls &controls, const std::function<void(QWidget *banner)> &navigate)
{
    QWidget *window = controls.window;
    QWidget *banner = controls.banner;
    const int bannerHeight = toTwips(banner->height());
    // A banner of 60 pixels is 900 twips, so a control at 10 pixels goes to 150 + 900 + 100 = 1150
    // twips, or 77 pixels.
    for (QWidget *control : controls.below)
        control->move(control->x(), Twips(BelowBanner(bannerHeight, toTwips(control->y()))));
    const int grow = Twips(BelowBanner(bannerHeight, toTwips(window->height()))) - window->height();
    // The client area of a main window holds the design size as its minimum.
    if (auto *mainWindow = qobject_cast<QMainWindow *>(window); mainWindow && mainWindow->centralWidget()) {
        QWidget *client = mainWindow->centralWidget();
        client->setMinimumHeight(client->minimumHeight() + grow);
    }
    window->resize(window->width(), window->height() + grow);

    // Only the banner is filled in, because the moves and the growth are already done; just the
    // two banner rectangles of the result are used.
    BannerLayoutInput input;
    input.banner = toTwips(banner->geometry());
    const BannerLayoutResult placed = LayOutBanner(input);
    auto *container = new QFrame(banner->parentWidget());
    container->setObjectName(QStringLiteral("picBox"));
    container->setFrameShape(QFrame::NoFrame);
    container->setGeometry(toPixels(placed.container));
    // Changing the parent hides a widget in Qt, so the banner needs its own show() below.
    banner->setParent(container);
    banner->move(toPixels(placed.bannerInContainer).topLeft());
    container->show();
    container->repaint();
    banner->show();
    controls.picture->hide();
    if (navigate)
        navigate(banner);
}
