#include "ui/mainwindow.h"

#include "ui/screenplacement.h"

#include "core/naming/renamevalidation.h"
#include "core/planning/datereading.h"
#include "core/records/runrecovery.h"
#include "core/running/renamerun.h"
#include "settings/settingkeys.h"
#include "ui/captions.h"
#include "ui/folderlistwidget.h"
#include "ui/keyboardhabits.h"
#include "ui/messagebox.h"
#include "ui/offthread.h"
#include "ui/ontop.h"
#include "ui/programstate.h"
#include "ui/renameprogress.h"
#include "ui/runprompts.h"
#include "ui/skin/skinlabel.h"
#include "ui/startpaths.h"
#include "ui/windowheap.h"

#include <QActionGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QEventLoop>
#include <QSpinBox>
#include <QTimer>
#include <QUrl>

namespace {

// Shows a state without setting off the box's reaction.
void showCheckState(QCheckBox *box, Qt::CheckState state)
{
    const QSignalBlocker blocker(box);
    if (state == Qt::PartiallyChecked)
        box->setTristate(true);
    box->setCheckState(state);
}

} // namespace

MainWindow::MainWindow(SettingsAccess &settings, ProgramState &program, QWidget *parent, const QString &startFolder)
    : QMainWindow(parent)
    , m_settings(settings)
    , m_program(program)
    , m_profile(program.profile)
    , m_fileOperations(program.files)
    , m_history(RunHistory::folderFor(program.profile.productName), m_fileOperations)
    , m_presets(PresetStore::folderFor(program.profile.productName))
    , m_selection(m_fileOperations, settings, DriveList::fromSystem(startFolder.isEmpty() ? QDir::currentPath() : startFolder),
                  startFolder.isEmpty() ? QDir::currentPath() : startFolder)
    , m_options(settings)
    , m_previewModel(m_fileOperations, &m_history)
    , m_previewFeed(m_selection, m_options, m_previewModel)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    QFont verdana(QStringLiteral("Verdana"));
    verdana.setPointSizeF(8.25);
    setFont(verdana);
    createMenus();
    createControls();
    setAcceptDrops(true);
    PressButtonsOnEnter(this);
    UndoInWindowWhenNothingTyped(this);
    orderTabs();
    connectFileSelection();
    connectRenamingOptions();
    showFileSelection();
    showRenamingOptions();
}

void MainWindow::connectFileSelection()
{
    connect(m_driveList, &QComboBox::activated, this, [this](int index) {
        if (!m_selection.setDrive(m_driveList->itemText(index)))
            showFileSelection(); // refused: the list goes back to the current drive
    });
    connect(m_folderList, &FolderListWidget::folderOpened, this,
            [this](const QString &path) { m_selection.setDirPath(path); });
    // Queued: a folder asked for while the window starts is told of once it shows.
    connect(
        &m_selection, &FileSelectionPanel::folderDoesNotAnswer, this,
        [this](const QString &folder) {
            ShowMessage(this, windowTitle(),
                        tr("The drive of %1 doesn't answer: it may have been disconnected, or its network share "
                           "may be asleep. Choose it again once it answers.")
                            .arg(QDir::toNativeSeparators(folder)));
        },
        Qt::QueuedConnection);
    connect(m_filterBox, &QCheckBox::stateChanged, this, [this] {
        if (!m_selection.setFilterState(m_filterBox->checkState()))
            showFileSelection();
    });
    connect(m_filterCombo, &QComboBox::editTextChanged, this, [this](const QString &text) {
        m_selection.setFilterText(KeptPlaceholder(text, FileSelectionPanel::kFilterPlaceholder));
    });
    connect(m_filterCombo, &QComboBox::activated, this,
            [this](int index) { m_selection.chooseFilterText(m_filterCombo->itemText(index)); });
    connect(m_selectAllButton, &QPushButton::clicked, this, [this] { m_selection.selectAll(); });

    connect(&m_selection, &FileSelectionPanel::driveChanged, this, &MainWindow::showFileSelection);
    connect(&m_selection, &FileSelectionPanel::dirPathChanged, this, &MainWindow::showFileSelection);
    connect(&m_selection, &FileSelectionPanel::filterStateChanged, this, &MainWindow::showFileSelection);
    connect(&m_selection, &FileSelectionPanel::filterTextChanged, this, &MainWindow::showFileSelection);
}

