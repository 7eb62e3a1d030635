// The run's steps and the presets in the window: the list of steps beside
// the preview, the options panel editing the chosen step, the chain kept
// across starts, and presets shared with the command line both ways.
#include "settings/settingsstore.h"
#include "support/modaltexts.h"
#include "support/privateconfig.h"
#include "support/runprocess.h"
#include "support/tempfolder.h"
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

QWidget *previewWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("PreviewWindow") && w->isVisible())
            return w;
    return nullptr;
}

template<typename T>
T *control(QWidget *window, const char *name)
{
    T *found = window ? window->findChild<T *>(QString::fromLatin1(name)) : nullptr;
    EXPECT_NE(found, nullptr) << name;
    return found;
}

QStringList previewRows()
{
    const QAbstractItemModel *rows = control<QTableView>(previewWindow(), "previewTable")->model();
    QStringList texts;
    for (int row = 0; row < rows->rowCount(); ++row)
        texts.append(rows->index(row, 0).data().toString() + u'>' + rows->index(row, 1).data().toString());
    return texts;
}

QStringList listedSteps()
{
    QStringList texts;
    auto *list = control<QListWidget>(previewWindow(), "stepList");
    for (int i = 0; i < list->count(); ++i)
        texts.append(list->item(i)->text());
    return texts;
}

// Answers the next text question with `text`.
void answerTextQuestion(const QString &text)
{
    QTimer::singleShot(0, [text] {
        (void)QTest::qWaitFor([] { return qobject_cast<QInputDialog *>(QApplication::activeModalWidget()); }, 5000);
        if (auto *dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget())) {
            dialog->setTextValue(text);
            dialog->accept();
        }
    });
}

QAction *presetsItem(MainWindow &window, const QString &text)
{
    QMenu *menu = window.findChild<QMenu *>(QStringLiteral("mnuPresets"));
    emit menu->aboutToShow();
    for (QAction *item : menu->actions())
        if (item->text().remove(u'&') == text)
            return item;
    ADD_FAILURE() << "no item " << text.toStdString();
    return nullptr;
}

class StepsTest : public testing::Test
{
protected:
    ~StepsTest() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    std::unique_ptr<MainWindow> open()
    {
        m_program.profile.productName = kProduct;
        m_program.profile.useSkin = false;
        m_program.profile.showBanner = false;
        auto window = std::make_unique<MainWindow>(m_settings, m_program, nullptr, folder.path());
        window->load();
        window->show();
        window->fileSelection().selectAll();
        return window;
    }

    ProcessOutput renamer(const QStringList &arguments) const
    {
        return RunProcessBytes(QStringLiteral(RENAMER_EXECUTABLE), arguments);
    }

    TempFolder folder;
    PrivateConfig config;

private:
    ProgramState m_program;
    SettingsStore m_settings{kProduct};
};

} // namespace

TEST_F(StepsTest, AChainIsBuiltInTheWindowAndKeptAcrossStarts)
{
    folder.addFiles({"IMG_0001.JPG", "IMG_0002.JPG"});
    {
        auto window = open();
        MainWindow &w = *window;
        control<QComboBox>(&w, "Combo3")->setCurrentIndex(int(RenamingType::ReplaceText));
        QTest::keyClicks(control<QLineEdit>(&w, "Text1"), QStringLiteral("IMG_"));
        QTest::keyClicks(control<QLineEdit>(&w, "replaceWithEdit"), QStringLiteral("Trip "));

        auto *steps = control<QPushButton>(&w, "stepsButton");
        EXPECT_EQ(steps->text(), QStringLiteral("Steps... (&U)"));
        QTest::mouseClick(steps, Qt::LeftButton);
        ASSERT_NE(previewWindow(), nullptr);
        EXPECT_EQ(listedSteps(), QStringList{QStringLiteral("1. Replace \"IMG_\" with \"Trip \"")});
        EXPECT_FALSE(control<QPushButton>(previewWindow(), "removeStepButton")->isEnabled());

        // A new step is chosen at once, and refused until it is filled in.
        QTest::mouseClick(control<QPushButton>(previewWindow(), "addStepButton"), Qt::LeftButton);
        EXPECT_EQ(listedSteps().size(), 2);
        EXPECT_EQ(control<QLineEdit>(&w, "Text1")->text(), QString());
        EXPECT_EQ(steps->text(), QStringLiteral("2 Steps... (&U)"));
        auto *summary = control<QLabel>(previewWindow(), "previewSummary");
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return summary->text() == QStringLiteral("Step 2 (Replace Text): You must enter the text to find."); },
            5000))
            << summary->text().toStdString();

        control<QComboBox>(&w, "Combo3")->setCurrentIndex(int(RenamingType::ChangeCase));
        control<QComboBox>(&w, "applyToCombo")->setCurrentIndex(1); // the extension
        const QStringList renamed{"IMG_0001.JPG>Trip 0001.jpg", "IMG_0002.JPG>Trip 0002.jpg"};
        EXPECT_TRUE(QTest::qWaitFor([&] { return previewRows() == renamed; }, 5000))
            << previewRows().join(u' ').toStdString();
        EXPECT_EQ(listedSteps()[1], QStringLiteral("2. lower case in the extension"));

        // The first step chosen again: the options show it, and the detail
        // line what it makes of the chosen file on the way.
        control<QListWidget>(previewWindow(), "stepList")->setCurrentRow(0);
        EXPECT_EQ(control<QComboBox>(&w, "Combo3")->currentIndex(), int(RenamingType::ReplaceText));
        EXPECT_EQ(control<QLineEdit>(&w, "Text1")->text(), QStringLiteral("IMG_"));
        auto *table = control<QTableView>(previewWindow(), "previewTable");
        table->setCurrentIndex(table->model()->index(1, 0));
        EXPECT_TRUE(control<QLabel>(previewWindow(), "previewDetail")
                        ->text()
                        .endsWith(QStringLiteral("After step 1 (Replace Text): Trip 0002.JPG")))
            << control<QLabel>(previewWindow(), "previewDetail")->text().toStdString();

        // Moved down, the case step comes first: the options follow the replace.
        QTest::mouseClick(control<QPushButton>(previewWindow(), "moveStepDownButton"), Qt::LeftButton);
        EXPECT_EQ(listedSteps(), (QStringList{QStringLiteral("1. lower case in the extension"),
                                              QStringLiteral("2. Replace \"IMG_\" with \"Trip \"")}));
        EXPECT_EQ(control<QListWidget>(previewWindow(), "stepList")->currentRow(), 1);
        EXPECT_TRUE(QTest::qWaitFor([&] { return previewRows() == renamed; }, 5000));

        ModalTexts messages;
        QTest::mouseClick(control<QPushButton>(&w, "Command1"), Qt::LeftButton);
        EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join(u'\n').toStdString();
        EXPECT_EQ(folder.names(), (QList<QByteArray>{"Trip 0001.jpg", "Trip 0002.jpg"}));
        previewWindow()->close();
    }
    // The next start has the same chain.
    auto window = open();
    const StepChain &steps = window->renamingOptions().steps();
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].type, RenamingType::ChangeCase);
    EXPECT_EQ(steps[1].type, RenamingType::ReplaceText);
    EXPECT_EQ(steps[1].edit.replacement, QStringLiteral("Trip "));
    EXPECT_EQ(control<QComboBox>(window.get(), "Combo3")->currentIndex(), int(RenamingType::ChangeCase));
}

