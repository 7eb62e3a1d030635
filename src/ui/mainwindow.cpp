#include "ui/mainwindow.h"

#include "core/renamerun.h"
#include "models/offeredextensions.h"
#include "models/storedvalue.h"
#include "settings/settingkeys.h"
#include "ui/folderlistwidget.h"
#include "ui/messagebox.h"
#include "ui/twips.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>

namespace {

void setCheckState(QCheckBox *box, Qt::CheckState state)
{
    const QSignalBlocker blocker(box);
    if (state == Qt::PartiallyChecked)
        box->setTristate(true);
    box->setCheckState(state);
}

template<typename Widget>
Widget *place(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *widget = new Widget(parent);
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(geometry);
    return widget;
}

QLabel *label(QWidget *parent, const char *name, const QString &text, const QRect &geometry, bool bold = false)
{
    QLabel *l = place<QLabel>(parent, name, geometry);
    l->setText(text);
    if (bold) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

QComboBox *editableCombo(QWidget *parent, const char *name, const QRect &geometry, const QStringList &items,
                         const QString &text)
{
    QComboBox *combo = place<QComboBox>(parent, name, geometry);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->addItems(items);
    combo->setCurrentIndex(-1);
    combo->setEditText(text);
    return combo;
}

void setBold(QWidget *widget)
{
    QFont f = widget->font();
    f.setBold(true);
    widget->setFont(f);
}

// Shows a run's progress while input waits until the run is over.
class WindowObserver : public RenameObserver
{
public:
    WindowObserver(QWidget *window, QString title, std::function<void(float)> progress)
        : m_window(window)
        , m_title(std::move(title))
        , m_progress(std::move(progress))
    {
        m_sincePaint.start();
    }
    void refused(const QString &message) override { ShowMessage(m_window, m_title, message); }
    void progressChanged(float value) override
    {
        m_progress(value);
        if (m_sincePaint.elapsed() >= 30) {
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            m_sincePaint.restart();
        }
    }

private:
    QWidget *m_window;
    QString m_title;
    std::function<void(float)> m_progress;
    QElapsedTimer m_sincePaint;
};

} // namespace

MainWindow::MainWindow(SettingsAccess &settings, const BrandProfile &profile, Hooks hooks, QWidget *parent,
                       const QString &startFolder)
    : QMainWindow(parent)
    , m_settings(settings)
    , m_profile(profile)
    , m_hooks(std::move(hooks))
    , m_selection(settings, DriveList::fromSystem(startFolder.isEmpty() ? QDir::currentPath() : startFolder),
                  startFolder.isEmpty() ? QDir::currentPath() : startFolder)
    , m_options(settings)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    QFont verdana(QStringLiteral("Verdana"));
    verdana.setPointSizeF(8.25);
    setFont(verdana);
    createMenus();
    createControls();
    connectFileSelection();
    connectRenamingOptions();
    showFileSelection();
    showRenamingOptions();
}

