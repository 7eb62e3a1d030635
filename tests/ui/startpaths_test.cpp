// Starting the program with files and folders: where the window opens, what
// it selects, and what it reports.
#include "settings/settingsstore.h"
#include "support/modaltexts.h"
#include "support/privateconfig.h"
#include "support/runprocess.h"
#include "support/tempfolder.h"
#include "ui/mainwindow.h"
#include "ui/programstate.h"
#include "ui/startpaths.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QListView>
#include <QMimeData>
#include <QSettings>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

// Follows paths from the form they are given in to an open window. ResolveStartPaths sorts them
// into one folder, the names to select, the missing and the ignored, and
// MainWindow::openStartPaths acts on that result. The later tests bring paths in as dropped URLs
// and as a real process's arguments, and judge them by the folder opened, the selection, the
// message shown or the setting stored. Tests with a window in this process create the private
// config before the settings store, and turn the help window off before load().
TEST(StartPaths, SortsThePathsGiven)
{
    TempFolder folder;
    folder.addFiles({"a.jpg", "b.jpg"});
    folder.addFolder("sub");
    folder.addFile("sub/c.jpg");
    const QString f = folder.path();
    struct Case
    {
        const char *name;
        QStringList paths;
        QString folder;
        // Bare file names as bytes, relative to `folder`, while `missing` and `ignored` hold the
        // full paths as given.
        QList<QByteArray> selected;
        QStringList missing;
        QStringList ignored;
    };
    // Selected names keep the order given, so b.jpg stays ahead of a.jpg. Without a folder among
    // the paths the first existing file decides where to open; a folder decides it even when it
    // comes after a file.
    const Case cases[] = {
        {"one folder", {f + "/sub"}, f + "/sub", {}, {}, {}},
        {"files of one folder", {f + "/b.jpg", f + "/a.jpg"}, f, {"b.jpg", "a.jpg"}, {}, {}},
        {"a folder wins over files elsewhere", {f + "/a.jpg", f + "/sub"}, f + "/sub", {}, {}, {f + "/a.jpg"}},
        {"files of two folders", {f + "/a.jpg", f + "/sub/c.jpg"}, f, {"a.jpg"}, {}, {f + "/sub/c.jpg"}},
        {"missing ones reported, the rest open", {f + "/gone.jpg", f + "/a.jpg"}, f, {"a.jpg"}, {f + "/gone.jpg"}, {}},
        {"nothing exists", {f + "/gone"}, QString(), {}, {f + "/gone"}, {}},
        {"a folder given with a trailing slash", {f + "/sub/"}, f + "/sub", {}, {}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const StartPaths paths = ResolveStartPaths(c.paths);
        EXPECT_EQ(paths.folder, c.folder);
        EXPECT_EQ(paths.selectedNames, c.selected);
        EXPECT_EQ(paths.missing, c.missing);
        EXPECT_EQ(paths.ignored, c.ignored);
    }
}

TEST(StartPaths, WindowOpensTheFolderWithExactlyTheGivenFilesSelected)
{
    TempFolder folder;
    folder.addFiles({"a.jpg", "b.txt", "c.jpg"});
    PrivateConfig config;
    SettingsStore settings(QStringLiteral("Start Paths Test"));
    // A filter that hides one of the given files is turned off.
    settings.setValue(QStringLiteral("Check1"), QStringLiteral("1"));
    // With only jpg files listed, b.txt could not be selected. The filter is stored before load()
    // so that the window starts with it on.
    settings.setValue(QStringLiteral("Combo2"), QStringLiteral("jpg"));
    settings.setValue(QStringLiteral("showHelp"), QStringLiteral("0"));
    ProgramState program;
    MainWindow window(settings, program);
    window.load();

    // Has to exist before the paths are opened, so that the message about nothere.txt is
    // collected.
    ModalTexts messages;
    window.openStartPaths(
        ResolveStartPaths({folder.path() + "/c.jpg", folder.path() + "/b.txt", folder.path() + "/nothere.txt"}));
    window.show();
    QTest::qWait(50);

    EXPECT_EQ(window.fileSelection().dirPath(), folder.path());
    const FileListModel *files = window.fileSelection().fileList();
    QStringList selected;
    // Walks the rows in list order, so c.jpg and b.txt, given in that order, come out as b.txt and
    // c.jpg. a.jpg is listed but must not be selected.
    for (int row = 0; row < files->count(); ++row)
        if (files->isSelected(row))
            selected.append(files->file(row).displayName);
    EXPECT_EQ(selected, (QStringList{"b.txt", "c.jpg"}));
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_TRUE(messages.texts[0].contains(folder.path() + "/nothere.txt"));
}

// Files and folders dropped on the window, on its lists or anywhere else in
// it, open as the paths it is started with: a folder opens there, files open
// their folder with exactly them selected, paths that don't exist are named
// in one message; a drag of anything but local files is refused.
TEST(StartPaths, DroppedFilesAndFoldersOpenAsGivenPaths)
{
    // Two folders, so that a drop from the one not open has to change the window's folder.
    TempFolder start, photos;
    start.addFiles({"a.txt"});
    photos.addFolder("day two");
    photos.addFiles({"p1.jpg", "p2.jpg", "p3.jpg", "day two/q.jpg"});
    PrivateConfig config;
    SettingsStore settings(QStringLiteral("Drop Test"));
    settings.setValue(QStringLiteral("showHelp"), QStringLiteral("0"));
    ProgramState program;
    MainWindow window(settings, program, nullptr, start.path());
    window.load();
    window.show();

    const auto url = [](const TempFolder &folder, const char *name) {
        return QUrl::fromLocalFile(folder.path() + u'/' + QString::fromUtf8(name));
    };
    // A real drag's events, as the lists and the window receive them: false when it is refused.
    const auto drop = [&](QWidget *target, QMimeData *data) {
        const QPoint at = target->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        // A target that refuses the drag's entry never receives the drop, so none is sent after a
        // refusal.
        if (!enter.isAccepted())
            return false;
        QDropEvent dropped(QPointF(at), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &dropped);
        // Lets work queued by the drop run before the caller looks at the window.
        QTest::qWait(20);
        return dropped.isAccepted();
    };
    // Gives the names in row order and not in the order dropped: p3.jpg and p1.jpg are read back
    // as p1.jpg and p3.jpg.
    const auto selected = [&] {
        const FileListModel *files = window.fileSelection().fileList();
        QStringList names;
        for (int row = 0; row < files->count(); ++row)
            if (files->isSelected(row))
                names.append(files->file(row).displayName);
        return names;
    };
    // A list view receives drag and drop events through its viewport, so the events are sent there
    // and not to the view.
    auto *fileList = window.findChild<QListView *>(QStringLiteral("File1"))->viewport();
    auto *folderList = window.findChild<QWidget *>(QStringLiteral("Dir1"));
    auto *options = window.findChild<QWidget *>(QStringLiteral("Text1"));

    QMimeData files;
    files.setUrls({url(photos, "p3.jpg"), url(photos, "p1.jpg")});
    ASSERT_TRUE(drop(fileList, &files));
    EXPECT_EQ(window.fileSelection().dirPath(), photos.path());
    EXPECT_EQ(selected(), (QStringList{"p1.jpg", "p3.jpg"}));

    QMimeData folder;
    // The space in the name checks that the path survives the way into a URL and back.
    folder.setUrls({url(photos, "day two")});
    ASSERT_TRUE(drop(folderList, &folder));
    EXPECT_EQ(window.fileSelection().dirPath(), photos.path() + QStringLiteral("/day two"));

    QMimeData someMissing;
    someMissing.setUrls({url(start, "a.txt"), url(start, "gone.txt"), url(start, "gone too.txt")});
    {
        ModalTexts messages;
        ASSERT_TRUE(drop(options, &someMissing));
        EXPECT_EQ(window.fileSelection().dirPath(), start.path());
        EXPECT_EQ(selected(), QStringList{"a.txt"});
        // Two paths are missing but only one message may appear. The check for the second name
        // shows that the message doesn't stop at the first.
        ASSERT_EQ(messages.texts.size(), 1);
        EXPECT_TRUE(messages.texts[0].contains(start.path() + QStringLiteral("/gone too.txt")));
    }

    QMimeData text, web;
    // The text is the path of a real folder, yet it is refused because the drag carries no URLs.
    // The web address is a URL, but not of a local file.
    text.setText(photos.path());
    web.setUrls({QUrl(QStringLiteral("https://example.org/p.jpg"))});
    EXPECT_FALSE(drop(fileList, &text));
    EXPECT_FALSE(drop(fileList, &web));
    // Still the folder from the drop before, so the refused drags changed nothing.
    EXPECT_EQ(window.fileSelection().dirPath(), start.path());
}

// Qt's options and paths reach the window; only the command line's own
// commands and options go to the command line.
TEST(StartPaths, QtOptionsAndPathsStartTheWindow)
{
    TempFolder folder;
    folder.addFiles({"a.jpg"});
    QTemporaryDir config;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Sends the child's settings to a temporary folder, where the test can find them and the
    // user's own stay untouched.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    // An inherited value could choose the platform by itself; without it the child depends on the
    // "-platform" argument getting through.
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(RENAMER_EXECUTABLE), {"-platform", "offscreen", folder.path() + "/a.jpg"});
    ASSERT_TRUE(program.waitForStarted());
    // The window stores the folder it opened.
    const auto opened = [&] {
        QDir stores(config.path());
        for (const QString &name : stores.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QSettings settings(config.path() + u'/' + name + u'/' + name + QStringLiteral(".conf"),
                               QSettings::IniFormat);
            if (settings.value(QStringLiteral("Settings/Dir")).toString() == folder.path())
                return true;
        }
        return false;
    };
    // Asks again until the setting appears or 20 seconds pass. The window doesn't close by itself,
    // so the setting must be written while the program runs, before the kill below.
    const bool started = QTest::qWaitFor(opened, 20000);
    program.kill();
    program.waitForFinished();
    EXPECT_TRUE(started) << program.readAllStandardError().toStdString();

    // An option that belongs to neither Qt nor the command line must end the program with exit
    // code 2 instead of opening a window.
    const ProcessResult unknown = RunProcess(QStringLiteral(RENAMER_EXECUTABLE), {"--frobnicate"});
    EXPECT_EQ(unknown.exitCode, 2);
}
