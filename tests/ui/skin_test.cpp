// The skin kit on real windows: colouring by kind, skin labels, the
// recovery through the splash, the skin files, and a build without skin.
#include "settings/settingsstore.h"
#include "support/privateconfig.h"
#include "support/recordingsettings.h"
#include "support/tempfolder.h"
#include "ui/aboutdialog.h"
#include "ui/mainwindow.h"
#include "ui/programstate.h"
#include "ui/programwindows.h"
#include "ui/skin/colorcontrols.h"
#include "ui/skin/controlkind.h"
#include "ui/skin/skinengine.h"
#include "ui/skin/skinlabel.h"
#include "ui/splashscreen.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Three colours that all differ, so a test fails if the control back, control fore and picture
// back colours are ever swapped.
const SkinColors kColors{QColor(0x11, 0x22, 0x33), QColor(0x44, 0x55, 0x66), QColor(0x77, 0x88, 0x99)};

// Lists the copies named `array` anywhere below the window as "index:text", such as "2:&Starting
// Number:", in the order findChildren meets them. Index 0 is left out: it is a hidden pattern with
// no place in the numbering. Callers compare the whole list, so a missing, extra or misplaced copy
// fails.
QStringList copiesOf(const QWidget &window, const QString &array)
{
    QStringList texts;
    for (const SkinLabel *label : window.findChildren<SkinLabel *>(array))
        if (label->index() > 0)
            texts.append(QString::number(label->index()) + u':' + label->text());
    return texts;
}

// A program whose splash has loaded, holding the skin as at start-up.
struct SkinnedProgram
{
    // load() writes start-up state to the program, profile included, so useSkin is set after it
    // and holds whatever load() left there. The splash has an empty function for making a main
    // window, so the hand-over is stopped before the timer can reach it.
    SkinnedProgram()
    {
        splash.load();
        splash.stopHandOver();
        program.profile.useSkin = true;
    }
    // Must stay above the splash, which is built with it: members are constructed in this order
    // and destroyed in reverse, so the splash goes first.
    ProgramState program;
    SplashScreen splash{program, {}};
};

// Settings in a private config folder, with the help window kept shut.
struct QuietSettings
{
    // Runs after both members are built, so the value goes to the store in the private folder. A
    // test has to make this object before it loads a main window.
    QuietSettings() { store.setValue(QStringLiteral("showHelp"), QStringLiteral("0")); }
    // Declared before the store so that the private folder is in place when the store is
    // constructed, and is still there when the store is destroyed.
    PrivateConfig config;
    SettingsStore store{QStringLiteral("Skin Test")};
};

} // namespace

// Every control here is a plain QWidget, so the kind string is the only thing that can decide its
// colours. One ColorControls call colours them all; each is then compared with its row of the
// table.
TEST(Skin, ControlsAreColouredByTheirKindOnly)
{
    struct Case
    {
        const char *kind;
        QColor back; // invalid: unchanged
        QColor fore;
    };
    // Rows and controls share an index, so the order of this table is also the order in which the
    // controls are made and checked.
    const Case cases[] = {
        {"CommandButton", kColors.controlBackColor, QColor()},
        {"ListView", kColors.controlBackColor, kColors.controlForeColor},
        {"ListBox", kColors.controlBackColor, kColors.controlForeColor},
        {"DriveListBox", kColors.controlBackColor, kColors.controlForeColor},
        {"DirListBox", kColors.controlBackColor, kColors.controlForeColor},
        {"FileListBox", kColors.controlBackColor, kColors.controlForeColor},
        {"ComboBox", kColors.controlBackColor, kColors.controlForeColor},
        {"TextBox", kColors.controlBackColor, kColors.controlForeColor},
        {"PictureBox", kColors.pictureBackColor, QColor()},
        {"CheckBox", QColor(), QColor()},
        {"Frame", QColor(), QColor()},
        {"Label", QColor(), QColor()},
        {"SkinLabel", QColor(), QColor()},
        {"commandbutton", QColor(), QColor()}, // letter case differs: no kind of the rule
        {"", QColor(), QColor()},
    };
    QWidget window;
    QWidget frame(&window); // controls inside frames are coloured too
    QList<QWidget *> controls;
    for (const Case &c : cases) {
        auto *control = new QWidget(&frame);
        control->setObjectName(QStringLiteral("c%1").arg(controls.size()));
        SetControlKind(control, c.kind);
        controls.append(control);
    }
    // Taken before any colouring. The controls are all made alike, so the first one's palette
    // serves as the unchanged state for every row.
    const QPalette before = controls[0]->palette();

    // Given the window and not the frame, so the colouring has to go down two levels to reach the
    // controls.
    ColorControls(&window, kColors);

    for (qsizetype i = 0; i < controls.size(); ++i) {
        SCOPED_TRACE(cases[i].kind);
        const QPalette palette = controls[i]->palette();
        // A row with an invalid colour expects the old palette entry. "CommandButton" expects the
        // new Base but the old Text; "CheckBox" expects both as they were.
        const QColor expectedBack = cases[i].back.isValid() ? cases[i].back : before.color(QPalette::Base);
        const QColor expectedFore = cases[i].fore.isValid() ? cases[i].fore : before.color(QPalette::Text);
        EXPECT_EQ(palette.color(QPalette::Base), expectedBack);
        EXPECT_EQ(palette.color(QPalette::Text), expectedFore);
        // The drawn background, style sheet and all.
        if (cases[i].back.isValid()) {
            // A size of 20 by 20 puts pixel (10, 10) in the middle, clear of the edges. grab()
            // paints the widget without its being shown.
            controls[i]->resize(20, 20);
            EXPECT_EQ(controls[i]->grab().toImage().pixelColor(10, 10), cases[i].back);
        } else {
            EXPECT_TRUE(controls[i]->styleSheet().isEmpty());
        }
    }
}