TEST_F(StepsTest, PresetsAreSharedWithTheCommandLine)
{
    folder.addFiles({"IMG_0001.JPG", "IMG_0002.JPG"});
    auto window = open();
    MainWindow &w = *window;
    control<QComboBox>(&w, "Combo3")->setCurrentIndex(int(RenamingType::ReplaceText));
    QTest::keyClicks(control<QLineEdit>(&w, "Text1"), QStringLiteral("IMG_"));
    QTest::keyClicks(control<QLineEdit>(&w, "replaceWithEdit"), QStringLiteral("Trip "));
    w.renamingOptions().addStep();
    control<QComboBox>(&w, "Combo3")->setCurrentIndex(int(RenamingType::ChangeCase));
    control<QComboBox>(&w, "applyToCombo")->setCurrentIndex(1);

    // Saved in the window, listed and used by the command line.
    answerTextQuestion(QStringLiteral("trip"));
    presetsItem(w, QStringLiteral("Save as Preset..."))->trigger();
    EXPECT_EQ(renamer({"presets"}).out, "trip\n");
    const ProcessOutput dry = renamer({"rename", folder.path(), "--preset", "trip", "--dry-run"});
    EXPECT_EQ(dry.out, "IMG_0001.JPG -> Trip 0001.jpg\nIMG_0002.JPG -> Trip 0002.jpg\n") << dry.err.constData();

    // Saved by the command line, chosen from the menu: its steps and run options.
    ASSERT_EQ(renamer({"rename", folder.path(), "--type", "prefix", "--name", "x-", "--then", "--type", "name",
                       "--name", "Shot", "--start", "7", "--order", "modified", "--dry-run", "--save-preset", "shots"})
                  .exitCode,
              0);
    presetsItem(w, QStringLiteral("shots"))->trigger();
    const StepChain &steps = w.renamingOptions().steps();
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].type, RenamingType::Prefix);
    EXPECT_EQ(steps[1].newName, QStringLiteral("Shot"));
    EXPECT_EQ(control<QLineEdit>(&w, "Text2")->text(), QStringLiteral("7"));
    EXPECT_EQ(w.renamingOptions().numberOrder(), NumberOrder::Modified);
    EXPECT_EQ(control<QComboBox>(&w, "Combo3")->currentIndex(), int(RenamingType::Prefix));

    // A preset that can't be read is told, and the steps stay.
    QFile broken(PresetStore::folderFor(kProduct) + QStringLiteral("/broken.json"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("{\"format\": 1, \"steps\": [{\"type\": \"shout\"}]}");
    broken.close();
    QAction *item = presetsItem(w, QStringLiteral("broken"));
    ModalTexts messages;
    item->trigger();
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_TRUE(messages.texts[0].contains(QStringLiteral("unknown renaming type: \"shout\"")))
        << messages.texts[0].toStdString();
    EXPECT_EQ(w.renamingOptions().steps().size(), 2u);
    EXPECT_EQ(w.renamingOptions().steps()[0].type, RenamingType::Prefix);
}
