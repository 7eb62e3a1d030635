// Names From a List, Plain Letters and Safe Names in the window: each kind's
// own inputs, its preview and Rename Now on a real folder, and a list that
// does not fit refused before any file is touched.
#include "settings/settingsstore.h"
#include "support/mediafiles.h"
#include "support/modaltexts.h"
#include "support/photos.h"
#include "support/privateconfig.h"
#include "support/tempfolder.h"
#include "support/windowcontrols.h"
#include "ui/mainwindow.h"
#include "ui/programstate.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Types lines into the list box as a user does, Enter between them.
void typeLines(QPlainTextEdit *box, const QStringList &lines)
{
    // Return goes in only before the second and later lines, so the box ends without a trailing
    // line break: two names make exactly two lines.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClicks(box, lines[i]);
    }
}

class NewKindsWindow : public testing::Test
{
protected:
    // The body runs before any member is destroyed, so objects queued with deleteLater go while
    // the settings, the program state and the config still exist. The null receiver means the
    // queued deletions of every object on this thread, not of one window.
    ~NewKindsWindow() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // The caller owns the window. Each test declares its folder before the window, so the window
    // is destroyed first and the folder after it.
    std::unique_ptr<MainWindow> open(const TempFolder &folder)
    {
        // The profile is filled in before the window is constructed. The product name is the same
        // text the settings store is given below.
        m_program.profile.productName = QStringLiteral("New Kinds Test");
        m_program.profile.useSkin = false;
        m_program.profile.showBanner = false;
        auto window = std::make_unique<MainWindow>(m_settings, m_program, nullptr, folder.path());
        window->load();
        window->show();
        // Selecting comes after load, when the files are listed. The tests rely on the whole
        // folder being selected: the refusal below counts 2 selected files.
        window->fileSelection().selectAll();
        return window;
    }

    // Declared ahead of the settings store, so it is constructed before it and destroyed after it.
    PrivateConfig config;

private:
    ProgramState m_program;
    SettingsStore m_settings{QStringLiteral("New Kinds Test")};
};

} // namespace