// load() makes the copies; the test then changes the rename type and the numbering order, and
// checks that text and visibility pass from each label to its copy.
TEST(Skin, MainWindowLabelsGetCopiesThatFollowTheirCaption)
{
    TempFolder folder;
    QuietSettings quiet;
    SkinnedProgram skinned;
    MainWindow window(quiet.store, skinned.program, nullptr, folder.path());
    // A label outside both frames, and a hidden one inside Frame2.
    auto *outside = new QLabel(QStringLiteral("outside"), window.centralWidget());
    // Tagged as a label like the rest, so only its place in the window can keep it from being
    // copied. It has to exist before load(), which makes the copies.
    SetControlKind(outside, "Label");
    // Hidden ahead of load(), to check that a label's hidden state at that moment carries over to
    // its copy.
    window.findChild<QLabel *>(QStringLiteral("Label6"))->hide();
    window.load();

    // The ampersands stay in the copied text, so the shortcut keys survive. Copy 10 is the
    // numbering order's note: it exists from the start with an empty caption, and gets its text
    // further down.
    EXPECT_EQ(copiesOf(window, QStringLiteral("SkinLabel1")),
              (QStringList{"1:Renaming &Type:", "2:&Starting Number:", "3:.", "4:&New Name:", "5:Replace &with:",
                           "6:Chan&ge to:", "7:Appl&y to:", "8:At &position:", "9:R&emove:", "10:",
                           "11:L&etters as:", "12:&Safe for:", "13:&New names:"}));
    // The labels of the types that edit a name wait hidden until such a type
    // is chosen; the numbering order's note until the order is by date.
    const QStringList hidden{"Label6",        "replaceWithLabel", "letterCaseLabel", "applyToLabel",
                             "positionLabel", "removeCountLabel", "numberOrderNote", "normalFormLabel",
                             "safeForLabel",  "nameListLabel"};
    EXPECT_EQ(copiesOf(window, QStringLiteral("SkinLabel2")),
              (QStringList{"1:Choose a &directory:", "2:Se&lect the files you want to rename:"}));
    for (const SkinLabel *copy : window.findChildren<SkinLabel *>()) {
        // The pattern with index 0 must never show. The checks below read source(), so they are
        // for numbered copies only.
        if (copy->index() == 0) {
            EXPECT_TRUE(copy->isHidden());
            continue;
        }
        SCOPED_TRACE(copy->text().toStdString());
        EXPECT_EQ(copy->geometry(), copy->source()->geometry());
        EXPECT_EQ(copy->font(), copy->source()->font());
        EXPECT_EQ(copy->isHidden(), hidden.contains(copy->source()->objectName())); // a hidden label's copy stays hidden
        EXPECT_TRUE(copy->source()->isHidden()); // behind its copy, read once
        EXPECT_EQ(copy->buddy(), copy->source()->buddy());
        EXPECT_NE(copy->source(), outside);
    }
    EXPECT_FALSE(window.styleSheet().isEmpty());

    // The label behind copy 4 changes its caption with the type, from "&New Name:" to "&New
    // Prefix:", and the copy has to follow although its source is hidden.
    window.findChild<QComboBox *>(QStringLiteral("Combo3"))->setCurrentIndex(3); // "Add A Prefix"
    EXPECT_TRUE(copiesOf(window, QStringLiteral("SkinLabel1")).contains(QStringLiteral("4:&New Prefix:")));

    // Choosing one shows and hides the copies, the labels staying behind them.
    window.findChild<QComboBox *>(QStringLiteral("Combo3"))->setCurrentIndex(6); // "Change Letter Case"
    for (const SkinLabel *copy : window.findChildren<SkinLabel *>(QStringLiteral("SkinLabel1"))) {
        if (copy->index() == 0)
            continue;
        const QString source = copy->source()->objectName();
        SCOPED_TRACE(source.toStdString());
        const QStringList shown{"Label4", "letterCaseLabel", "applyToLabel"};
        // Visibility is read from the copy, as every source is hidden whatever the type. For
        // replaceWithLabel, which is not in the list, the copy must be hidden; for letterCaseLabel
        // it must not.
        EXPECT_EQ(copy->isHidden(), !shown.contains(source));
        EXPECT_TRUE(copy->source()->isHidden());
    }

    // The numbering order's note shows through its copy too.
    window.findChild<QComboBox *>(QStringLiteral("Combo3"))->setCurrentIndex(1);
    window.findChild<QAction *>(QStringLiteral("mnuFileNumberBy_modified"))->trigger();
    EXPECT_TRUE(
        copiesOf(window, QStringLiteral("SkinLabel1")).contains(QStringLiteral("10:Numbered by date modified")));
    for (const SkinLabel *copy : window.findChildren<SkinLabel *>(QStringLiteral("SkinLabel1")))
        if (copy->index() == 10) {
            // isVisibleTo answers for the copy's place within the window, so the check does not
            // depend on the window itself being on screen.
            EXPECT_TRUE(copy->isVisibleTo(&window));
        }
}

