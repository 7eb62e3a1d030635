// The main window on the offscreen platform: start-up restore, the panels'
// controls, "Rename Now" on a real folder, and closing.
#include "core/records/runhistory.h"
#include "core/records/runrecovery.h"
#include "settings/settingsstore.h"
#include "support/modaltexts.h"
#include "support/programwords.h"
#include "support/photos.h"
#include "support/privateconfig.h"
#include "support/realfiles.h"
#include "support/tempfolder.h"
#include "ui/mainwindow.h"
#include "ui/programstate.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QScrollBar>
#include <QSettings>
#include <QTableView>
#include <QTest>
#include <QToolTip>
#include <atomic>
#include <functional>
#include <gtest/gtest.h>
#include <numeric>
#include <sys/stat.h>
#include <thread>

namespace {

// Runs the main window over a temporary folder with private settings, works it through its
// controls, and then looks at the folder's names, the stored keys and the texts shown. Settings
// and program state belong to the fixture, so dropping one window and calling open() again stands
// for the next start of the program. The preview is planned after an input changes, not at once,
// so tests poll it with previewShows() before they go on. Modal questions are answered by a
// ModalTexts object that must exist before the step that raises them. Deferred deletes are flushed
// where a window of an earlier start must be gone.
const QString kProduct = QStringLiteral("Form1 Test");

// What the preview shows: its summary and the first row's new name.
struct PreviewShown
{
    // Holds the plan's count, such as "2 selected: 2 renamed", or the reason why nothing can be
    // planned.
    QString summary;
    QString firstNewName; // empty: no rows

