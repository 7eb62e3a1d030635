// The main window: renaming options, file selection, "Rename Now", the
// progress bar, the website button and the menus; restores the stored
// settings when it loads and stores the filter when it closes.
#pragma once

#include "brand/brandprofile.h"
#include "core/renamejob.h"
#include "models/fileselectionpanel.h"
#include "models/renamingoptionspanel.h"
#include "settings/settingsaccess.h"

#include <QMainWindow>
#include <functional>

class FolderListWidget;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QProgressBar;
class QPushButton;

class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    // What the window calls into other parts of the program. Any of them may
    // be left empty: that step is then skipped.
    struct Hooks
    {
        std::function<void()> openHelpViewer;
        std::function<void()> openAboutBox;
        std::function<void()> openBrowserWindow;
        std::function<bool()> browserWindowOpen;
        std::function<void(QWidget *)> skinWindow; // label substitution, then skinning
        std::function<void(QWidget *)> showBanner; // the banner layout
        std::function<void()> skinEnd; // the skin engine's end call
        std::function<void()> setQuitPending; // the browser window ends the program later
        std::function<void()> endProgram; // ends at once; default: leave the event loop
    };

    MainWindow(SettingsAccess &settings, const BrandProfile &profile, Hooks hooks, QWidget *parent = nullptr,
               const QString &startFolder = QString());

    // The start-up sequence; runs before the window is first shown. A step
    // that fails is skipped without a message.
    void Load();

    FileSelectionPanel &fileSelection() { return m_selection; }
    RenamingOptionsPanel &renamingOptions() { return m_options; }

    // The last progress value, on a 0..100 scale.
    float progressValue() const { return m_progress; }

public slots:
    // "Rename Now", from the button or the File menu.
    void renameNow();
    // "Exit": ends the program at once, storing nothing.
    void exitProgram();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createControls();
    void createMenus();
    void connectFileSelection();
    void connectRenamingOptions();
    void showRenamingOptions();
    void showFileSelection();
    void setProgress(float value);
    void reportFailures(const RenameOutcome &outcome);
    void endProgram();

    SettingsAccess &m_settings;
    BrandProfile m_profile;
    Hooks m_hooks;
    FileSelectionPanel m_selection;
    RenamingOptionsPanel m_options;
    float m_progress = 0;
    bool m_running = false;
    bool m_shownBefore = false;

    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;
    QWidget *wbBanner = nullptr;
    QWidget *wbPicture = nullptr;
    QGroupBox *Frame1 = nullptr;
    QGroupBox *Frame2 = nullptr;
    QProgressBar *ProgressBar1 = nullptr;
    QLabel *Label1 = nullptr;
    QLineEdit *Text1 = nullptr;
    QComboBox *Combo1 = nullptr;
    QLineEdit *Text2 = nullptr;
    QComboBox *Combo2 = nullptr;
    QComboBox *Combo3 = nullptr;
    QCheckBox *Check1 = nullptr;
    QCheckBox *Check2 = nullptr;
    QCheckBox *Check3 = nullptr;
    QCheckBox *Check4 = nullptr;
    QComboBox *Drive1 = nullptr;
    FolderListWidget *Dir1 = nullptr;
    QListView *File1 = nullptr;
    QPushButton *Command4 = nullptr;
};
