// The run's steps and the presets in the window: the list of steps beside
// the preview, the options panel editing the chosen step, the chain kept
// across starts, and presets shared with the command line both ways.
#include "settings/settingsstore.h"
#include "support/modaltexts.h"
#include "support/privateconfig.h"
#include "support/runprocess.h"
#include "support/tempfolder.h"
#include "support/windowcontrols.h"
#include "ui/mainwindow.h"
#include "ui/programstate.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The command line's product, so that both read the same presets.
const QString kProduct = QStringLiteral("Renamer");

// The preview window has to be showing, since the list is looked up inside it afresh at each call
// and no reference to it outlives the call.
QStringList listedSteps()
{
    QStringList texts;
    auto *list = Control<QListWidget>(ShownPreviewWindow(), "stepList");
    for (int i = 0; i < list->count(); ++i)
        texts.append(list->item(i)->text());
    return texts;
}

// Finds an item of the presets menu by its caption without its mnemonic mark. When none matches,
// the failure is recorded and null returned.
QAction *presetsItem(MainWindow &window, const QString &text)
{
    QMenu *menu = window.findChild<QMenu *>(QStringLiteral("mnuPresets"));
    // The menu is never popped up here, so the signal is sent by hand: what the window does when
    // the menu opens is then done before the items are read.
    emit menu->aboutToShow();
    // text() returns a copy, so taking the mark out leaves the action's own caption as it was.
    for (QAction *item : menu->actions())
        if (item->text().remove(u'&') == text)
            return item;
    ADD_FAILURE() << "no item " << text.toStdString();
    return nullptr;
}

// Gives each test its own folder, configuration and settings, from which open() can start the
// window more than once, as separate starts of the program.
class StepsTest : public testing::Test
{
protected:
    // The body runs before the members are destroyed, so objects left to deleteLater() go while
    // the folder, settings and program state still exist.
    ~StepsTest() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // The caller owns the window. Held as a local of the test body, it is gone before the
    // fixture's members that it was given.
    std::unique_ptr<MainWindow> open()
    {
        // The profile is filled in before the window is made from it, with the same product name
        // as the settings store and the command line.
        m_program.profile.productName = kProduct;
        m_program.profile.useSkin = false;
        m_program.profile.showBanner = false;
        auto window = std::make_unique<MainWindow>(m_settings, m_program, nullptr, folder.path());
        window->load();
        window->show();
        // Every file in the folder takes part, so the expected previews and names list them all.
        window->fileSelection().selectAll();
        return window;
    }

    // Runs the built program to its end and hands back its output as bytes, with its error output
    // and exit code.
    ProcessOutput renamer(const QStringList &arguments) const
    {
        return RunProcessBytes(QStringLiteral(RENAMER_EXECUTABLE), arguments);
    }

    TempFolder folder;
    // Declared before the settings store, so it is made first and destroyed last: the store is
    // never opened without it.
    PrivateConfig config;

private:
    ProgramState m_program;
    // The same store is given to each window a test opens.
    SettingsStore m_settings{kProduct};
};

} // namespace