// The preview's controls take the skin's colours by kind, as the main window's do.
TEST(Skin, ReachesThePreviewWindow)
{
    TempFolder folder;
    QuietSettings quiet;
    SkinnedProgram skinned;
    // Stops the test here if no skin was loaded, since the next line reads through the optional.
    ASSERT_TRUE(skinned.splash.skin().has_value());
    const SkinColors colors = skinned.splash.skin()->colors();
    MainWindow window(quiet.store, skinned.program, nullptr, folder.path());
    window.load();
    window.openPreview();
    QWidget *preview = nullptr;
    // The preview is looked up by object name among the application's top-level windows, so the
    // test needs no accessor for it.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("PreviewWindow"))
            preview = w;
    ASSERT_NE(preview, nullptr);
    auto *table = preview->findChild<QWidget *>(QStringLiteral("previewTable"));
    auto *button = preview->findChild<QWidget *>(QStringLiteral("previewRenameButton"));
    // The colours sit in different palette roles: the table's are read from Base and Text, the
    // button's from Button.
    EXPECT_EQ(table->palette().color(QPalette::Base), colors.controlBackColor);
    EXPECT_EQ(table->palette().color(QPalette::Text), colors.controlForeColor);
    EXPECT_EQ(button->palette().color(QPalette::Button), colors.controlBackColor);
    preview->close();
    delete preview;
}

