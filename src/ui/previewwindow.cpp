#include "ui/previewwindow.h"

#include "core/planning/numberorder.h"
#include "models/renamingoptionspanel.h"
#include "ui/captions.h"
#include "ui/elidedtooltipdelegate.h"
#include "ui/keyboardhabits.h"
#include "ui/skin/controlkind.h"
#include "ui/steplistpanel.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Adds the marks of rows that need attention: an icon on the status, so the
// mark doesn't rest on colour alone, and a tint over the row.
class AttentionMarks : public QIdentityProxyModel
{
public:
    AttentionMarks(QStyle *style, QObject *parent)
        : QIdentityProxyModel(parent)
        , m_warning(style->standardIcon(QStyle::SP_MessageBoxWarning))
        , m_error(style->standardIcon(QStyle::SP_MessageBoxCritical))
    { }

    // Answers only the icon and background roles itself and passes the others through. The status
    // is read at the cell's own index, so the tint covers a whole row only if the model answers
    // StatusRole in every column.
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role != Qt::DecorationRole && role != Qt::BackgroundRole)
            return QIdentityProxyModel::data(index, role);
        const auto status = ChangeStatus(QIdentityProxyModel::data(index, PreviewModel::StatusRole).toInt());
        const bool failed = status == ChangeStatus::CannotRename;
        const bool warned = status == ChangeStatus::GetsUnderscores || status == ChangeStatus::Replaces;
        // An empty value leaves the cell with the view's ordinary look.
        if (!failed && !warned)
            return QVariant();
        if (role == Qt::DecorationRole)
            return index.column() == PreviewModel::StatusColumn ? (failed ? m_error : m_warning) : QVariant();
        return failed ? QColor(255, 205, 205) : QColor(255, 240, 190);
    }

private:
    QIcon m_warning;
    QIcon m_error;
};

} // namespace

PreviewWindow::PreviewWindow(PreviewModel &model, RenamingOptionsPanel &options, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_model(model)
    , m_options(options)
{
    setObjectName(QStringLiteral("PreviewWindow"));
    setWindowTitle(tr("Preview New Names"));
    resize(720, 600);

    // The order the counter follows, as in the File menu.
    m_orderCombo = new QComboBox(this);
    m_orderCombo->setObjectName(QStringLiteral("previewNumberOrder"));
    for (const NumberOrderTraits &traits : kNumberOrders)
        m_orderCombo->addItem(RenamingOptionsPanel::numberOrderCaption(traits.order), int(traits.order));
    SetControlKind(m_orderCombo, "ComboBox");
    connect(m_orderCombo, &QComboBox::activated, this,
            [this](int index) { emit numberOrderChosen(NumberOrder(m_orderCombo->itemData(index).toInt())); });
    auto *orderLabel = new QLabel(WithAccessKey(tr("Number files by:"), u'n'), this);
    orderLabel->setBuddy(m_orderCombo);

    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("previewSummary"));
    m_summary->setWordWrap(true);
    m_summary->setTextFormat(Qt::PlainText);

    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("previewTable"));
    m_table->setAccessibleName(tr("New names"));
    m_table->setAccessibleDescription(tr("Each selected file's current name, new name and what happens to it"));
    m_table->setModel(new AttentionMarks(style(), this));
    static_cast<QIdentityProxyModel *>(m_table->model())->setSourceModel(&m_model);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setWordWrap(false);
    // Names lose their middle, never their extension; a cut cell shows whole as a tooltip.
    m_table->setTextElideMode(Qt::ElideMiddle);
    m_table->setItemDelegate(new ElidedToolTipDelegate(m_table));
    SetControlKind(m_table, "ListView");
    // Fixed row heights let the view ask only for the rows it shows, also with 100,000 of them.
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    m_table->horizontalHeader()->setStretchLastSection(true);
    // Sized to their content as rows come (fitColumns), until the user drags
    // a column's edge (the header reports its own resizing the same way).
    m_table->horizontalHeader()->viewport()->installEventFilter(this);
    // The rows shown and some around them: measuring a thousand took 6 ms of
    // every key typed over 100,000 files.
    m_table->horizontalHeader()->setResizeContentsPrecision(150);
    connect(m_table->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int column) {
        if (m_headerPressed && column != PreviewModel::StatusColumn)
            m_columnsSizedByUser = true;
    });

    // The chosen row in full: its note often runs longer than the column.
    m_detail = new QLabel(this);
    m_detail->setObjectName(QStringLiteral("previewDetail"));
    m_detail->setWordWrap(true);
    m_detail->setTextFormat(Qt::PlainText);
    m_detail->setTextInteractionFlags(Qt::TextSelectableByMouse);
    connect(m_table->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &PreviewWindow::showCurrentRow);
    connect(&m_model, &QAbstractItemModel::modelReset, this, &PreviewWindow::showCurrentRow);
    // New names in the same rows (another numbering order, a key typed) change the chosen row too.
    connect(&m_model, &QAbstractItemModel::dataChanged, this, &PreviewWindow::showCurrentRow);
    connect(&options, &RenamingOptionsPanel::changed, this, &PreviewWindow::showCurrentRow);

    m_renameButton = new QPushButton(WithAccessKey(tr("Rename Now"), u'r'), this);
    m_renameButton->setObjectName(QStringLiteral("previewRenameButton"));
    SetControlKind(m_renameButton, "CommandButton");
    connect(m_renameButton, &QPushButton::clicked, this, &PreviewWindow::renameRequested);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_renameButton);
    auto *order = new QHBoxLayout;
    order->addWidget(orderLabel);
    order->addWidget(m_orderCombo);
    order->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new StepListPanel(options, this));
    layout->addLayout(order);
    layout->addWidget(m_summary);
    layout->addWidget(m_table, 1);
    layout->addWidget(m_detail);
    layout->addLayout(buttons);

    PressButtonsOnEnter(this);
    CloseOnEscape(this);

    connect(&m_model, &PreviewModel::updated, this, &PreviewWindow::showState);
    connect(&m_model, &PreviewModel::pendingChanged, this, &PreviewWindow::showState);
    connect(&m_model, &PreviewModel::progressChanged, this, &PreviewWindow::showState);
    connect(&m_model, &PreviewModel::updated, this, &PreviewWindow::showRows);
    showState();
    showRows();
    showCurrentRow();
}