TEST_F(StepsTest, AChainIsBuiltInTheWindowAndKeptAcrossStarts)
{
    // The upper-case extensions give the second step something to change.
    folder.addFiles({"IMG_0001.JPG", "IMG_0002.JPG"});
    {
        // This window lives only to the end of the inner block, so it is destroyed before the
        // second one is opened below.
        auto window = open();
        MainWindow &w = *window;
        // The combo box lists the types in the order of the enumeration, so a type's value serves
        // as its index.
        Control<QComboBox>(&w, "Combo3")->setCurrentIndex(int(RenamingType::ReplaceText));
        QTest::keyClicks(Control<QLineEdit>(&w, "Text1"), QStringLiteral("IMG_"));
        QTest::keyClicks(Control<QLineEdit>(&w, "replaceWithEdit"), QStringLiteral("Trip "));

        auto *steps = Control<QPushButton>(&w, "stepsButton");
        // The button carries no number while there is one step, and the count in front from two
        // on.
        EXPECT_EQ(steps->text(), QStringLiteral("Steps... (&U)"));
        QTest::mouseClick(steps, Qt::LeftButton);
        ASSERT_NE(ShownPreviewWindow(), nullptr);
        EXPECT_EQ(listedSteps(), QStringList{QStringLiteral("1. Replace \"IMG_\" with \"Trip \"")});
        // A chain keeps at least one step, so the only one can't be removed.
        EXPECT_FALSE(Control<QPushButton>(ShownPreviewWindow(), "removeStepButton")->isEnabled());

        // A new step is chosen at once, and refused until it is filled in.
        QTest::mouseClick(Control<QPushButton>(ShownPreviewWindow(), "addStepButton"), Qt::LeftButton);
        EXPECT_EQ(listedSteps().size(), 2);
        EXPECT_EQ(Control<QLineEdit>(&w, "Text1")->text(), QString());
        EXPECT_EQ(steps->text(), QStringLiteral("2 Steps... (&U)"));
        auto *summary = Control<QLabel>(ShownPreviewWindow(), "previewSummary");
        // The preview catches up through the event loop, so the summary is polled. The message
        // names the step at fault by its number and type.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                return summary->text() == QStringLiteral("Step 2 (Replace Text): You must enter the text to find.");
            },
            5000))
            << summary->text().toStdString();

        // The added step is still the chosen one, so these choices change step 2 and leave the
        // replacement alone.
        Control<QComboBox>(&w, "Combo3")->setCurrentIndex(int(RenamingType::ChangeCase));
        Control<QComboBox>(&w, "applyToCombo")->setCurrentIndex(1); // the extension
        // Each row reads old name, ">", new name. IMG_0001.JPG becomes Trip 0001.JPG in step 1 and
        // Trip 0001.jpg in step 2.
        const QStringList renamed{"IMG_0001.JPG>Trip 0001.jpg", "IMG_0002.JPG>Trip 0002.jpg"};
        EXPECT_TRUE(QTest::qWaitFor([&] { return ShownPreviewRows() == renamed; }, 5000))
            << ShownPreviewRows().join(u' ').toStdString();
        // No case was picked above, so this also shows that lower case is the default.
        EXPECT_EQ(listedSteps()[1], QStringLiteral("2. lower case in the extension"));

        // The first step chosen again: the options show it, and the detail
        // line what it makes of the chosen file on the way.
        Control<QListWidget>(ShownPreviewWindow(), "stepList")->setCurrentRow(0);
        EXPECT_EQ(Control<QComboBox>(&w, "Combo3")->currentIndex(), int(RenamingType::ReplaceText));
        EXPECT_EQ(Control<QLineEdit>(&w, "Text1")->text(), QStringLiteral("IMG_"));
        auto *table = Control<QTableView>(ShownPreviewWindow(), "previewTable");
        // Row 1 is the second file, IMG_0002.JPG. After step 1 alone its extension is still in
        // capitals, which tells the halfway name from the final one.
        table->setCurrentIndex(table->model()->index(1, 0));
        EXPECT_TRUE(Control<QLabel>(ShownPreviewWindow(), "previewDetail")
                        ->text()
                        .endsWith(QStringLiteral("After step 1 (Replace Text): Trip 0002.JPG")))
            << Control<QLabel>(ShownPreviewWindow(), "previewDetail")->text().toStdString();

        // Moved down, the case step comes first: the options follow the replace.
        QTest::mouseClick(Control<QPushButton>(ShownPreviewWindow(), "moveStepDownButton"), Qt::LeftButton);
        EXPECT_EQ(listedSteps(),
                  (QStringList{QStringLiteral("1. lower case in the extension"),
                               QStringLiteral("2. Replace \"IMG_\" with \"Trip \"")}));
        // The selection moves along with the step, from row 0 to row 1.
        EXPECT_EQ(Control<QListWidget>(ShownPreviewWindow(), "stepList")->currentRow(), 1);
        // The order makes no difference to these names: one step touches only the extension, the
        // other only "IMG_".
        EXPECT_TRUE(QTest::qWaitFor([&] { return ShownPreviewRows() == renamed; }, 5000));

        // Made before the click, because a message box would run its own event loop inside it.
        ModalTexts messages;
        QTest::mouseClick(Control<QPushButton>(&w, "Command1"), Qt::LeftButton);
        EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join(u'\n').toStdString();
        EXPECT_EQ(folder.names(), (QList<QByteArray>{"Trip 0001.jpg", "Trip 0002.jpg"}));
        ShownPreviewWindow()->close();
    }
    // The next start has the same chain.
    auto window = open();
    const StepChain &steps = window->renamingOptions().steps();
    // The chain is indexed below, so a wrong size has to end the test here.
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].type, RenamingType::ChangeCase);
    EXPECT_EQ(steps[1].type, RenamingType::ReplaceText);
    EXPECT_EQ(steps[1].edit.replacement, QStringLiteral("Trip "));
    // The replacement, step 2, was the chosen one at the end of the last run; a new start chooses
    // step 1 instead.
    EXPECT_EQ(Control<QComboBox>(window.get(), "Combo3")->currentIndex(), int(RenamingType::ChangeCase));
}

