#include "ui/splashscreen.h"

#include "brand/brandprofile.h"
#include "ui/brandartwork.h"
#include "ui/programstate.h"
#include "ui/screenplacement.h"
#include "ui/twips.h"

#include <QLabel>
#include <QTimer>

namespace {

constexpr int kTickMilliseconds = 2;
constexpr qint16 kHandOverCount = 150; // 75 ticks of 2

} // namespace

SplashScreen::SplashScreen(MainWindowFactory createMainWindow, SkinWindowHook startSkin)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint)
    , m_createMainWindow(std::move(createMainWindow))
    , m_startSkin(std::move(startSkin))
    , m_image1(new QLabel(this))
    , m_timer2(new QTimer(this))
{
    setObjectName(QStringLiteral("frmSplash"));
    setFixedSize(TwipsSize(7170, 4770));

    m_image1->setObjectName(QStringLiteral("Image1"));
    m_image1->setGeometry(TwipsRect(0, 0, 7170, 4770));
    m_image1->setFrameShape(QFrame::Box);
    m_image1->setLineWidth(1);
    m_image1->setAlignment(Qt::AlignCenter);

    m_timer2->setObjectName(QStringLiteral("Timer2"));
    m_timer2->setInterval(kTickMilliseconds);
    connect(m_timer2, &QTimer::timeout, this, &SplashScreen::Timer2Tick);

    CenterOnScreen(this);
}

void SplashScreen::Load()
{
    blnQuitPending = false;
    LoadBrandProfile();
    if (g_brandProfile.blnUseSkin && m_startSkin)
        m_startSkin(this);

    const QString &productName = g_brandProfile.strProductName;
    m_image1->setPixmap(SplashPicture(productName, m_image1->contentsRect().size(), devicePixelRatioF()));
    m_image1->setAccessibleName(productName);
    setWindowTitle(productName);

    m_timer2->start();
}

void SplashScreen::Timer2Tick()
{
    intTemp += 2;
    if (intTemp != kHandOverCount)
        return;
    // Stopped first, so the hand-over happens once even if the main window's
    // start-up lets events run.
    m_timer2->stop();
    m_mainWindow = m_createMainWindow ? m_createMainWindow() : nullptr;
    if (m_mainWindow)
        m_mainWindow->show();
    hide();
}