PreviewWindow::~PreviewWindow()
{
    // The table's header still reports its sections while QWidget's
    // destructor hides it, when this window's own parts are gone.
    QHeaderView *header = m_table->horizontalHeader();
    header->disconnect(this);
    header->viewport()->removeEventFilter(this);
}

void PreviewWindow::showCurrentRow()
{
    const QModelIndex current = m_table->currentIndex();
    if (!current.isValid()) {
        m_detail->setText(tr("Choose a row to see it in full."));
        return;
    }
    const auto cell = [&](int column) { return m_model.index(current.row(), column).data().toString(); };
    QString text = cell(PreviewModel::CurrentNameColumn) + QStringLiteral(" \u2192 ")
        + cell(PreviewModel::NewNameColumn) + u'\n' + cell(PreviewModel::StatusColumn);
    if (const QString date = cell(PreviewModel::DateColumn); !date.isEmpty())
        text += u'\n' + date;
    // A step before the last one chosen: what it makes of the file, on the way.
    const int step = m_options.currentStep();
    if (step < m_options.stepCount() - 1) {
        if (const QString name = m_model.nameAfterSteps(current.row(), step + 1); !name.isEmpty())
            text += u'\n'
                + tr("After step %1 (%2): %3").arg(step + 1).arg(TypeCaption(m_options.steps()[size_t(step)].type), name);
    }
    m_detail->setText(text);
}

QString PreviewWindow::summaryText() const
{
    return m_summary->text();
}

void PreviewWindow::showRunUnderWay(bool underWay)
{
    // Kept in a member because model signals can call showState() during the run, and they must
    // not overwrite the run's text.
    m_runUnderWay = underWay;
    showState();
}

void PreviewWindow::showNumberOrder(NumberOrder order)
{
    // An order that isn't in the list gives index -1, which leaves the box with no entry chosen.
    m_orderCombo->setCurrentIndex(m_orderCombo->findData(int(order)));
}

