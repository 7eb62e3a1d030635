// The main window: renaming options, file selection, "Rename Now", the
// progress bar, the website button and the menus; restores the stored
// settings when it loads and stores the filter when it closes.
#pragma once

#include "brand/brandprofile.h"
#include "core/naming/renamejob.h"
#include "core/presets/presetstore.h"
#include "core/records/runhistory.h"
#include "models/fileselectionpanel.h"
#include "models/renamingoptionspanel.h"
#include "settings/settingsaccess.h"

#include "models/previewfeed.h"
#include "models/previewmodel.h"
#include "ui/previewwindow.h"
#include "ui/runprompts.h"

#include <QMainWindow>
#include <QPointer>
#include <functional>

class FolderListWidget;
class ProgramState;
struct StartPaths;
class QActionGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QShortcut;
class QSpinBox;
class SkinLabel;

// Design name: Form1.
//
// The window reaches the rest of the program through its signals and the
// program state; it reads the brand profile once, when it is made.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    // `program` must outlive the window; its profile is filled by then.
    // `startFolder` is where the drive and folder lists start (the process's
    // folder when empty).
    ~MainWindow() override;
    MainWindow(SettingsAccess &settings, ProgramState &program, QWidget *parent = nullptr,
               const QString &startFolder = QString());

    // The start-up sequence; runs before the window is first shown. A step
    // that fails is skipped without a message. Connect the signals first:
    // the banner and the help viewer are asked for during it.
    void load();

    // Opens the folder the program was started with and selects the files
    // given in it; paths that don't exist or lie elsewhere are reported in one
    // message once the window is up. Call after load().
    void openStartPaths(const StartPaths &paths);

    FileSelectionPanel &fileSelection() { return m_selection; }
    RenamingOptionsPanel &renamingOptions() { return m_options; }
    PreviewModel &previewModel() { return m_previewModel; }

    // Where the banner strip goes (hidden until the banner layout shows it),
    // and the picture box beside it.
    QWidget *bannerSlot() const { return m_bannerSlot; }
    QWidget *bannerPicture() const { return m_bannerPicture; }
    // What makes room for the strip: the two frames and the progress bar.
    QList<QWidget *> belowBanner() const;

    // The last progress value, on a 0..100 scale.
    float progressValue() const { return m_progress; }

public slots:
    // "Rename Now", from the button or the File menu.
    void renameNow();
    // "Undo Last Rename": asks first, naming the folder and the number of files.
    void undoLastRename();
    // "Exit": ends the program at once, storing nothing.
    void exitProgram();
    // "Preview New Names...": opens the preview window, or brings it to the front.
    void openPreview();

