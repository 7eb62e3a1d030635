// The help viewer over a real folder: opening at start-up and on demand,
// the "Show at Startup" box and its setting, a missing or unreadable file,
// and the links that may leave the viewer.
#include "support/modaltexts.h"
#include "support/recordingsettings.h"
#include "support/runprocess.h"
#include "support/tempfolder.h"
#include "ui/helpviewer.h"
#include "ui/mainwindow.h"
#include "ui/programstate.h"
#include "ui/programwindows.h"
#include "ui/splashscreen.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QFile>
#include <QScrollBar>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Drives the help viewer over help files in temporary folders, either through a main window whose
// start-up asks for it or straight through ProgramWindows::openHelpViewer. A test prepares the
// folder and the stored setting first, then looks at helpViewer(), the text and box inside it, and
// the writes the recording settings collected. A closed viewer stays among the top-level widgets
// until deferred deletes run, so the count of living viewers flushes those first. The link tests
// send clicks by emitting the browser's signal and catch what would leave the program with URL
// handlers of their own.
const QByteArray kHelpRtf = R"({\rtf1\ansi{\fonttbl{\f0 Verdana;}}\f0 Pick a {\b folder} first.\par})";
const QString kHelpText = QStringLiteral("Pick a folder first.");

// The program from the user's side: the main window starts and opens the
// viewer through the program's windows when its stored setting asks.
struct RunningProgram
{
    // The connection has to stand before load() and show(): a request for help made during the
    // start-up would otherwise reach nobody, and viewer() would stay null although the setting
    // asked for it.
    RunningProgram(SettingsAccess &settings, ProgramState &program, const QString &helpFolder)
        : windows(settings, program, VersionRecord{}, helpFolder)
    {
        mainWindow = std::make_unique<MainWindow>(settings, program, nullptr, helpFolder);
        QObject::connect(mainWindow.get(), &MainWindow::helpRequested, [this] { windows.openHelpViewer(); });
        mainWindow->load();
        mainWindow->show();
    }

    // "View Help" in the main window's Help menu.
    void viewHelp() { windows.openHelpViewer(); }
    HelpViewer *viewer() const { return windows.helpViewer(); }

    // Declared before mainWindow, so it is destroyed after it: the connected lambda reaches into
    // windows for as long as the main window can still emit.
    ProgramWindows windows;
    std::unique_ptr<MainWindow> mainWindow;
};

QCheckBox *check1(QWidget *viewer)
{
    // findChild searches the whole tree below the viewer and gives null when no check box has that
    // name. Callers use the result unchecked, so they first assert that the viewer itself exists.
    return viewer->findChild<QCheckBox *>(QStringLiteral("Check1"));
}

QTextBrowser *rtf1(QWidget *viewer)
{
    return viewer->findChild<QTextBrowser *>(QStringLiteral("rtf1"));
}

// Notes, for each help viewer drawn in a skin, what it showed at that moment.
class SkinRecorder : public QObject
{
public:
    QStringList skinned;

private:
    // Viewers already noted. A widget can get several StyleChange events; the first one with a
    // style sheet counts, so the text kept is that of the moment the skin arrived.
    QSet<QObject *> m_seen;

protected:
    // Installed on the application object, so it sees the events of the other objects too. It
    // returns false to let each event go on to its receiver; true would swallow it.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A style change without a style sheet is not a skin and is passed over. The plain
        // static_cast is sound because qobject_cast has already shown that the object is a
        // HelpViewer, which is a widget.
        if (event->type() == QEvent::StyleChange && qobject_cast<HelpViewer *>(watched)
            && !static_cast<QWidget *>(watched)->styleSheet().isEmpty() && !m_seen.contains(watched)) {
            m_seen.insert(watched);
            // With nothing loaded yet this gives "Form8:" with no text after the colon; had the
            // file been read first, the help text would follow.
            skinned.append(watched->objectName() + u':' + rtf1(static_cast<QWidget *>(watched))->toPlainText());
        }
        return false;
    }
};

