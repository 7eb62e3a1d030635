/*
 * Runs the program's start-up behind a fixed-size picture, then swaps the picture for the main
 * window. load() has to run first: it fills the brand profile in the shared ProgramState, which
 * decides on the skin and names the product in the picture. It ends by starting the timer, whose
 * timeouts drive tick() up to the hand-over. The main window comes from a factory, so it is not
 * asked for before then.
 */
#include "ui/splashscreen.h"

#include "brand/brandprofile.h"
#include "ui/brandartwork.h"
#include "ui/programstate.h"
#include "ui/screenplacement.h"
#include "ui/skin/controlkind.h"
#include "ui/skin/skinengine.h"
#include "ui/twips.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTimer>

namespace {

constexpr int kTickMilliseconds = 2;
constexpr qint16 kHandOverCount = 150; // 75 ticks of 2

} // namespace

SplashScreen::SplashScreen(ProgramState &program, MainWindowFactory createMainWindow)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint)
    , m_program(program)
    , m_createMainWindow(std::move(createMainWindow))
    , m_picture(new QLabel(this))
    , m_handOverTimer(new QTimer(this))
{
    setObjectName(QStringLiteral("frmSplash"));
    setFixedSize(TwipsSize(7170, 4770));

    m_picture->setObjectName(QStringLiteral("Image1"));
    SetControlKind(m_picture, "Image");
    m_picture->setGeometry(TwipsRect(0, 0, 7170, 4770));
    m_picture->setFrameShape(QFrame::Box);
    m_picture->setLineWidth(1);
    m_picture->setAlignment(Qt::AlignCenter);

    m_handOverTimer->setObjectName(QStringLiteral("Timer2"));
    m_handOverTimer->setInterval(kTickMilliseconds);
    connect(m_handOverTimer, &QTimer::timeout, this, &SplashScreen::tick);

    CenterOnScreen(this);
}

void SplashScreen::load()
{
    m_program.quitPending = false;
    m_program.profile = LoadBrandProfile();
    if (m_program.profile.useSkin) {
        m_skin = Skin::forProgram(m_program.files, QCoreApplication::applicationDirPath());
        // Set with m_skin already filled and before skinWindow() runs, so the skin can be found
        // through the splash from the first window on.
        m_program.skinSplash = this;
        m_program.skinWindow(this);
        // From here a failing step is skipped; the engine needs a skin.
        if (m_skin) {
            SkinEngine &engine = m_program.skinEngine();
            engine.attach(*m_skin);
            engine.start();
        }
    }

    const QString &productName = m_program.profile.productName;
    m_picture->setPixmap(SplashPicture(productName, m_picture->contentsRect().size(), devicePixelRatioF()));
    m_picture->setAccessibleName(productName);
    setWindowTitle(productName);

    m_handOverTimer->start();
}

void SplashScreen::stopHandOver()
{
    m_handOverTimer->stop();
}

void SplashScreen::tick()
{
    tickCount += 2;
    // The counter goes up in twos from 0 and meets 150 exactly on the 75th tick; an odd limit or
    // an odd start would step over this test.
    if (tickCount != kHandOverCount)
        return;
    // Stopped first, so the hand-over happens once even if the main window's
    // start-up lets events run.
    m_handOverTimer->stop();
    // With no factory, or a null result, the splash still hides and mainWindow() stays null.
    m_mainWindow = m_createMainWindow ? m_createMainWindow() : nullptr;
    if (m_mainWindow)
        m_mainWindow->show();
    hide();
}
