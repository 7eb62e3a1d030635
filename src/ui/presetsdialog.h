// The presets manager: the saved presets listed, renamed, deleted, imported
// from a file and exported to one.
#pragma once

#include <QDialog>

class PresetStore;
class QListWidget;
class QPushButton;

// Design name: presetsDialog (built beyond the design).
class PresetsDialog : public QDialog
{
    Q_OBJECT

public:
    // `store` must outlive the dialog.
    PresetsDialog(const PresetStore &store, QWidget *parent = nullptr);

    QListWidget *list() const { return m_list; }

    void renameChosen(const QString &to);
    void deleteChosen();
    // Copies a preset file in under its own name, once it reads as a preset.
    bool importFile(const QString &path);
    bool exportChosen(const QString &path);

private:
    void showPresets(const QString &chosen = QString());
    QString chosen() const;
    void showProblem(const QString &problem);

    const PresetStore &m_store;
    QListWidget *m_list;
    QPushButton *m_renameButton;
    QPushButton *m_deleteButton;
    QPushButton *m_exportButton;
};