TEST_F(StepsTest, PresetsAreSharedWithTheCommandLine)
{
    folder.addFiles({"IMG_0001.JPG", "IMG_0002.JPG"});
    auto window = open();
    MainWindow &w = *window;
    Control<QComboBox>(&w, "Combo3")->setCurrentIndex(int(RenamingType::ReplaceText));
    QTest::keyClicks(Control<QLineEdit>(&w, "Text1"), QStringLiteral("IMG_"));
    QTest::keyClicks(Control<QLineEdit>(&w, "replaceWithEdit"), QStringLiteral("Trip "));
    // The step is added through the options panel itself, with no preview open. It becomes the
    // chosen one, so the two choices below belong to it.
    w.renamingOptions().addStep();
    Control<QComboBox>(&w, "Combo3")->setCurrentIndex(int(RenamingType::ChangeCase));
    Control<QComboBox>(&w, "applyToCombo")->setCurrentIndex(1);

    // Saved in the window, listed and used by the command line.
    AnswerTextQuestion(QStringLiteral("trip"));
    // The answer is arranged beforehand, since the question for the name is asked while trigger()
    // is still running.
    presetsItem(w, QStringLiteral("Save as Preset..."))->trigger();
    EXPECT_EQ(renamer({"presets"}).out, "trip\n");
    // A dry run only prints the new names, so the files are still there under their old ones for
    // the next command.
    const ProcessOutput dry = renamer({"rename", folder.path(), "--preset", "trip", "--dry-run"});
    EXPECT_EQ(dry.out, "IMG_0001.JPG -> Trip 0001.jpg\nIMG_0002.JPG -> Trip 0002.jpg\n") << dry.err.constData();

    // Saved by the command line, chosen from the menu: its steps and run options.
    ASSERT_EQ(renamer({"rename", folder.path(), "--type", "prefix", "--name", "x-", "--then", "--type", "name",
                       "--name", "Shot", "--start", "7", "--order", "modified", "--dry-run", "--save-preset", "shots"})
                  .exitCode,
              0);
    // Looking the item up opens the menu anew, which is how a preset saved by another process
    // since the last time gets into it.
    presetsItem(w, QStringLiteral("shots"))->trigger();
    const StepChain &steps = w.renamingOptions().steps();
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].type, RenamingType::Prefix);
    EXPECT_EQ(steps[1].newName, QStringLiteral("Shot"));
    // The start number and the order were given after "--then", yet they show while step 1 is
    // chosen: they belong to the run, not to a step.
    EXPECT_EQ(Control<QLineEdit>(&w, "Text2")->text(), QStringLiteral("7"));
    EXPECT_EQ(w.renamingOptions().numberOrder(), NumberOrder::Modified);
    EXPECT_EQ(Control<QComboBox>(&w, "Combo3")->currentIndex(), int(RenamingType::Prefix));

    // A preset that can't be read is told, and the steps stay.
    QFile broken(PresetStore::folderFor(kProduct) + QStringLiteral("/broken.json"));
    // Opening a file for writing doesn't create its folder; saving "trip" above has already done
    // that.
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // Well-formed JSON with a known format number, so that reading gets as far as the step's type
    // and fails there.
    broken.write("{\"format\": 1, \"steps\": [{\"type\": \"shout\"}]}");
    broken.close();
    // The preset is listed by its file name all the same; its content is complained of only when
    // it is chosen.
    QAction *item = presetsItem(w, QStringLiteral("broken"));
    ModalTexts messages;
    item->trigger();
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_TRUE(messages.texts[0].contains(QStringLiteral("unknown renaming type: \"shout\"")))
        << messages.texts[0].toStdString();
    // These are still the two steps of "shots": a failed load replaces nothing, not even in part.
    EXPECT_EQ(w.renamingOptions().steps().size(), 2u);
    EXPECT_EQ(w.renamingOptions().steps()[0].type, RenamingType::Prefix);
}
