/*
 * Lists the names held by the preset store and turns the buttons into calls on it. A call that
 * fails hands back a text, which goes to a message box; after a change the list is read anew from
 * the store, so the dialog keeps no copy of its own to hold in step. The button handlers ask for a
 * name or path first and pass it on, so renaming, importing and exporting also work without those
 * questions. Rename, delete and export act on the current row.
 */
#include "ui/presetsdialog.h"

#include "core/presets/presetstore.h"
#include "ui/captions.h"
#include "ui/messagebox.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QListWidget>
#include <QPushButton>
#include <QSaveFile>
#include <QVBoxLayout>

PresetsDialog::PresetsDialog(const PresetStore &store, QWidget *parent)
    : QDialog(parent)
    , m_store(store)
    , m_list(new QListWidget(this))
    , m_renameButton(new QPushButton(WithAccessKey(tr("Rename..."), u'r'), this))
    , m_deleteButton(new QPushButton(WithAccessKey(tr("Delete"), u'd'), this))
    , m_exportButton(new QPushButton(WithAccessKey(tr("Export..."), u'e'), this))
{
    setObjectName(QStringLiteral("presetsDialog"));
    setWindowTitle(tr("Presets"));
    m_list->setObjectName(QStringLiteral("presetList"));
    m_list->setAccessibleName(tr("Saved presets"));
    auto *importButton = new QPushButton(WithAccessKey(tr("Import..."), u'i'), this);
    importButton->setObjectName(QStringLiteral("importPresetButton"));
    m_renameButton->setObjectName(QStringLiteral("renamePresetButton"));
    m_deleteButton->setObjectName(QStringLiteral("deletePresetButton"));
    m_exportButton->setObjectName(QStringLiteral("exportPresetButton"));

    auto *buttons = new QVBoxLayout;
    for (QPushButton *button : {m_renameButton, m_deleteButton, importButton, m_exportButton})
        buttons->addWidget(button);
    // The stretch takes the spare height, which keeps the buttons together at the top beside the
    // list.
    buttons->addStretch();
    auto *row = new QHBoxLayout;
    row->addWidget(m_list, 1);
    row->addLayout(buttons);
    auto *close = new QDialogButtonBox(QDialogButtonBox::Close, this);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(close);

    // A Close button has the reject role, so pressing it arrives here as rejected.
    connect(close, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_list, &QListWidget::currentRowChanged, this, [this] {
        const bool any = m_list->currentRow() >= 0;
        for (QPushButton *button : {m_renameButton, m_deleteButton, m_exportButton})
            button->setEnabled(any);
    });
    connect(m_renameButton, &QPushButton::clicked, this, [this] {
        bool ok = false;
        const QString to = QInputDialog::getText(this, tr("Rename Preset"), tr("New name of the preset:"),
                                                 QLineEdit::Normal, chosen(), &ok);
        // Tells Cancel from an emptied field: a blank name confirmed with OK still goes to the
        // store, which decides on it.
        if (ok)
            renameChosen(to);
    });
    connect(m_deleteButton, &QPushButton::clicked, this, &PresetsDialog::deleteChosen);
    connect(importButton, &QPushButton::clicked, this, [this] {
        const QString path
            = QFileDialog::getOpenFileName(this, tr("Import Preset"), QString(), tr("Presets (*.json)"));
        if (!path.isEmpty())
            importFile(path);
    });
    connect(m_exportButton, &QPushButton::clicked, this, [this] {
        const QString path = QFileDialog::getSaveFileName(this, tr("Export Preset"), chosen() + QStringLiteral(".json"),
                                                          tr("Presets (*.json)"));
        if (!path.isEmpty())
            exportChosen(path);
    });
    // Comes after the connections and fills the list for the first time.
    showPresets();
}

// The current row's text is the preset's name in the store; without a current row the result is an
// empty string.
QString PresetsDialog::chosen() const
{
    return m_list->currentItem() ? m_list->currentItem()->text() : QString();
}

void PresetsDialog::showPresets(const QString &chosen)
{
    m_list->clear();
    m_list->addItems(m_store.names());
    const QList<QListWidgetItem *> found = m_list->findItems(chosen, Qt::MatchExactly);
    // Selects the wanted name if it is listed, otherwise the first row, or none (-1) when the list
    // is empty. After a deletion the selection therefore goes back to the top.
    m_list->setCurrentRow(found.isEmpty() ? (m_list->count() > 0 ? 0 : -1) : m_list->row(found.first()));
    // Set here as well as on currentRowChanged: when the dialog opens on an empty store, the row
    // is -1 before and after, so no signal comes and the buttons would stay enabled.
    for (QPushButton *button : {m_renameButton, m_deleteButton, m_exportButton})
        button->setEnabled(m_list->currentRow() >= 0);
}

void PresetsDialog::showProblem(const QString &problem)
{
    ShowMessage(this, windowTitle(), problem);
}

void PresetsDialog::renameChosen(const QString &to)
{
    // A refused rename leaves the list and its selection as they were, so the user can try again
    // on the same preset.
    if (const std::optional<QString> problem = m_store.rename(chosen(), to)) {
        showProblem(*problem);
        return;
    }
    showPresets(to);
}

void PresetsDialog::deleteChosen()
{
    if (const std::optional<QString> problem = m_store.remove(chosen()))
        showProblem(*problem);
    // Runs after a refusal too, so the list shows what the store holds now.
    showPresets();
}

bool PresetsDialog::importFile(const QString &path)
{
    // Read in full before the store is touched, so a file that can't be read as a preset adds
    // nothing.
    const std::variant<Preset, QString> preset = PresetStore::loadFile(path, path);
    if (const QString *problem = std::get_if<QString>(&preset)) {
        showProblem(*problem);
        return false;
    }
    // Drops only the last suffix: "trip.2.json" gives "trip.2".
    QString name = QFileInfo(path).completeBaseName();
    if (m_store.contains(name)) {
        const QString base = name;
        // Counts up to the first free name, so an import doesn't replace a stored preset. With
        // "Photos" and "Photos (2)" taken, n = 2 is refused and n = 3 gives "Photos (3)". Building
        // on base each time avoids "Photos (2) (3)".
        for (int n = 2; m_store.contains(name); ++n)
            name = tr("%1 (%2)").arg(base).arg(n);
    }
    if (const std::optional<QString> problem = m_store.save(name, std::get<Preset>(preset))) {
        showProblem(*problem);
        return false;
    }
    showPresets(name);
    return true;
}

bool PresetsDialog::exportChosen(const QString &path)
{
    const std::variant<Preset, QString> preset = m_store.load(chosen());
    if (const QString *problem = std::get_if<QString>(&preset)) {
        showProblem(*problem);
        return false;
    }
    // QSaveFile writes to a temporary file and puts it in place only in commit(), so a failure at
    // any of the three steps leaves an earlier file at this path untouched.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(PresetJson(std::get<Preset>(preset))) < 0 || !file.commit()) {
        showProblem(RefusalMessage::kPresetNotSaved.arg(path, file.errorString()));
        return false;
    }
    return true;
}
