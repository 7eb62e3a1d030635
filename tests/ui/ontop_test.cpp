// Putting a real window into and out of the top-most layer.
#include "ui/ontop.h"

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

TEST(SetTopMost, ChangesOnlyTheLayerAndBringsAVisibleWindowForward)
{
    struct Case
    {
        bool onTopBefore;
        bool visible;
        bool onTop;
    };
    // Rows two and four ask for the layer the window already has, yet it must still come forward;
    // the last two start hidden and must stay so.
    const Case cases[] = {
        {false, true, true},  {true, true, true},   {true, true, false},
        {false, true, false}, {false, false, true}, {true, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "before " << c.onTopBefore << ", visible " << c.visible << ", on "
                                        << c.onTop);
        QWidget other;
        other.setGeometry(40, 40, 100, 100);
        other.show();
        QWidget window;
        window.setWindowFlag(Qt::WindowStaysOnTopHint, c.onTopBefore);
        window.setGeometry(120, 140, 300, 200);
        if (c.visible) {
            window.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
            // Without this, the window could already be active and the final check would pass even
            // if SetTopMost did nothing.
            other.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
        }

        SetTopMost(&window, c.onTop);

        EXPECT_EQ(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint), c.onTop);
        EXPECT_EQ(window.geometry(), QRect(120, 140, 300, 200));
        // Changing window flags hides a shown QWidget, so true, true, false passes only if the
        // window is shown again.
        EXPECT_EQ(window.isVisible(), c.visible);
        if (c.visible) {
            // Activation arrives through the event loop, so wait for it.
            EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        }
    }
}