    // Compares both members, so waiting for an expected state ends when summary and first name fit
    // together.
    friend bool operator==(const PreviewShown &, const PreviewShown &) = default;
    friend std::ostream &operator<<(std::ostream &out, const PreviewShown &shown)
    {
        // Lets a failed comparison print readable text; Google Test would otherwise show the raw
        // bytes of the struct.
        return out << '"' << shown.summary.toStdString() << "\" / \"" << shown.firstNewName.toStdString() << '"';
    }
};

// A window over a real folder with its settings in a temporary config folder.
class MainWindowTest : public testing::Test
{
protected:
    ~MainWindowTest() override
    {
        // Windows that go with the main window go now, not in a later test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Writes through the same store the window uses. A value meant for the start-up has to be put
    // in before open().
    void store(const QString &key, const QString &value) { m_settings.setValue(key, value); }
    QString stored(const QString &key) const { return m_settings.value(key, QStringLiteral("<unset>")); }

    // The window over the folder's files, all selected for "Trip", with the
    // preview open and showing `planned`.
    std::unique_ptr<MainWindow> openPreviewOfAll(const PreviewShown &planned);
    // The same over a.txt and b.txt.
    std::unique_ptr<MainWindow> openPreviewOfTwoFiles();

    // a.txt and b.txt, and the journal of a run that was to rename them to
    // new-a.txt and new-b.txt and stopped after the first.
    void recordRunStoppedAfterItsFirstRename()
    {
        // The checks here end this helper, not the test that called it, so callers wrap the call
        // in ASSERT_NO_FATAL_FAILURE. They also require the function to return void.
        folder.addFiles({"a.txt", "b.txt"});
        struct stat st;
        ASSERT_EQ(::stat(folder.nativePath().constData(), &st), 0);
        RunRecord run;
        run.started = QDateTime::currentDateTimeUtc();
        run.folder = folder.nativePath();
        // Device and inode identify the folder beyond its path, so the values must be the real
        // ones for the run to count as belonging here.
        run.folderDevice = st.st_dev;
        run.folderInode = st.st_ino;
        for (const QByteArray name : {"a.txt", "b.txt"}) {
            struct stat file;
            ASSERT_EQ(::stat((folder.nativePath() + '/' + name).constData(), &file), 0);
            // Old name, new name and the file's inode. The inode is read before the rename and
            // stays the same through it, which ties new-a.txt to the entry for a.txt.
            run.changes.append({name, "new-" + name, quint64(file.st_ino), 0, {}});
        }
        const RunHistory history(RunHistory::folderFor(kProduct), RealFiles());
        // The journal is written for both changes before a file moves. Then a single rename is
        // done by hand, which leaves new-a.txt and b.txt: the state of a run that stopped halfway.
        ASSERT_TRUE(std::holds_alternative<JournalFile>(history.record(run)));
        ASSERT_TRUE(
            QFile::rename(folder.path() + QStringLiteral("/a.txt"), folder.path() + QStringLiteral("/new-a.txt")));
    }

    std::unique_ptr<MainWindow> open()
    {
        // The product name also keys the settings store and the run history, so a journal recorded
        // under kProduct is the one this window finds at its start.
        m_program.profile.productName = kProduct;
        m_program.profile.companyName = QStringLiteral("Test Company");
        m_program.profile.website = QStringLiteral("example.org");
        m_program.profile.useSkin = false;
        m_program.profile.showBanner = false;
        auto window = std::make_unique<MainWindow>(m_settings, m_program, nullptr, folder.path());
        // Connected before load(), so that a request for help made during the start-up is counted.
        QObject::connect(window.get(), &MainWindow::helpRequested, [this] { ++helpOpened; });
        window->load();
        window->show();
        return window;
    }

    template<typename T>
    static T *control(MainWindow &window, const char *name)
    {
        // The search goes through the whole tree by type and name. Asking for QWidget therefore
        // works for controls of different kinds, as the tests of visibility do.
        T *found = window.findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    static QStringList listed(MainWindow &window)
    {
        // The names in the order of the file list, which need not be the byte order of
        // folder.names().
        QStringList names;
        auto *model = window.fileSelection().fileList();
        for (int i = 0; i < model->count(); ++i)
            names.append(model->file(i).displayName);
        return names;
    }

    // Presses Rename Now after the preview showed `rows`: no message, and
    // the folder holds the preview's new names.
    void expectRenameNowAsPreviewed(MainWindow &window, const QStringList &rows)
    {
        // Made before the click, since a refusal would open a modal message and hold up the test.
        ModalTexts messages;
        QTest::mouseClick(control<QPushButton>(window, "Command1"), Qt::LeftButton);
        EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join(u'\n').toStdString();
        // The planned names are taken from behind the first ">" of each row: "a.txt>Trip001.txt"
        // gives "Trip001.txt". They are compared with the whole folder, so the rows must cover
        // every file in it, unchanged ones included.
        QList<QByteArray> planned;
        for (const QString &row : rows)
            planned.append(row.section(u'>', 1).toUtf8());
        // Rows come in the order of numbering, folder names in byte order; sorting makes the two
        // comparable.
        std::sort(planned.begin(), planned.end());
        EXPECT_EQ(folder.names(), planned);
    }

    TempFolder folder;
    // Both counters run on through several windows of one test; a second window adds to what the
    // first one counted.
    int helpOpened = 0;
    int ended = 0;

private:
    ProgramState m_program;
    // Must stay below m_program, whose signal it connects. As a member initializer it is in place
    // before a test can open a window.
    QMetaObject::Connection m_ending = QObject::connect(&m_program, &ProgramState::endRequested, [this] { ++ended; });
    // Declared before m_settings, so that the private configuration folder is set up by the time
    // the store is opened.
    PrivateConfig m_config;
    SettingsStore m_settings{kProduct};
};

} // namespace

TEST_F(MainWindowTest, FirstStartWithAnEmptyStore)
{
    // No key is stored yet, so the checks below describe the design state with its few start-up
    // changes.
    folder.addFiles({"a.jpg", "b.txt"});
    auto window = open();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Form1 Test by Test Company"));
    EXPECT_EQ(control<QPushButton>(*window, "Command2")->text(), QStringLiteral("&Visit example.org"));
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(control<QLineEdit>(*window, "Text1")->text(), QString());
    EXPECT_EQ(control<QLineEdit>(*window, "Text2")->text(), QStringLiteral("1"));
    EXPECT_FALSE(control<QCheckBox>(*window, "Check1")->isChecked());
    EXPECT_TRUE(control<QCheckBox>(*window, "Check2")->isChecked());
    EXPECT_FALSE(control<QCheckBox>(*window, "Check3")->isChecked());
    EXPECT_TRUE(control<QCheckBox>(*window, "Check4")->isChecked());
    EXPECT_EQ(control<QComboBox>(*window, "Combo1")->currentText(),
              QStringLiteral("Choose or Type the File Extension"));
    EXPECT_EQ(control<QComboBox>(*window, "Combo2")->currentText(), QStringLiteral("Choose or Type"));
    EXPECT_EQ(control<QComboBox>(*window, "Combo3")->currentText(), QStringLiteral("Change only the file name"));
    // No type is chosen at first; the text shown for it is not the chosen entry, hence the index
    // of -1.
    EXPECT_EQ(control<QComboBox>(*window, "Combo3")->currentIndex(), -1);
    EXPECT_EQ(control<QLabel>(*window, "Label1")->text(), QStringLiteral("&New Name:"));
    EXPECT_EQ(listed(*window), (QStringList{"a.jpg", "b.txt"}));
    EXPECT_EQ(helpOpened, 1);
    // Only the don't-overwrite box changed from its design state.
    EXPECT_EQ(stored(QStringLiteral("Check4")), QStringLiteral("1"));
    // Filling the controls at start-up must not count as the user's input: none of these keys may
    // be written by it.
    for (const char *key :
         {"Check1", "Check2", "Check3", "Text1", "Text2", "Combo1", "Combo2", "Combo3", "Drive", "Dir"})
        EXPECT_EQ(stored(QString::fromLatin1(key)), QStringLiteral("<unset>")) << key;
}

TEST_F(MainWindowTest, StartWithStoredValues)
{
    folder.addFiles({"a.jpg", "b.txt", "c.txt"});
    store(QStringLiteral("Check1"), QStringLiteral("1"));
    store(QStringLiteral("Combo2"), QStringLiteral("txt"));
    // Type 3 is the prefix. The label turns to "New Prefix" and the starting number is closed, as
    // a prefix has no counter.
    store(QStringLiteral("Combo3"), QStringLiteral("3"));
    // Neither the folder nor the drive exists, so the window starts in the folder given to it. The
    // stored value stays, as checked at the end.
    store(QStringLiteral("Dir"), folder.path() + QStringLiteral("/deleted since"));
    store(QStringLiteral("Drive"), QStringLiteral("/no/such/drive"));
    // Neither "yes" nor the "7" of the next line is a value for a box: Check2 keeps its ticked
    // design state and Check3 its unticked one.
    store(QStringLiteral("Check2"), QStringLiteral("yes"));
    store(QStringLiteral("Check3"), QStringLiteral("7"));
    store(QStringLiteral("Text1"), QStringLiteral("Trip"));
    // The leading blank matters: it is not the exact "1" that opens the help, so no request is
    // counted.
    store(QStringLiteral("showHelp"), QStringLiteral(" 1"));
    auto window = open();

    EXPECT_EQ(window->fileSelection().dirPath(), folder.path());
    EXPECT_EQ(window->fileSelection().fileList()->pattern(), QStringLiteral("*.txt"));
    EXPECT_EQ(listed(*window), (QStringList{"b.txt", "c.txt"}));
    EXPECT_TRUE(control<QCheckBox>(*window, "Check1")->isChecked());
    EXPECT_EQ(control<QComboBox>(*window, "Combo2")->currentText(), QStringLiteral("txt"));
    EXPECT_EQ(control<QLabel>(*window, "Label1")->text(), QStringLiteral("&New Prefix:"));
    EXPECT_FALSE(control<QLineEdit>(*window, "Text2")->isEnabled());
    EXPECT_TRUE(control<QCheckBox>(*window, "Check2")->isChecked());
    EXPECT_FALSE(control<QCheckBox>(*window, "Check3")->isChecked());
    EXPECT_EQ(control<QLineEdit>(*window, "Text1")->text(), QStringLiteral("Trip"));
    EXPECT_EQ(stored(QStringLiteral("Combo3")), QStringLiteral("3"));
    // Falling back to another folder must not overwrite the user's stored one.
    EXPECT_EQ(stored(QStringLiteral("Dir")), folder.path() + QStringLiteral("/deleted since"));
    EXPECT_EQ(helpOpened, 0);
}

TEST_F(MainWindowTest, TypingInTheFilterFollowsButOnlyAListChoiceIsStored)
{
    folder.addFiles({"a.jpg", "b.gif", "c.txt"});
    auto window = open();
    // The filter is switched on while its box still reads "Choose or Type"; no file has that
    // extension, so the list becomes empty.
    QTest::mouseClick(control<QCheckBox>(*window, "Check1"), Qt::LeftButton);
    EXPECT_EQ(stored(QStringLiteral("Check1")), QStringLiteral("1"));
    EXPECT_TRUE(listed(*window).isEmpty());

    QComboBox *combo = control<QComboBox>(*window, "Combo2");
    // Emptied first, as the keys would otherwise be added to the design text.
    combo->lineEdit()->clear();
    QTest::keyClicks(combo->lineEdit(), QStringLiteral("gif"));
    EXPECT_EQ(listed(*window), QStringList{"b.gif"});
    EXPECT_EQ(stored(QStringLiteral("Combo2")), QStringLiteral("<unset>"));

    // Choosing "jpg" from the list, as a click on the entry does.
    combo->setCurrentIndex(0);
    // Setting the index in code does not emit activated(), which Qt keeps for a choice by the
    // user; the signal is therefore sent by hand.
    emit combo->activated(0);
    EXPECT_EQ(listed(*window), QStringList{"a.jpg"});
    EXPECT_EQ(stored(QStringLiteral("Combo2")), QStringLiteral("jpg"));
}

TEST_F(MainWindowTest, StartingNumberIsCheckedWhenAKeyIsReleased)
{
    auto window = open();
    QLineEdit *box = control<QLineEdit>(*window, "Text2");
    box->clear();
    // keyClicks sends a press and a release for each character, so the box is checked after "1"
    // and again after "12".
    QTest::keyClicks(box, QStringLiteral("12"));
    EXPECT_EQ(stored(QStringLiteral("Text2")), QStringLiteral("12"));
    // Makes the text "12a", which is not a number: the box falls back to "1", while the stored
    // value stays at the last good one, 12.
    QTest::keyClicks(box, QStringLiteral("a"));
    EXPECT_EQ(box->text(), QStringLiteral("1"));
    EXPECT_EQ(stored(QStringLiteral("Text2")), QStringLiteral("12"));
}

TEST_F(MainWindowTest, RenameNowOnARealFolder)
{
    // With the stored filter on "jpeg" the list holds just holiday.jpeg, so selecting everything
    // still leaves b.gif and c.txt alone.
    folder.addFiles({"holiday.jpeg", "b.gif", "c.txt"});
    store(QStringLiteral("Check1"), QStringLiteral("1"));
    store(QStringLiteral("Check3"), QStringLiteral("1"));
    store(QStringLiteral("Combo2"), QStringLiteral("jpeg"));
    auto window = open();
    QTest::keyClicks(control<QLineEdit>(*window, "Text1"), QStringLiteral("Trip"));
    QComboBox *type = control<QComboBox>(*window, "Combo3");
    // Type 0 changes name and extension, which opens the extension box used next.
    type->setCurrentIndex(0);
    QComboBox *extension = control<QComboBox>(*window, "Combo1");
    // Removes the design text before typing; it would otherwise become part of the new extension.
    extension->lineEdit()->clear();
    QTest::keyClicks(extension->lineEdit(), QStringLiteral("jpg"));
    QTest::mouseClick(control<QPushButton>(*window, "Command4"), Qt::LeftButton);

    ModalTexts messages;
    QTest::mouseClick(control<QPushButton>(*window, "Command1"), Qt::LeftButton);
    EXPECT_TRUE(messages.texts.isEmpty());
    EXPECT_EQ(folder.names(), (QList<QByteArray>{"Trip001.jpg", "b.gif", "c.txt"}));
    EXPECT_FLOAT_EQ(window->progressValue(), 100.0f);
    // The bar counts in hundredths of a percent: 100.0 percent is 10000.
    EXPECT_EQ(control<QProgressBar>(*window, "ProgressBar1")->value(), 10000);
    // The filter followed the new extension, the box kept the advanced number.
    EXPECT_EQ(control<QComboBox>(*window, "Combo2")->currentText(), QStringLiteral("jpg"));
    EXPECT_EQ(listed(*window), QStringList{"Trip001.jpg"});
    // The list is read anew after the run, and the renamed file does not come back selected.
    EXPECT_FALSE(window->fileSelection().fileList()->isSelected(0));
    EXPECT_EQ(control<QLineEdit>(*window, "Text2")->text(), QStringLiteral("2"));
    // The filter box was changed by the program and not by a choice from its list, so the stored
    // filter is still the old one.
    EXPECT_EQ(stored(QStringLiteral("Combo2")), QStringLiteral("jpeg"));
}

TEST_F(MainWindowTest, RefusalsAndFailuresAreShown)
{
    folder.addFiles({"a.txt"});
    auto window = open();
    // Type 3 is the prefix; with an empty name box, Rename Now refuses before it touches a file.
    control<QComboBox>(*window, "Combo3")->setCurrentIndex(3);
    {
        // The braces end this collector before the next one is made, so each refusal is read from
        // its own object.
        ModalTexts messages;
        QTest::mouseClick(control<QPushButton>(*window, "Command1"), Qt::LeftButton);
        EXPECT_EQ(messages.texts, QStringList{"You must enter prefix."});
        EXPECT_EQ(messages.titles, QStringList{kProduct});
    }
    control<QComboBox>(*window, "Combo3")->setCurrentIndex(4);
    // As a suffix, 300 characters make the name longer than the 255 bytes that common Linux file
    // systems allow for one.
    control<QLineEdit>(*window, "Text1")->setText(QString(300, u'x'));
    window->fileSelection().selectAll();
    ModalTexts messages;
    // The menu's entry for renaming, so that this way to start a run is exercised as well as the
    // button.
    window->findChild<QAction *>(QStringLiteral("mnuFileItem0"))->trigger();
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_TRUE(messages.texts[0].contains(QStringLiteral("a.txt: The new name is too long.")));
    // addFiles() writes each file's name as its content, which shows here that the file is still
    // the original.
    EXPECT_EQ(folder.content("a.txt"), "a.txt");
}

TEST_F(MainWindowTest, ClosingStoresTheFilterButExitDoesNot)
{
    {
        auto window = open();
        QComboBox *combo = control<QComboBox>(*window, "Combo2");
        combo->lineEdit()->clear();
        QTest::keyClicks(combo->lineEdit(), QStringLiteral("png"));
        // The menu's Exit ends the program without the steps of closing, so the typed filter is
        // not stored.
        window->findChild<QAction *>(QStringLiteral("mnuFileItem1"))->trigger();
        EXPECT_EQ(ended, 1);
        EXPECT_EQ(stored(QStringLiteral("Combo2")), QStringLiteral("<unset>"));
    }
    auto window = open();
    QComboBox *combo = control<QComboBox>(*window, "Combo2");
    combo->lineEdit()->clear();
    QTest::keyClicks(combo->lineEdit(), QStringLiteral("png"));
    window->close();
    // The count goes on from the first window: one end by Exit and one by closing.
    EXPECT_EQ(ended, 2);
    EXPECT_EQ(stored(QStringLiteral("Combo2")), QStringLiteral("png"));
}

TEST_F(MainWindowTest, TypedTextStaysAsTypedAndIsNotStoredWhenLeavingTheBox)
{
    folder.addFiles({"a.txt"});
    auto window = open();
    // Focus moves and their events need an active window, and leaving a box is what this test is
    // about.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    control<QComboBox>(*window, "Combo3")->setCurrentIndex(0);
    control<QLineEdit>(*window, "Text1")->setText(QStringLiteral("Trip"));

    struct Case
    {
        const char *combo;
        const char *typed;
        const char *key;
    };
    // A text that matches a list entry ignoring case, and one that matches exactly.
    for (const Case &c : {Case{"Combo1", "JPG", "Combo1"}, Case{"Combo1", "jpg", "Combo1"},
                          Case{"Combo2", "TXT", "Combo2"}, Case{"Combo2", "t", "Combo2"}}) {
        SCOPED_TRACE(std::string(c.combo) + " " + c.typed);
        QComboBox *combo = control<QComboBox>(*window, c.combo);
        combo->setFocus();
        combo->lineEdit()->selectAll();
        QTest::keyClicks(combo->lineEdit(), QString::fromLatin1(c.typed));
        // Return is the first moment at which a list entry could replace the text or be stored as
        // chosen; losing the focus in the next line is the second.
        QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
        control<QLineEdit>(*window, "Text1")->setFocus(); // leaving the box
        EXPECT_EQ(combo->currentText(), QString::fromLatin1(c.typed));
        EXPECT_EQ(stored(QString::fromLatin1(c.key)), QStringLiteral("<unset>"));
    }
    // The run must use the letter case as typed: a.txt becomes Trip001.JPG.
    control<QComboBox>(*window, "Combo1")->setEditText(QStringLiteral("JPG"));
    QTest::mouseClick(control<QPushButton>(*window, "Command4"), Qt::LeftButton);
    QTest::mouseClick(control<QPushButton>(*window, "Command1"), Qt::LeftButton);
    EXPECT_EQ(folder.names(), QList<QByteArray>{"Trip001.JPG"});

    // Opening a menu after typing stores nothing either; only closing the window does.
    window->findChild<QAction *>(QStringLiteral("mnuFileItem1"))->trigger();
    EXPECT_EQ(stored(QStringLiteral("Combo2")), QStringLiteral("<unset>"));
    EXPECT_EQ(stored(QStringLiteral("Combo1")), QStringLiteral("<unset>"));
}

// A click into a box that still reads its design text, then typing: the typed
// text replaces the design text. Typed text of the user's own is kept.
TEST_F(MainWindowTest, TypingOverTheDesignTextReplacesIt)
{
    // No filter or extension is stored, so both boxes still show their design text.
    auto window = open();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    control<QComboBox>(*window, "Combo3")->setCurrentIndex(0); // the extension box is open
    struct Case
    {
        const char *combo;
        const char *designText;
    };
    for (const Case &c : {Case{"Combo1", "Choose or Type the File Extension"}, Case{"Combo2", "Choose or Type"}}) {
        SCOPED_TRACE(c.combo);
        QLineEdit *edit = control<QComboBox>(*window, c.combo)->lineEdit();
        ASSERT_EQ(edit->text(), QString::fromLatin1(c.designText));
        // A click in the middle puts the cursor inside the text; without special care, typed
        // letters would land between those already there.
        const QPoint middle = edit->rect().center();
        QTest::mouseClick(edit, Qt::LeftButton, {}, middle);
        // Lets events queued by the click run before the first key, since a reaction to the click
        // may come after the click itself.
        QTest::qWait(0);
        QTest::keyClicks(edit, QStringLiteral("png"));
        EXPECT_EQ(edit->text(), QStringLiteral("png"));

        // The box must lose the focus, so that the next click enters it anew and could trigger a
        // replacement again.
        control<QLineEdit>(*window, "Text1")->setFocus();
        QTest::mouseClick(edit, Qt::LeftButton, {}, middle);
        QTest::qWait(0);
        QTest::keyClick(edit, Qt::Key_End);
        // The box now holds the user's "png". Added at the end this gives "pngx"; a replaced text
        // would read "x".
        QTest::keyClicks(edit, QStringLiteral("x"));
        EXPECT_EQ(edit->text(), QStringLiteral("pngx"));
    }
}

TEST_F(MainWindowTest, TabFollowsTheWindowsVisualOrderAndMenusHaveMnemonics)
{
    auto window = open();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    control<QComboBox>(*window, "Combo3")->setCurrentIndex(0); // every input open
    // The order a user sees, from the renaming options through the filter and folder lists to the
    // buttons. A disabled control would be left out by Tab, which is why type 0 is chosen first.
    const QStringList expected{"Combo3", "Text1",  "Combo1", "Text2", "Check2",   "Check3",   "Check4",  "Check1",
                               "Combo2", "Drive1", "Dir1",   "File1", "Command4", "Command1", "Command2"};
    control<QComboBox>(*window, "Combo3")->setFocus();
    QStringList visited;
    // One Tab for each expected name, so a wrong stop shows up as a difference in the lists and
    // the loop still ends.
    for (int step = 0; step < expected.size(); ++step) {
        QWidget *focus = QApplication::focusWidget();
        // An editable combo's focus sits in its line edit; a view's in itself.
        while (focus && focus->objectName().isEmpty())
            focus = focus->parentWidget();
        visited.append(focus ? focus->objectName() : QStringLiteral("<none>"));
        // Sent to the widget that really has the focus, which for an editable combo box is its
        // inner line edit.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(visited, expected);

    QTest::keyClick(window.get(), Qt::Key_F, Qt::AltModifier);
    auto *fileMenu = window->findChild<QMenu *>(QStringLiteral("mnuFile"));
    ASSERT_NE(fileMenu, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return fileMenu->isVisible(); }, 30000));
    // An open menu grabs mouse and keyboard, so it is closed before the window goes.
    fileMenu->close();
}

TEST_F(MainWindowTest, ACutOffFileNameShowsInFullAsATooltip)
{
    // The list sorts the three as "a.txt", the x's, the z's, which are rows 0, 1 and 2 below. The
    // longest name has 246 + 4 = 250 bytes and so stays within the usual limit of 255.
    const QByteArray longName = QByteArray(120, 'x') + ".txt";
    const QByteArray hugeName = QByteArray(246, 'z') + ".txt";
    folder.addFiles({"a.txt", longName, hugeName});
    auto window = open();
    auto *list = control<QListView>(*window, "File1");
    const auto tooltipAt = [&](int row) {
        QToolTip::hideText();
        // The row's rectangle is in the viewport's coordinates, so the event goes to the viewport;
        // the global position tells where the tip may appear.
        const QRect rect = list->visualRect(list->model()->index(row, 0));
        QHelpEvent event(QEvent::ToolTip, rect.center(), list->viewport()->mapToGlobal(rect.center()));
        QApplication::sendEvent(list->viewport(), &event);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    EXPECT_EQ(tooltipAt(0), QString()); // "a.txt" shows in full
    // A long name may be broken into lines for display; without the breaks it has to be the full
    // name.
    EXPECT_EQ(tooltipAt(1).remove(u'\n'), QString::fromLatin1(longName));

    // A name wider than the screen is wrapped within it, whole.
    const QString shown = tooltipAt(2);
    const QStringList lines = shown.split(u'\n');
    EXPECT_GT(lines.size(), 1);
    // Joined without a separator the lines give the name back, so wrapping added nothing but the
    // line breaks.
    EXPECT_EQ(lines.join(QString()), QString::fromLatin1(hugeName));
    const int screenWidth = list->screen()->availableGeometry().width();
    for (const QString &line : lines)
        EXPECT_LT(QFontMetrics(QToolTip::font()).horizontalAdvance(line), screenWidth);
}

TEST_F(MainWindowTest, AfterARunTheListShowsTheFirstRenamedFile)
{
    // Names f000.txt to f199.txt, padded so that they sort by number and row i holds file i.
    QList<QByteArray> names;
    for (int i = 0; i < 200; ++i)
        names.append(QByteArray("f") + QByteArray::number(i).rightJustified(3, '0') + ".txt");
    folder.addFiles(names);
    auto window = open();
    auto *list = control<QListView>(*window, "File1");
    // Scrolls to the middle, so that neither the first nor the last row is in view and a later
    // position must come from the run.
    list->scrollTo(list->model()->index(100, 0), QAbstractItemView::PositionAtTop);
    QCoreApplication::processEvents();

    // The first file's new name sorts last.
    control<QComboBox>(*window, "Combo3")->setCurrentIndex(3);
    control<QLineEdit>(*window, "Text1")->setText(QStringLiteral("g_"));
    // Row 0 alone: f000.txt becomes g_f000.txt, which sorts behind f199.txt and so moves to row
    // 199.
    window->fileSelection().fileList()->selectionModel()->select(window->fileSelection().fileList()->index(0),
                                                                 QItemSelectionModel::Select);
    QTest::mouseClick(control<QPushButton>(*window, "Command1"), Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_EQ(listed(*window).last(), QStringLiteral("g_f000.txt"));
    // The place of row 199 in the viewport's coordinates; its centre lies outside the viewport
    // unless the list has scrolled down to it.
    const QRect renamed = list->visualRect(list->model()->index(199, 0));
    EXPECT_TRUE(list->viewport()->rect().contains(renamed.center()));

    // A run that renames nothing shows the top.
    list->scrollTo(list->model()->index(100, 0), QAbstractItemView::PositionAtTop);
    QCoreApplication::processEvents();
    QTest::mouseClick(control<QPushButton>(*window, "Command1"), Qt::LeftButton); // nothing selected
    QCoreApplication::processEvents();
    // A point just inside the top left corner, so the row found there is the first one shown.
    EXPECT_EQ(list->indexAt(QPoint(2, 2)).row(), 0);
}

// The undo question's buttons in each language: the action by its name (in
// French, "Annuler" alone is Cancel), each with an access key of its own.
TEST_F(MainWindowTest, TheUndoQuestionNamesItsActionInEachLanguage)
{
    struct Case
    {
        const char *language;
        QStringList buttons;
    };
    const Case cases[] = {
        {"en", {"Undo Renaming", "Cancel"}},
        {"de", {"Umbenennen rückgängig machen", "Abbrechen"}},
        {"fr", {"Annuler le renommage", "Annuler"}},
    };
    folder.addFiles({"a.txt"});
    for (const Case &c : cases) {
        SCOPED_TRACE(c.language);
        // Sets the language before the window is built and holds it for this turn of the loop.
        const ProgramWords words(c.language);
        auto window = open();
        QTest::keyClicks(control<QLineEdit>(*window, "Text1"), QStringLiteral("Trip"));
        QTest::mouseClick(control<QPushButton>(*window, "Command4"), Qt::LeftButton);
        QTest::mouseClick(control<QPushButton>(*window, "Command1"), Qt::LeftButton);
        // Answers with the last button, Cancel in the language of the case, so the question is
        // looked at and nothing is undone.
        ModalTexts answers(c.buttons.last());
        window->undoLastRename();
        ASSERT_EQ(answers.buttons.size(), 1);
        EXPECT_EQ(answers.buttons.first(), c.buttons);
        // Takes the letter behind "&" of each caption in lower case, as access keys ignore case.
        // Two buttons sharing a letter would leave one entry in the set instead of two.
        QSet<QChar> keys;
        for (const QString &caption : answers.captions.first()) {
            const qsizetype amp = caption.indexOf(u'&');
            // There must be an ampersand with a character after it; otherwise reading the next one
            // would go past the end of the caption.
            ASSERT_TRUE(amp >= 0 && amp + 1 < caption.size()) << caption.toStdString();
            keys.insert(caption[amp + 1].toLower());
        }
        EXPECT_EQ(keys.size(), 2);
    }
}

TEST_F(MainWindowTest, UndoLastRenameAsksThenRestores)
{
    folder.addFiles({"a.txt", "b.txt"});
    auto window = open();
    QAction *undo = window->findChild<QAction *>(QStringLiteral("mnuFileUndo"));
    ASSERT_NE(undo, nullptr);
    EXPECT_EQ(undo->shortcut(), QKeySequence(QKeySequence::Undo));
    // With an empty history the entry is disabled; the run below enables it and gives it the count
    // and the folder's name.
    EXPECT_FALSE(undo->isEnabled()); // nothing to undo yet

    QTest::keyClicks(control<QLineEdit>(*window, "Text1"), QStringLiteral("Trip"));
    QTest::mouseClick(control<QPushButton>(*window, "Command4"), Qt::LeftButton);
    QTest::mouseClick(control<QPushButton>(*window, "Command1"), Qt::LeftButton);
    ASSERT_EQ(folder.names(), (QList<QByteArray>{"Trip001.txt", "Trip002.txt"}));
    auto *progress = control<QProgressBar>(*window, "ProgressBar1");
    EXPECT_EQ(progress->text(), QStringLiteral("2 files renamed. Ctrl+Z undoes it."));

    // The menu and the question name the folder by its last part, while the detail text gives the
    // full path.
    const QString folderName = QDir(folder.path()).dirName();
    EXPECT_TRUE(undo->isEnabled());
    EXPECT_EQ(undo->text(), QStringLiteral("&Undo Renaming of 2 Files in %1").arg(folderName));
    {
        // Ctrl+Z in the name box just typed in: the run, as the bar says, not the typing.
        QLineEdit *nameBox = control<QLineEdit>(*window, "Text1");
        QApplication::setActiveWindow(window.get());
        nameBox->setFocus();
        // Cancelled, so that this part tests where the key goes and the files keep their new names
        // for the real undo below.
        ModalTexts answers(QStringLiteral("Cancel"));
        QTest::keyClick(nameBox, Qt::Key_Z, Qt::ControlModifier);
        // A line edit takes Ctrl+Z as the undo of typing by itself. The unchanged "Trip" shows
        // that the key reached the window's action instead.
        EXPECT_EQ(nameBox->text(), QStringLiteral("Trip"));
        ASSERT_EQ(answers.texts.size(), 1);
        EXPECT_EQ(answers.texts.first(), QStringLiteral("Undo Renaming of 2 Files in %1?").arg(folderName));
        // Nothing was replaced, so nothing comes back from the Trash.
        EXPECT_EQ(answers.details.first(),
                  QStringLiteral("The files renamed in %1 get their old names back.")
                      .arg(QFileInfo(folder.path()).canonicalFilePath()));
        EXPECT_EQ(answers.buttons.first(), (QStringList{"Undo Renaming", "Cancel"}));
        EXPECT_EQ(answers.icons.first(), QMessageBox::Question);
        EXPECT_EQ(folder.names(), (QList<QByteArray>{"Trip001.txt", "Trip002.txt"}));
    }
    {
        // A new collector for the second question, with the other answer.
        ModalTexts answers(QStringLiteral("Undo Renaming"));
        undo->trigger();
        EXPECT_EQ(answers.texts.size(), 1);
    }
    EXPECT_EQ(folder.names(), (QList<QByteArray>{"a.txt", "b.txt"}));
    EXPECT_EQ(listed(*window), (QStringList{"a.txt", "b.txt"}));
    // The bar must tell the new state; its old text still offered an undo that has now been used.
    EXPECT_EQ(progress->text(), QStringLiteral("2 files have their old names again."));
    EXPECT_FALSE(undo->isEnabled());
    // Without a run to undo the entry goes back to its general wording.
    EXPECT_EQ(undo->text(), QStringLiteral("&Undo Last Rename"));
}

// The question tells of the Trash only when the run replaced a file.
TEST_F(MainWindowTest, UndoOfAReplacingRunSaysTheTrashGivesBack)
{
    // The one new name, Trip001.txt, is taken from the start, so the run has to replace a file.
    folder.addFiles({"a.txt", "Trip001.txt"});
    auto window = open();
    QTest::keyClicks(control<QLineEdit>(*window, "Text1"), QStringLiteral("Trip"));
    // Unticks the don't-overwrite box. Left ticked, the run would avoid the taken name with an
    // underscore and replace nothing.
    control<QCheckBox>(*window, "Check4")->setChecked(false);
    // Row 0 is a.txt: the list ignores case in sorting, while folder.names() goes by bytes and
    // puts "Trip001.txt" first.
    window->fileSelection().fileList()->selectionModel()->select(window->fileSelection().fileList()->index(0),
                                                                 QItemSelectionModel::Select);
    QTest::mouseClick(control<QPushButton>(*window, "Command1"), Qt::LeftButton);
    ASSERT_EQ(folder.names(), QList<QByteArray>{"Trip001.txt"});

    ModalTexts answers(QStringLiteral("Undo Renaming"));
    window->findChild<QAction *>(QStringLiteral("mnuFileUndo"))->trigger();
    ASSERT_EQ(answers.details.size(), 1);
    EXPECT_EQ(answers.details.first(),
              QStringLiteral("The files renamed in %1 get their old names back, and the files the run replaced come "
                             "back from the Trash.")
                  .arg(QFileInfo(folder.path()).canonicalFilePath()));
    // Both files are back: a.txt under its old name, and the replaced one from the Trash.
    EXPECT_EQ(folder.names(), (QList<QByteArray>{"Trip001.txt", "a.txt"}));
}

TEST_F(MainWindowTest, InterruptedRunAsksAtStart)
{
    ASSERT_NO_FATAL_FAILURE(recordRunStoppedAfterItsFirstRename());

    // Made before the window, since the question comes by itself after the start and not in answer
    // to a click.
    ModalTexts answers(QStringLiteral("Undo"));
    auto window = open();
    // The question arrives through the event loop once open() has returned, so the test waits for
    // it.
    QTRY_COMPARE_WITH_TIMEOUT(answers.texts.size(), 1, 5000);
    EXPECT_EQ(answers.texts.first(),
              QStringLiteral("A rename in %1 was interrupted: 1 of 2 files have their new names.").arg(folder.path()));
    // Each answer says what it does.
    QStringList buttons = answers.buttons.first();
    // Button order depends on the platform's style; sorted, the comparison tests which answers
    // there are.
    buttons.sort();
    EXPECT_EQ(buttons, (QStringList{"Finish", "Later", "Undo"}));
    for (const char *said : {"\"Finish\" gives the other file its new name too.",
                             "\"Undo\" gives the renamed file its old name back.", "No file is lost"})
        EXPECT_TRUE(answers.details.first().contains(QLatin1String(said))) << answers.details.first().toStdString();
    EXPECT_EQ(answers.icons.first(), QMessageBox::Warning);
    EXPECT_EQ(answers.aboveAll.first(), true); // not hidden below the top-most help viewer
    // The answer "Undo" took back the single rename that had been done, and b.txt had not been
    // touched yet.
    EXPECT_EQ(folder.names(), (QList<QByteArray>{"a.txt", "b.txt"}));
    EXPECT_EQ(listed(*window), (QStringList{"a.txt", "b.txt"}));
    EXPECT_EQ(control<QProgressBar>(*window, "ProgressBar1")->text(), QStringLiteral("The interrupted run is undone."));
}

// Put off with "Later", an interrupted run still holds its folder: Rename Now
// there is refused, as the command line and the preview refuse it, the
// question comes again, and the run stays as it was, to be resolved.
TEST_F(MainWindowTest, RenameNowIsRefusedWhileAnInterruptedRunWaits)
{
    ASSERT_NO_FATAL_FAILURE(recordRunStoppedAfterItsFirstRename());
    // A second view of the history the window uses, to read the run's state from outside.
    const RunHistory history(RunHistory::folderFor(kProduct), RealFiles());

    ModalTexts answers(QStringLiteral("Later"));
    auto window = open();
    // The first question, at the start, is put off with "Later".
    QTRY_COMPARE_WITH_TIMEOUT(answers.texts.size(), 1, 5000);
    control<QComboBox>(*window, "Combo3")->setCurrentIndex(1);
    control<QLineEdit>(*window, "Text1")->setText(QStringLiteral("Trip"));
    // Both files in the list, b.txt and new-a.txt, are selected, so there is work that Rename Now
    // has to refuse.
    window->fileSelection().fileList()->selectionModel()->select(
        QItemSelection(window->fileSelection().fileList()->index(0), window->fileSelection().fileList()->index(1)),
        QItemSelectionModel::Select);
    QTest::mouseClick(control<QPushButton>(*window, "Command1"), Qt::LeftButton);
    // Three texts by now: the question at the start, the refusal, and the question once more.
    QTRY_COMPARE_WITH_TIMEOUT(answers.texts.size(), 3, 5000);
    const QString id = history.list().first().run.id;
    EXPECT_EQ(answers.texts[1],
              QStringLiteral("An earlier run in this folder was interrupted (run %1). Finish it or undo it, then "
                             "rename again.")
                  .arg(id));
    EXPECT_TRUE(answers.texts[2].startsWith(QLatin1String("A rename in"))) << answers.texts[2].toStdString();
    // The half-done state is untouched: new-a.txt from the first rename and b.txt still waiting
    // for its turn.
    EXPECT_EQ(folder.names(), (QList<QByteArray>{"b.txt", "new-a.txt"}));
    // The refusal and the second "Later" must not have settled the run or recorded another one.
    const QList<RunHistory::Entry> waiting = InterruptedRuns(history);
    ASSERT_EQ(waiting.size(), 1);
    EXPECT_EQ(waiting.first().run.id, id);
    // And it can still be undone.
    window.reset();
    // The window is gone by now, and the run is opened through the history by its id, as the
    // question was not answered with an undo.
    auto opened = history.open(id);
    ASSERT_TRUE(std::holds_alternative<JournalFile>(opened));
    EXPECT_TRUE(UndoRun(std::get<JournalFile>(opened), &history).problems.isEmpty());
    EXPECT_EQ(folder.names(), (QList<QByteArray>{"a.txt", "b.txt"}));
}

// An interrupted run whose folder is gone can't be resolved: the question
// says so and offers to forget it, and once forgotten it no longer asks.
TEST_F(MainWindowTest, InterruptedRunInAFolderThatIsGoneCanBeForgotten)
{
    // A made-up run over a folder that is not created. Its device and inode numbers are arbitrary,
    // as there is nothing to compare them with.
    RunRecord run;
    run.started = QDateTime::currentDateTimeUtc();
    run.folder = folder.nativePath() + "/gone";
    run.folderDevice = 1;
    run.folderInode = 2;
    run.changes.append({"a.txt", "b.txt", 3, 0, {}});
    {
        const RunHistory history(RunHistory::folderFor(kProduct), RealFiles());
        ASSERT_TRUE(std::holds_alternative<JournalFile>(history.record(run)));
    }
    {
        // The collector answers with the button of this name, one that the question of the test
        // above does not offer.
        ModalTexts answers(QStringLiteral("Forget It"));
        auto window = open();
        QTRY_COMPARE_WITH_TIMEOUT(answers.texts.size(), 1, 5000);
        EXPECT_TRUE(answers.texts.first().contains(QLatin1String("the folder is gone")))
            << answers.texts.first().toStdString();
    }
    // Collects a question in case one comes, which would be a failure: the run was forgotten in
    // the block above.
    ModalTexts none;
    auto window = open();
    // Polled for as long as the question would take to come; it comes at once when it does.
    EXPECT_FALSE(QTest::qWaitFor([&] { return !none.texts.isEmpty(); }, 1000));
    // Forgetting keeps the entry in the history and changes its state, which is what stops the
    // question.
    EXPECT_EQ(RunHistory(RunHistory::folderFor(kProduct), RealFiles()).list().first().run.state, RunState::Forgotten);
}

// The preview window, while it is shown.
QWidget *previewWindow()
{
    // A closed window can remain in this list until its deferred delete runs; testing for
    // visibility passes it over.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("PreviewWindow") && w->isVisible())
            return w;
    return nullptr;
}

PreviewShown previewShown()
{
    QWidget *window = previewWindow();
    // A text of its own for the missing window: it fails the comparison with a clear message
    // instead of following a null pointer.
    if (!window)
        return {QStringLiteral("<no preview window>"), QString()};
    auto *table = window->findChild<QTableView *>(QStringLiteral("previewTable"));
    // The model is read and not the painted cells, so the names are whole even where the table
    // cuts them.
    const QAbstractItemModel *rows = table->model();
    return {window->findChild<QLabel *>(QStringLiteral("previewSummary"))->text(),
            rows->rowCount() > 0 ? rows->index(0, 1).data().toString() : QString()};
}

// Waits until the preview shows `expected`; returns what it shows then.
PreviewShown previewShows(const PreviewShown &expected)
{
    (void)QTest::qWaitFor([&] { return previewShown() == expected; }, 5000);
    // Read again after the wait: on a timeout the caller's comparison fails and prints what the
    // preview showed instead.
    return previewShown();
}

std::unique_ptr<MainWindow> MainWindowTest::openPreviewOfAll(const PreviewShown &planned)
{
    auto window = open();
    // Name and selection are set before the preview opens, so its first plan is already the one
    // waited for.
    control<QLineEdit>(*window, "Text1")->setText(QStringLiteral("Trip"));
    window->fileSelection().selectAll();
    window->openPreview();
    // Reported without ending the test, because a function that returns a value can't use ASSERT;
    // a caller that depends on the plan checks for failures itself.
    EXPECT_EQ(previewShows(planned), planned);
    return window;
}

std::unique_ptr<MainWindow> MainWindowTest::openPreviewOfTwoFiles()
{
    // With the name "Trip", the starting number 1 and zero fill, these become Trip001.txt and
    // Trip002.txt.
    folder.addFiles({"a.txt", "b.txt"});
    return openPreviewOfAll({QStringLiteral("2 selected: 2 renamed"), QStringLiteral("Trip001.txt")});
}

// Each step changes one input through its control, in order; the preview
// follows each one.
TEST_F(MainWindowTest, PreviewFollowsEveryInput)
{
    // Trip9.png is there to collide with a later step, and c.txt to be left out by the filter.
    folder.addFiles({"a.gif", "b.gif", "c.txt", "Trip9.png"});
    folder.addFolder("sub");
    folder.addFile("sub/d.gif");
    auto window = open();
    // The actions in the order of the menu: the preview has to stand between renaming and Exit.
    const QList<QAction *> items = window->findChild<QMenu *>(QStringLiteral("mnuFile"))->actions();
    QStringList names;
    for (QAction *item : items)
        names.append(item->objectName());
    EXPECT_LT(names.indexOf(QStringLiteral("mnuFileItem0")), names.indexOf(QStringLiteral("mnuFilePreview")));
    EXPECT_LT(names.indexOf(QStringLiteral("mnuFilePreview")), names.indexOf(QStringLiteral("mnuFileItem1")));
    QAction *preview = window->findChild<QAction *>(QStringLiteral("mnuFilePreview"));
    EXPECT_EQ(preview->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    preview->trigger();
    ASSERT_NE(previewWindow(), nullptr);
    EXPECT_EQ(previewWindow()->windowTitle(), QStringLiteral("Preview New Names"));

    MainWindow &w = *window;
    // Opens a folder through the list: finds the row that carries the path, makes it current, and
    // presses Return, which opens it.
    const auto openFolder = [&w](const QString &path) {
        auto *list = control<QListWidget>(w, "Dir1");
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->data(Qt::UserRole).toString() == path)
                list->setCurrentRow(i);
        QTest::keyClick(list, Qt::Key_Return);
    };
    const QString sub = folder.path() + QStringLiteral("/sub");
    // One input changed through its control, and what the preview must show once it has caught up.
    struct Step
    {
        const char *input;
        std::function<void()> change;
        PreviewShown shown;
    };
    // Each step builds on those before it, so the order is part of the test. With number 8 and no
    // zero fill the two gifs get Trip8.png and Trip9.png. The second name is taken: with
    // don't-overwrite on, that file gets underscores, and with it off it replaces the other.
    // Before that, number 99 with zero fill gives Trip099.png.
    const Step steps[] = {
        {"nothing typed yet", [] {}, {QStringLiteral("You must enter a file name."), QString()}},
        {"new name",
         [&] { control<QLineEdit>(w, "Text1")->setText(QStringLiteral("Trip")); },
         {QStringLiteral("0 selected"), QString()}},
        {"selection",
         [&] { w.fileSelection().selectAll(); },
         {QStringLiteral("4 selected: 4 renamed"), QStringLiteral("Trip001.gif")}},
        {"filter box",
         [&] { control<QCheckBox>(w, "Check1")->setChecked(true); },
         {QStringLiteral("0 selected"), QString()}},
        {"filter text",
         [&] {
             // A new filter reads the list anew and drops the selection, so the files are selected
             // again.
             control<QComboBox>(w, "Combo2")->setEditText(QStringLiteral("gif"));
             w.fileSelection().selectAll();
         },
         {QStringLiteral("2 selected: 2 renamed"), QStringLiteral("Trip001.gif")}},
        {"renaming type",
         [&] { control<QComboBox>(w, "Combo3")->setCurrentIndex(0); },
         {QStringLiteral("You must enter a file extension."), QString()}},
        {"new extension",
         [&] { control<QComboBox>(w, "Combo1")->setEditText(QStringLiteral("png")); },
         {QStringLiteral("2 selected: 2 renamed"), QStringLiteral("Trip001.png")}},
        {"starting number",
         [&] { control<QLineEdit>(w, "Text2")->setText(QStringLiteral("99")); },
         {QStringLiteral("2 selected: 2 renamed"), QStringLiteral("Trip099.png")}},
        {"zero fill",
         [&] { control<QCheckBox>(w, "Check2")->setChecked(false); },
         {QStringLiteral("2 selected: 2 renamed"), QStringLiteral("Trip99.png")}},
        {"a number whose name is taken",
         [&] { control<QLineEdit>(w, "Text2")->setText(QStringLiteral("8")); },
         {QStringLiteral("2 selected: 1 renamed, 1 gets underscores"), QStringLiteral("Trip8.png")}},
        {"don't overwrite",
         [&] { control<QCheckBox>(w, "Check4")->setChecked(false); },
         {QStringLiteral("2 selected: 1 renamed, 1 replaces a file"), QStringLiteral("Trip8.png")}},
        {"folder",
         [&] {
             // The subfolder holds d.gif alone, which takes number 8 without a collision.
             openFolder(sub);
             w.fileSelection().selectAll();
         },
         {QStringLiteral("1 selected: 1 renamed"), QStringLiteral("Trip8.png")}},
    };
    for (const Step &step : steps) {
        // Changes and then waits, step by step: a preview that missed one input would keep the old
        // plan and fail under that step's name.
        step.change();
        EXPECT_EQ(previewShows(step.shown), step.shown) << step.input;
    }
    EXPECT_EQ(w.fileSelection().dirPath(), sub);

    // The folder goes away while the preview is open: the preview says so by
    // itself, and the window goes on working.
    ASSERT_TRUE(QDir(sub).removeRecursively());
    const PreviewShown gone{QStringLiteral("The folder %1 does not exist.").arg(sub),
                            QString()};
    EXPECT_EQ(previewShows(gone), gone);
    // Another input changes while the folder is missing; the preview must stay with its refusal.
    control<QLineEdit>(w, "Text1")->setText(QStringLiteral("Beach"));
    EXPECT_EQ(previewShows(gone), gone);
    {
        ModalTexts messages; // Rename Now refuses in the same words
        QTest::mouseClick(control<QPushButton>(w, "Command1"), Qt::LeftButton);
        EXPECT_EQ(messages.texts, QStringList{gone.summary});
    }
    // Back in the first folder the filter, the extension and the number 8 are still set.
    // Beach8.png and Beach9.png are free names, so both files count as plainly renamed.
    openFolder(folder.path());
    w.fileSelection().selectAll();
    const PreviewShown back{QStringLiteral("2 selected: 2 renamed"), QStringLiteral("Beach8.png")};
    EXPECT_EQ(previewShows(back), back);
    // Planning alone has renamed nothing. The names are in byte order, with the capital T first.
    EXPECT_EQ(folder.names(), (QList<QByteArray>{"Trip9.png", "a.gif", "b.gif", "c.txt"}));
}

// Whether the preview was open is stored; it comes back at start-up when it
// was open as the program ended, and not when the user had closed it. Its size
// and place come back with it.
TEST_F(MainWindowTest, PreviewComesBackWhenItWasOpen)
{
    folder.addFiles({"a.txt"});
    // A stored name keeps the preview from refusing for want of one; with nothing selected it then
    // reads "0 selected".
    store(QStringLiteral("Text1"), QStringLiteral("Trip"));
    {
        auto window = open();
        EXPECT_EQ(previewWindow(), nullptr);
        EXPECT_EQ(stored(QStringLiteral("showPreview")), QStringLiteral("<unset>"));
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QTest::keySequence(window.get(), QKeySequence(Qt::CTRL | Qt::Key_P));
        ASSERT_NE(previewWindow(), nullptr);
        // Stored on opening and not at the end, since an end of the program need not close the
        // window first.
        EXPECT_EQ(stored(QStringLiteral("showPreview")), QStringLiteral("1"));
        // The place is set while the window is open, and the block then ends without close(): the
        // preview still counts as open, and its place must be kept all the same.
        previewWindow()->setGeometry(40, 50, 500, 300);
        // Ending the program runs no window's closing steps.
    }
    // Removes the first program's preview; a leftover one could pass for the preview of the next
    // start.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(previewWindow(), nullptr);
    {
        auto window = open();
        // The preview comes back by itself after the start, through the event loop.
        ASSERT_TRUE(QTest::qWaitFor([] { return previewWindow() != nullptr; }, 5000));
        EXPECT_EQ(previewShows({QStringLiteral("0 selected"), QString()}).summary, QStringLiteral("0 selected"));
        EXPECT_EQ(previewWindow()->geometry(), QRect(40, 50, 500, 300)); // where the user left it
        previewWindow()->resize(520, 320);
        previewWindow()->close();
        // Closed by the user: the next start must not bring it back.
        EXPECT_EQ(stored(QStringLiteral("showPreview")), QStringLiteral("0"));
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    {
        auto window = open();
        // The full second is waited out to show that no preview comes.
        EXPECT_FALSE(QTest::qWaitFor([] { return previewWindow() != nullptr; }, 1000));
        window->findChild<QAction *>(QStringLiteral("mnuFilePreview"))->trigger();
        ASSERT_NE(previewWindow(), nullptr);
        // The size is kept although the preview was closed, and is used when the user opens it by
        // the menu.
        EXPECT_EQ(previewWindow()->size(), QSize(520, 320));
        previewWindow()->close();
    }
    // A damaged stored place is passed over: the window goes beside the main window.
    store(QStringLiteral("previewGeometry"), QStringLiteral("not a place"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto window = open();
    window->findChild<QAction *>(QStringLiteral("mnuFilePreview"))->trigger();
    ASSERT_NE(previewWindow(), nullptr);
    // If the damaged text were passed over in favour of an older place, the size would be 520 by
    // 320 again.
    EXPECT_NE(previewWindow()->size(), QSize(520, 320));
}

// Opened again after the inputs changed, the preview shows nothing of what
// it showed before it was closed: only the new names, once they are planned.
TEST_F(MainWindowTest, ReopenedPreviewNeverShowsTheOldNames)
{
    auto window = openPreviewOfTwoFiles();
    ASSERT_NE(previewWindow(), nullptr);
    previewWindow()->close();

    // Changed while the preview is closed, so the plan it last showed is out of date when it opens
    // again.
    control<QLineEdit>(*window, "Text1")->setText(QStringLiteral("Beach"));
    window->openPreview();
    // Read at once, without waiting. Waiting for the final state would miss old names that show
    // for a moment.
    EXPECT_EQ(previewShown(), (PreviewShown{QStringLiteral("Updating..."), QString()}));
    const PreviewShown after{QStringLiteral("2 selected: 2 renamed"), QStringLiteral("Beach001.txt")};
    EXPECT_EQ(previewShows(after), after);
}

// A run started with the preview open: the preview then shows the list as it
// was read after the run, planned against the renamed files.
TEST_F(MainWindowTest, PreviewFollowsARun)
{
    auto window = openPreviewOfTwoFiles();
    ASSERT_NE(previewWindow(), nullptr);

    // The click returns after the run is over, so the folder can be compared in the next line.
    QTest::mouseClick(control<QPushButton>(*window, "Command1"), Qt::LeftButton);
    EXPECT_EQ(folder.names(), (QList<QByteArray>{"Trip001.txt", "Trip002.txt"}));
    // After the run the list is read anew and nothing is selected, which the open preview has to
    // follow.
    const PreviewShown nothingSelected{QStringLiteral("0 selected"), QString()};
    EXPECT_EQ(previewShows(nothingSelected), nothingSelected);
    {
        // Ctrl+Z in the preview asks to undo the run, as in the main window.
        QWidget *preview = previewWindow();
        // The key must come from the preview as the active window, so that its own way to the undo
        // is tested.
        QApplication::setActiveWindow(preview);
        ModalTexts answers(QStringLiteral("Cancel"));
        QTest::keyClick(preview, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(answers.texts.size(), 1);
    }
    window->fileSelection().selectAll();
    // The starting number is still 1, as Check3 is not ticked. The selected Trip001.txt and
    // Trip002.txt would therefore get the names they have.
    const PreviewShown after{QStringLiteral("2 selected: 2 unchanged"), QStringLiteral("Trip001.txt")};
    EXPECT_EQ(previewShows(after), after);
}

// A run right after a change of the selection, before the preview has planned
// it again, renames the new selection, not the one the preview last showed.
TEST_F(MainWindowTest, ARunRightAfterAChangeOfSelectionRenamesTheNewSelection)
{
    auto window = openPreviewOfTwoFiles();
    FileListModel *files = window->fileSelection().fileList();
    // Takes b.txt out of the selection. No events are processed before the click, so the preview's
    // last plan still names both files.
    files->selectionModel()->select(files->index(1), QItemSelectionModel::Deselect);
    QTest::mouseClick(control<QPushButton>(*window, "Command1"), Qt::LeftButton);
    const QList<QByteArray> names = folder.names();
    // One of the two has a new name and b.txt keeps its own; a run by the old plan would have
    // renamed both.
    EXPECT_EQ(names.size(), 2);
    EXPECT_TRUE(names.contains("b.txt")) << names.join(' ').constData();
    EXPECT_FALSE(names.contains("a.txt")) << names.join(' ').constData();
}

// The rows of the preview, each "old>new", and the date column's texts.
QStringList previewRows(int column = -1)
{
    // Needs an open preview, as the window is used without a check. A column of -1 gives the pairs
    // of old and new name, another number the texts of that column.
    const QAbstractItemModel *rows = previewWindow()->findChild<QTableView *>(QStringLiteral("previewTable"))->model();
    QStringList texts;
    for (int row = 0; row < rows->rowCount(); ++row)
        texts.append(column >= 0
                         ? rows->index(row, column).data().toString()
                         : rows->index(row, 0).data().toString() + u'>' + rows->index(row, 1).data().toString());
    return texts;
}

// Another program copies thousands of files into the folder and deletes
// them again while the preview is open, one of them in the way of a new
// name: the preview still settles on what the run would do, and a run
// started meanwhile renames the files it planned and touches no other.
TEST_F(MainWindowTest, AFolderFillingUpWhileThePreviewIsOpen)
{
    // The number 50 belongs to p049.txt, since the files count from 0 and the names from 1. Its
    // new name is the one that gets blocked.
    constexpr int kFiles = 100;
    for (int i = 0; i < kFiles; ++i)
        folder.addFile(QByteArray("p") + QByteArray::number(i).rightJustified(3, '0') + ".txt");
    auto window = openPreviewOfAll({QStringLiteral("100 selected: 100 renamed"), QStringLiteral("Trip0001.txt")});
    // The helper reports a wrong plan without stopping, so the test is ended here, before the
    // second thread starts.
    ASSERT_FALSE(testing::Test::HasFailure());

    // Shared between the two threads, hence atomic: this one tells the copier to stop, and the
    // copier tells how far it is.
    std::atomic<bool> stop = false;
    std::atomic<int> copied = 0;
    // From here to join() the function must not be left, for instance by an ASSERT: destroying a
    // thread that was not joined ends the whole process.
    std::thread copier([&] {
        folder.addFile("Trip0050.txt", "the other program's");
        // From the 501st copy on, each new file removes the one made 500 before it: n = 500
        // deletes copy0.dat. The folder keeps changing but holds a bounded number of copies.
        for (int n = 0; !stop; ++n) {
            folder.addFile("copy" + QByteArray::number(n) + ".dat");
            if (n >= 500) // keeps a few hundred, as a copy that moves files along
                ::unlink((folder.nativePath() + "/copy" + QByteArray::number(n - 500) + ".dat").constData());
            // Raised after the file is there, so the count covers copies that are complete.
            copied = n + 1;
        }
    });
    // The ">" is part of what is compared, so that an old name which merely begins with the same
    // letters does not match.
    const auto newNameOf = [](const QString &old) {
        for (const QString &row : previewRows())
            if (row.startsWith(old + u'>'))
                return row.section(u'>', 1);
        return QString();
    };
    // Waits for two things at once: over 3000 copies made, so that the folder was really busy, and
    // the plan giving p049.txt its underscore because of the other program's file.
    const bool followed = QTest::qWaitFor(
        [&] { return copied > 3000 && newNameOf(QStringLiteral("p049.txt")) == QLatin1String("Trip0050_.txt"); },
        20000);
    // Run while the copier is still working, to have files come and go during the renaming itself.
    window->renameNow();
    stop = true;
    // The folder must be at rest before it is compared, and the thread has to end before its
    // variables do.
    copier.join();
    EXPECT_TRUE(followed) << newNameOf(QStringLiteral("p049.txt")).toStdString();

    for (int i = 0; i < kFiles; ++i) {
        // addFile() without a text writes the file's name as its content, so the old name can be
        // read from the renamed file.
        const QByteArray old = QByteArray("p") + QByteArray::number(i).rightJustified(3, '0') + ".txt";
        const QByteArray renamed
            = "Trip" + QByteArray::number(i + 1).rightJustified(4, '0') + (i + 1 == 50 ? "_.txt" : ".txt");
        EXPECT_EQ(folder.content(renamed), old) << renamed.constData();
    }
    // The file in the way keeps both its name and its content: it was neither replaced nor
    // renamed.
    EXPECT_EQ(folder.content("Trip0050.txt"), "the other program's");
    int copies = 0;
    for (const QByteArray &name : folder.names()) {
        if (name.startsWith("copy")) {
            ++copies;
            EXPECT_EQ(folder.content(name), name);
        } else {
            EXPECT_TRUE(name.startsWith("Trip")) << name.constData();
        }
    }
    // The 100 renamed files, the other program's Trip0050.txt and the copies left: nothing was
    // lost and nothing added.
    EXPECT_EQ(folder.names().size(), kFiles + 1 + copies);
}

// The order is chosen in the File menu or in the preview; each shows the
// other's choice and it is stored at once. The preview lists the files in
// the order the run numbers them, and the run does as it showed.
// A shoot named by an earlier run, renumbered by the date taken: the names
// the run frees are found in the order the photos are numbered in, so the
// preview and the run give each its place's name without an underscore.
TEST_F(MainWindowTest, RenumberingPhotosByDateTakenNeedsNoUnderscores)
{
    // A fixed time zone, so that the dates mean the same on machines set to different ones.
    const LocalZone utc("UTC");
    // a10 was taken first: by date taken the series is a ring.
    const QList<QByteArray> byTaken
        = {"a10.jpg", "a2.jpg", "a3.jpg", "a4.jpg", "a5.jpg", "a6.jpg", "a7.jpg", "a8.jpg", "a9.jpg"};
    // Keeps the strings alive, because the photos are described by plain character pointers into
    // them.
    std::vector<std::string> dates;
    // At most nine photos, so the second is a single digit and the written 0 makes it two: 00 to
    // 08.
    for (int i = 0; i < int(byTaken.size()); ++i)
        dates.push_back(QStringLiteral("2024:07:01 10:00:0%1").arg(i).toStdString());
    QHash<QByteArray, QByteArray> contents;
    for (int i = 0; i < int(byTaken.size()); ++i) {
        // All the photos get the same modification time, so the order can come from the date taken
        // alone.
        MakePhoto(folder, {byTaken[i].constData(), dates[size_t(i)].c_str(), nullptr, nullptr, "2020-01-01T00:00:00"});
        // Remembered by old name, to find out after the run which photo ended up under which name.
        contents.insert(byTaken[i], folder.content(byTaken[i]));
    }
    auto window = open();
    control<QLineEdit>(*window, "Text1")->setText(QStringLiteral("a"));
    // Counting from 2 makes the ring: a10 becomes a2, a2 becomes a3, and so on to a9, which
    // becomes a10. Each new name is still held by another photo of the series, so not one of them
    // is free at the beginning.
    control<QLineEdit>(*window, "Text2")->setText(QStringLiteral("2"));
    control<QCheckBox>(*window, "Check2")->setChecked(false); // no zero fill
    control<QComboBox>(*window, "Combo3")->setCurrentIndex(1);
    control<QAction>(*window, "mnuFileNumberBy_taken")->trigger();
    window->fileSelection().selectAll();
    window->openPreview();
    // The photo at place i of the date order gets number i + 2.
    QStringList expected;
    for (int i = 0; i < int(byTaken.size()); ++i)
        expected.append(QString::fromUtf8(byTaken[i]) + QStringLiteral(">a%1.jpg").arg(i + 2));
    EXPECT_TRUE(QTest::qWaitFor([&] { return previewRows() == expected; }, 5000))
        << previewRows().join(u' ').toStdString();

    // The run has to carry out the ring without losing a file: a plain rename of a10 to a2 would
    // overwrite the old a2.
    window->renameNow();
    for (int i = 0; i < int(byTaken.size()); ++i)
        EXPECT_EQ(folder.content(QStringLiteral("a%1.jpg").arg(i + 2).toUtf8()), contents.value(byTaken[i]))
            << byTaken[i].constData();
    // The same number of files as before, so no temporary name and no extra copy is left behind.
    EXPECT_EQ(folder.names().size(), byTaken.size());
    window.reset();
}

TEST_F(MainWindowTest, PhotosAreNumberedByTheDateTheyWereTaken)
{
    // Dates taken and modification times are compared with each other and shown as text; a fixed
    // zone makes both the same on different machines.
    const LocalZone utc("UTC");
    for (const Photo &photo : MixedShoot())
        MakePhoto(folder, photo);
    auto window = open();
    EXPECT_TRUE(control<QAction>(*window, "mnuFileNumberBy_name")->isChecked()); // name order by default
    control<QLineEdit>(*window, "Text1")->setText(QStringLiteral("Trip"));
    // Type 1 changes the file name and keeps the extension, so its names hold the counter and the
    // order matters.
    control<QComboBox>(*window, "Combo3")->setCurrentIndex(1);
    window->fileSelection().selectAll();

    auto *note = control<QLabel>(*window, "numberOrderNote");
    EXPECT_FALSE(note->isVisible());
    control<QAction>(*window, "mnuFileNumberBy_taken")->trigger();
    EXPECT_EQ(stored(QStringLiteral("numberOrder")), QStringLiteral("taken"));
    // The main window says the counter follows the dates, where the counter is used.
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(note->text(), QStringLiteral("Numbered by date taken"));
    // The chosen order stays while the note goes: it shows where the type in use has a counter.
    control<QComboBox>(*window, "Combo3")->setCurrentIndex(3); // a prefix has no counter
    EXPECT_FALSE(note->isVisible());
    control<QComboBox>(*window, "Combo3")->setCurrentIndex(1);
    EXPECT_TRUE(note->isVisible());
    window->openPreview();
    const PreviewShown planned{QStringLiteral("6 selected: 6 renamed"), QStringLiteral("Trip001.jpg")};
    ASSERT_EQ(previewShows(planned), planned);
    // The same choice as in the menu, here in the preview's own box; the rest of the test changes
    // it from both sides.
    auto *order = previewWindow()->findChild<QComboBox *>(QStringLiteral("previewNumberOrder"));
    EXPECT_EQ(order->currentText(), QStringLiteral("Date Taken"));
    EXPECT_EQ(previewRows(), kMixedShootByTaken);
    const QStringList dates = previewRows(PreviewModel::DateColumn);
    // The column says which date was used. The second photo has no date taken, so its modification
    // time decides its place.
    EXPECT_EQ(dates.first(), QStringLiteral("2024-07-01 07:30:00, taken"));
    EXPECT_EQ(dates[1], QStringLiteral("2024-07-01 08:00:00, modified (no date taken in the file)"));
    auto *table = previewWindow()->findChild<QTableView *>(QStringLiteral("previewTable"));
    EXPECT_FALSE(table->isColumnHidden(PreviewModel::DateColumn));

    // Chosen in the preview: the menu and the stored key follow.
    order->setFocus();
    // Works the box by key, as a user would; it moves from Date Taken to the next entry, Date
    // Modified.
    QTest::keyClick(order, Qt::Key_Down);
    EXPECT_EQ(order->currentText(), QStringLiteral("Date Modified"));
    EXPECT_TRUE(control<QAction>(*window, "mnuFileNumberBy_modified")->isChecked());
    EXPECT_EQ(stored(QStringLiteral("numberOrder")), QStringLiteral("modified"));
    EXPECT_EQ(note->text(), QStringLiteral("Numbered by date modified"));
    // The order changes at once, but the rows follow after the dates are read and the names
    // planned again.
    EXPECT_TRUE(QTest::qWaitFor([] { return previewRows() == kMixedShootByModified; }, 5000))
        << previewRows().join(u' ').toStdString();

    control<QAction>(*window, "mnuFileNumberBy_name")->trigger();
    EXPECT_EQ(order->currentText(), QStringLiteral("Name"));
    const QStringList byName{"a.jpg>Trip001.jpg", "b.jpg>Trip002.jpg", "c.jpg>Trip003.jpg",
                             "d.jpg>Trip004.jpg", "e.jpg>Trip005.jpg", "f.txt>Trip006.txt"};
    EXPECT_TRUE(QTest::qWaitFor([&] { return previewRows() == byName; }, 5000));
    // By name no date plays a part, so the column is hidden again.
    EXPECT_TRUE(table->isColumnHidden(PreviewModel::DateColumn));
    EXPECT_FALSE(note->isVisible());

    // The run numbers as the preview showed, and undo brings the old names back.
    control<QAction>(*window, "mnuFileNumberBy_taken")->trigger();
    // Waits for the plan to come back to the dates taken, so that the run is compared with what
    // the preview really showed.
    EXPECT_TRUE(QTest::qWaitFor([] { return previewRows() == kMixedShootByTaken; }, 5000));
    window->renameNow();
    QList<QByteArray> renamed;
    // The new names count up in the order of these rows, so taken in turn they are already in the
    // byte order of folder.names().
    for (const QString &change : kMixedShootByTaken)
        renamed.append(change.section(u'>', 1).toUtf8());
    EXPECT_EQ(folder.names(), renamed);
    // The text file carries no photo data and takes part by its modification time, with its
    // content untouched.
    EXPECT_EQ(folder.content("Trip003.txt"), "not a picture");
    {
        ModalTexts answers(QStringLiteral("Undo Renaming"));
        window->undoLastRename();
    }
    EXPECT_EQ(folder.names(), (QList<QByteArray>{"a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg", "f.txt"}));

    // The stored order, and its note, come back at the next start.
    window.reset();
    // The old window was dropped first. An assignment alone would build the new window while the
    // old one still stood, and the two starts would overlap.
    window = open();
    EXPECT_TRUE(control<QAction>(*window, "mnuFileNumberBy_taken")->isChecked());
    EXPECT_EQ(control<QLabel>(*window, "numberOrderNote")->text(), QStringLiteral("Numbered by date taken"));
    EXPECT_TRUE(control<QLabel>(*window, "numberOrderNote")->isVisible());

    // A stored order the program doesn't know reads as name order.
    window.reset();
    store(QStringLiteral("numberOrder"), QStringLiteral("date"));
    window = open();
    EXPECT_TRUE(control<QAction>(*window, "mnuFileNumberBy_name")->isChecked());
}

// Enter and Return press the focused button, in the main window and the
// preview; Escape closes the preview.
TEST_F(MainWindowTest, EnterPressesTheFocusedButton)
{
    auto window = openPreviewOfTwoFiles();
    // Starts with nothing selected, so that a selection seen later must come from the button
    // pressed by key.
    window->fileSelection().fileList()->selectionModel()->clearSelection();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    auto *selectAll = control<QPushButton>(*window, "Command4");
    selectAll->setFocus();
    QTest::keyClick(selectAll, Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->fileSelection().fileList()->isSelected(1); }));

    QWidget *preview = previewWindow();
    ASSERT_NE(preview, nullptr);
    // The preview has to be active before its button can hold the focus.
    preview->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(preview));
    auto *rename = preview->findChild<QPushButton *>(QStringLiteral("previewRenameButton"));
    rename->setFocus();
    // The Enter of the number pad is a key of its own, apart from Return, and arrives with the
    // keypad modifier.
    QTest::keyClick(rename, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return folder.names() == QList<QByteArray>{"Trip001.txt", "Trip002.txt"}; }));

    // Sent to the preview itself after the run, which must have left it open.
    QTest::keyClick(preview, Qt::Key_Escape);
    EXPECT_FALSE(preview->isVisible());

    // A new name for the second run; "Trip" would leave the files as they are, and the button
    // would show no effect.
    control<QLineEdit>(*window, "Text1")->setText(QStringLiteral("Beach"));
    window->fileSelection().selectAll();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    auto *renameNow = control<QPushButton>(*window, "Command1");
    renameNow->setFocus();
    QTest::keyClick(renameNow, Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return folder.names() == QList<QByteArray>{"Beach001.txt", "Beach002.txt"};
    })) << folder.names().join(" ").toStdString();