// Windows that closed themselves go away once deferred deletes run.
int aliveViewers()
{
    // Carries out the pending deleteLater() calls right here. Without it a viewer that closed
    // itself would still be listed below, since a test function does not return to the event loop
    // in between.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    int count = 0;
    for (const QWidget *window : QApplication::topLevelWidgets())
        count += qobject_cast<const HelpViewer *>(window) != nullptr;
    return count;
}

class HelpViewerTest : public testing::Test
{
protected:
    HelpViewerTest()
    {
        // The skin comes from the splash, as in the program.
        m_splash.load();
        m_splash.stopHandOver();
        m_program.profile.useSkin = true;
        m_program.profile.productName = QStringLiteral("Help Test");
        // Has to come before start(), which may create a viewer and skin it at once. The filter
        // goes away by itself when the recorder is destroyed.
        qApp->installEventFilter(&m_skinRecorder);
    }

    std::unique_ptr<RunningProgram> start()
    {
        // Each call makes a new program over the same settings, state and folder, so what one run
        // stored is what the next one reads.
        return std::make_unique<RunningProgram>(m_settings, m_program, m_folder.path());
    }

    // What the viewer stored, in order; the main window's own keys left out.
    QStringList showHelpWrites() const { return m_settings.writes.filter(QStringLiteral("showHelp=")); }

    TempFolder m_folder;
    RecordingSettings m_settings;
    ProgramState m_program;
    // Built from m_program, so m_program has to stay declared above it; members are made in the
    // order of their declaration.
    SplashScreen m_splash{m_program, {}};
    SkinRecorder m_skinRecorder;
};

} // namespace