void PreviewWindow::showRows()
{
    showDateColumn();
    fitColumns(true);
}

// Only rows numbered by date have a date to show.
void PreviewWindow::showDateColumn()
{
    m_table->setColumnHidden(PreviewModel::DateColumn, m_model.numberOrder() == NumberOrder::Name);
}

// Picks one text by rank: a run under way hides everything else, then progress replaces message
// and summary, and a message goes before the summary. While an update is pending the old text
// stays with a suffix, so "3 files" becomes "3 files (updating...)"; with no text yet,
// "Updating..." stands alone.
void PreviewWindow::showState()
{
    if (m_runUnderWay) {
        m_summary->setText(tr("Renaming... The new names show here again once the run is done."));
        return;
    }
    QString text = m_model.message().isEmpty() ? m_model.summary() : m_model.message();
    if (const QString progress = m_model.progressText(); !progress.isEmpty())
        text = progress;
    else if (m_model.isPending())
        text = text.isEmpty() ? tr("Updating...") : text + QStringLiteral(" ") + tr("(updating...)");
    m_summary->setText(text);
}

// Dates and statuses show whole; the names take what is left, shrinking
// first (they lose their middle). A window too narrow for all of it grows,
// within its screen, once for each wider content.
void PreviewWindow::fitColumns(bool growWindow)
{
    if (m_columnsSizedByUser)
        return;
    QHeaderView *header = m_table->horizontalHeader();
    // Measured over the rows shown and those around them, up to the header's
    // precision: rows far off share the dates' shape and, mostly, the
    // statuses'. (The table keeps its measure protected; the item view's is
    // public.)
    const QAbstractItemView *view = m_table;
    const auto wanted = [&](int column) {
        return m_table->isColumnHidden(column)
            ? 0
            : std::max(view->sizeHintForColumn(column), header->sectionSizeHint(column));
    };
    const int date = wanted(PreviewModel::DateColumn);
    const int status = wanted(PreviewModel::StatusColumn);
    const int current = wanted(PreviewModel::CurrentNameColumn);
    const int renamed = wanted(PreviewModel::NewNameColumn);
    const int needed = current + renamed + date + status;

    int room = m_table->viewport()->width();
    if (QScreen *screen = this->screen(); growWindow && screen && needed > room && needed > m_grownFor) {
        m_grownFor = needed;
        const QRect area = screen->availableGeometry();
        const int frame = frameGeometry().width() - width();
        const int grownWidth = std::min(width() + needed - room, area.width() - frame);
        if (grownWidth > width()) {
            room += grownWidth - width();
            resize(grownWidth, height());
            if (frameGeometry().left() + grownWidth + frame > area.right() + 1)
                move(std::max(area.left(), area.right() + 1 - grownWidth - frame), y());
        }
    }

    // Each name column keeps at least its caption or a dozen characters.
    const int floor = std::max(m_table->fontMetrics().averageCharWidth() * 12,
                               header->sectionSizeHint(PreviewModel::CurrentNameColumn));
    int currentWidth = current;
    int renamedWidth = renamed;
    if (const int left = room - date - status; left < current + renamed) {
        currentWidth = std::max(floor, int(qint64(left) * current / std::max(current + renamed, 1)));
        renamedWidth = std::max(floor, left - currentWidth);
        currentWidth = std::max(floor, left - renamedWidth); // when the other one met its floor
    }
    header->resizeSection(PreviewModel::CurrentNameColumn, currentWidth);
    header->resizeSection(PreviewModel::NewNameColumn, renamedWidth);
    if (date > 0)
        header->resizeSection(PreviewModel::DateColumn, date);
}

bool PreviewWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress)
        m_headerPressed = true;
    else if (event->type() == QEvent::MouseButtonRelease)
        m_headerPressed = false;
    return QWidget::eventFilter(watched, event);
}

void PreviewWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fitColumns(false);
}

void PreviewWindow::closeEvent(QCloseEvent *event)
{
    // The base class decides first, so closed() goes out only for a close that was accepted. A
    // call to close() arrives here too, while hide() sends no close event and so no signal.
    QWidget::closeEvent(event);
    if (event->isAccepted())
        emit closed();
}