void MainWindow::connectRenamingOptions()
{
    connect(m_typeCombo, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!m_options.setRenamingType(index))
            showRenamingOptions();
    });
    connect(m_newNameEdit, &QLineEdit::textChanged, this, [this](const QString &text) { m_options.setNewName(text); });
    connect(m_extensionCombo, &QComboBox::editTextChanged, this, [this](const QString &text) {
        m_options.setNewExtension(KeptPlaceholder(text, kNewExtensionPlaceholder));
    });
    connect(m_extensionCombo, &QComboBox::activated, this,
            [this](int index) { m_options.chooseNewExtension(m_extensionCombo->itemText(index)); });
    connect(m_startNumberEdit, &QLineEdit::textChanged, this,
            [this](const QString &text) { m_options.setStartNumber(text); });
    connect(m_padBox, &QCheckBox::stateChanged, this, [this] { m_options.setPadState(m_padBox->checkState()); });
    connect(m_rememberBox, &QCheckBox::stateChanged, this,
            [this] { m_options.setRememberState(m_rememberBox->checkState()); });
    connect(m_dontOverwriteBox, &QCheckBox::stateChanged, this,
            [this] { m_options.setDontOverwriteState(m_dontOverwriteBox->checkState()); });
    connect(m_replaceEdit, &QLineEdit::textChanged, this,
            [this](const QString &text) { m_options.setReplacement(text); });
    connect(m_regexBox, &QCheckBox::toggled, this, [this](bool on) { m_options.setRegularExpression(on); });
    connect(m_matchCaseBox, &QCheckBox::toggled, this, [this](bool on) { m_options.setMatchCase(on); });
    connect(m_letterCaseCombo, &QComboBox::currentIndexChanged, this, [this] {
        m_options.setLetterCase(LetterCase(m_letterCaseCombo->currentData().toInt()));
    });
    connect(m_applyToCombo, &QComboBox::currentIndexChanged, this,
            [this] { m_options.setApplyTo(NamePart(m_applyToCombo->currentData().toInt())); });
    connect(m_positionSpin, &QSpinBox::valueChanged, this, [this](int value) { m_options.setPosition(value); });
    connect(m_countSpin, &QSpinBox::valueChanged, this, [this](int value) { m_options.setRemoveCount(value); });
    connect(m_fromEndBox, &QCheckBox::toggled, this, [this](bool on) { m_options.setFromEnd(on); });
    connect(&m_options, &RenamingOptionsPanel::changed, this, &MainWindow::showRenamingOptions);
}

// Brings the widgets in line with the panel; signals are blocked so showing a
// value never sets off a reaction.
void MainWindow::showFileSelection()
{
    {
        const QSignalBlocker blocker(m_driveList);
        m_driveList->setCurrentIndex(m_selection.driveIndex());
    }
    if (m_folderList->folder() != m_selection.dirPath()) {
        const int drive = m_selection.driveIndex();
        const QString root = drive >= 0 ? m_selection.driveList().drives()[drive].mountPoint : QStringLiteral("/");
        m_folderList->showFolder(root, m_selection.dirPath());
    }
    showCheckState(m_filterBox, m_selection.filterState());
    const QString filter = ShownPlaceholder(m_selection.filterText(), FileSelectionPanel::kFilterPlaceholder);
    if (m_filterCombo->currentText() != filter) {
        const QSignalBlocker blocker(m_filterCombo);
        m_filterCombo->setEditText(filter);
    }
}