TEST_F(HelpViewerTest, FirstStartShowsTheHelpOnTopAndStoresNothing)
{
    m_folder.addFile("Help.rtf", kHelpRtf);
    const auto program = start();

    HelpViewer *viewer = program->viewer();
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_TRUE(viewer->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(rtf1(viewer)->toPlainText().trimmed(), kHelpText);
    EXPECT_EQ(check1(viewer)->checkState(), Qt::Checked);
    // The box is ticked by design and an unset key means ticked too, so the load changes nothing
    // and its reaction has nothing to store.
    EXPECT_EQ(showHelpWrites(), QStringList());
    // Skinned first, before the file was read.
    EXPECT_EQ(m_skinRecorder.skinned, QStringList{QStringLiteral("Form8:")});

    EXPECT_EQ(viewer->windowTitle(), QStringLiteral("Readme/Help"));
    EXPECT_EQ(viewer->size(), QSize(686, 528));
    // Equal smallest and largest sizes mean that the user can't resize the window.
    EXPECT_EQ(viewer->minimumSize(), viewer->maximumSize());
    EXPECT_EQ(viewer->windowType(), Qt::Tool);
    EXPECT_FALSE(viewer->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(rtf1(viewer)->isReadOnly());
    EXPECT_EQ(check1(viewer)->text(), QStringLiteral("Show at Startup"));
}

TEST_F(HelpViewerTest, UntickedBoxKeepsItClosedAtStartUntilTickedAgain)
{
    m_folder.addFile("Help.rtf", kHelpRtf);
    {
        // The braces end this program before the next one starts, so the two share nothing but the
        // fixture's settings and folder.
        const auto program = start();
        ASSERT_NE(program->viewer(), nullptr);
        QTest::mouseClick(check1(program->viewer()), Qt::LeftButton);
        EXPECT_EQ(showHelpWrites(), QStringList{"showHelp=0"});
    }
    {
        const auto program = start();
        EXPECT_EQ(program->viewer(), nullptr);
        // A stored 0 holds back the opening at start-up but not a request from the menu.
        program->viewHelp();
        ASSERT_NE(program->viewer(), nullptr);
        EXPECT_EQ(check1(program->viewer())->checkState(), Qt::Unchecked);
        // Unticking the designed, ticked box during the load stores the same value again.
        EXPECT_EQ(showHelpWrites(), (QStringList{"showHelp=0", "showHelp=0"}));
        QTest::mouseClick(check1(program->viewer()), Qt::LeftButton);
        EXPECT_EQ(showHelpWrites(), (QStringList{"showHelp=0", "showHelp=0", "showHelp=1"}));
    }
    const auto program = start();
    EXPECT_NE(program->viewer(), nullptr);
}

TEST_F(HelpViewerTest, StoredValueDecidesTheStartAndTheBox)
{
    m_folder.addFile("Help.rtf", kHelpRtf);
    struct Case
    {
        // The text as it lies in the settings, taken literally with its blanks.
        const char *stored;
        bool opensAtStart;
        Qt::CheckState box;
        const char *storedAgain; // what the box's reaction writes during the load, if anything
    };
    // Opening at start needs exactly "1", while the box goes by the number: " 1", "01" and "1.0"
    // tick it without opening anything. "0.4" counts as 0 and unticks it, 2 greys it, and other
    // numbers or texts such as "3", "-1" and "yes" leave it ticked. A write happens where the box
    // leaves its ticked design state, so "0.4" stores showHelp=0 and "3" stores nothing.
    const Case cases[] = {
        {"1", true, Qt::Checked, nullptr},
        {"0", false, Qt::Unchecked, "showHelp=0"},
        {" 0 ", false, Qt::Unchecked, "showHelp=0"},
        {"0.4", false, Qt::Unchecked, "showHelp=0"},
        {"2", false, Qt::PartiallyChecked, "showHelp=2"},
        {" 1", false, Qt::Checked, nullptr},
        {"01", false, Qt::Checked, nullptr},
        {"1.0", false, Qt::Checked, nullptr},
        {"3", false, Qt::Checked, nullptr},
        {"-1", false, Qt::Checked, nullptr},
        {"yes", false, Qt::Checked, nullptr},
        {"", false, Qt::Checked, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored);
        m_settings.values.insert(QStringLiteral("showHelp"), QString::fromUtf8(c.stored));
        // Drops the writes of the case before, so that the comparison below sees those of this
        // start alone.
        m_settings.writes.clear();
        const auto program = start();
        EXPECT_EQ(program->viewer() != nullptr, c.opensAtStart);
        // For "1" the viewer is open already and this brings the same one forward; for the other
        // values it is the first opening, the one that loads the box.
        program->viewHelp();
        ASSERT_NE(program->viewer(), nullptr);
        EXPECT_EQ(check1(program->viewer())->checkState(), c.box);
        EXPECT_EQ(showHelpWrites(), c.storedAgain ? QStringList{c.storedAgain} : QStringList());
    }
}

TEST_F(HelpViewerTest, GreyedBoxBecomesAPlainBoxOnClick)
{
    m_folder.addFile("Help.rtf", kHelpRtf);
    m_settings.values.insert(QStringLiteral("showHelp"), QStringLiteral("2"));
    const auto program = start();
    program->viewHelp();
    QCheckBox *box = check1(program->viewer());
    ASSERT_EQ(box->checkState(), Qt::PartiallyChecked);
    m_settings.writes.clear();
    // From greyed, the clicks give ticked, unticked, ticked. A box still in three-state mode would
    // turn grey again at the third click and store showHelp=2.
    for (int click = 0; click < 3; ++click)
        QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_EQ(showHelpWrites(), (QStringList{"showHelp=1", "showHelp=0", "showHelp=1"}));
}

TEST(HelpFile, OnlyAVisiblePlainFileOfThatNameOpensTheViewer)
{
    struct Case
    {
        const char *name;
        // Fills the case's own empty folder before the viewer is asked for.
        std::function<void(const TempFolder &)> prepare;
        bool opens;
    };
    const Case cases[] = {
        {"exact name", [](const TempFolder &f) { f.addFile("Help.rtf", kHelpRtf); }, true},
        {"other letter case", [](const TempFolder &f) { f.addFile("HELP.RTF", kHelpRtf); }, true},
        {"link to the file",
         [](const TempFolder &f) {
             f.addFile("real.rtf", kHelpRtf);
             QFile::link(f.path() + "/real.rtf", f.path() + "/Help.rtf");
         },
         true},
        {"no file", [](const TempFolder &) {}, false},
        {"hidden file only", [](const TempFolder &f) { f.addFile(".Help.rtf", kHelpRtf); }, false},
        {"longer name only", [](const TempFolder &f) { f.addFile("Help.rtf.bak", kHelpRtf); }, false},
        {"a folder of that name", [](const TempFolder &f) { f.addFolder("Help.rtf"); }, false},
        {"dangling link", [](const TempFolder &f) { QFile::link(f.path() + "/gone.rtf", f.path() + "/Help.rtf"); },
         false},
        // Opens, but reading fails with an I/O error, even for root.
        {"unreadable file", [](const TempFolder &f) { QFile::link("/proc/self/mem", f.path() + "/Help.rtf"); }, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        c.prepare(folder);
        RecordingSettings settings;
        ProgramState program;
        ProgramWindows windows(settings, program, VersionRecord{}, folder.path());

        windows.openHelpViewer();

        if (c.opens) {
            ASSERT_NE(windows.helpViewer(), nullptr);
            EXPECT_TRUE(windows.helpViewer()->isVisible());
            EXPECT_EQ(rtf1(windows.helpViewer())->toPlainText().trimmed(), kHelpText);
        } else {
            EXPECT_EQ(windows.helpViewer(), nullptr);
            // Finds a viewer that was created but failed to load and was not disposed of, which
            // the null pointer above would not show.
            EXPECT_EQ(aliveViewers(), 0);
        }
        // The box keeps its design state in these cases, so neither a successful nor a failed
        // opening may write a setting.
        EXPECT_EQ(settings.writes, QStringList());
    }
}

TEST(HelpFile, FileWithoutReadPermissionOpensNoViewer)
{
    // Root reads any file: the test runs again as another user, from a copy
    // of this program that user may reach wherever the tree is.
    if (::geteuid() == 0) {
        QTemporaryDir other;
        // The other user must own the directory, because the second run creates its temporary
        // folders and settings in it.
        ASSERT_EQ(::chown(QFile::encodeName(other.path()).constData(), 65534, 65534), 0);
        const QString copy = other.filePath(QStringLiteral("ui_tests"));
        ASSERT_TRUE(QFile::copy(QCoreApplication::applicationFilePath(), copy));
        // HOME and TMPDIR lead into the directory just handed over, and the XDG variables go
        // because they would still point at folders of the first user.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), other.path());
        environment.insert(QStringLiteral("TMPDIR"), other.path());
        for (const char *variable : {"XDG_CONFIG_HOME", "XDG_STATE_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
            environment.remove(QLatin1String(variable));
        // The second run has a user id other than 0, so it skips this branch and goes on to the
        // real check below. The filter limits it to this one test.
        const ProcessOutput run = RunProcessBytes(
            QStringLiteral("setpriv"),
            {"--reuid=65534", "--regid=65534", "--clear-groups", copy,
             "--gtest_filter=HelpFile.FileWithoutReadPermissionOpensNoViewer"},
            environment);
        EXPECT_EQ(run.exitCode, 0) << run.out.constData() << run.err.constData();
        // The exit code alone is not enough: a run in which the test was skipped, or in which the
        // filter matched nothing, also ends with 0.
        EXPECT_TRUE(run.out.contains("[  PASSED  ] 1 test")) << run.out.constData();
        EXPECT_FALSE(run.out.contains("SKIPPED")) << run.out.constData();
        return;
    }
    TempFolder folder;
    folder.addFile("Help.rtf", kHelpRtf);
    QFile file(folder.path() + QStringLiteral("/Help.rtf"));
    ASSERT_TRUE(file.setPermissions(QFileDevice::WriteOwner));
    // A process can hold the right to read files whatever their mode says; the case can't be set
    // up then, so the test is skipped.
    if (file.open(QIODevice::ReadOnly))
        GTEST_SKIP() << "this user reads files without read permission";
    RecordingSettings settings;
    ProgramState program;
    ProgramWindows windows(settings, program, VersionRecord{}, folder.path());
    windows.openHelpViewer();
    EXPECT_EQ(windows.helpViewer(), nullptr);
    EXPECT_EQ(aliveViewers(), 0);
}

TEST(HelpFile, LongHelpOpensAtItsBeginning)
{
    TempFolder folder;
    QByteArray rtf = "{\\rtf1 First line.\\par ";
    for (int line = 0; line < 300; ++line)
        rtf += "More help.\\par ";
    folder.addFile("Help.rtf", rtf + "Last line.}");
    RecordingSettings settings;
    ProgramState program;
    ProgramWindows windows(settings, program, VersionRecord{}, folder.path());
    windows.openHelpViewer();
    ASSERT_NE(windows.helpViewer(), nullptr);
    // Lets pending layout and scroll events run, so that the position read below is the one the
    // user would see.
    QCoreApplication::processEvents();
    const QScrollBar *scrollBar = rtf1(windows.helpViewer())->verticalScrollBar();
    // Shows that the text is longer than the view; in a text that fits, a position of 0 would
    // prove nothing.
    EXPECT_GT(scrollBar->maximum(), 0);
    EXPECT_EQ(scrollBar->value(), 0);
}

TEST(HelpFile, NextOpeningLooksForTheFileAgain)
{
    TempFolder folder;
    RecordingSettings settings;
    ProgramState program;
    ProgramWindows windows(settings, program, VersionRecord{}, folder.path());
    // The failed opening must leave nothing behind that stops the second one from looking into the
    // folder again.
    windows.openHelpViewer();
    EXPECT_EQ(windows.helpViewer(), nullptr);

    folder.addFile("Help.rtf", kHelpRtf);
    windows.openHelpViewer();
    EXPECT_NE(windows.helpViewer(), nullptr);
}

TEST(HelpFile, OpeningAnOpenViewerBringsItForwardWithoutReadingAgain)
{
    TempFolder folder;
    folder.addFile("Help.rtf", kHelpRtf);
    RecordingSettings settings;
    ProgramState program;
    ProgramWindows windows(settings, program, VersionRecord{}, folder.path());
    windows.openHelpViewer();
    HelpViewer *viewer = windows.helpViewer();
    ASSERT_NE(viewer, nullptr);

    // Replaces the file under the open viewer. The old text further down shows it was not read
    // again, and the new text after closing shows that the next opening does read it.
    folder.addFile("Help.rtf", R"({\rtf1 Changed.\par})");
    viewer->showMinimized();
    windows.openHelpViewer();

    EXPECT_EQ(windows.helpViewer(), viewer);
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_FALSE(viewer->isMinimized());
    EXPECT_EQ(rtf1(viewer)->toPlainText().trimmed(), kHelpText);
    EXPECT_EQ(aliveViewers(), 1);

    viewer->close();
    EXPECT_EQ(aliveViewers(), 0);
    // Checked after aliveViewers(), which has just run the deferred delete, so the pointer must
    // have let go of the destroyed window.
    EXPECT_EQ(windows.helpViewer(), nullptr);
    windows.openHelpViewer();
    ASSERT_NE(windows.helpViewer(), nullptr);
    EXPECT_EQ(rtf1(windows.helpViewer())->toPlainText().trimmed(), QStringLiteral("Changed."));
}

namespace {

class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QStringList opened;
public slots:
    // QDesktopServices calls this by its name, given as the text "open", with the URL as argument;
    // it has to stay a slot with this signature.
    void open(const QUrl &url) { opened.append(url.toString()); }
};

} // namespace

// The help viewer open on a help file, for its links.
class HelpLinks : public testing::Test
{
protected:
    HelpLinks()
    {
        folder.addFile("Help.rtf", kHelpRtf);
        program.profile.productName = QStringLiteral("Renamer");
        windows.openHelpViewer();
        // Stays null when no viewer opened, so each test asserts it first.
        if (windows.helpViewer())
            browser = rtf1(windows.helpViewer());
    }

    TempFolder folder;
    RecordingSettings settings;
    ProgramState program;
    // Uses the three members above it, so they must be declared first. The help file is added
    // later, in the constructor's body, which is early enough because the folder is searched on
    // opening.
    ProgramWindows windows{settings, program, VersionRecord{}, folder.path()};
    QTextBrowser *browser = nullptr;
};

TEST_F(HelpLinks, OnlyWebAndMailLinksLeaveTheViewer)
{
    ASSERT_NE(browser, nullptr);
    UrlCatcher catcher;
    // Schemes that must not leave the viewer get the handler as well: if one of them were passed
    // on, the catcher would record it and the comparison would fail.
    const QStringList schemes{"http", "https", "mailto", "HTTP", "file", "ftp", "smb", "javascript"};
    for (const QString &scheme : schemes)
        QDesktopServices::setUrlHandler(scheme, &catcher, "open");
    for (const char *link :
         {"http://example.org/", "HTTPS://example.org/x", "mailto:help@example.org", "file:///etc/passwd",
          "ftp://example.org/", "smb://server/share", "javascript:alert(1)", "other.rtf", "#top"})
        emit browser->anchorClicked(QUrl(QString::fromLatin1(link)));
    // Handlers are registered for the whole process, while the catcher lives in this function;
    // left in place, they would outlast it.
    for (const QString &scheme : schemes)
        QDesktopServices::unsetUrlHandler(scheme);

    EXPECT_EQ(catcher.opened, (QStringList{"http://example.org/", "https://example.org/x", "mailto:help@example.org"}));
    EXPECT_EQ(browser->toPlainText().trimmed(), kHelpText);
    EXPECT_TRUE(browser->source().isEmpty());
}

// No browser can be started on this platform: the user is told so, and given
// the address, in a message above the top-most viewer.
TEST_F(HelpLinks, WithoutABrowserTheAddressIsShown)
{
    ASSERT_NE(browser, nullptr);
    // Has to exist before the click, because the message is modal and the emit returns after it is
    // closed.
    ModalTexts messages;
    emit browser->anchorClicked(QUrl(QStringLiteral("http://example.org/page")));
    EXPECT_EQ(messages.texts, QStringList{"No web browser could be started to open http://example.org/page."});
    EXPECT_EQ(messages.titles, QStringList{"Renamer"});
    EXPECT_EQ(messages.aboveAll, QList<bool>{true});
}

#include "helpviewer_test.moc"

// The help in the user's language when it lies beside Help.rtf, by the full
// or the base language; Help.rtf otherwise.
TEST_F(HelpViewerTest, ShowsTheHelpInTheUsersLanguage)
{
    m_folder.addFile("Help.rtf", "{\\rtf1 English help.}");
    m_folder.addFile("Help.de.rtf", "{\\rtf1 Deutsche Hilfe.}");
    m_folder.addFile("Help.fr.rtf", "{\\rtf1 Aide fran\\'e7aise.}");
    // fr_CA has no file of its own and is served by Help.fr.rtf; es_ES matches neither language
    // file and gets Help.rtf.
    const struct
    {
        const char *locale;
        QString shown;
    } cases[] = {{"de_DE", QStringLiteral("Deutsche Hilfe.")},
                 {"fr_CA", QStringLiteral("Aide française.")},
                 {"es_ES", QStringLiteral("English help.")}};
    // A default-constructed QLocale is the current default; it is kept to be put back, as the
    // default holds for the whole process.
    const QLocale before;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.locale);
        // Set before start(), because the viewer picks its file while it opens.
        QLocale::setDefault(QLocale(QLatin1String(c.locale)));
        const auto program = start();
        ASSERT_NE(program->viewer(), nullptr);
        EXPECT_EQ(rtf1(program->viewer())->toPlainText().trimmed(), c.shown);
    }
    QLocale::setDefault(before);
}
