/*
 * Shows the steps held by RenamingOptionsPanel and passes the user's choices back to it. The panel
 * keeps no steps of its own: a click or a new current row only calls the options, and their
 * changed signal brings control back to showSteps(), which fits the rows and buttons to what the
 * options now hold. The options are therefore the one place where steps change.
 */
#include "ui/steplistpanel.h"

#include "models/renamingoptionspanel.h"
#include "ui/captions.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

StepListPanel::StepListPanel(RenamingOptionsPanel &options, QWidget *parent)
    : QGroupBox(tr("Steps of the Run"), parent)
    , m_options(options)
    , m_list(new QListWidget(this))
    , m_addButton(new QPushButton(WithAccessKey(tr("Add Step"), u'a'), this))
    , m_removeButton(new QPushButton(WithAccessKey(tr("Remove Step"), u'v'), this))
    , m_upButton(new QPushButton(WithAccessKey(tr("Move Up"), u'u'), this))
    , m_downButton(new QPushButton(WithAccessKey(tr("Move Down"), u'w'), this))
{
    setObjectName(QStringLiteral("stepsFrame"));
    m_list->setObjectName(QStringLiteral("stepList"));
    m_addButton->setObjectName(QStringLiteral("addStepButton"));
    m_removeButton->setObjectName(QStringLiteral("removeStepButton"));
    m_upButton->setObjectName(QStringLiteral("moveStepUpButton"));
    m_downButton->setObjectName(QStringLiteral("moveStepDownButton"));
    m_list->setAccessibleName(tr("Steps of the run"));
    m_list->setAccessibleDescription(
        tr("Each step applies to the name the step before gave. The chosen step is the one the renaming options "
           "show."));
    // A few rows: most runs have one to three steps.
    m_list->setMaximumHeight(m_list->fontMetrics().height() * 4 + 2 * m_list->frameWidth() + 8);
    m_list->setMinimumHeight(m_list->fontMetrics().height() * 2 + 2 * m_list->frameWidth());

    // Two by two: the preview window keeps its room for the names.
    auto *buttons = new QGridLayout;
    buttons->addWidget(m_addButton, 0, 0);
    buttons->addWidget(m_removeButton, 0, 1);
    buttons->addWidget(m_upButton, 1, 0);
    buttons->addWidget(m_downButton, 1, 1);
    // The empty third row takes the spare height, which keeps the buttons together at the top.
    buttons->setRowStretch(2, 1);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);

    // The row is -1 when the list has no current item, which is no step to choose.
    connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            m_options.chooseStep(row);
    });
    connect(m_addButton, &QPushButton::clicked, this, [this] { m_options.addStep(); });
    connect(m_removeButton, &QPushButton::clicked, this,
            [this] { m_options.removeStep(m_options.currentStep()); });
    connect(m_upButton, &QPushButton::clicked, this, [this] { m_options.moveStep(m_options.currentStep(), -1); });
    connect(m_downButton, &QPushButton::clicked, this, [this] { m_options.moveStep(m_options.currentStep(), +1); });
    connect(&m_options, &RenamingOptionsPanel::changed, this, &StepListPanel::showSteps);
    // Fills the list at once, since changed may not come before the panel is first seen.
    showSteps();
}

void StepListPanel::showSteps()
{
    // Adding, removing or selecting rows below would emit currentRowChanged and call chooseStep()
    // in the middle of the update. The blocker limits that signal to rows chosen outside this
    // method.
    const QSignalBlocker blocker(m_list);
    const int count = m_options.stepCount();
    // Rows are reused and only the surplus at the end goes. takeItem() gives up ownership, so the
    // item must be deleted here.
    while (m_list->count() > count)
        delete m_list->takeItem(m_list->count() - 1);
    while (m_list->count() < count)
        m_list->addItem(QString());
    for (int i = 0; i < count; ++i) {
        // The summary is filled in last, so a "%1" inside its text is left as it is.
        const QString text = tr("%1. %2").arg(i + 1).arg(RenamingOptionsPanel::stepSummary(m_options.steps()[size_t(i)]));
        if (m_list->item(i)->text() != text)
            m_list->item(i)->setText(text);
    }
    m_list->setCurrentRow(m_options.currentStep());
    const int current = m_options.currentStep();
    // The last remaining step can't be removed. With three steps and the third chosen (current 2),
    // Move Up is on and Move Down is off, as 2 < 2 fails.
    m_removeButton->setEnabled(count > 1);
    m_upButton->setEnabled(current > 0);
    m_downButton->setEnabled(current < count - 1);
}