    // Enter in a number box presses it too, the number typed taken first.
    control<QComboBox>(*window, "Combo3")->setCurrentIndex(7); // insert
    // The text to insert; the position comes from the number box below.
    control<QLineEdit>(*window, "Text1")->setText(QStringLiteral("-"));
    window->fileSelection().selectAll();
    auto *position = control<QSpinBox>(*window, "positionSpin");
    position->setFocus();
    position->selectAll();
    // Five characters into "Beach001" gives "Beach-001". Enter has to take the typed 5 into the
    // box's value before the run reads it.
    QTest::keyClicks(position, QStringLiteral("5"));
    QTest::keyClick(position, Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return folder.names() == QList<QByteArray>{"Beach-001.txt", "Beach-002.txt"};
    })) << folder.names().join(" ").toStdString();
    control<QComboBox>(*window, "Combo3")->setCurrentIndex(1);

    // Enter in a text box of the renaming options presses Rename Now, drawn as the default button.
    for (const char *box : {"Text1", "Text2"}) {
        SCOPED_TRACE(box);
        auto *name = control<QLineEdit>(*window, "Text1");
        // A different name in each turn, so that the second can't pass on the files of the first.
        const QString next = QLatin1String(box) == QLatin1String("Text1") ? QStringLiteral("Sea") : QStringLiteral("Sun");
        name->setText(next);
        window->fileSelection().selectAll();
        // The text box under test, Text1 or Text2. The name is set in Text1 in both turns, so that
        // there is something to rename.
        auto *edit = control<QLineEdit>(*window, box);
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_Return);
        const QList<QByteArray> renamed{next.toUtf8() + "001.txt", next.toUtf8() + "002.txt"};
        EXPECT_TRUE(QTest::qWaitFor([&] { return folder.names() == renamed; })) << folder.names().join(" ").toStdString();
    }
}

