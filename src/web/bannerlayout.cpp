#include "web/bannerlayout.h"

#include "ui/twips.h"

#include <QFrame>
#include <QMainWindow>

namespace {

constexpr int kTwipsPerPixel = 15;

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

void moveDown(QWidget *window, const char *name, int bannerHeight)
{
    if (auto *control = window->findChild<QWidget *>(QLatin1String(name)))
        control->move(control->x(), Twips(BelowBanner(bannerHeight, toTwips(control->y()))));
}

int bannerHeightOf(QWidget *window)
{
    const auto *banner = window->findChild<QWidget *>(QStringLiteral("wbBanner"));
    return banner ? toTwips(banner->height()) : 0;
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
    const int offset = input.pixelScale ? 20 : 280;
    result.container = QRect(input.banner.topLeft(), QSize(input.banner.width() - offset, input.banner.height()));
    result.bannerInContainer = QRect(QPoint(0, 0), input.banner.size());
    return result;
}

void ShowBannerStrip(QWidget *window, const std::function<void(QWidget *banner)> &navigate)
{
    // The window is laid out in twips. Each step reads the banner's height
    // anew and stands alone: one that finds no control is skipped.
    moveDown(window, "Frame1", bannerHeightOf(window));
    moveDown(window, "Frame2", bannerHeightOf(window));
    moveDown(window, "ProgressBar1", bannerHeightOf(window));
    const int grow = Twips(BelowBanner(bannerHeightOf(window), toTwips(window->height()))) - window->height();
    // The client area of a main window holds the design size as its minimum.
    if (auto *mainWindow = qobject_cast<QMainWindow *>(window); mainWindow && mainWindow->centralWidget()) {
        QWidget *client = mainWindow->centralWidget();
        client->setMinimumHeight(client->minimumHeight() + grow);
    }
    window->resize(window->width(), window->height() + grow);

    auto *banner = window->findChild<QWidget *>(QStringLiteral("wbBanner"));
    auto *picture = window->findChild<QWidget *>(QStringLiteral("wbPicture"));
    if (!banner || !picture)
        return;
    BannerLayoutInput input;
    input.banner = toTwips(banner->geometry());
    const BannerLayoutResult placed = LayOutBanner(input);
    auto *container = new QFrame(banner->parentWidget());
    container->setObjectName(QStringLiteral("picBox"));
    container->setFrameShape(QFrame::NoFrame);
    container->setGeometry(toPixels(placed.container));
    banner->setParent(container);
    banner->move(toPixels(placed.bannerInContainer).topLeft());
    container->show();
    container->repaint();
    banner->show();
    picture->hide();
    if (navigate)
        navigate(banner);
}
