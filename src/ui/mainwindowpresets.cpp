// The main window's steps button, and its Presets menu: the saved
// presets, "Save as Preset..." and the manager.
#include "ui/mainwindow.h"

#include "ui/captions.h"
#include "ui/messagebox.h"
#include "ui/presetsdialog.h"

#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

// Moves the run's steps and options between the window and the named presets in m_presets. Picking
// a name in the menu calls usePreset, which loads the preset and has loadPreset write it into
// m_options and m_selection; saveAsPreset goes the other way and gathers the same state through
// currentPreset. Loading and saving report failure as a text, which goes into a message box. The
// menu's entries are made anew at each opening, so nothing has to refresh them after a save or a
// visit to the manager.
void MainWindow::createPresetsMenu()
{
    // In the File menu, whose access keys are its own: the window's letters are taken.
    m_presetsMenu = m_fileMenu->addMenu(tr("Pre&sets"));
    m_presetsMenu->setObjectName(QStringLiteral("mnuPresets"));
    // Listed as they are when the menu opens: the command line may have saved some.
    connect(m_presetsMenu, &QMenu::aboutToShow, this, [this] {
        // Removes the entries of the last opening, and the first time the empty placeholder added
        // below; without this the names would pile up.
        m_presetsMenu->clear();
        const QStringList names = m_presets.names();
        for (const QString &name : names) {
            QString caption = name;
            // A single "&" in a menu caption marks an access key, so "R&D" becomes "R&&D" to show
            // as "R&D". The action captures the unchanged name, which is the one to load by.
            caption.replace(u'&', QStringLiteral("&&"));
            QAction *item = m_presetsMenu->addAction(caption, this, [this, name] { usePreset(name); });
            item->setObjectName(QStringLiteral("mnuPresetsUse"));
        }
        if (names.isEmpty())
            m_presetsMenu->addAction(tr("No presets saved"))->setEnabled(false);
        m_presetsMenu->addSeparator();
        m_presetsMenu->addAction(tr("&Save as Preset..."), this, &MainWindow::saveAsPreset)
            ->setObjectName(QStringLiteral("mnuPresetsSave"));
        m_presetsMenu->addAction(tr("&Manage Presets..."), this, &MainWindow::managePresets)
            ->setObjectName(QStringLiteral("mnuPresetsManage"));
    });
    // A menu that is empty until shown would not open by keyboard.
    m_presetsMenu->addAction(QString());
}

QString MainWindow::stepsButtonText(int count)
{
    // One step shows no number; three give "3 Steps...", with %n filled in from the count.
    return WithAccessKey(count == 1 ? tr("Steps...") : tr("%n Steps...", nullptr, count), u'u');
}

void MainWindow::showStepsNote()
{
    const int count = m_options.stepCount();
    const QString text = stepsButtonText(count);
    if (m_stepsButton->text() != text)
        m_stepsButton->setText(text);
    // currentStep() counts from zero: with three steps and a current step of 1 this reads "The run
    // has 3 steps; the options show step 2."
    m_stepsButton->setAccessibleDescription(count == 1 ? tr("The run has one step.")
                                                       : tr("The run has %1 steps; the options show step %2.")
                                                             .arg(count)
                                                             .arg(m_options.currentStep() + 1));
}

Preset MainWindow::currentPreset() const
{
    RenameJob job;
    m_options.fillJob(job);
    // The filter belongs to m_selection, so fillJob can't be relied on for it. Any state but
    // Checked is kept as off.
    job.filterOn = m_selection.filterState() == Qt::Checked;
    job.filterExtension = m_selection.filterText();
    return PresetOf(job);
}

void MainWindow::loadPreset(const Preset &preset)
{
    m_options.setSteps(preset.steps);
    m_options.setStartNumber(preset.run.startNumber);
    m_settings.setValue(SettingKeys::StartNumber, preset.run.startNumber);
    m_options.setPadState(preset.run.padNumbers ? Qt::Checked : Qt::Unchecked);
    m_options.setRememberState(preset.run.rememberStartNumber ? Qt::Checked : Qt::Unchecked);
    m_options.setDontOverwriteState(preset.run.dontOverwrite ? Qt::Checked : Qt::Unchecked);
    m_options.setNumberOrder(preset.run.numberBy);
    // A preset without a filter leaves the typed extension alone and just switches the filter off.
    // With one, the text goes in first, so the filter comes on with the right extension.
    if (preset.run.filterOn)
        m_selection.setFilterText(preset.run.filterExtension);
    m_selection.setFilterState(preset.run.filterOn ? Qt::Checked : Qt::Unchecked);
}

void MainWindow::usePreset(const QString &name)
{
    const std::variant<Preset, QString> preset = m_presets.load(name);
    if (const QString *problem = std::get_if<QString>(&preset)) {
        ShowMessage(this, m_profile.productName, *problem); // the current steps stay
        return;
    }
    loadPreset(std::get<Preset>(preset));
}

void MainWindow::saveAsPreset()
{
    bool ok = false;
    const QString name = QInputDialog::getText(this, tr("Save as Preset"), tr("Name of the preset:"),
                                               QLineEdit::Normal, QString(), &ok);
    // Only Cancel ends here; an empty name confirmed with OK goes on to nameProblem.
    if (!ok)
        return;
    if (const std::optional<QString> problem = PresetStore::nameProblem(name)) {
        ShowMessage(this, m_profile.productName, *problem);
        return;
    }
    if (m_presets.contains(name)) {
        QMessageBox ask(QMessageBox::Question, m_profile.productName,
                        tr("A preset \"%1\" exists already. Replace it?").arg(name), QMessageBox::NoButton, this);
        QPushButton *replace = ask.addButton(WithAccessKey(tr("Replace"), u'r'), QMessageBox::AcceptRole);
        ask.addButton(WithAccessKey(tr("Cancel"), u'c'), QMessageBox::RejectRole);
        ExecAboveAll(ask);
        // Closing the question without a choice counts as Cancel, so only a click on Replace
        // overwrites the saved preset.
        if (ask.clickedButton() != replace)
            return;
    }
    if (const std::optional<QString> problem = m_presets.save(name, currentPreset()))
        ShowMessage(this, m_profile.productName, *problem);
}

void MainWindow::managePresets()
{
    PresetsDialog dialog(m_presets, this);
    dialog.exec();
}