// The preview shows what is so now: the chosen row's line follows each new
// plan, a refusal stays shown while its message is open, and the numbering
// order counts only where the names hold the counter.
TEST_F(MainWindowTest, PreviewShowsTheStateOfNow)
{
    // Three files, so that the row chosen below can hold a different file once the order is turned
    // round.
    folder.addFiles({"a.txt", "b.txt", "c.txt"});
    auto window = openPreviewOfAll({QStringLiteral("3 selected: 3 renamed"), QStringLiteral("Trip001.txt")});
    QWidget *preview = previewWindow();
    ASSERT_NE(preview, nullptr);
    auto *table = preview->findChild<QTableView *>(QStringLiteral("previewTable"));
    auto *detail = preview->findChild<QLabel *>(QStringLiteral("previewDetail"));
    auto *summary = preview->findChild<QLabel *>(QStringLiteral("previewSummary"));
    // The third row, which the line below the table must go on describing through each new plan.
    table->setCurrentIndex(table->model()->index(2, 0));
    EXPECT_TRUE(detail->text().startsWith(QStringLiteral("c.txt \u2192 Trip003.txt"))) << detail->text().toStdString();

    // A key typed: the same row, its new name.
    QTest::keyClicks(control<QLineEdit>(*window, "Text1"), QStringLiteral("X"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return detail->text().startsWith(QStringLiteral("c.txt \u2192 TripX003.txt")); }))
        << detail->text().toStdString();

    // Numbered by date modified, oldest first: the row holds another file now, and says so.
    const time_t now = time(nullptr);
    // The ages are seconds before now: c.txt is the oldest and a.txt the newest. Oldest first
    // gives c, b, a, so the third row changes from c.txt to a.txt.
    for (const auto &[name, age] : {std::pair<const char *, int>{"a.txt", 0}, {"b.txt", 100}, {"c.txt", 200}}) {
        // The first entry is the access time and the second the modification time.
        const timespec times[2] = {{now - age, 0}, {now - age, 0}};
        ASSERT_EQ(utimensat(AT_FDCWD, (folder.nativePath() + '/' + name).constData(), times, 0), 0);
    }
    auto *order = preview->findChild<QComboBox *>(QStringLiteral("previewNumberOrder"));
    // The entry is found by the value it carries and not by its place or text.
    const int byModified = order->findData(int(NumberOrder::Modified));
    order->setCurrentIndex(byModified);
    // Setting the index in code does not emit activated(), the signal for a choice by the user, so
    // it is sent by hand.
    emit order->activated(byModified);
    EXPECT_TRUE(QTest::qWaitFor([&] { return detail->text().startsWith(QStringLiteral("a.txt \u2192 TripX003.txt")); }))
        << detail->text().toStdString();
    EXPECT_EQ(table->model()->index(2, 0).data().toString(), QStringLiteral("a.txt"));
    EXPECT_FALSE(table->isColumnHidden(PreviewModel::DateColumn));

    // A suffix holds no counter: no date is read and no column added for it.
    control<QComboBox>(*window, "Combo3")->setCurrentIndex(4);
    EXPECT_TRUE(QTest::qWaitFor([&] { return previewShown().firstNewName == QLatin1String("aTripX.txt"); }))
        << previewShown().firstNewName.toStdString();
    // Date modified is still the chosen order, but a suffix does not use it, so the column goes.
    EXPECT_TRUE(table->isColumnHidden(PreviewModel::DateColumn));

    // A refused job: its reason stays shown while Rename Now says it too.
    control<QComboBox>(*window, "Combo3")->setCurrentIndex(5);
    control<QCheckBox>(*window, "regularExpressionBox")->setChecked(true);
    // The bracket is not closed, so the expression is refused while the preview is open.
    control<QLineEdit>(*window, "Text1")->setText(QStringLiteral("a("));
    EXPECT_TRUE(QTest::qWaitFor([&] { return summary->text().startsWith(QStringLiteral("The regular expression")); }))
        << summary->text().toStdString();
    QStringList shownMeanwhile;
    // The message box runs an event loop of its own inside the click. The timer fires in that loop
    // and so can read the preview's text while the message is open.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        // Times without an open message are left out; the test is about what is shown behind it.
        if (QApplication::activeModalWidget())
            shownMeanwhile.append(summary->text());
    });
    watch.start(5);
    {
        ModalTexts messages;
        QTest::mouseClick(control<QPushButton>(*window, "Command1"), Qt::LeftButton);
        ASSERT_EQ(messages.texts.size(), 1);
    }
    // Without this the loop below would pass with nothing to look at, had the timer not fired in
    // time.
    ASSERT_FALSE(shownMeanwhile.isEmpty());
    for (const QString &text : shownMeanwhile)
        EXPECT_TRUE(text.startsWith(QStringLiteral("The regular expression"))) << text.toStdString();
}