void MainWindow::createMenus()
{
    QMenu *file = menuBar()->addMenu(tr("File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    QAction *rename = file->addAction(tr("Rename Now"), this, &MainWindow::renameNow);
    rename->setObjectName(QStringLiteral("mnuFileItem0"));
    QAction *exit = file->addAction(tr("Exit"), this, &MainWindow::exitProgram);
    exit->setObjectName(QStringLiteral("mnuFileItem1"));

    QMenu *help = menuBar()->addMenu(tr("Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    QAction *viewHelp = help->addAction(tr("View Help"), this, [this] {
        if (m_hooks.openHelpViewer)
            m_hooks.openHelpViewer();
    });
    viewHelp->setObjectName(QStringLiteral("mnuHelpItem0"));

    QMenu *about = menuBar()->addMenu(tr("About"));
    about->setObjectName(QStringLiteral("mnuAbout"));
    QAction *aboutItem = about->addAction(tr("About this software"), this, [this] {
        if (m_hooks.openAboutBox)
            m_hooks.openAboutBox();
    });
    aboutItem->setObjectName(QStringLiteral("mnuAboutItem0"));
}

void MainWindow::createControls()
{
    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("Form1Client"));
    setCentralWidget(central);
    // The client area holds the design; nothing inside moves when the window is resized.
    const QSize client(Twips(8595), Twips(7395));
    central->setMinimumSize(client);
    resize(client.width(), client.height() + menuBar()->sizeHint().height());

    Command1 = place<QPushButton>(central, "Command1", TwipsRect(60, 60, 2025, 825));
    Command1->setText(tr("Rename Now"));
    Command1->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    setBold(Command1);
    Command2 = place<QPushButton>(central, "Command2", TwipsRect(2160, 60, 6345, 825));
    Command2->setIcon(style()->standardIcon(QStyle::SP_DriveNetIcon));
    setBold(Command2);

    // Banner slots, hidden until the banner layout shows them.
    wbBanner = place<QWidget>(central, "wbBanner", TwipsRect(60, 900, 7335, 945));
    wbBanner->hide();
    wbPicture = place<QWidget>(central, "wbPicture", TwipsRect(7050, 930, 330, 920));
    wbPicture->hide();

    Frame1 = place<QGroupBox>(central, "Frame1", TwipsRect(60, 960, 8475, 2235));
    Frame1->setTitle(tr("Renaming Options"));
    setBold(Frame1);
    Frame2 = place<QGroupBox>(central, "Frame2", TwipsRect(60, 3240, 8475, 3795));
    Frame2->setTitle(tr("File Selection"));
    setBold(Frame2);
    // A bold frame caption must not make its controls bold; the weight has to
    // be set explicitly or it is inherited from the frame.
    QFont plain = font();
    plain.setWeight(QFont::Normal);

    Check4 = place<QCheckBox>(Frame1, "Check4", TwipsRect(120, 1860, 8295, 315));
    Check4->setText(tr("Don't overwrite existing files if the new filename is already in use"));
    Check3 = place<QCheckBox>(Frame1, "Check3", TwipsRect(120, 1620, 8295, 315));
    Check3->setText(tr("Remember the last starting number used"));
    Combo3 = editableCombo(Frame1, "Combo3", TwipsRect(1740, 240, 6675, 315), RenamingOptionsPanel::renamingTypes(),
                           RenamingOptionsPanel::kTypePlaceholder);
    Check2 = place<QCheckBox>(Frame1, "Check2", TwipsRect(120, 1400, 8295, 255));
    Check2->setText(tr("Pad numbers in file name with zeros (File001.jpg, File002.jpg, etc...)"));
    Combo2 = editableCombo(Frame1, "Combo2", TwipsRect(5640, 960, 2775, 315), OfferedExtensions(),
                           FileSelectionPanel::kFilterPlaceholder);
    Text2 = place<QLineEdit>(Frame1, "Text2", TwipsRect(1740, 960, 2535, 315));
    Text2->installEventFilter(this);
    Combo1 = editableCombo(Frame1, "Combo1", TwipsRect(4440, 600, 3975, 315), OfferedExtensions(),
                           kNewExtensionPlaceholder);
    Text1 = place<QLineEdit>(Frame1, "Text1", TwipsRect(1740, 600, 2535, 315));
    Check1 = place<QCheckBox>(Frame1, "Check1", TwipsRect(4440, 1005, 1215, 315));
    Check1->setText(tr("File Filter:"));
    label(Frame1, "Label4", tr("Renaming Type:"), TwipsRect(120, 300, 1455, 315));
    label(Frame1, "Label3", tr("Starting Number:"), TwipsRect(120, 1020, 1575, 255));
    label(Frame1, "Label2", QStringLiteral("."), TwipsRect(4320, 720, 75, 315));
    Label1 = label(Frame1, "Label1", tr("New Name:"), TwipsRect(120, 660, 1215, 255));

    Command4 = place<QPushButton>(Frame2, "Command4", TwipsRect(3360, 3300, 4995, 435));
    Command4->setText(tr("Select All"));
    Command4->setIcon(style()->standardIcon(QStyle::SP_DialogYesButton));
    File1 = place<QListView>(Frame2, "File1", TwipsRect(3360, 600, 4995, 2625));
    File1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    File1->setUniformItemSizes(true);
    File1->setLayoutMode(QListView::Batched);
    File1->setBatchSize(1000);
    File1->setModel(m_selection.fileList());
    File1->setSelectionModel(m_selection.fileList()->selectionModel());
    Drive1 = place<QComboBox>(Frame2, "Drive1", TwipsRect(60, 600, 3255, 315));
    for (const DriveInfo &drive : m_selection.driveList().drives())
        Drive1->addItem(style()->standardIcon(QStyle::SP_DriveHDIcon), drive.text());
    Dir1 = place<FolderListWidget>(Frame2, "Dir1", TwipsRect(60, 960, 3255, 2790));
    label(Frame2, "Label6", tr("Choose a directory:"), TwipsRect(60, 360, 3255, 255), true);
    label(Frame2, "Label5", tr("Select the files you want to rename:"), TwipsRect(3360, 360, 4875, 255), true);

    for (QGroupBox *frame : {Frame1, Frame2})
        for (QWidget *child : frame->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            if (child->objectName() != QLatin1String("Label5") && child->objectName() != QLatin1String("Label6"))
                child->setFont(plain);

    ProgressBar1 = place<QProgressBar>(central, "ProgressBar1", TwipsRect(60, 7080, 8475, 255));
    // Hundredths of a percent, so a third of the way reads as such.
    ProgressBar1->setRange(0, 10000);
    ProgressBar1->setValue(0);

    connect(Command1, &QPushButton::clicked, this, &MainWindow::renameNow);
    connect(Command2, &QPushButton::clicked, this, [this] {
        if (m_hooks.openBrowserWindow)
            m_hooks.openBrowserWindow();
    });
}

void MainWindow::connectFileSelection()
{
    connect(Drive1, &QComboBox::activated, this, [this](int index) {
        if (!m_selection.setDrive(Drive1->itemText(index)))
            showFileSelection(); // refused: the list goes back to the current drive
    });
    connect(Dir1, &FolderListWidget::folderOpened, this, [this](const QString &path) { m_selection.setDirPath(path); });
    connect(Check1, &QCheckBox::stateChanged, this, [this](int state) {
        if (!m_selection.setFilterState(Qt::CheckState(state)))
            showFileSelection();
    });
    connect(Combo2, &QComboBox::editTextChanged, this,
            [this](const QString &text) { m_selection.setFilterText(text); });
    connect(Combo2, &QComboBox::activated, this,
            [this](int index) { m_selection.chooseFilterText(Combo2->itemText(index)); });
    connect(Command4, &QPushButton::clicked, this, [this] { m_selection.selectAll(); });

    connect(&m_selection, &FileSelectionPanel::driveChanged, this, &MainWindow::showFileSelection);
    connect(&m_selection, &FileSelectionPanel::dirPathChanged, this, &MainWindow::showFileSelection);
    connect(&m_selection, &FileSelectionPanel::filterStateChanged, this, &MainWindow::showFileSelection);
    connect(&m_selection, &FileSelectionPanel::filterTextChanged, this, &MainWindow::showFileSelection);
}

void MainWindow::connectRenamingOptions()
{
    connect(Combo3, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!m_options.setRenamingType(index))
            showRenamingOptions();
    });
    connect(Text1, &QLineEdit::textChanged, this, [this](const QString &text) { m_options.setNewName(text); });
    connect(Combo1, &QComboBox::editTextChanged, this,
            [this](const QString &text) { m_options.setNewExtension(text); });
    connect(Combo1, &QComboBox::activated, this,
            [this](int index) { m_options.chooseNewExtension(Combo1->itemText(index)); });
    connect(Text2, &QLineEdit::textChanged, this, [this](const QString &text) { m_options.setStartNumber(text); });
    connect(Check2, &QCheckBox::stateChanged, this,
            [this](int state) { m_options.setPadState(Qt::CheckState(state)); });
    connect(Check3, &QCheckBox::stateChanged, this,
            [this](int state) { m_options.setRememberState(Qt::CheckState(state)); });
    connect(Check4, &QCheckBox::stateChanged, this,
            [this](int state) { m_options.setDontOverwriteState(Qt::CheckState(state)); });
    connect(&m_options, &RenamingOptionsPanel::changed, this, &MainWindow::showRenamingOptions);
}

