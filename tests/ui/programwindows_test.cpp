// Opening, reopening and closing the About box the way the main window's menu does.
#include "support/recordingsettings.h"
#include "support/tempfolder.h"
#include "ui/aboutdialog.h"
#include "ui/helpviewer.h"
#include "ui/programstate.h"
#include "ui/programwindows.h"
#include "ui/skin/skinlabel.h"

#include <QLabel>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

// One ProgramWindows object is used throughout, since it is what has to remember the open box. The
// test asks for the box four times in effect: new, hidden, closed and new again. A hidden box must
// come back as the same object, a closed one must be gone.
TEST(ProgramWindows, AboutBoxLoadsOnceWhileOpenAndAgainAfterClosing)
{
    RecordingSettings settings;
    ProgramState program;
    program.profile.productName = QStringLiteral("Acme Renamer");
    program.profile.useSkin = true;
    const VersionRecord record{
        program.profile.productName, QStringLiteral("Acme Ltd"), QStringLiteral("acme.example"), {3, 12, 0, 0}};
    ProgramWindows windows(settings, program, record, QString());
    // Each load of a skinned About box copies its four caption labels.
    const auto loads = [&] {
        // Index 0 is the template label and is not counted. One load gives four copies, 4 / 4 = 1;
        // a second load into the same box would give 8 / 4 = 2.
        int copies = 0;
        for (const SkinLabel *label : windows.aboutBox()->findChildren<SkinLabel *>(QStringLiteral("SkinLabel1")))
            copies += label->index() > 0;
        return copies / 4;
    };

    windows.openAboutBox();
    AboutDialog *box = windows.aboutBox();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->windowTitle(), QStringLiteral("About Acme Renamer"));
    // The record's {3, 12, 0, 0} is shown without its two zero parts.
    EXPECT_EQ(box->findChild<QLabel *>(QStringLiteral("lblVersion"))->text(), QStringLiteral("3.12"));

    box->hide(); // e.g. behind other windows, or minimised by the desktop
    windows.openAboutBox();
    EXPECT_EQ(windows.aboutBox(), box);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(loads(), 1);

    box->close();
    // Delivers a deletion posted by close() at once; no event loop runs here that would do it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(windows.aboutBox(), nullptr);

    windows.openAboutBox();
    ASSERT_NE(windows.aboutBox(), nullptr);
    EXPECT_TRUE(windows.aboutBox()->isVisible());
    EXPECT_EQ(loads(), 1); // a fresh box, loaded once
    EXPECT_EQ(settings.writes, QStringList());
}

// Escape closes them as it closes any dialog.
TEST(ProgramWindows, EscapeClosesTheAboutBoxAndTheHelpViewer)
{
    RecordingSettings settings;
    ProgramState program;
    program.profile.productName = QStringLiteral("Acme Renamer");
    TempFolder help;
    help.addFile("Help.rtf", "{\\rtf1 Help text.}");
    ProgramWindows windows(settings, program, VersionRecord{}, help.path());
    windows.openAboutBox();
    windows.openHelpViewer();
    // A QPointer turns null when its widget is destroyed, so the check at the end of the loop
    // tells a deleted window from one that is merely hidden.
    for (QPointer<QWidget> window : {QPointer<QWidget>(windows.aboutBox()), QPointer<QWidget>(windows.helpViewer())}) {
        ASSERT_NE(window, nullptr);
        window->activateWindow();
        // The key has to go to an active window, so the test waits for the activation to arrive
        // before it presses Escape.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        QTest::keyClick(window, Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(window, nullptr);
    }
}