// The preview cuts names in the middle, so the extension stays; a cut cell
// shows whole as a tooltip, and the chosen row shows whole below the table.
TEST_F(MainWindowTest, PreviewShowsCutCellsWhole)
{
    // The new name is taken, so the file gets underscores, with a long note.
    const QByteArray longName = QByteArray(80, 'p') + "_0005.JPG";
    // With the suffix "_x" the first name becomes exactly the second, so the plan must dodge it
    // and explain that in a long status text.
    folder.addFiles({longName, QByteArray(80, 'p') + "_0005_x.JPG"});
    auto window = open();
    control<QComboBox>(*window, "Combo3")->setCurrentIndex(4); // suffix
    control<QLineEdit>(*window, "Text1")->setText(QStringLiteral("_x"));
    FileListModel *files = window->fileSelection().fileList();
    // Row 0 is the shorter name, the one to be renamed; the other stays unselected and keeps the
    // name taken.
    files->selectionModel()->select(files->index(0), QItemSelectionModel::Select);
    window->openPreview();
    QWidget *preview = previewWindow();
    ASSERT_NE(preview, nullptr);
    auto *table = preview->findChild<QTableView *>(QStringLiteral("previewTable"));
    // The rows are filled in after the preview opens, and the cells can't be looked at before.
    ASSERT_TRUE(QTest::qWaitFor([&] { return table->model()->rowCount() == 1; }));
    const auto tooltipAt = [&](int row, int column) {
        QToolTip::hideText();
        // The cell's rectangle is in the coordinates of the viewport, which is therefore the
        // receiver of the event.
        const QRect rect = table->visualRect(table->model()->index(row, column));
        QHelpEvent event(QEvent::ToolTip, rect.center(), table->viewport()->mapToGlobal(rect.center()));
        QApplication::sendEvent(table->viewport(), &event);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    const QString fullName = table->model()->index(0, 0).data().toString();
    EXPECT_EQ(tooltipAt(0, 0).remove(u'\n'), fullName);
    // Cut in the middle, a name keeps its beginning and its extension in sight.
    EXPECT_EQ(table->textElideMode(), Qt::ElideMiddle);

    table->setCurrentIndex(table->model()->index(0, 0));
    const QString detail = preview->findChild<QLabel *>(QStringLiteral("previewDetail"))->text();
    // Taken from the model, hence the full text however much of it the cell has room for.
    const QString status = table->model()->index(0, PreviewModel::StatusColumn).data().toString();
    EXPECT_TRUE(status.contains(QLatin1String("underscores"))) << status.toStdString();
    EXPECT_TRUE(detail.endsWith(status)) << detail.toStdString();
    EXPECT_TRUE(detail.startsWith(fullName));
    // Wrapping may turn a blank into a line break. Both are removed on each side, so that the
    // words are compared and not the places of the breaks.
    const auto unwrapped = [](QString text) { return text.remove(u'\n').remove(u' '); };
    EXPECT_EQ(unwrapped(tooltipAt(0, PreviewModel::StatusColumn)), unwrapped(status));
}

// Each caption's access key reaches its field, and each label stands level
// with its field. (That no two share a key is checked in every language with
// the captions' fit.)
TEST_F(MainWindowTest, AccessKeysReachTheirFieldsAndLabelsStandLevel)
{
    folder.addFiles({"a.txt"});
    auto window = open();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    auto *types = control<QComboBox>(*window, "Combo3");
    // Access keys do not reach a disabled control, so the type that opens all of these inputs is
    // chosen.
    types->setCurrentIndex(0); // every input of the design open

    const struct
    {
        Qt::Key key;
        const char *field;
    } fields[] = {{Qt::Key_T, "Combo3"}, {Qt::Key_N, "Text1"}, {Qt::Key_E, "Combo1"},
                  {Qt::Key_S, "Text2"},  {Qt::Key_D, "Dir1"},  {Qt::Key_L, "File1"}};
    for (const auto &[key, field] : fields) {
        // Goes to the focused widget, as a real key would, or to the window while nothing has the
        // focus.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window.get(), key, Qt::AltModifier);
        QWidget *focus = QApplication::focusWidget();
        // In an editable combo box the focus lies in a nameless inner line edit; going up the
        // parents finds the control the name belongs to.
        while (focus && focus->objectName().isEmpty())
            focus = focus->parentWidget();
        EXPECT_EQ(focus ? focus->objectName() : QString(), QLatin1String(field)) << field;
    }

    // The inputs of the types that edit a name, in the places of those they stand in for.
    const struct
    {
        // The type that shows the field. The same key can serve different fields, as Y and P show,
        // because the type decides which of them is there.
        int type;
        Qt::Key key;
        const char *field;
    } editFields[] = {{5, Qt::Key_N, "Text1"},           {5, Qt::Key_W, "replaceWithEdit"},
                      {5, Qt::Key_Y, "applyToCombo"},    {5, Qt::Key_X, "regularExpressionBox"},
                      {5, Qt::Key_M, "matchCaseBox"},    {6, Qt::Key_G, "letterCaseCombo"},
                      {6, Qt::Key_Y, "applyToCombo"},    {7, Qt::Key_N, "Text1"},
                      {7, Qt::Key_P, "positionSpin"},    {7, Qt::Key_S, "fromEndBox"},
                      {8, Qt::Key_E, "removeCountSpin"}, {8, Qt::Key_P, "positionSpin"}};
    for (const auto &[type, key, field] : editFields) {
        // The fields of the type must be showing before the key is sent; a hidden one can't take
        // the focus.
        types->setCurrentIndex(type);
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window.get(), key, Qt::AltModifier);
        // No climbing to a parent here: the focus is expected in the named control itself.
        QWidget *focus = QApplication::focusWidget();
        EXPECT_EQ(focus ? focus->objectName() : QString(), QLatin1String(field)) << field;
    }
    types->setCurrentIndex(0);

    const QList<QPair<const char *, const char *>> pairs{
        {"Label4", "Combo3"}, {"Label1", "Text1"}, {"Label3", "Text2"}, {"Label2", "Combo1"},
        {"replaceWithLabel", "replaceWithEdit"}, {"applyToLabel", "applyToCombo"},
        {"letterCaseLabel", "letterCaseCombo"}, {"positionLabel", "positionSpin"},
        {"removeCountLabel", "removeCountSpin"}};
    for (const auto &[labelName, fieldName] : pairs) {
        auto *label = control<QLabel>(*window, labelName);
        auto *field = control<QWidget>(*window, fieldName);
        // The middle of the text and not of the label: the label's top, its upper margin, and half
        // the height of the font. A tall label can thus still stand level with its field.
        const int textMiddle = label->y() + label->contentsMargins().top() + label->fontMetrics().height() / 2;
        EXPECT_NEAR(textMiddle, field->geometry().center().y(), 1) << labelName;
        // One pixel inside the field's left edge at the height of the text, so that the label's
        // line really meets the field and is not just near its centre.
        EXPECT_TRUE(field->geometry().contains(field->x() + 1, textMiddle)) << labelName;
    }
}