signals:
    // "View Help", and the start-up when the stored showHelp asks for it.
    void helpRequested();
    // "About this software".
    void aboutRequested();
    // The website button.
    void browserRequested();
    // The banner layout, during the start-up when the profile asks for a banner.
    void bannerRequested();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    // Files and folders dropped anywhere on the window open as the paths it
    // is started with do (see openStartPaths).
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Stores the preview window's size and place while it is shown.
    void rememberPreviewPlace();
    void createControls();
    void createEditControls();
    void showEditControls();
    void placeNumberOrderNote();
    void showNumberOrderNote();
    static QString numberOrderNoteText(NumberOrder order);
    bool nameBoxShown() const;
    void showEditControlsOfType();
    void createFieldsButton();
    // Names From a List, Plain Letters and Safe Names (see mainwindowmorekinds.cpp).
    void createMoreKindControls();
    void showMoreKindControls(bool ofType);
    void loadNameList();
    bool takesDesignInputs() const;
    void createMenus();
    void askTimeShift();
    void createPresetsMenu();
    void createStepsControls();
    void showStepsNote();
    void placeStepsButton();
    static QString stepsButtonText(int count);
    // Presets: the window's steps and run options as one, and back.
    Preset currentPreset() const;
    void loadPreset(const Preset &preset);
    void usePreset(const QString &name);
    void saveAsPreset();
    void managePresets();
    void orderTabs();
    void connectFileSelection();
    void connectRenamingOptions();
    void showRenamingOptions();
    void showFileSelection();
    void setProgress(float value);
    void reportFailures(const RenameOutcome &outcome);
    RunPrompts prompts();
    void readListOffThread(const std::function<void()> &read);
    void pausePreview();
    void resumePreview();
    // Until the resumed preview has planned again, for two seconds at most.
    void waitForPreview();
    void showPromptOutcome(const PromptOutcome &outcome);
    void showConfirmation(const QString &text);
    // Enabled only when a run can be undone, naming it.
    void updateUndoItem();
    void updateUndoItemOffThread();
    void showUndoItem(const std::optional<UndoableRun> &run);
    void showRenamedFile(const QByteArray &name);

    SettingsAccess &m_settings;
    ProgramState &m_program;
    BrandProfile m_profile;
    FileOperations &m_fileOperations; // the program's: of every run, undo and preview of the window
    RunHistory m_history;
    PresetStore m_presets;
    FileSelectionPanel m_selection;
    RenamingOptionsPanel m_options;
    PreviewModel m_previewModel;
    PreviewFeed m_previewFeed;
    QPointer<PreviewWindow> m_previewWindow;
    float m_progress = 0;
    bool m_running = false;
    bool m_previewPaused = false;
    bool m_previewWasActive = false;
    bool m_shownBefore = false;

    QAction *m_undoAction = nullptr;
    QMenu *m_fileMenu = nullptr;
    QMenu *m_presetsMenu = nullptr;
    QPushButton *m_stepsButton = nullptr; // opens the preview with the list of steps, saying how many
    QActionGroup *m_numberOrderItems = nullptr;
    QAction *m_timeShiftItem = nullptr; // "Camera Clock Was Off By...", saying by how much
    QPushButton *m_renameButton = nullptr;
    QPushButton *m_websiteButton = nullptr;
    QWidget *m_bannerSlot = nullptr;
    QWidget *m_bannerPicture = nullptr;
    QGroupBox *m_optionsFrame = nullptr;
    QGroupBox *m_selectionFrame = nullptr;
    QProgressBar *m_progressBar = nullptr;
    QLabel *m_newNameLabel = nullptr;
    QLabel *m_dotLabel = nullptr;
    QLabel *m_startLabel = nullptr;
    QLabel *m_numberOrderNote = nullptr;
    QShortcut *m_extensionKey = nullptr;
    // The inputs of the types that edit the old name, shown in the places of
    // the design's inputs those types don't use.
    QLabel *m_replaceLabel = nullptr;
    QLineEdit *m_replaceEdit = nullptr;
    QLabel *m_letterCaseLabel = nullptr;
    QComboBox *m_letterCaseCombo = nullptr;
    QLabel *m_applyToLabel = nullptr;
    QComboBox *m_applyToCombo = nullptr;
    QCheckBox *m_regexBox = nullptr;
    QCheckBox *m_matchCaseBox = nullptr;
    QLabel *m_positionLabel = nullptr;
    QSpinBox *m_positionSpin = nullptr;
    QLabel *m_countLabel = nullptr;
    QSpinBox *m_countSpin = nullptr;
    QCheckBox *m_fromEndBox = nullptr;
    QPushButton *m_fieldsButton = nullptr; // Name From a Pattern: inserts a field into the pattern
    QLineEdit *m_missingEdit = nullptr; // and what a detail a file lacks is written as
    QCheckBox *m_plainAsciiBox = nullptr;
    QLabel *m_normalFormLabel = nullptr;
    QComboBox *m_normalFormCombo = nullptr;
    QLabel *m_safeForLabel = nullptr;
    QComboBox *m_safeForCombo = nullptr;
    QLabel *m_nameListLabel = nullptr;
    QPlainTextEdit *m_nameListEdit = nullptr;
    QPushButton *m_loadListButton = nullptr;
    QLineEdit *m_newNameEdit = nullptr;
    QComboBox *m_extensionCombo = nullptr;
    QLineEdit *m_startNumberEdit = nullptr;
    QComboBox *m_filterCombo = nullptr;
    QComboBox *m_typeCombo = nullptr;
    QCheckBox *m_filterBox = nullptr;
    QCheckBox *m_padBox = nullptr;
    QCheckBox *m_rememberBox = nullptr;
    QCheckBox *m_dontOverwriteBox = nullptr;
    QComboBox *m_driveList = nullptr;
    FolderListWidget *m_folderList = nullptr;
    QListView *m_fileList = nullptr;
    QPushButton *m_selectAllButton = nullptr;
    SkinLabel *m_optionsSkinPrototype = nullptr; // prototypes of the skin copies of the options'
    SkinLabel *m_selectionSkinPrototype = nullptr; // and the file selection's labels
};
