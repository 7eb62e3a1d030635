// The splash's load steps and its hand-over to the main window.
#include "ui/brandartwork.h"
#include "ui/programstate.h"
#include "ui/skin/skinengine.h"
#include "ui/splashscreen.h"

#include <QLabel>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The product name this test program was built with (tests/brand/CMakeLists.txt).
const QString kProduct = QStringLiteral("Prüf-Renamer ✓");

QTimer *timer2(const SplashScreen &splash)
{
    return splash.findChild<QTimer *>(QStringLiteral("Timer2"));
}

// A splash whose main window records what the splash had done when it was created.
class SplashHandOver : public testing::Test
{
protected:
    QWidget *createMainWindow()
    {
        ++m_created;
        m_timerActiveAtCreation = timer2(m_splash)->isActive();
        m_mainWindow = std::make_unique<QWidget>();
        return m_mainWindow.get();
    }

    int m_created = 0;
    bool m_timerActiveAtCreation = true;
    std::unique_ptr<QWidget> m_mainWindow;
    ProgramState m_program;
    SplashScreen m_splash{m_program, [this] { return createMainWindow(); }};
};

// Notes what `describe` says each time the watched window takes a style sheet.
class StyleChangeRecorder : public QObject
{
public:
    StyleChangeRecorder(QWidget *watched, std::function<QString()> describe)
        : m_describe(std::move(describe))
    {
        watched->installEventFilter(this);
    }
    QStringList seen;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::StyleChange && !static_cast<QWidget *>(watched)->styleSheet().isEmpty())
            seen.append(m_describe());
        return false;
    }

private:
    std::function<QString()> m_describe;
};

} // namespace

TEST(Splash, LoadSetsTheStartUpStateSkinsThenStartsTheTimer)
{
    ProgramState program;
    program.quitPending = true;
    SplashScreen splash(program, [] { return nullptr; });
    ASSERT_FALSE(timer2(splash)->isActive());
    // What the splash had done when it was drawn in the skin.
    StyleChangeRecorder recorder(&splash, [&] {
        return program.profile.productName + (timer2(splash)->isActive() ? " timer on" : " timer off");
    });

    splash.load();

    EXPECT_FALSE(program.quitPending);
    EXPECT_EQ(program.profile.productName, kProduct);
    if (program.profile.useSkin) {
        EXPECT_EQ(recorder.seen, QStringList{kProduct + " timer off"});
        EXPECT_EQ(program.skinSplash, &splash);
        EXPECT_TRUE(program.skinEngine().running());
    } else {
        EXPECT_EQ(recorder.seen, QStringList());
    }
    EXPECT_TRUE(timer2(splash)->isActive());
    EXPECT_EQ(timer2(splash)->interval(), 2);
    EXPECT_EQ(splash.tickCount, 0);
    EXPECT_FALSE(splash.isVisible());

    // Borderless, 7170 x 4770 twips, the picture filling it and naming the product.
    EXPECT_EQ(splash.size(), QSize(478, 318));
    EXPECT_TRUE(splash.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(splash.windowType(), Qt::SplashScreen);
    const auto *image1 = splash.findChild<QLabel *>(QStringLiteral("Image1"));
    ASSERT_NE(image1, nullptr);
    EXPECT_EQ(image1->geometry(), splash.rect());
    EXPECT_FALSE(image1->pixmap().isNull());
    EXPECT_EQ(image1->accessibleName(), kProduct);
}

TEST(Splash, PictureCarriesTheProductName)
{
    const QSize size(476, 316);
    const QImage relabelled = SplashPicture(QStringLiteral("Acme Renamer"), size, 1).toImage();
    EXPECT_EQ(relabelled, SplashPicture(QStringLiteral("Acme Renamer"), size, 1).toImage());
    EXPECT_NE(relabelled, SplashPicture(QStringLiteral("Renamer"), size, 1).toImage());
    EXPECT_NE(relabelled, SplashPicture(QString(), size, 1).toImage());
}

TEST_F(SplashHandOver, HandsOverOnThe75thTickNotThe74th)
{
    m_splash.load();
    // Only the ticks given here may count: showing a splash window runs
    // pending events, and Timer2 would add ticks of its own. The timer itself
    // keeps running, so the test still sees the hand-over stop it.
    ASSERT_TRUE(QObject::disconnect(timer2(m_splash), &QTimer::timeout, &m_splash, &SplashScreen::tick));
    m_splash.show();
    for (int tick = 1; tick <= 74; ++tick)
        m_splash.tick();

    EXPECT_EQ(m_splash.tickCount, 148);
    EXPECT_EQ(m_created, 0);
    EXPECT_TRUE(m_splash.isVisible());
    EXPECT_TRUE(timer2(m_splash)->isActive());
    EXPECT_EQ(m_splash.mainWindow(), nullptr);

    m_splash.tick();

    EXPECT_EQ(m_splash.tickCount, 150);
    EXPECT_EQ(m_created, 1);
    EXPECT_FALSE(m_timerActiveAtCreation);
    EXPECT_FALSE(timer2(m_splash)->isActive());
    EXPECT_EQ(m_splash.mainWindow(), m_mainWindow.get());
    EXPECT_TRUE(m_mainWindow->isVisible());
    EXPECT_FALSE(m_splash.isVisible()); // hidden, not closed: it lives on
}

TEST_F(SplashHandOver, RealTimerHandsOverOnce)
{
    m_splash.load();
    m_splash.show();
    EXPECT_TRUE(QTest::qWaitFor([this] { return m_created > 0; }, 10000));
    // A second hand-over would come with the timer's next tick.
    EXPECT_FALSE(QTest::qWaitFor([this] { return m_created > 1; }, 500));

    EXPECT_EQ(m_created, 1);
    EXPECT_EQ(m_splash.tickCount, 150);
    EXPECT_TRUE(m_mainWindow->isVisible());
    EXPECT_FALSE(m_splash.isVisible());
}