TEST_F(NewKindsWindow, EachKindRenamesAsItsPreviewShows)
{
    struct Case
    {
        const char *label;
        // The order matters for the typed list: its first line goes to the first file here, its
        // second to the second.
        QList<QByteArray> files; // in byte order
        RenamingType type;
        std::function<void(MainWindow &)> fill;
        QStringList shown; // the preview's rows, OLD>NEW
        // Sorted on its own, so it can differ from the order of the preview's rows: a.txt becomes
        // second.md, yet first.md comes first here.
        QList<QByteArray> after; // in byte order
    };
    const Case cases[] = {
        {"plain letters, ASCII only",
         {"Größe.txt", "Москва.txt"},
         RenamingType::PlainLetters,
         [](MainWindow &w) { Control<QCheckBox>(&w, "plainAsciiBox")->click(); },
         {"Größe.txt>Grosse.txt", "Москва.txt>Moskva.txt"},
         {"Grosse.txt", "Moskva.txt"}},
        {"safe for the web",
         {"My Photo (1).JPG"},
         RenamingType::SafeNames,
         [](MainWindow &w) { Control<QComboBox>(&w, "safeForCombo")->setCurrentIndex(1); },
         {"My Photo (1).JPG>my-photo-1.jpg"},
         {"my-photo-1.jpg"}},
        {"a list typed in",
         {"a.txt", "b.txt"},
         RenamingType::NamesFromList,
         [](MainWindow &w) {
             typeLines(Control<QPlainTextEdit>(&w, "nameListEdit"), {"second.md", "first.md"});
         },
         {"a.txt>second.md", "b.txt>first.md"},
         {"first.md", "second.md"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // A new folder for each case, so the names compared at the end are that case's alone.
        TempFolder folder;
        folder.addFiles(c.files);
        auto window = open(folder);
        MainWindow &w = *window;
        // The enum's value is used as the combo's index, so the entries of the combo and the
        // enumerators have to stay in the same order.
        Control<QComboBox>(&w, "Combo3")->setCurrentIndex(int(c.type));
        // Only the kind's own inputs show; the counter's are closed.
        EXPECT_FALSE(Control<QLineEdit>(&w, "Text2")->isVisible());
        EXPECT_EQ(Control<QPlainTextEdit>(&w, "nameListEdit")->isVisible(), c.type == RenamingType::NamesFromList);
        EXPECT_EQ(Control<QComboBox>(&w, "safeForCombo")->isVisible(), c.type == RenamingType::SafeNames);
        // The inputs are filled only after the kind is chosen, when the checks above have seen
        // them on show.
        c.fill(w);
        w.openPreview();
        // The rows may arrive after the window opens, hence the wait of up to 5 seconds. The
        // window is tested first, so the rows are not asked for while no preview is shown.
        EXPECT_TRUE(QTest::qWaitFor([&] { return ShownPreviewWindow() && ShownPreviewRows() == c.shown; }, 5000))
            << (ShownPreviewWindow() ? ShownPreviewRows().join(u' ').toStdString() : "no preview");
        // In place before the click, because any message would open while the click is still being
        // handled. The folder is read straight afterwards without a wait, so renaming has to be
        // finished when the click returns.
        ModalTexts messages;
        QTest::mouseClick(Control<QPushButton>(&w, "Command1"), Qt::LeftButton);
        EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join(u'\n').toStdString();
        EXPECT_EQ(folder.names(), c.after);
        // The lookup takes no main window, so each case closes its preview before the next one
        // opens its own.
        ShownPreviewWindow()->close();
    }
}

TEST_F(NewKindsWindow, AListThatDoesNotFitIsRefusedAndNothingIsRenamed)
{
    TempFolder folder;
    folder.addFiles({"a.txt", "b.txt"});
    auto window = open(folder);
    MainWindow &w = *window;
    Control<QComboBox>(&w, "Combo3")->setCurrentIndex(int(RenamingType::NamesFromList));
    // Three names against two selected files, which gives the 3 and the 2 in the text expected
    // below.
    typeLines(Control<QPlainTextEdit>(&w, "nameListEdit"), {"1.txt", "2.txt", "3.txt"});
    const QString refusal
        = QStringLiteral("The list must hold a name for each selected file: it holds 3, and 2 files are selected.");
    w.openPreview();
    // The label is looked up without waiting, so the preview has to exist once openPreview
    // returns; only its text may come later.
    auto *summary = Control<QLabel>(ShownPreviewWindow(), "previewSummary");
    EXPECT_TRUE(QTest::qWaitFor([&] { return summary->text() == refusal; }, 5000)) << summary->text().toStdString();
    ModalTexts messages;
    QTest::mouseClick(Control<QPushButton>(&w, "Command1"), Qt::LeftButton);
    // Comparing the whole list also proves that the message came once and that no other followed
    // it.
    EXPECT_EQ(messages.texts, QStringList{refusal});
    EXPECT_EQ(folder.names(), (QList<QByteArray>{"a.txt", "b.txt"}));
    ShownPreviewWindow()->close();
}

// A pattern's song details in the window, and the text for a missing one
// typed beside "Insert Field".
TEST_F(NewKindsWindow, APatternNamesSongsFromTheirTags)
{
    TempFolder folder;
    // The track "3/12" is cut at the slash and padded to two digits by {track:2}, giving 03.
    folder.addFile("a.mp3", Mp3File({"Nina Simone", {}, "Be My Husband", "3/12", {}, {}, {}}));
    // With no artist, {artist} takes the text typed for a missing detail, so the name reads "04
    // Unknown - Untitled.mp3".
    folder.addFile("b.mp3", Mp3File({{}, {}, "Untitled", "4", {}, {}, {}}));
    auto window = open(folder);
    MainWindow &w = *window;
    Control<QComboBox>(&w, "Combo3")->setCurrentIndex(int(RenamingType::NameFromPattern));
    QTest::keyClicks(Control<QLineEdit>(&w, "Text1"), QStringLiteral("{track:2} {artist} - {title}.{ext}"));
    QTest::keyClicks(Control<QLineEdit>(&w, "missingTextEdit"), QStringLiteral("Unknown"));
    const QStringList shown{"a.mp3>03 Nina Simone - Be My Husband.mp3", "b.mp3>04 Unknown - Untitled.mp3"};
    w.openPreview();
    EXPECT_TRUE(QTest::qWaitFor([&] { return ShownPreviewWindow() && ShownPreviewRows() == shown; }, 5000))
        << (ShownPreviewWindow() ? ShownPreviewRows().join(u' ').toStdString() : "no preview");
    ModalTexts messages;
    QTest::mouseClick(Control<QPushButton>(&w, "Command1"), Qt::LeftButton);
    EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join(u'\n').toStdString();
    EXPECT_EQ(folder.names(), (QList<QByteArray>{"03 Nina Simone - Be My Husband.mp3", "04 Unknown - Untitled.mp3"}));
    ShownPreviewWindow()->close();
}

// The camera's clock, set from the File menu: the preview's names move with
// it, the menu says by how much, and the setting keeps it; a text that is no
// time is refused and changes nothing.
TEST_F(NewKindsWindow, TheCameraClockShiftsTheDatesTaken)
{
    // Held until the test ends, so the times are worked out in UTC whatever zone the machine is
    // in.
    LocalZone utc("UTC");
    TempFolder folder;
    MakePhoto(folder, {"a.jpg", "2024:07:01 10:00:00", nullptr, nullptr, "2024-07-01T00:00:00"});
    auto window = open(folder);
    MainWindow &w = *window;
    Control<QComboBox>(&w, "Combo3")->setCurrentIndex(int(RenamingType::NameFromPattern));
    QTest::keyClicks(Control<QLineEdit>(&w, "Text1"), QStringLiteral("{taken:HH.mm}.{ext}"));
    w.openPreview();
    // Waits for the unshifted name first, so that the later change to 11.30 can only come from the
    // shift.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return ShownPreviewWindow() && ShownPreviewRows() == QStringList{"a.jpg>10.00.jpg"}; }, 5000));
    auto *item = w.findChild<QAction *>(QStringLiteral("mnuFileTimeShift"));
    ASSERT_NE(item, nullptr);
    // The answer is arranged before the trigger, since the question opens while the trigger is
    // being handled.
    AnswerTextQuestion(QStringLiteral("+1:30"));
    item->trigger();
    // 10:00 plus 1:30 gives 11.30. The preview stays open throughout, so it has to refresh by
    // itself.
    EXPECT_TRUE(QTest::qWaitFor([&] { return ShownPreviewRows() == QStringList{"a.jpg>11.30.jpg"}; }, 5000))
        << ShownPreviewRows().join(u' ').toStdString();
    EXPECT_EQ(item->text(), QStringLiteral("Camera &Clock Was Off By +01:30..."));
    // The shift is held in seconds: 90 minutes times 60 is 5400.
    EXPECT_EQ(w.renamingOptions().timeShift(), 90 * 60);

    ModalTexts messages;
    AnswerTextQuestion(QStringLiteral("later"));
    item->trigger();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !messages.texts.isEmpty(); }, 5000));
    // value(0) gives an empty string when no message came, so a failed wait ends in a failed check
    // and not in an index out of range.
    EXPECT_TRUE(messages.texts.value(0).startsWith(QStringLiteral("\"later\" is not a time")))
        << messages.texts.value(0).toStdString();
    // Still 5400 seconds: the refused text neither clears the earlier shift nor replaces it.
    EXPECT_EQ(w.renamingOptions().timeShift(), 90 * 60);
    ShownPreviewWindow()->close();
}