// Brings the widgets in line with the panel; signals are blocked so showing a
// value never sets off a reaction.
void MainWindow::showFileSelection()
{
    {
        const QSignalBlocker blocker(Drive1);
        Drive1->setCurrentIndex(m_selection.driveIndex());
    }
    if (Dir1->folder() != m_selection.dirPath()) {
        const int drive = m_selection.driveIndex();
        const QString root = drive >= 0 ? m_selection.driveList().drives()[drive].mountPoint : QStringLiteral("/");
        Dir1->showFolder(root, m_selection.dirPath());
    }
    setCheckState(Check1, m_selection.filterState());
    if (Combo2->currentText() != m_selection.filterText()) {
        const QSignalBlocker blocker(Combo2);
        Combo2->setEditText(m_selection.filterText());
    }
}

void MainWindow::showRenamingOptions()
{
    if (Combo3->currentIndex() != int(m_options.renamingType())) {
        const QSignalBlocker blocker(Combo3);
        Combo3->setCurrentIndex(int(m_options.renamingType()));
        if (m_options.renamingType() == RenamingType::None)
            Combo3->setEditText(m_options.renamingTypeText());
    }
    const auto setText = [](QLineEdit *edit, const QString &text) {
        if (edit->text() != text) {
            const QSignalBlocker blocker(edit);
            edit->setText(text);
        }
    };
    setText(Text1, m_options.newName());
    setText(Text2, m_options.startNumber());
    if (Combo1->currentText() != m_options.newExtension()) {
        const QSignalBlocker blocker(Combo1);
        Combo1->setEditText(m_options.newExtension());
    }
    setCheckState(Check2, m_options.padState());
    setCheckState(Check3, m_options.rememberState());
    setCheckState(Check4, m_options.dontOverwriteState());

    Text1->setEnabled(m_options.newNameEnabled());
    Combo1->setEnabled(m_options.newExtensionEnabled());
    Text2->setEnabled(m_options.startNumberEnabled());
    Check1->setEnabled(m_options.filterEnabled());
    Check2->setEnabled(m_options.padEnabled());
    Check3->setEnabled(m_options.rememberEnabled());
    Label1->setText(m_options.nameLabel());
}