void MainWindow::showRenamingOptions()
{
    if (m_typeCombo->currentIndex() != int(m_options.renamingType())) {
        const QSignalBlocker blocker(m_typeCombo);
        m_typeCombo->setCurrentIndex(int(m_options.renamingType()));
        if (m_options.renamingType() == RenamingType::None)
            m_typeCombo->setEditText(m_options.renamingTypeText());
    }
    const auto showText = [](QLineEdit *edit, const QString &text) {
        if (edit->text() != text) {
            const QSignalBlocker blocker(edit);
            edit->setText(text);
        }
    };
    showText(m_newNameEdit, m_options.newName());
    showText(m_startNumberEdit, m_options.startNumber());
    const QString extension = ShownPlaceholder(m_options.newExtension(), kNewExtensionPlaceholder);
    if (m_extensionCombo->currentText() != extension) {
        const QSignalBlocker blocker(m_extensionCombo);
        m_extensionCombo->setEditText(extension);
    }
    showCheckState(m_padBox, m_options.padState());
    showCheckState(m_rememberBox, m_options.rememberState());
    showCheckState(m_dontOverwriteBox, m_options.dontOverwriteState());

    m_newNameEdit->setEnabled(m_options.newNameEnabled());
    m_extensionCombo->setEnabled(m_options.newExtensionEnabled());
    m_startNumberEdit->setEnabled(m_options.startNumberEnabled());
    m_filterBox->setEnabled(m_options.filterEnabled());
    m_padBox->setEnabled(m_options.padEnabled());
    m_rememberBox->setEnabled(m_options.rememberEnabled());
    // Only when the type changes it: this runs on every key typed.
    if (const QString caption = WithAccessKey(m_options.nameLabel(), u'n'); m_newNameLabel->text() != caption) {
        SetCaption(m_newNameLabel, caption);
        GrowCaptionsToFit(m_optionsFrame); // the skin's copy of the caption too
    }
    showEditControls();
    const NumberOrder order = m_options.numberOrder();
    for (QAction *item : m_numberOrderItems->actions())
        item->setChecked(NumberOrder(item->data().toInt()) == order);
    showNumberOrderNote();
    showStepsNote();
    if (m_previewWindow)
        m_previewWindow->showNumberOrder(order);
}

QList<QWidget *> MainWindow::belowBanner() const
{
    return {m_optionsFrame, m_selectionFrame, m_progressBar};
}

void MainWindow::setProgress(float value)
{
    m_progress = value;
    m_progressBar->setValue(qRound(double(value) * 100.0));
}

void MainWindow::renameNow()
{
    if (m_running)
        return;
    m_running = true;
    showConfirmation(QString());
    std::shared_ptr<const ListedEntries> listed = m_previewFeed.currentEntries();
    pausePreview();

    std::optional<RenameOutcome> outcome;
    QByteArray firstRenamed;
    qsizetype renamed = 0;
    RenameProgress progress(this, m_profile.productName, [this](float value) { setProgress(value); });
    {
        RenameJob job;
        m_options.fillJob(job);
        m_selection.fillJobExceptEntries(job);
        // The entries are made, and let go, with the run: a million of them
        // take a while either way.
        if (!listed)
            listed = m_selection.fileList()->listedEntries();
        // Numbered by date: the bar counts the dates read before the run
        // plans, most of them already read for the preview.
        progress.setDatesShown([this](qsizetype done, qsizetype total) {
            if (total == 0)
                showConfirmation(QString()); // read: the bar counts the renames
            else
                m_progressBar->setFormat(tr("Reading dates… %L1 of %L2").arg(done).arg(total));
        });
        RunSettings settings;
        settings.history = &m_history;
        settings.dateCache = m_previewModel.dateCache().get();
        // A million files take a while to plan and rename; the window stays drawn meanwhile.
        outcome = RunOffThread([&] {
            m_previewModel.waitForFreed(); // the paused preview's rows
            job.entries = listed->entries();
            listed.reset();
            std::optional<RenameOutcome> done = RenameNow(std::move(job), progress, m_fileOperations, settings);
            // Of the run's changes only what is shown after it is kept while the
            // list is read again: the first renamed file and the failures.
            if (done) {
                QList<RenameChange> failures;
                for (RenameChange &change : done->changes) {
                    if (change.status == RenameChange::Status::Renamed && renamed++ == 0)
                        firstRenamed = change.to;
                    else if (change.status == RenameChange::Status::Failed)
                        failures.append(std::move(change));
                }
                done->changes = std::move(failures);
            }
            GiveBackFreedMemory();
            return done;
        });
        progress.finish();
    }
    if (outcome) {
        m_options.setStartNumber(outcome->startNumberAfter);
        readListOffThread([&] { m_selection.applyRunOutcome(outcome->filterExtensionAfter); });
        showRenamedFile(firstRenamed);
        if (renamed > 0) {
            showConfirmation(RunPrompts::renamedConfirmation(renamed));
            ForgetTyping(this);
        }
    } else {
        m_selection.readAgainIfFolderChanged();
    }
    resumePreview();
    updateUndoItemOffThread();
    m_running = false;
    // The preview, paused for the run, shows the refusal again before its message opens.
    if (progress.refused())
        waitForPreview();
    progress.showRefusal();
    if (outcome)
        reportFailures(*outcome);
    else if (!InterruptedRuns(m_history).isEmpty()) {
        // Refused for a run that waits to be resolved: the question again.
        showPromptOutcome(prompts().resolveInterruptedRuns());
        resumePreview();
    }
}