// The two types that edit the old name, through their own controls: they
// show in the places of the inputs they don't use, the preview follows every
// key, Rename Now does what the preview showed, and the inputs come back at
// the next start.
TEST_F(MainWindowTest, ReplaceTextAndChangeLetterCase)
{
    // One name for the expression to split, one in capitals, and one with words parted by both
    // blanks and an underscore.
    folder.addFiles({"20240701_beach.jpg", "IMG_0001.JPG", "the lord of the_rings.MKV"});
    {
        auto window = open();
        MainWindow &w = *window;
        // Type 5 replaces text; its inputs take the places of the extension and the counter.
        control<QComboBox>(w, "Combo3")->setCurrentIndex(5);
        w.fileSelection().selectAll();
        w.openPreview();
        EXPECT_EQ(control<QLabel>(w, "Label1")->text(), QStringLiteral("Fi&nd:"));
        for (const char *hidden : {"Combo1", "Text2", "Check2", "Check3", "letterCaseCombo"})
            EXPECT_FALSE(control<QWidget>(w, hidden)->isVisible()) << hidden;
        for (const char *shown : {"Text1", "replaceWithEdit", "applyToCombo", "regularExpressionBox", "matchCaseBox"})
            EXPECT_TRUE(control<QWidget>(w, shown)->isVisible()) << shown;
        const PreviewShown nothingToFind{QStringLiteral("You must enter the text to find."), QString()};
        EXPECT_EQ(previewShows(nothingToFind), nothingToFind);

        // "img_" finds "IMG_" because matching the case is off: IMG_0001.JPG becomes Trip
        // 0001.JPG, and the other two names do not contain it.
        QTest::keyClicks(control<QLineEdit>(w, "Text1"), QStringLiteral("img_"));
        QTest::keyClicks(control<QLineEdit>(w, "replaceWithEdit"), QStringLiteral("Trip "));
        const PreviewShown replaced{QStringLiteral("3 selected: 1 renamed, 2 unchanged"),
                                    QStringLiteral("20240701_beach.jpg")};
        EXPECT_EQ(previewShows(replaced), replaced);
        EXPECT_EQ(previewRows()[1], QStringLiteral("IMG_0001.JPG>Trip 0001.JPG"));

        // An expression: a typo is refused by the preview and by Rename Now alike.
        control<QCheckBox>(w, "regularExpressionBox")->click();
        // The third group is not closed, which makes the expression invalid.
        control<QLineEdit>(w, "Text1")->setText(QStringLiteral("^(\\d{4})(\\d{2})(\\d{2}_"));
        const QString typo = QStringLiteral(
            "The regular expression is not valid: missing closing parenthesis (at character 23).");
        EXPECT_EQ(previewShows({typo, QString()}), PreviewShown({typo, QString()}));
        {
            ModalTexts messages;
            QTest::mouseClick(control<QPushButton>(w, "Command1"), Qt::LeftButton);
            EXPECT_EQ(messages.texts, QStringList{typo});
        }
        control<QLineEdit>(w, "Text1")->setText(QStringLiteral("^(\\d{4})(\\d{2})(\\d{2})_"));
        // The groups hold 2024, 07 and 01, and the underscore belongs to the match, so
        // "20240701_beach" becomes "2024-07-01 beach". The other names do not begin with eight
        // digits and stay.
        control<QLineEdit>(w, "replaceWithEdit")->setText(QStringLiteral("\\1-\\2-\\3 "));
        const PreviewShown dated{QStringLiteral("3 selected: 1 renamed, 2 unchanged"),
                                 QStringLiteral("2024-07-01 beach.jpg")};
        EXPECT_EQ(previewShows(dated), dated);

        // Letter case: its choice in the name box's place.
        control<QComboBox>(w, "Combo3")->setCurrentIndex(6);
        // The letter case needs neither text box. Their texts are kept all the same, as the stored
        // values at the end show.
        EXPECT_FALSE(control<QLineEdit>(w, "Text1")->isVisible());
        EXPECT_FALSE(control<QLineEdit>(w, "replaceWithEdit")->isVisible());
        EXPECT_TRUE(control<QComboBox>(w, "letterCaseCombo")->isVisible());
        control<QComboBox>(w, "letterCaseCombo")->setCurrentIndex(2);
        const PreviewShown titled{QStringLiteral("3 selected: 3 renamed"),
                                  QStringLiteral("20240701_Beach.jpg")};
        EXPECT_EQ(previewShows(titled), titled);
        // A word also begins after an underscore, so "the_rings" becomes "The_Rings". The
        // extension is left alone.
        EXPECT_EQ(previewRows()[2], QStringLiteral("the lord of the_rings.MKV>The Lord Of The_Rings.MKV"));
        // Now just the extension is put in lower case: JPG and MKV change, while jpg is so
        // already, which gives two renamed and one unchanged.
        control<QComboBox>(w, "applyToCombo")->setCurrentIndex(1);
        control<QComboBox>(w, "letterCaseCombo")->setCurrentIndex(0);
        const PreviewShown lowered{QStringLiteral("3 selected: 2 renamed, 1 unchanged"),
                                   QStringLiteral("20240701_beach.jpg")};
        EXPECT_EQ(previewShows(lowered), lowered);
        // The unchanged file is among the rows too, as the comparison is with the whole folder.
        expectRenameNowAsPreviewed(w, previewRows());
        EXPECT_EQ(folder.names(), (QList<QByteArray>{"20240701_beach.jpg", "IMG_0001.jpg", "the lord of the_rings.mkv"}));

        EXPECT_EQ(stored(QStringLiteral("Combo3")), QStringLiteral("6"));
        EXPECT_EQ(stored(QStringLiteral("Text1")), QStringLiteral("^(\\d{4})(\\d{2})(\\d{2})_"));
        EXPECT_EQ(stored(QStringLiteral("replaceWith")), QStringLiteral("\\1-\\2-\\3 "));
        EXPECT_EQ(stored(QStringLiteral("regularExpression")), QStringLiteral("1"));
        // This box was not touched, so there is no value for it; the box for expressions was
        // clicked and is stored.
        EXPECT_EQ(stored(QStringLiteral("matchCase")), QStringLiteral("<unset>"));
        EXPECT_EQ(stored(QStringLiteral("letterCase")), QStringLiteral("lower"));
        EXPECT_EQ(stored(QStringLiteral("applyTo")), QStringLiteral("ext"));
        // Closed, so that the next start does not bring the preview back with it.
        previewWindow()->close();
    }
    // The next start shows every input as it was left.
    auto window = open();
    EXPECT_EQ(control<QComboBox>(*window, "Combo3")->currentIndex(), 6);
    EXPECT_EQ(control<QComboBox>(*window, "applyToCombo")->currentText(), QStringLiteral("Extension"));
    EXPECT_EQ(control<QComboBox>(*window, "letterCaseCombo")->currentText(), QStringLiteral("lower case"));
    EXPECT_EQ(control<QLineEdit>(*window, "replaceWithEdit")->text(), QStringLiteral("\\1-\\2-\\3 "));
    EXPECT_TRUE(control<QCheckBox>(*window, "regularExpressionBox")->isChecked());
    EXPECT_FALSE(control<QCheckBox>(*window, "matchCaseBox")->isChecked());
    EXPECT_TRUE(control<QComboBox>(*window, "letterCaseCombo")->isVisible());
    control<QComboBox>(*window, "Combo3")->setCurrentIndex(1); // back to a type of the design: its inputs as they were
    // The inputs that had made room must show again, and those of the editing types must go.
    for (const char *shown : {"Text1", "Combo1", "Text2", "Check2", "Check3"})
        EXPECT_TRUE(control<QWidget>(*window, shown)->isVisible()) << shown;
    for (const char *hidden : {"replaceWithEdit", "applyToCombo", "regularExpressionBox", "letterCaseCombo"})
        EXPECT_FALSE(control<QWidget>(*window, hidden)->isVisible()) << hidden;
}