// Opens the box twice with the same ProgramWindows. Both times the copies must be numbered from 1
// to 4; copies left from the first opening would lengthen the list or shift its numbers.
TEST(Skin, AboutBoxCopiesEveryPlainLabelAfreshOnEachOpening)
{
    SkinnedProgram skinned;
    RecordingSettings settings;
    // The record's "P", "C" and "W" turn up in none of the expected copies, which hold only the
    // box's fixed texts.
    ProgramWindows windows(settings, skinned.program, VersionRecord{"P", "C", "W", {1, 0, 0, 0}}, QString());
    const QStringList expected{"1:Version:", "2:Owned By:", "3:Website:",
                               "4:This program is protected by copyright law. Copying or passing on this "
                               "program, or any part of it, without the owner's permission is not allowed."};
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        windows.openAboutBox();
        AboutDialog *box = windows.aboutBox();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(copiesOf(*box, QStringLiteral("SkinLabel1")), expected);
        const auto *picture = box->findChild<QLabel *>(QStringLiteral("Picture1"));
        // Read from the Window role, with which a QLabel fills its background, and not from Base
        // as for the list controls.
        EXPECT_EQ(picture->palette().color(QPalette::Window), skinned.splash.skin()->colors().pictureBackColor);
        box->close();
        // No event loop runs between the two openings, so a deletion put off by close() is carried
        // out here. The second round then starts without the first box.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Two ways of leaving the main window, told apart by whether the engine still runs when
// endRequested is emitted: the menu's Exit leaves it running, closing the window ends it first.
TEST(Skin, SplashStartsTheEngineAndTheMainWindowsCloseEndsIt)
{
    SkinnedProgram skinned;
    EXPECT_EQ(skinned.program.skinSplash, &skinned.splash);
    ASSERT_TRUE(skinned.splash.skin().has_value());
    EXPECT_FALSE(skinned.splash.styleSheet().isEmpty());
    EXPECT_TRUE(skinned.program.skinEngine().running());

    TempFolder folder;
    QuietSettings quiet;
    // Whether the skin engine still ran when the program ended.
    QList<bool> engineAtEnd;
    // The state is noted inside the signal's handler, because the order of stopping the engine and
    // asking for the end can't be seen afterwards.
    QObject::connect(&skinned.program, &ProgramState::endRequested,
                     [&] { engineAtEnd.append(skinned.program.skinEngine().running()); });
    {
        // The inner scope destroys this window before the second is made. The list is compared
        // after that, so its destruction must not have asked for the end once more.
        MainWindow window(quiet.store, skinned.program, nullptr, folder.path());
        window.load();
        window.findChild<QAction *>(QStringLiteral("mnuFileItem1"))->trigger(); // "Exit": no end call
    }
    EXPECT_EQ(engineAtEnd, QList<bool>{true});
    MainWindow window(quiet.store, skinned.program, nullptr, folder.path());
    window.load();
    // Adds false to the list, because the engine has already stopped by the time the signal
    // arrives.
    window.close(); // the end call comes first
    EXPECT_EQ(engineAtEnd, (QList<bool>{true, false}));
}

// The first splash is loaded and destroyed, which leaves the program with no splash to take the
// skin from. skinWindow must then load one of its own, without showing it or letting it start a
// main window.
TEST(Skin, RecoveryLoadsAHiddenSplashWhenTheSkinsSplashIsGone)
{
    ProgramState program;
    {
        SplashScreen first(program, {});
        first.load();
        first.stopHandOver();
    }
    // skinSplash turns null by itself when the splash it points to is destroyed. The recovery
    // below depends on that.
    ASSERT_TRUE(program.skinSplash.isNull());
    int handedOver = 0;
    QWidget window;
    auto *button = new QWidget(&window);
    button->setObjectName(QStringLiteral("Command1"));
    SetControlKind(button, "CommandButton");

    EXPECT_TRUE(program.skinWindow(&window));

    SplashScreen *recovered = program.skinSplash;
    ASSERT_NE(recovered, nullptr);
    EXPECT_FALSE(recovered->isVisible());
    // A running Timer2 would count up to a hand-over, and the recovered splash is there only to
    // hold the skin.
    EXPECT_FALSE(recovered->findChild<QTimer *>(QStringLiteral("Timer2"))->isActive());
    // A skinned window gets both parts: the palette colours on its controls, and the style sheet
    // on the window itself.
    EXPECT_EQ(button->palette().color(QPalette::Button), recovered->skin()->colors().controlBackColor);
    EXPECT_EQ(window.styleSheet(), recovered->skin()->styleSheet());
    EXPECT_EQ(recovered->mainWindow(), nullptr);
    EXPECT_EQ(handedOver, 0);
}

TEST(Skin, RecoveryDoesNotWaitForASplashThatHasHandedOver)
{
    ProgramState program;
    SplashScreen splash(program, {});
    splash.load();
    splash.stopHandOver();
    // The splash is still there, but the skin it held can't be reached.
    const_cast<std::optional<Skin> &>(splash.skin()).reset();
    QWidget window;
    EXPECT_FALSE(program.skinWindow(&window)); // returns, after one more try
    // A failed attempt leaves the window as it was, with no part of a skin applied.
    EXPECT_TRUE(window.styleSheet().isEmpty());
}

// Skin::forProgram looks in the "skin" folder below the program's folder and falls back to the
// bundled skin if that one can't be used. Each case lays out one such folder, and a skin must come
// back from all of them.
TEST(Skin, SkinFilesResellerFirstDamagedOnesPassedOver)
{
    FileOperations files;
    const auto write = [](const TempFolder &folder, const QByteArray &ini, const QByteArray &sheet) {
        folder.addFolder("skin");
        folder.addFile("skin/skin.ini", ini);
        folder.addFile("skin/look.qss", sheet);
    };
    // A complete skin.ini. The damaged cases change one thing in it, so each failure has a single
    // cause.
    const QByteArray good = "[Colors]\ncontrolBackColor=#102030\ncontrolForeColor=#405060\npictureBackColor=#708090\n"
                            "[Style]\nstyleSheet=look.qss\n";
    // The fallback rests on the bundled skin, so it has to load before the cases mean anything.
    const std::optional<Skin> bundled = Skin::fromFolder(files, Skin::bundledFolder());
    ASSERT_TRUE(bundled.has_value());

    struct Case
    {
        const char *name;
        QByteArray ini;
        QByteArray sheet;
        // True if the skin in the program's folder is to be used, false if the bundled one must
        // take its place.
        bool resellers;
        const char *pipe = nullptr; // made a named pipe instead of a file
        // The image path expected in the sheet, or null if the sheet must say "border-image: none"
        // instead.
        const char *image = "images/b.png"; // as the reseller's sheet is read
    };
    // An unusable image costs only that image, but a damaged skin.ini or sheet costs the whole
    // skin. The last case passes its length because its text begins with a zero byte, which would
    // otherwise end it at once.
    const Case cases[] = {
        {"reseller's skin", good, "QPushButton { border-image: url(images/b.png); }", true},
        {"an image that is a pipe", good, "QPushButton { border-image: url(images/b.png); }", true, "skin/images/b.png",
         nullptr},
        {"skin.ini a pipe", good, "", false, "skin/skin.ini"},
        {"the sheet a pipe", good, "", false, "skin/look.qss"},
        {"colour not #rrggbb", QByteArray(good).replace("#102030", "red"), "", false},
        {"colour missing", QByteArray(good).replace("controlForeColor", "x"), "", false},
        {"sheet outside the folder", QByteArray(good).replace("look.qss", "../look.qss"), "", false},
        {"sheet missing", QByteArray(good).replace("look.qss", "gone.qss"), "", false},
        {"not an ini file at all", QByteArray("\x00\x01\xff garbage [[[", 14), "", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder programFolder;
        write(programFolder, c.ini, c.sheet);
        if (c.pipe) {
            const QByteArray pipe = programFolder.nativePath() + '/' + c.pipe;
            // Makes skin/images for the image case, where nothing has been written yet. For
            // skin.ini and look.qss the file from write() has to be unlinked first, as mkfifo
            // fails on a name that exists.
            QDir().mkpath(QFileInfo(QFile::decodeName(pipe)).path());
            ::unlink(pipe.constData());
            // Opening a named pipe to read normally blocks until something opens it to write, and
            // nothing does here. Code that simply opened the file would hang the test.
            ASSERT_EQ(::mkfifo(pipe.constData(), 0600), 0);
        }
        const std::optional<Skin> skin = Skin::forProgram(files, programFolder.path());
        ASSERT_TRUE(skin.has_value());
        if (c.resellers) {
            EXPECT_EQ(skin->colors().controlBackColor, QColor(0x10, 0x20, 0x30));
            // The relative url becomes a quoted absolute path inside the skin folder, even though
            // no b.png was written in the first case. endsWith allows for text placed ahead of the
            // reseller's own sheet.
            EXPECT_TRUE(skin->styleSheet().endsWith(
                c.image ? QStringLiteral("QPushButton { border-image: url(\"%1/skin/%2\"); }")
                              .arg(programFolder.path(), QLatin1String(c.image))
                        : QStringLiteral("QPushButton { border-image: none; }")))
                << qPrintable(skin->styleSheet());
        } else {
            EXPECT_EQ(skin->folder(), Skin::bundledFolder());
        }
    }
}

// A disabled menu item, button, text box or check box reads clearly dimmer
// than an enabled one: in the bundled skin, and in a reseller's whose sheet
// gives every state the same black text.
TEST(Skin, DisabledControlsLookDimmer)
{
    FileOperations files;
    TempFolder resellers;
    // The files lie directly in this folder, with no "skin" below it, because fromFolder takes the
    // skin's own folder where forProgram takes the program's.
    resellers.addFile("skin.ini",
                      "[Colors]\ncontrolBackColor=#ffffff\ncontrolForeColor=#000000\n"
                      "pictureBackColor=#ffffff\n[Style]\nstyleSheet=look.qss\n");
    resellers.addFile("look.qss",
                      "QMenu { color: #000000; background-color: #ffffff; } QMenu::item { color: #000000; }"
                      " QPushButton, QCheckBox, QLineEdit { color: #000000; }");
    for (const QString &folder : {Skin::bundledFolder(), resellers.path()}) {
        SCOPED_TRACE(qPrintable(folder));
        const std::optional<Skin> skin = Skin::fromFolder(files, folder);
        ASSERT_TRUE(skin.has_value());
        QWidget window;
        // Drawn before the controls exist: a style sheet set on a parent also applies to children
        // added later.
        skin->draw(&window);
        // The lightness of the darkest pixel in the rectangle: the text's.
        const auto darkest = [](const QImage &image, const QRect &area) {
            // Starts at the lightest value, so any darker pixel lowers it. QRect's bottom() and
            // right() lie inside the rectangle, hence the <= in both loops.
            int lightness = 255;
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    lightness = std::min(lightness, image.pixelColor(x, y).lightness());
            return lightness;
        };
        // If the enabled text has a darkest pixel of 0, the disabled text must have none below 60.
        constexpr int kDimmer = 60; // of 255

        auto *menu = new QMenu(&window);
        QAction *enabled = menu->addAction(QStringLiteral("Rename Now"));
        QAction *disabled = menu->addAction(QStringLiteral("Undo Last Rename"));
        disabled->setEnabled(false);
        // The menu is never shown, so the style sheet has to be applied by hand before sizeHint()
        // is asked for a size that depends on it.
        menu->ensurePolished();
        menu->resize(menu->sizeHint());
        const QImage menuImage = menu->grab().toImage();
        EXPECT_GE(darkest(menuImage, menu->actionGeometry(disabled)),
                  darkest(menuImage, menu->actionGeometry(enabled)) + kDimmer);

        // Builds two equal controls and disables one, so any difference in the pictures comes from
        // that state. Both belong to the window, which deletes them.
        const auto controlPair = [&](auto make) {
            QWidget *on = make();
            QWidget *off = make();
            off->setEnabled(false);
            for (QWidget *control : {on, off}) {
                control->ensurePolished();
                control->resize(160, 30);
            }
            const QImage onImage = on->grab().toImage();
            const QImage offImage = off->grab().toImage();
            // Inside the frame: the text, not the border.
            const QRect inside = onImage.rect().adjusted(4, 4, -4, -4);
            EXPECT_GE(darkest(offImage, inside), darkest(onImage, inside) + kDimmer) << off->metaObject()->className();
        };
        controlPair([&] { return new QPushButton(QStringLiteral("Select All"), &window); });
        controlPair([&] { return new QCheckBox(QStringLiteral("Remember"), &window); });
        controlPair([&] { return new QLineEdit(QStringLiteral("Holiday"), &window); });
    }
}

TEST(Skin, WithoutSkinNoWindowIsSkinnedAndNoLabelReplaced)
{
    TempFolder folder;
    QuietSettings quiet;
    ProgramState program; // profile.useSkin is false
    MainWindow window(quiet.store, program, nullptr, folder.path());
    window.load();
    AboutDialog box(program, VersionRecord{});
    box.load();
    // The casts give both pointers one type, which the braced list needs.
    for (const QWidget *w : {static_cast<QWidget *>(&window), static_cast<QWidget *>(&box)}) {
        EXPECT_TRUE(w->styleSheet().isEmpty());
        EXPECT_TRUE(copiesOf(*w, QStringLiteral("SkinLabel1")).isEmpty());
        EXPECT_TRUE(copiesOf(*w, QStringLiteral("SkinLabel2")).isEmpty());
    }
    // Loading the windows must not have set off the recovery, which would have left a hidden
    // splash here.
    EXPECT_TRUE(program.skinSplash.isNull());
    EXPECT_FALSE(program.skinEngine().running());
    window.close();
    // Closing the main window also has to cope with an engine that was never started.
    EXPECT_FALSE(program.skinEngine().running());
}