void MainWindow::Load()
{
    setWindowTitle(m_profile.strProductName + QStringLiteral(" by ") + m_profile.strCompanyName);
    Command2->setText(QStringLiteral("Visit ") + m_profile.strWebsite);

    // Both are read before either is applied: applying the drive stores "Dir".
    const QString drive = m_settings.GetSetting(SettingKeys::Drive);
    const QString dir = m_settings.GetSetting(SettingKeys::Folder);
    if (!drive.isEmpty())
        m_selection.setDrive(drive);
    if (!dir.isEmpty())
        m_selection.setDirPath(dir);

    m_options.setNewName(m_settings.GetSetting(SettingKeys::NewName));
    m_options.setStartNumber(m_settings.GetSetting(SettingKeys::StartNumber));
    if (const auto state = StoredCheckState(m_settings.GetSetting(SettingKeys::FilterOn)))
        m_selection.setFilterState(*state);
    if (const auto state = StoredCheckState(m_settings.GetSetting(SettingKeys::PadNumbers)))
        m_options.setPadState(*state);
    if (const auto state = StoredCheckState(m_settings.GetSetting(SettingKeys::RememberStartNumber)))
        m_options.setRememberState(*state);
    if (const auto state = StoredCheckState(m_settings.GetSetting(SettingKeys::DontOverwrite)))
        m_options.setDontOverwriteState(*state);

    if (const QString extension = m_settings.GetSetting(SettingKeys::NewExtension); !extension.isEmpty())
        m_options.setNewExtension(extension);
    if (const QString filter = m_settings.GetSetting(SettingKeys::FilterExtension); !filter.isEmpty())
        m_selection.setFilterText(filter);
    if (const QString type = m_settings.GetSetting(SettingKeys::RenamingType); !type.isEmpty()) {
        if (const auto index = StoredListIndex(type, kRenamingTypeCount))
            m_options.setRenamingType(*index);
    }

    if (m_profile.blnUseSkin && m_hooks.skinWindow)
        m_hooks.skinWindow(this);
    if (m_profile.blnShowBanner && m_hooks.showBanner)
        m_hooks.showBanner(this);
    if (m_settings.GetSetting(SettingKeys::ShowHelp) == QLatin1String("1") && m_hooks.openHelpViewer)
        m_hooks.openHelpViewer();
}

void MainWindow::setProgress(float value)
{
    m_progress = value;
    ProgressBar1->setValue(qRound(double(value) * 100.0));
}

void MainWindow::renameNow()
{
    if (m_running)
        return;
    m_running = true;

    RenameJob job;
    m_options.fillJob(job);
    m_selection.fillJob(job);
    WindowObserver observer(this, m_profile.strProductName, [this](float value) { setProgress(value); });
    const std::optional<RenameOutcome> outcome = RenameNow(job, observer);
    if (outcome) {
        m_options.setStartNumber(outcome->startNumberAfter);
        m_selection.applyRunOutcome(outcome->filterExtensionAfter);
        reportFailures(*outcome);
    }
    m_running = false;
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
            lines.append(RenameChange::displayName(change.from) + QStringLiteral(": ") + change.reason);
    }
    if (failed == 0)
        return;
    if (failed > kShown)
        lines.append(tr("... and %n more.", nullptr, failed - kShown));
    const QString text = (failed == 1 ? tr("One file could not be renamed and keeps its old name:")
                                      : tr("%n files could not be renamed and keep their old names:", nullptr, failed))
        + QStringLiteral("\n\n") + lines.join(u'\n');
    ShowMessage(this, m_profile.strProductName, text);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    m_settings.SaveSetting(SettingKeys::FilterExtension, Combo2->currentText());
    event->accept();
    if (m_hooks.browserWindowOpen && m_hooks.browserWindowOpen()) {
        if (m_hooks.setQuitPending)
            m_hooks.setQuitPending();
        return;
    }
    if (m_profile.blnUseSkin && m_hooks.skinEnd)
        m_hooks.skinEnd();
    endProgram();
}

void MainWindow::exitProgram()
{
    endProgram();
}

void MainWindow::endProgram()
{
    if (m_hooks.endProgram)
        m_hooks.endProgram();
    else
        QCoreApplication::exit(0);
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (m_shownBefore)
        return;
    m_shownBefore = true;
    if (const QScreen *screen = this->screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Text2 && event->type() == QEvent::KeyRelease && !static_cast<QKeyEvent *>(event)->isAutoRepeat())
        m_options.startNumberKeyReleased();
    return QMainWindow::eventFilter(watched, event);
}