// Inserting text and removing characters at a position: their inputs in the
// places of those they don't use, the preview as the run, and the inputs
// back at the next start.
TEST_F(MainWindowTest, InsertTextAndRemoveCharacters)
{
    folder.addFiles({"IMG_0001.JPG", "IMG_0002.JPG"});
    {
        auto window = open();
        MainWindow &w = *window;
        // Type 7 inserts the text of the name box at a position.
        control<QComboBox>(w, "Combo3")->setCurrentIndex(7);
        w.fileSelection().selectAll();
        w.openPreview();
        EXPECT_EQ(control<QLabel>(w, "Label1")->text(), QStringLiteral("I&nsert:"));
        for (const char *shown : {"Text1", "positionSpin", "fromEndBox", "applyToCombo"})
            EXPECT_TRUE(control<QWidget>(w, shown)->isVisible()) << shown;
        for (const char *hidden : {"Combo1", "Text2", "Check2", "removeCountSpin", "replaceWithEdit"})
            EXPECT_FALSE(control<QWidget>(w, hidden)->isVisible()) << hidden;
        const PreviewShown nothingToInsert{QStringLiteral("You must enter the text to insert."), QString()};
        EXPECT_EQ(previewShows(nothingToInsert), nothingToInsert);
        QTest::keyClicks(control<QLineEdit>(w, "Text1"), QStringLiteral("Trip_"));
        // Four characters in lies just behind "IMG_", so "Trip_" comes before "0001".
        control<QSpinBox>(w, "positionSpin")->setValue(4);
        const PreviewShown inserted{QStringLiteral("2 selected: 2 renamed"), QStringLiteral("IMG_Trip_0001.JPG")};
        EXPECT_EQ(previewShows(inserted), inserted);
        control<QCheckBox>(w, "fromEndBox")->click();
        // Two from the end splits "IMG_0001" into "IMG_00" and "01"; the extension is not counted.
        control<QSpinBox>(w, "positionSpin")->setValue(2);
        const PreviewShown fromEnd{QStringLiteral("2 selected: 2 renamed"), QStringLiteral("IMG_00Trip_01.JPG")};
        EXPECT_EQ(previewShows(fromEnd), fromEnd); // two from the end of "IMG_0001", not from its start
        control<QSpinBox>(w, "positionSpin")->setValue(4);

        control<QComboBox>(w, "Combo3")->setCurrentIndex(8);
        EXPECT_FALSE(control<QLineEdit>(w, "Text1")->isVisible());
        EXPECT_TRUE(control<QSpinBox>(w, "removeCountSpin")->isVisible());
        // A second click unticks the box, so the position counts from the start again. It is
        // shared by both types, and so is the position.
        control<QCheckBox>(w, "fromEndBox")->click();
        control<QSpinBox>(w, "positionSpin")->setValue(0);
        // Four characters from position 0 take away "IMG_" and leave "0001".
        control<QSpinBox>(w, "removeCountSpin")->setValue(4);
        const PreviewShown removed{QStringLiteral("2 selected: 2 renamed"), QStringLiteral("0001.JPG")};
        EXPECT_EQ(previewShows(removed), removed);
        expectRenameNowAsPreviewed(w, previewRows());
        EXPECT_EQ(folder.names(), (QList<QByteArray>{"0001.JPG", "0002.JPG"}));
        EXPECT_EQ(stored(QStringLiteral("Combo3")), QStringLiteral("8"));
        EXPECT_EQ(stored(QStringLiteral("position")), QStringLiteral("0"));
        EXPECT_EQ(stored(QStringLiteral("removeCount")), QStringLiteral("4"));
        // The box was ticked and unticked again, so its off state is written out and not left
        // unset.
        EXPECT_EQ(stored(QStringLiteral("fromEnd")), QStringLiteral("0"));
        previewWindow()->close();
    }
    auto window = open();
    EXPECT_EQ(control<QComboBox>(*window, "Combo3")->currentIndex(), 8);
    // The inputs of the stored type are open at once, with the values last used.
    EXPECT_EQ(control<QSpinBox>(*window, "removeCountSpin")->value(), 4);
    EXPECT_TRUE(control<QSpinBox>(*window, "positionSpin")->isVisible());
}

