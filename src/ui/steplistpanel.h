// The run's steps as a list beside the preview: each step's one-line
// summary, the chosen one loaded into the renaming options, and the buttons
// that add, remove and reorder them.
#pragma once

#include <QGroupBox>

class QListWidget;
class QPushButton;
class RenamingOptionsPanel;

// Design name: stepsFrame (built beyond the design).
class StepListPanel : public QGroupBox
{
    Q_OBJECT

public:
    // `options` must outlive the panel.
    explicit StepListPanel(RenamingOptionsPanel &options, QWidget *parent = nullptr);

    QListWidget *list() const { return m_list; }

private:
    void showSteps();

    RenamingOptionsPanel &m_options;
    QListWidget *m_list;
    QPushButton *m_addButton;
    QPushButton *m_removeButton;
    QPushButton *m_upButton;
    QPushButton *m_downButton;
};