void MainWindow::undoLastRename()
{
    if (m_running)
        return;
    showPromptOutcome(prompts().undoLastRename(m_selection.fileList()->nativeNames()));
    resumePreview();
}

// The preview's rows and folder read would sit beside the plan or journal of
// the same files while they are renamed; it plans again from the list read
// after them.
void MainWindow::pausePreview()
{
    if (m_previewPaused)
        return;
    m_previewPaused = true;
    m_previewWasActive = m_previewFeed.isActive();
    m_previewFeed.setActive(false);
    // Nor is the list's own reading kept for the preview: the run reads the folder itself.
    m_previewModel.dispose(m_selection.fileList()->takeReading());
    if (m_previewWindow)
        m_previewWindow->showRunUnderWay(true);
}

void MainWindow::waitForPreview()
{
    if (!m_previewModel.isPending())
        return;
    QEventLoop loop;
    QTimer::singleShot(2000, &loop, &QEventLoop::quit);
    connect(&m_previewModel, &PreviewModel::pendingChanged, &loop, [&loop](bool pending) {
        if (!pending)
            loop.quit();
    });
    loop.exec();
}

void MainWindow::resumePreview()
{
    if (!m_previewPaused)
        return;
    m_previewPaused = false;
    if (m_previewWindow)
        m_previewWindow->showRunUnderWay(false);
    m_previewFeed.setActive(m_previewWasActive);
}

// Undo and recovery keep the bar busy while they rename; the window takes no input meanwhile.
RunPrompts MainWindow::prompts()
{
    RunPrompts prompts(this, m_profile.productName, m_history);
    prompts.setBusyIndicator([this](bool busy) {
        m_running = busy;
        if (busy)
            pausePreview(); // resumed once the list is read again
        showConfirmation(QString());
        m_progressBar->setRange(0, busy ? 0 : 10000);
        if (!busy)
            m_progressBar->setValue(10000); // done: the bar is full under what was done
    });
    prompts.setAroundWork([this] { m_previewModel.waitForFreed(); }, GiveBackFreedMemory);
    return prompts;
}

// The list read after a run: a million names take seconds, during which the
// window keeps drawing. Only here: elsewhere a list read is quick or the
// user waits for it.
void MainWindow::readListOffThread(const std::function<void()> &read)
{
    FileListModel *files = m_selection.fileList();
    files->setListingReader([](const std::function<FolderListing()> &list) { return RunOffThread(list); });
    read();
    files->setListingReader({});
}

void MainWindow::showPromptOutcome(const PromptOutcome &outcome)
{
    if (outcome.changed) {
        readListOffThread([this] { m_selection.applyRunOutcome(m_selection.filterText()); });
        updateUndoItemOffThread();
    }
    if (!outcome.confirmation.isEmpty())
        showConfirmation(outcome.confirmation);
}

// Says what was done without asking for a click, in the progress bar until
// the next run; the percentage comes back with it.
void MainWindow::showConfirmation(const QString &text)
{
    m_progressBar->setFormat(text.isEmpty() ? QStringLiteral("%p%") : text);
}

void MainWindow::updateUndoItem()
{
    showUndoItem(RunPrompts::newestUndoable(m_history));
}

// Checking the journal a run has just written takes seconds with a million
// files; the journal is not read again while it stays as it is.
void MainWindow::updateUndoItemOffThread()
{
    showUndoItem(RunOffThread([this] { return RunPrompts::newestUndoable(m_history); }));
}