// A name from a pattern: the field menu puts fields in at the cursor, the
// counter's inputs are open, and Rename Now does what the preview showed.
TEST_F(MainWindowTest, NameFromAPattern)
{
    folder.addFiles({"a.txt", "b.jpg", "README"});
    auto window = open();
    MainWindow &w = *window;
    // Type 9 builds the name from a pattern, which may hold a counter; so the counter's inputs
    // stay open, while the extension's is hidden.
    control<QComboBox>(w, "Combo3")->setCurrentIndex(9);
    w.fileSelection().selectAll();
    w.openPreview();
    EXPECT_EQ(control<QLabel>(w, "Label1")->text(), QStringLiteral("Patter&n:"));
    for (const char *shown : {"Text1", "fieldsButton", "Text2", "Check2", "Check3"})
        EXPECT_TRUE(control<QWidget>(w, shown)->isVisible()) << shown;
    for (const char *hidden : {"Combo1", "applyToCombo", "positionSpin"})
        EXPECT_FALSE(control<QWidget>(w, hidden)->isVisible()) << hidden;
    const PreviewShown nothing{QStringLiteral("You must enter a pattern."), QString()};
    EXPECT_EQ(previewShows(nothing), nothing);

    auto *pattern = control<QLineEdit>(w, "Text1");
    QTest::keyClicks(pattern, QStringLiteral("x_."));
    // Between the underscore and the dot, so the field has to go in at the cursor and not at the
    // end.
    pattern->setCursorPosition(2);
    const QList<QAction *> fields = control<QPushButton>(w, "fieldsButton")->menu()->actions();
    // A menu text holds the field, a tab and more text behind it. Comparing up to the tab keeps a
    // field from matching another one that begins the same.
    const auto field = [&](const char *text) {
        for (QAction *action : fields)
            if (action->text().startsWith(QLatin1String(text) + u'\t'))
                return action;
        // The cast gives both returns of the lambda the same type, which a bare nullptr would not.
        return static_cast<QAction *>(nullptr);
    };
    ASSERT_NE(field("{n:3}"), nullptr);
    field("{n:3}")->trigger();
    // Moves the cursor to the end without selecting, so that the next field adds to the text and
    // replaces nothing.
    pattern->end(false);
    field("{ext}")->trigger();
    EXPECT_EQ(pattern->text(), QStringLiteral("x_{n:3}.{ext}"));
    const PreviewShown numbered{QStringLiteral("3 selected: 3 renamed"), QStringLiteral("x_001.txt")};
    EXPECT_EQ(previewShows(numbered), numbered);
    // A file without an extension loses the dot before {ext}.
    EXPECT_EQ(previewRows(), (QStringList{"a.txt>x_001.txt", "b.jpg>x_002.jpg", "README>x_003"}));
    expectRenameNowAsPreviewed(w, previewRows());
    // The pattern is kept under the key of the name box, which it shares with the other types.
    EXPECT_EQ(stored(QStringLiteral("Text1")), QStringLiteral("x_{n:3}.{ext}"));
    previewWindow()->close();
}

// A shoot of a few hundred photos from three cameras, their dates taken
// shuffled against their names, named "{taken:yyyy-MM-dd} {camera} {n:3}"
// in the order they were taken; a few without a date take their modification
// time, and the preview says so. Undo gives every name back.
TEST_F(MainWindowTest, PhotoShootNamedFromAPatternInTheOrderTaken)
{
    // The names hold dates, so the zone has to be fixed: near midnight another zone could give
    // another day.
    const LocalZone utc("UTC");
    constexpr int kCount = 300;
    const char *const cameras[] = {"Canon EOS R5", "NIKON Z 6", "ILCE-7M3"};
    const QDateTime first = QDateTime::fromString(QStringLiteral("2024-07-01T08:00:00Z"), Qt::ISODate);
    struct Shot
    {
        // What the photo is made from and what its new name is worked out from; dated says whether
        // the file carries a date taken.
        QByteArray name;
        QDateTime when;
        bool dated;
        const char *camera;
    };
    std::vector<Shot> shots;
    QList<QByteArray> oldNames;
    for (int i = 0; i < kCount; ++i) {
        // 113 and 300 share no factor: every slot of 37 minutes is taken once, out of name order.
        const QDateTime when = first.addSecs(qint64((i * 113) % kCount) * 37 * 60);
        // One photo in fifty has no date: those with i = 49, 99 and so on to 299, six in all. The
        // names are padded to four digits, so they sort in the order they are made.
        Shot shot{QStringLiteral("IMG_%1.JPG").arg(i + 1, 4, 10, QLatin1Char('0')).toUtf8(), when, i % 50 != 49,
                  cameras[i % 3]};
        // The form in which Exif writes a date, with colons between year, month and day.
        const std::string taken = when.toString(QStringLiteral("yyyy:MM:dd HH:mm:ss")).toStdString();
        // Dated photos all get a modification time a year later, so using it by mistake would show
        // in name and order. An undated one gets its place in the series there. The cut-off
        // character is the Z that ends a UTC time.
        const std::string modified
            = (shot.dated ? first.addYears(1) : when).toString(Qt::ISODate).chopped(1).toStdString();
        MakePhoto(folder, {shot.name.constData(), shot.dated ? taken.c_str() : nullptr, nullptr, nullptr,
                           modified.c_str(), kTinyJpeg, shot.camera});
        shots.push_back(shot);
        oldNames.append(shot.name);
    }
    // A list of indexes into shots, sorted by time, while shots itself stays in the order of the
    // old names.
    std::vector<int> byTaken(kCount);
    std::iota(byTaken.begin(), byTaken.end(), 0);
    std::stable_sort(byTaken.begin(), byTaken.end(), [&](int a, int b) { return shots[a].when < shots[b].when; });
    // The preview lists the files in the order they are numbered.
    QStringList expected;
    QStringList expectedStatuses;
    // Place n holds number n + 1. For n = 1 it is the photo with i = 77, since 113 * 77 = 8701
    // leaves 1 when divided by 300. So IMG_0078.JPG, from the third camera, becomes "2024-07-01
    // ILCE-7M3 002.JPG".
    for (int n = 0; n < kCount; ++n) {
        const Shot &shot = shots[size_t(byTaken[size_t(n)])];
        expected.append(QString::fromUtf8(shot.name) + u'>'
                        + QStringLiteral("%1 %2 %3.JPG")
                              .arg(shot.when.toString(QStringLiteral("yyyy-MM-dd")), QLatin1String(shot.camera))
                              .arg(n + 1, 3, 10, QLatin1Char('0')));
        // A date that stands in for a missing one must be named in the status, because it also
        // ends up in the file's name.
        expectedStatuses.append(shot.dated
                                    ? QStringLiteral("Renamed")
                                    : QStringLiteral("Renamed: {taken} is the modification time (no date taken in the file)"));
    }

    auto window = open();
    MainWindow &w = *window;
    control<QComboBox>(w, "Combo3")->setCurrentIndex(9);
    control<QLineEdit>(w, "Text1")->setText(QStringLiteral("{taken:yyyy-MM-dd} {camera} {n:3}.{ext}"));
    // The order decides {n:3}, while {taken} in the pattern gives the date; both have to fall back
    // to the modification time for the undated photos.
    control<QAction>(w, "mnuFileNumberBy_taken")->trigger();
    w.fileSelection().selectAll();
    w.openPreview();
    const PreviewShown planned{QStringLiteral("300 selected: 300 renamed"), expected.first().section(u'>', 1)};
    ASSERT_EQ(previewShows(planned), planned);
    // Compared as a plain condition, so a failure reports just that and does not print 300 rows
    // twice.
    EXPECT_TRUE(previewRows() == expected);
    EXPECT_TRUE(previewRows(PreviewModel::StatusColumn) == expectedStatuses);

    // Compares the folder with the names worked out in this test and not with the rows read from
    // the preview, so both are held to the same list.
    expectRenameNowAsPreviewed(w, expected);
    {
        ModalTexts answers(QStringLiteral("Undo Renaming"));
        w.undoLastRename();
    }
    // The old names were made in byte order, so the list can be compared as it is.
    EXPECT_EQ(folder.names(), oldNames);
    previewWindow()->close();
}
