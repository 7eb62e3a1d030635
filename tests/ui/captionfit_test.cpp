// Every caption of every window shows whole in each language the program
// speaks: no text cut off, and a caption that had to grow covers no other
// control; and no two controls of the main window share an access key.
#include "brand/versionrecord.h"
#include "support/privateconfig.h"
#include "support/programwords.h"
#include "support/recordingsettings.h"
#include "support/tempfolder.h"
#include "ui/aboutdialog.h"
#include "ui/captions.h"
#include "ui/helpviewer.h"
#include "ui/mainwindow.h"
#include "ui/programstate.h"
#include "ui/skin/skinlabel.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMultiMap>
#include <gtest/gtest.h>

namespace {

// What is cut off or covered in the window, one line each.
QStringList captionFaults(QWidget *window)
{
    QStringList faults;
    for (QWidget *control : window->findChildren<QWidget *>()) {
        // isVisibleTo() tells whether a control would show once the window does, so inputs hidden
        // for the chosen renaming type are passed over. Object names beginning with qt_ belong to
        // parts Qt builds inside its own widgets, which carry no caption of the program.
        if (!control->isVisibleTo(window) || control->objectName().startsWith(QLatin1String("qt_")))
            continue;
        const QString name = control->objectName();
        int needed = 0;
        QString text;
        if (auto *label = qobject_cast<QLabel *>(control)) {
            text = label->text();
            if (text.isEmpty() || !label->pixmap().isNull())
                continue;
            // A wrapped label can't be judged by one width: its text is laid out at the present
            // width, and the fault is a height too small for the lines that gives.
            if (label->wordWrap()) {
                if (label->heightForWidth(label->width()) > label->height())
                    faults.append(name + QStringLiteral(": \"") + text + QStringLiteral("\" needs more lines"));
                continue;
            }
            needed = CaptionWidth(label);
        } else if (auto *button = qobject_cast<QAbstractButton *>(control)) {
            text = button->text();
            if (text.isEmpty())
                continue;
            needed = CaptionWidth(button);
        } else if (auto *frame = qobject_cast<QGroupBox *>(control)) {
            text = frame->title();
            // A group box is measured here by hand: the ampersand that marks the access key isn't
            // drawn, so it comes out before measuring, and 16 pixels are added to the bare text
            // width.
            needed = frame->fontMetrics().horizontalAdvance(QString(text).remove(u'&')) + 16;
        } else {
            continue;
        }
        if (needed > control->width())
            faults.append(
                QStringLiteral("%1: \"%2\" needs %3 px, has %4").arg(name, text).arg(needed).arg(control->width()));
        // Nothing to its right on its line under it (the design's own rows
        // touch by a pixel or two, which is not a caption running over).
        for (QWidget *other : control->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            // Only siblings are compared, as their geometries share the parent's coordinates, and
            // only those that begin further right, so a pair is not reported twice.
            if (other == control || !other->isVisibleTo(window) || other->x() <= control->x()
                || other->objectName().startsWith(QLatin1String("SkinLabel")))
                continue;
            const QRect shared = other->geometry().intersected(control->geometry());
            // With two controls 20 pixels high, a shared area 3 wide and 11 high is reported; one
            // 2 wide or 10 high is not.
            if (shared.width() > 2 && shared.height() > std::min(other->height(), control->height()) / 2)
                faults.append(name + QStringLiteral(" covers ") + other->objectName());
        }
    }
    return faults;
}

// Access keys that two controls the user can reach share, the menus' and the
// frames' included: "Alt+U: &Umbenennen, a&uswählen".
QStringList accessKeyClashes(QMainWindow *window)
{
    QMultiMap<QString, QString> holders;
    const auto add = [&](const QString &text) {
        const QKeySequence key = QKeySequence::mnemonic(text);
        if (!key.isEmpty())
            holders.insert(key.toString(), text);
    };
    for (QMenu *menu : window->menuBar()->findChildren<QMenu *>(Qt::FindDirectChildrenOnly))
        add(menu->title());
    for (QWidget *control : window->centralWidget()->findChildren<QWidget *>()) {
        // A hidden label's key is still its buddy's while the buddy shows;
        // a skin's painted copy of a label is not a control of its own.
        auto *label = qobject_cast<QLabel *>(control);
        QWidget *reached = label ? label->buddy() : control;
        if (!reached || !reached->isVisibleTo(window))
            continue;
        if (label && !qobject_cast<SkinLabel *>(label))
            add(label->text());
        else if (auto *button = qobject_cast<QAbstractButton *>(control))
            add(button->text());
        else if (auto *frame = qobject_cast<QGroupBox *>(control))
            add(frame->title());
    }
    QStringList clashes;
    for (const QString &key : holders.uniqueKeys())
        if (holders.count(key) > 1)
            clashes.append(key + QStringLiteral(": ") + QStringList(holders.values(key)).join(QStringLiteral(", ")));
    return clashes;
}

class CaptionFit : public testing::TestWithParam<const char *>
{
protected:
    CaptionFit()
    {
        EXPECT_TRUE(m_words.loaded());
        m_program.profile.productName = QStringLiteral("Acme Renamer");
        m_program.profile.companyName = QStringLiteral("Acme Ltd");
        m_program.profile.website = QStringLiteral("www.example.com");
        m_program.profile.useSkin = false;
        m_program.profile.showBanner = false;
    }
    ~CaptionFit() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    ProgramWords m_words{GetParam()};
    PrivateConfig m_config;
    RecordingSettings m_settings;
    ProgramState m_program;
    TempFolder m_folder;
};

TEST_P(CaptionFit, EveryCaptionShowsWhole)
{
    m_settings.values.insert(QStringLiteral("showHelp"), QStringLiteral("0"));
    MainWindow window(m_settings, m_program, nullptr, m_folder.path());
    window.load();
    window.show();
    auto *types = window.findChild<QComboBox *>(QStringLiteral("Combo3"));
    // Numbered by name, then by date: the note of the order shares the counter's rows.
    for (const char *order : {"name", "taken", "modified"}) {
        window.findChild<QAction *>(QStringLiteral("mnuFileNumberBy_") + QLatin1String(order))->trigger();
        for (int type = 0; type < types->count(); ++type) {
            types->setCurrentIndex(type); // the name box's caption follows the type
            EXPECT_EQ(captionFaults(&window), QStringList()) << "type " << type << ", by " << order;
            EXPECT_EQ(accessKeyClashes(&window), QStringList()) << "type " << type;
        }
    }

    window.openPreview();
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->objectName() == QLatin1String("PreviewWindow")) {
            EXPECT_EQ(captionFaults(top), QStringList());
        }
    }

    AboutDialog about(
        m_program,
        VersionRecord{
            m_program.profile.productName, m_program.profile.companyName, m_program.profile.website, {2, 1, 0, 0}});
    about.load();
    about.show();
    EXPECT_EQ(captionFaults(&about), QStringList());

    m_folder.addFile("Help.rtf", "{\\rtf1 Help.}");
    auto *help = new HelpViewer(m_settings, m_program, m_folder.path());
    ASSERT_TRUE(help->load());
    help->show();
    EXPECT_EQ(captionFaults(help), QStringList());
    help->close();
}

// English is tested like the others, so a renamer_en file has to lie in the translations folder
// too.
INSTANTIATE_TEST_SUITE_P(Languages, CaptionFit, testing::Values("en", "de", "fr"));

} // namespace