void MainWindow::showUndoItem(const std::optional<UndoableRun> &run)
{
    // Also during a run, which takes no input: undoLastRename() waits its turn.
    m_undoAction->setEnabled(run.has_value());
    m_undoAction->setText(run ? RunPrompts::undoItemText(*run) : tr("&Undo Last Rename"));
}

// The list was read again after the run: it shows the first renamed file,
// or its top when none was renamed, never where the old list was scrolled.
void MainWindow::showRenamedFile(const QByteArray &name)
{
    const FileListModel *files = m_selection.fileList();
    if (!name.isEmpty()) {
        for (int row = 0; row < files->count(); ++row) {
            if (files->nativeName(row) == name) {
                m_fileList->scrollTo(files->index(row), QAbstractItemView::PositionAtTop);
                return;
            }
        }
    }
    m_fileList->scrollToTop();
}

void MainWindow::openStartPaths(const StartPaths &paths)
{
    if (!paths.folder.isEmpty()) {
        const int drive = m_selection.driveList().indexOfPath(paths.folder);
        if (drive >= 0)
            m_selection.setDrive(m_selection.driveList().drives()[drive].text());
        if (m_selection.setDirPath(paths.folder) && !paths.selectedNames.isEmpty()) {
            FileListModel *files = m_selection.fileList();
            const auto listed = [&] {
                int count = 0;
                for (int row = 0; row < files->count(); ++row)
                    count += paths.selectedNames.contains(files->nativeName(row));
                return count;
            };
            // A given file the filter hides would silently stay unselected.
            if (m_selection.filterState() == Qt::Checked && listed() < paths.selectedNames.size())
                m_selection.setFilterState(Qt::Unchecked);
            int first = -1;
            QItemSelection selection;
            for (int row = 0; row < files->count(); ++row) {
                if (!paths.selectedNames.contains(files->nativeName(row)))
                    continue;
                selection.select(files->index(row), files->index(row));
                if (first < 0)
                    first = row;
            }
            files->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
            if (first >= 0) {
                files->selectionModel()->setCurrentIndex(files->index(first), QItemSelectionModel::NoUpdate);
                m_fileList->scrollTo(files->index(first), QAbstractItemView::PositionAtTop);
            }
        }
    }

    QStringList parts;
    if (!paths.missing.isEmpty())
        parts.append(tr("These don't exist and were not opened:") + QStringLiteral("\n") + paths.missing.join(u'\n'));
    if (!paths.ignored.isEmpty())
        parts.append(tr("These are not in the folder that opened and were not selected:") + QStringLiteral("\n")
                     + paths.ignored.join(u'\n'));
    if (parts.isEmpty())
        return;
    // Shown once the window is up, not in the middle of the start-up.
    QTimer::singleShot(
        0, this, [this, text = parts.join(QStringLiteral("\n\n"))] { ShowMessage(this, m_profile.productName, text); });
}

void MainWindow::reportFailures(const RenameOutcome &outcome)
{
    constexpr int kShown = 20;
    QStringList lines;
    int failed = 0;
    for (const RenameChange &change : outcome.changes) {
        if (change.status != RenameChange::Status::Failed)
            continue;
        if (++failed <= kShown)
            lines.append(RenameChange::displayName(change.from) + QStringLiteral(": ") + change.reason());
    }
    if (failed == 0 && outcome.recordProblem.isEmpty())
        return;
    if (failed == 0) {
        ShowMessage(this, m_profile.productName,
                    tr("The files were renamed, but the record of the run could not be completed: %1. "
                       "It can still be undone.")
                        .arg(outcome.recordProblem));
        return;
    }
    if (failed > kShown)
        lines.append(tr("... and %Ln more.", nullptr, failed - kShown));
    const QString text = tr("%Ln files could not be renamed and keep their old names:", nullptr, failed)
        + QStringLiteral("\n\n") + lines.join(u'\n');
    ShowMessage(this, m_profile.productName, text);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    m_settings.setValue(SettingKeys::FilterExtension,
                        KeptPlaceholder(m_filterCombo->currentText(), FileSelectionPanel::kFilterPlaceholder));
    event->accept();
    if (m_program.browserWindowOpen()) {
        // The browser window's close ends the program.
        m_program.quitPending = true;
        return;
    }
    if (m_profile.useSkin)
        m_program.endSkin();
    m_program.endProgram();
}

void MainWindow::exitProgram()
{
    m_program.endProgram();
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (m_shownBefore)
        return;
    m_shownBefore = true;
    // A run the program was stopped in asks to be finished or undone, once
    // the window is up.
    QTimer::singleShot(0, this, [this] {
        showPromptOutcome(prompts().resolveInterruptedRuns());
        resumePreview();
    });
    if (const QScreen *screen = this->screen())
        move(CenteredTopLeft(frameGeometry().size(), screen->availableGeometry()));
    // The window system adds its frame once the window is mapped: a window
    // too tall for the screen then has its title bar above the top.
    KeepFrameOnScreen(this);
}

bool MainWindow::event(QEvent *event)
{
    // Also the first time the window comes up, so nothing is read for it
    // before; another copy of the program may have renamed or undone since.
    if (event->type() == QEvent::WindowActivate && !m_running)
        updateUndoItem();
    return QMainWindow::event(event);
}

namespace {

// The local paths a drag carries, in its order; none when it carries
// anything else (text, a web address): then it is not taken.
QStringList droppedPaths(const QMimeData *data)
{
    QStringList paths;
    if (!data || !data->hasUrls())
        return paths;
    for (const QUrl &url : data->urls()) {
        if (!url.isLocalFile())
            return QStringList();
        paths.append(url.toLocalFile());
    }
    return paths;
}

} // namespace

void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    if (!m_running && !droppedPaths(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void MainWindow::dragMoveEvent(QDragMoveEvent *event)
{
    if (!m_running && !droppedPaths(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent *event)
{
    const QStringList paths = droppedPaths(event->mimeData());
    if (m_running || paths.isEmpty())
        return;
    event->acceptProposedAction();
    // The drag's source waits until the drop returns: the folder opens after.
    QTimer::singleShot(0, this, [this, paths] { openStartPaths(ResolveStartPaths(paths)); });
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_startNumberEdit && event->type() == QEvent::KeyRelease
        && !static_cast<QKeyEvent *>(event)->isAutoRepeat())
        m_options.startNumberKeyReleased();
    return QMainWindow::eventFilter(watched, event);
}

MainWindow::~MainWindow()
{
    // The program can end with the preview open and no window closed.
    rememberPreviewPlace();
}

void MainWindow::rememberPreviewPlace()
{
    if (m_previewWindow && m_previewWindow->isVisible())
        m_settings.setValue(SettingKeys::PreviewPlace, QString::fromLatin1(m_previewWindow->saveGeometry().toBase64()));
}

void MainWindow::openPreview()
{
    if (!m_previewWindow) {
        // Without owner, like the program's other windows; it goes with the main window.
        // Kept when closed, so opening it again right away can't meet a window on its way out.
        m_previewWindow = new PreviewWindow(m_previewModel, m_options);
        if (m_profile.useSkin)
            m_program.skinWindow(m_previewWindow);
        const QByteArray place = QByteArray::fromBase64(m_settings.value(SettingKeys::PreviewPlace).toLatin1());
        if (place.isEmpty() || !m_previewWindow->restoreGeometry(place))
            PlaceBeside(m_previewWindow, this);
        KeepFrameOnScreen(m_previewWindow); // a place kept from a larger screen too
        connect(this, &QObject::destroyed, m_previewWindow.data(), &QObject::deleteLater);
        connect(m_previewWindow, &PreviewWindow::renameRequested, this, &MainWindow::renameNow);
        // Ctrl+Z there too: a run started from the preview is undone from where it was started.
        m_previewWindow->addAction(m_undoAction);
        connect(m_previewWindow, &PreviewWindow::numberOrderChosen, &m_options, &RenamingOptionsPanel::setNumberOrder);
        m_previewWindow->showNumberOrder(m_options.numberOrder());
        connect(m_previewWindow, &PreviewWindow::closed, this, [this] {
            m_previewFeed.setActive(false);
            rememberPreviewPlace();
            m_settings.setValue(SettingKeys::ShowPreview, QStringLiteral("0"));
        });
    }
    m_previewFeed.setActive(true);
    m_settings.setValue(SettingKeys::ShowPreview, QStringLiteral("1"));
    ShowInFront(m_previewWindow);
}
