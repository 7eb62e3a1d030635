// The main window's controls and menus, placed as designed.
#include "core/naming/timeshift.h"
#include "core/planning/numberorder.h"
#include "models/fileselectionpanel.h"
#include "models/offeredextensions.h"
#include "models/renamingoptionspanel.h"
#include "ui/captions.h"
#include "ui/designcontrols.h"
#include "ui/elidedtooltipdelegate.h"
#include "ui/folderlistwidget.h"
#include "ui/keyboardhabits.h"
#include "ui/mainwindow.h"
#include "ui/messagebox.h"
#include "ui/paintedicons.h"
#include "ui/skin/controlkind.h"
#include "ui/skin/skinlabel.h"
#include "ui/twips.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QInputDialog>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyle>
#include <QTimer>

#include <utility>

namespace {

template<typename Widget>
Widget *place(QWidget *parent, const char *name, const char *kind, const QRect &geometry)
{
    return PlaceControl<Widget>(parent, name, kind, geometry);
}

void setBold(QWidget *widget)
{
    QFont font = widget->font();
    font.setBold(true);
    widget->setFont(font);
}

QLabel *label(QWidget *parent, const char *name, const QString &text, const QRect &geometry)
{
    return PlaceLabel(parent, name, text, geometry);
}

// While a box still reads its design text, entering it (a click or Tab)
// selects that text, so what the user types replaces it instead of landing
// inside it.
class DesignTextSelector : public QObject
{
public:
    DesignTextSelector(QComboBox *combo, QString designText)
        : QObject(combo)
        , m_combo(combo)
        , m_designText(std::move(designText))
    {
        // The combo takes the focus for its text box.
        combo->installEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        // After the click that gave the focus has placed the cursor.
        if (event->type() == QEvent::FocusIn && m_combo->currentText() == m_designText)
            QTimer::singleShot(0, m_combo->lineEdit(), &QLineEdit::selectAll);
        return false;
    }

private:
    QComboBox *m_combo;
    QString m_designText;
};

// A label screen readers meet and the screen does not: it names `field`.
void spokenLabel(QWidget *parent, const QString &name, QWidget *field)
{
    auto *label = new QLabel(name, parent);
    label->setBuddy(field);
    label->setGeometry(field->geometry().topLeft().x(), field->y(), 0, 0);
    label->hide();
}

QComboBox *editableCombo(QWidget *parent, const char *name, const QRect &geometry, const QStringList &items,
                         const QString &text)
{
    auto *combo = place<QComboBox>(parent, name, "ComboBox", geometry);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    // Typed text stays exactly as typed. Without these, completion rewrites
    // it, and leaving the box or pressing Return turns it into a list entry
    // that matches it ignoring case, which also counts as a list choice.
    combo->setCompleter(nullptr);
    QObject::disconnect(combo->lineEdit(), SIGNAL(editingFinished()), combo, nullptr);
    QObject::disconnect(combo->lineEdit(), SIGNAL(returnPressed()), combo, nullptr);
    combo->addItems(items);
    combo->setCurrentIndex(-1);
    combo->setEditText(text);
    new DesignTextSelector(combo, text);
    return combo;
}

} // namespace

void MainWindow::createMenus()
{
    QMenu *file = menuBar()->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    QAction *rename = file->addAction(tr("&Rename Now"), this, &MainWindow::renameNow);
    rename->setObjectName(QStringLiteral("mnuFileItem0"));
    m_undoAction = file->addAction(tr("&Undo Last Rename"), this, &MainWindow::undoLastRename);
    m_undoAction->setObjectName(QStringLiteral("mnuFileUndo"));
    m_undoAction->setShortcut(QKeySequence::Undo);
    m_undoAction->setEnabled(false);
    connect(file, &QMenu::aboutToShow, this, &MainWindow::updateUndoItem);
    QAction *preview = file->addAction(tr("&Preview New Names..."), this, &MainWindow::openPreview);
    preview->setObjectName(QStringLiteral("mnuFilePreview"));
    preview->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    QMenu *numberBy = file->addMenu(tr("&Number Files By"));
    numberBy->setObjectName(QStringLiteral("mnuFileNumberBy"));
    auto *orders = new QActionGroup(numberBy);
    const std::pair<NumberOrder, QChar> choices[] = {
        {NumberOrder::Name, u'n'},
        {NumberOrder::Taken, u't'},
        {NumberOrder::Modified, u'm'},
    };
    for (const auto &[order, key] : choices) {
        QAction *item = numberBy->addAction(WithAccessKey(RenamingOptionsPanel::numberOrderCaption(order), key));
        item->setObjectName(QStringLiteral("mnuFileNumberBy_") + NumberOrderKey(order));
        item->setCheckable(true);
        item->setData(int(order));
        orders->addAction(item);
        connect(item, &QAction::triggered, this, [this, order = order] { m_options.setNumberOrder(order); });
    }
    m_numberOrderItems = orders;
    numberBy->addSeparator();
    m_timeShiftItem = numberBy->addAction(QString(), this, &MainWindow::askTimeShift);
    m_timeShiftItem->setObjectName(QStringLiteral("mnuFileTimeShift"));
    m_fileMenu = file;
    createPresetsMenu();
    QAction *exit = file->addAction(tr("E&xit"), this, &MainWindow::exitProgram);
    exit->setObjectName(QStringLiteral("mnuFileItem1"));

    QMenu *help = menuBar()->addMenu(tr("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    QAction *viewHelp = help->addAction(tr("&View Help"), this, &MainWindow::helpRequested);
    viewHelp->setObjectName(QStringLiteral("mnuHelpItem0"));

    QMenu *about = menuBar()->addMenu(tr("&About"));
    about->setObjectName(QStringLiteral("mnuAbout"));
    QAction *aboutItem = about->addAction(tr("About &this software"), this, &MainWindow::aboutRequested);
    aboutItem->setObjectName(QStringLiteral("mnuAboutItem0"));
}

// The order of the window as it is read: options top to bottom, then the
// file selection left to right, then the two buttons above them.
void MainWindow::orderTabs()
{
    // The inputs of the types that edit a name stand in for the design's
    // inputs they take the place of; only one set shows at a time.
    const QList<QWidget *> order{
        m_typeCombo,    m_newNameEdit,      m_letterCaseCombo, m_countSpin,    m_extensionCombo,
        m_fieldsButton, m_missingEdit,      m_replaceEdit,     m_positionSpin, m_startNumberEdit,
        m_applyToCombo, m_padBox,           m_regexBox,        m_fromEndBox,   m_rememberBox,
        m_matchCaseBox, m_dontOverwriteBox, m_filterBox,       m_filterCombo,  m_driveList,
        m_folderList,   m_fileList,         m_selectAllButton, m_renameButton, m_websiteButton};
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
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

    m_renameButton = place<QPushButton>(central, "Command1", "CommandButton", TwipsRect(60, 60, 2025, 825));
    m_renameButton->setText(WithAccessKey(tr("Rename Now"), u'r'));
    m_renameButton->setIcon(RenameIcon());
    setBold(m_renameButton);
    m_websiteButton = place<QPushButton>(central, "Command2", "CommandButton", TwipsRect(2160, 60, 6345, 825));
    m_websiteButton->setIcon(WebsiteIcon());
    setBold(m_websiteButton);

    // Banner slots, hidden until the banner layout shows them.
    m_bannerSlot = place<QWidget>(central, "wbBanner", "WebBrowser", TwipsRect(60, 900, 7335, 945));
    m_bannerSlot->setAccessibleName(tr("Banner"));
    m_bannerSlot->setAccessibleDescription(tr("Its links open in the browser window"));
    m_bannerSlot->hide();
    m_bannerPicture = place<QWidget>(central, "wbPicture", "PictureBox", TwipsRect(7050, 930, 330, 920));
    m_bannerPicture->hide();

    m_optionsFrame = place<QGroupBox>(central, "Frame1", "Frame", TwipsRect(60, 960, 8475, 2235));
    m_optionsFrame->setTitle(tr("Renaming Options"));
    setBold(m_optionsFrame);
    m_selectionFrame = place<QGroupBox>(central, "Frame2", "Frame", TwipsRect(60, 3240, 8475, 3795));
    m_selectionFrame->setTitle(tr("File Selection"));
    setBold(m_selectionFrame);

    // Frame1's controls, in design order; the skin-label prototypes are tiny and hidden.
    m_dontOverwriteBox = place<QCheckBox>(m_optionsFrame, "Check4", "CheckBox", TwipsRect(120, 1860, 8295, 315));
    m_dontOverwriteBox->setText(
        WithAccessKey(tr("Don't overwrite existing files if the new filename is already in use"), u'o'));
    m_optionsSkinPrototype
        = SkinLabel::prototype(m_optionsFrame, QStringLiteral("SkinLabel1"), TwipsRect(0, 0, 15, 15));
    m_rememberBox = place<QCheckBox>(m_optionsFrame, "Check3", "CheckBox", TwipsRect(120, 1620, 8295, 315));
    m_rememberBox->setText(WithAccessKey(tr("Remember the last starting number used"), u'm'));
    m_typeCombo = editableCombo(m_optionsFrame, "Combo3", TwipsRect(1740, 240, 6675, 315),
                                RenamingOptionsPanel::renamingTypes(), RenamingOptionsPanel::typePlaceholder());
    m_padBox = place<QCheckBox>(m_optionsFrame, "Check2", "CheckBox", TwipsRect(120, 1400, 8295, 255));
    m_padBox->setText(
        WithAccessKey(tr("Pad numbers in file name with zeros (File001.jpg, File002.jpg, etc...)"), u'p'));
    m_filterCombo = editableCombo(
        m_optionsFrame, "Combo2", TwipsRect(5640, 960, 2775, 315), OfferedExtensions(),
        ShownPlaceholder(FileSelectionPanel::kFilterPlaceholder, FileSelectionPanel::kFilterPlaceholder));
    m_startNumberEdit = place<QLineEdit>(m_optionsFrame, "Text2", "TextBox", TwipsRect(1740, 960, 2535, 315));
    m_startNumberEdit->installEventFilter(this);
    m_extensionCombo = editableCombo(m_optionsFrame, "Combo1", TwipsRect(4440, 600, 3975, 315), OfferedExtensions(),
                                     ShownPlaceholder(kNewExtensionPlaceholder, kNewExtensionPlaceholder));
    m_newNameEdit = place<QLineEdit>(m_optionsFrame, "Text1", "TextBox", TwipsRect(1740, 600, 2535, 315));
    m_filterBox = place<QCheckBox>(m_optionsFrame, "Check1", "CheckBox", TwipsRect(4440, 1005, 1215, 315));
    m_filterBox->setText(WithAccessKey(tr("File Filter:"), u'i'));
    QLabel *typeLabel
        = label(m_optionsFrame, "Label4", WithAccessKey(tr("Renaming Type:"), u't'), TwipsRect(120, 300, 1455, 315));
    m_startLabel
        = label(m_optionsFrame, "Label3", WithAccessKey(tr("Starting Number:"), u's'), TwipsRect(120, 1020, 1575, 255));
    m_dotLabel = label(m_optionsFrame, "Label2", QStringLiteral("."), TwipsRect(4320, 720, 75, 315));
    m_newNameLabel = label(m_optionsFrame, "Label1", tr("New Name:"), TwipsRect(120, 660, 1215, 255));
    typeLabel->setBuddy(m_typeCombo);
    m_startLabel->setBuddy(m_startNumberEdit);
    m_newNameLabel->setBuddy(m_newNameEdit);
    // A combo box is named by its label on this desktop; those without a
    // caption of the design get one that only screen readers meet.
    spokenLabel(m_optionsFrame, tr("New extension"), m_extensionCombo);
    spokenLabel(m_optionsFrame, tr("Extension of the files listed"), m_filterCombo);
    // The dot between name and extension has no letter to carry the key.
    m_extensionKey = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_E), this);
    connect(m_extensionKey, &QShortcut::activated, this,
            [this] { m_extensionCombo->setFocus(Qt::ShortcutFocusReason); });

    // Frame2's controls, in design order.
    m_selectionSkinPrototype
        = SkinLabel::prototype(m_selectionFrame, QStringLiteral("SkinLabel2"), TwipsRect(0, 0, 15, 15));
    m_selectAllButton
        = place<QPushButton>(m_selectionFrame, "Command4", "CommandButton", TwipsRect(3360, 3300, 4995, 435));
    m_selectAllButton->setText(WithAccessKey(tr("Select All"), u'c'));
    m_selectAllButton->setIcon(SelectAllIcon());
    m_fileList = place<QListView>(m_selectionFrame, "File1", "FileListBox", TwipsRect(3360, 600, 4995, 2625));
    m_fileList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_fileList->setUniformItemSizes(true);
    m_fileList->setLayoutMode(QListView::Batched);
    m_fileList->setBatchSize(1000);
    m_fileList->setItemDelegate(new ElidedToolTipDelegate(m_fileList));
    m_fileList->setModel(m_selection.fileList());
    m_fileList->setSelectionModel(m_selection.fileList()->selectionModel());
    m_driveList = place<QComboBox>(m_selectionFrame, "Drive1", "DriveListBox", TwipsRect(60, 600, 3255, 315));
    for (const DriveInfo &drive : m_selection.driveList().drives())
        m_driveList->addItem(DriveIcon(), drive.text());
    m_folderList = place<FolderListWidget>(m_selectionFrame, "Dir1", "DirListBox", TwipsRect(60, 960, 3255, 2790));
    QLabel *folderCaption = label(m_selectionFrame, "Label6", WithAccessKey(tr("Choose a directory:"), u'd'),
                                  TwipsRect(60, 360, 3255, 255));
    QLabel *fileCaption
        = label(m_selectionFrame, "Label5", WithAccessKey(tr("Select the files you want to rename:"), u'l'),
                TwipsRect(3360, 360, 4875, 255));
    folderCaption->setBuddy(m_folderList);
    fileCaption->setBuddy(m_fileList);
    // Lists take no name from a label here: they are given their own.
    m_folderList->setAccessibleName(tr("Folders"));
    m_folderList->setAccessibleDescription(tr("The folders of the drive; opening one lists its files"));
    m_fileList->setAccessibleName(tr("Files"));
    m_fileList->setAccessibleDescription(tr("The files of the folder; the selected ones are renamed"));
    spokenLabel(m_selectionFrame, tr("Drive"), m_driveList);

    createEditControls();

    // A bold frame caption must not make its controls bold; the weight has to
    // be set explicitly or it is inherited from the frame.
    QFont plain = font();
    plain.setWeight(QFont::Normal);
    for (QGroupBox *frame : {m_optionsFrame, m_selectionFrame})
        for (QWidget *child : frame->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            child->setFont(plain);
    setBold(folderCaption);
    setBold(fileCaption);
    // Set level once the fonts are final.
    LevelWithField(typeLabel, m_typeCombo);
    LevelWithField(m_startLabel, m_startNumberEdit);
    LevelWithField(m_newNameLabel, m_newNameEdit);
    LevelWithField(m_dotLabel, m_extensionCombo);
    LevelWithField(m_replaceLabel, m_replaceEdit);
    LevelWithField(m_letterCaseLabel, m_letterCaseCombo);
    LevelWithField(m_applyToLabel, m_applyToCombo);
    LevelWithField(m_positionLabel, m_positionSpin);
    LevelWithField(m_countLabel, m_countSpin);
    // The boxes beside the name box start where their captions end, in any language.
    for (const auto &[caption, box] : {std::pair<QLabel *, QWidget *>{m_replaceLabel, m_replaceEdit},
                                       std::pair<QLabel *, QWidget *>{m_positionLabel, m_positionSpin}}) {
        const int left = caption->x() + CaptionWidth(caption) + Twips(60);
        box->setGeometry(QRect(QPoint(std::max(left, box->x()), box->y()), box->geometry().bottomRight()));
        caption->resize(box->x() - caption->x() - 2, caption->height());
    }
    placeNumberOrderNote();
    placeStepsButton();
    // A translation's longer words take free space beside them.
    GrowCaptionsToFit(m_optionsFrame);
    GrowCaptionsToFit(m_selectionFrame);

    m_progressBar = place<QProgressBar>(central, "ProgressBar1", "ProgressBar", TwipsRect(60, 7080, 8475, 255));
    m_progressBar->setAccessibleName(tr("Progress of the run"));
    // Hundredths of a percent, so a third of the way reads as such.
    m_progressBar->setRange(0, 10000);
    m_progressBar->setValue(0);

    connect(m_renameButton, &QPushButton::clicked, this, &MainWindow::renameNow);
    // Rename Now is drawn as the window's default button: Enter in the
    // renaming options' text boxes presses it, as in Thunar's renamer.
    for (QLineEdit *edit : {m_newNameEdit, m_startNumberEdit, m_replaceEdit})
        connect(edit, &QLineEdit::returnPressed, m_renameButton, &QPushButton::animateClick);
    for (QSpinBox *box : {m_positionSpin, m_countSpin})
        PressOnEnter(box, m_renameButton);
    connect(m_websiteButton, &QPushButton::clicked, this, &MainWindow::browserRequested);
}

void MainWindow::createEditControls()
{
    QWidget *frame = m_optionsFrame;
    // Beside the text to find, where the new extension goes for the design's types.
    m_replaceLabel
        = label(frame, "replaceWithLabel", WithAccessKey(tr("Replace with:"), u'w'), TwipsRect(4440, 660, 1155, 255));
    m_replaceEdit = place<QLineEdit>(frame, "replaceWithEdit", "TextBox", TwipsRect(5640, 600, 2775, 315));
    m_replaceLabel->setBuddy(m_replaceEdit);
    m_replaceEdit->setToolTip(tr("What each match becomes; leave it empty to remove the text found. With a "
                                 "regular expression, \\1 to \\9 insert what its groups matched."));
    m_replaceEdit->setAccessibleName(tr("Replace with"));

    // In the name box's place, which changing the letter case has no use for.
    m_letterCaseLabel
        = label(frame, "letterCaseLabel", WithAccessKey(tr("Change to:"), u'g'), TwipsRect(120, 660, 1575, 255));
    m_letterCaseCombo = place<QComboBox>(frame, "letterCaseCombo", "ComboBox", TwipsRect(1740, 600, 2535, 315));
    for (const ChoiceKey<LetterCase> &choice : kLetterCaseKeys)
        m_letterCaseCombo->addItem(RenamingOptionsPanel::letterCaseCaption(choice.value), int(choice.value));
    m_letterCaseLabel->setBuddy(m_letterCaseCombo);
    m_letterCaseCombo->setToolTip(tr("Title Case puts each word's first letter in upper case and its other "
                                     "letters in lower case; Sentence case does so for the first letter only."));
    m_letterCaseCombo->setAccessibleName(tr("Letter case"));

    // In the starting number's place.
    m_applyToLabel
        = label(frame, "applyToLabel", WithAccessKey(tr("Apply to:"), u'y'), TwipsRect(120, 1020, 1575, 255));
    m_applyToCombo = place<QComboBox>(frame, "applyToCombo", "ComboBox", TwipsRect(1740, 960, 2535, 315));
    for (const ChoiceKey<NamePart> &choice : kNamePartKeys)
        m_applyToCombo->addItem(RenamingOptionsPanel::namePartCaption(choice.value), int(choice.value));
    m_applyToLabel->setBuddy(m_applyToCombo);
    m_applyToCombo->setToolTip(tr("The name is the text before the last dot, the extension the text after it."));
    m_applyToCombo->setAccessibleName(tr("Apply to"));

    // In the places of the zero fill and "remember", with the same key as the one it stands in for.
    m_regexBox = place<QCheckBox>(frame, "regularExpressionBox", "CheckBox", TwipsRect(120, 1400, 8295, 255));
    m_regexBox->setText(WithAccessKey(tr("Regular expression"), u'x'));
    m_regexBox->setToolTip(tr("The text to find is a Perl-compatible regular expression."));
    m_matchCaseBox = place<QCheckBox>(frame, "matchCaseBox", "CheckBox", TwipsRect(120, 1620, 8295, 315));
    m_matchCaseBox->setText(WithAccessKey(tr("Match case"), u'm'));
    m_matchCaseBox->setToolTip(tr("Find the text only where its letter case matches."));

    // Insert Text and Remove Characters: where, beside the name box; how
    // many, in the name box's place; and from which end, in the zero fill's.
    m_positionLabel
        = label(frame, "positionLabel", WithAccessKey(tr("At position:"), u'p'), TwipsRect(4440, 660, 1155, 255));
    m_positionSpin = place<QSpinBox>(frame, "positionSpin", "TextBox", TwipsRect(5640, 600, 1215, 315));
    m_positionSpin->setRange(0, 255);
    m_positionLabel->setBuddy(m_positionSpin);
    m_positionSpin->setToolTip(tr("Counted in characters: 0 is before the first one, or after the last one "
                                  "when counting from the end."));
    m_positionSpin->setAccessibleName(tr("Position"));
    m_countLabel = label(frame, "removeCountLabel", WithAccessKey(tr("Remove:"), u'e'), TwipsRect(120, 660, 1575, 255));
    m_countSpin = place<QSpinBox>(frame, "removeCountSpin", "TextBox", TwipsRect(1740, 600, 1215, 315));
    m_countSpin->setRange(0, 255);
    m_countLabel->setBuddy(m_countSpin);
    m_countSpin->setToolTip(tr("How many characters go, from the position on."));
    m_countSpin->setAccessibleName(tr("Characters to remove"));
    m_fromEndBox = place<QCheckBox>(frame, "fromEndBox", "CheckBox", TwipsRect(120, 1400, 8295, 255));
    m_fromEndBox->setText(WithAccessKey(tr("Count the position from the end"), u's'));
    m_fromEndBox->setToolTip(tr("Count the position from the last character back instead of from the first."));

    createFieldsButton();

    // Beside "remember": the counter's order, when it isn't the names', is
    // otherwise only seen in the File menu and the preview.
    m_numberOrderNote = label(frame, "numberOrderNote", QString(), TwipsRect(4440, 1650, 3975, 255));
    m_numberOrderNote->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_numberOrderNote->setToolTip(tr("Choose the order in the File menu, under Number Files By, or in the preview."));
    createStepsControls();
    createMoreKindControls();

    for (QWidget *control : std::initializer_list<QWidget *>{
             m_replaceLabel, m_replaceEdit, m_letterCaseLabel, m_letterCaseCombo, m_applyToLabel, m_applyToCombo,
             m_regexBox, m_matchCaseBox, m_positionLabel, m_positionSpin, m_countLabel, m_countSpin, m_fromEndBox,
             m_fieldsButton, m_missingEdit, m_numberOrderNote})
        control->hide();
}

// At the end of the "Don't overwrite" row, which every type shows: the
// button that opens the list of the run's steps in the preview window,
// saying how many there are.
void MainWindow::createStepsControls()
{
    m_stepsButton
        = place<QPushButton>(m_optionsFrame, "stepsButton", "CommandButton", TwipsRect(6915, 1860, 1500, 315));
    m_stepsButton->setToolTip(tr("Opens the list of the run's steps, where steps are added, removed and reordered."));
    connect(m_stepsButton, &QPushButton::clicked, this, &MainWindow::openPreview);
}

QString MainWindow::numberOrderNoteText(NumberOrder order)
{
    switch (order) {
    case NumberOrder::Taken:
        return tr("Numbered by date taken");
    case NumberOrder::Modified:
        return tr("Numbered by date modified");
    case NumberOrder::Name:
        break;
    }
    return QString();
}

// The note ends where the row ends, wide enough for either order in this
// language; "remember" keeps the room its caption needs before it.
void MainWindow::placeNumberOrderNote()
{
    int width = 0;
    for (NumberOrder order : {NumberOrder::Taken, NumberOrder::Modified}) {
        m_numberOrderNote->setText(numberOrderNoteText(order));
        width = std::max(width, CaptionWidth(m_numberOrderNote));
    }
    m_numberOrderNote->clear();
    const int right = m_rememberBox->geometry().right() + 1;
    const int left = std::max(right - width, m_rememberBox->x() + CaptionWidth(m_rememberBox) + Twips(120));
    m_numberOrderNote->setGeometry(left, m_numberOrderNote->y(), right - left, m_numberOrderNote->height());
    m_rememberBox->resize(left - Twips(60) - m_rememberBox->x(), m_rememberBox->height());
}

// As wide as its caption with any count; "Don't overwrite" keeps the rest.
void MainWindow::placeStepsButton()
{
    int width = 0;
    for (int count : {1, 9}) {
        m_stepsButton->setText(stepsButtonText(count));
        width = std::max(width, CaptionWidth(m_stepsButton));
    }
    width += Twips(240);
    const int right = m_dontOverwriteBox->geometry().right() + 1;
    m_stepsButton->setGeometry(right - width, m_stepsButton->y(), width, m_stepsButton->height());
    m_dontOverwriteBox->resize(right - width - Twips(60) - m_dontOverwriteBox->x(), m_dontOverwriteBox->height());
    showStepsNote();
}

void MainWindow::showNumberOrderNote()
{
    const QString text = numberOrderNoteText(m_options.numberOrder());
    if (m_numberOrderNote->text() != text)
        SetCaption(m_numberOrderNote, text);
    SetLabelShown(m_numberOrderNote, !text.isEmpty() && m_options.startNumberEnabled());
    // The camera's clock, where the order and the pattern's dates come from.
    const QString shift = TimeShiftText(m_options.timeShift());
    const QString item
        = shift.isEmpty() ? tr("Camera &Clock Was Off By...") : tr("Camera &Clock Was Off By %1...").arg(shift);
    if (m_timeShiftItem->text() != item)
        m_timeShiftItem->setText(item);
    m_numberOrderNote->setToolTip(
        shift.isEmpty() ? tr("Choose the order in the File menu, under Number Files By, or in the preview.")
                        : tr("Every date taken is moved by %1, as the camera's clock was off. Choose it in the "
                             "File menu, under Number Files By.")
                              .arg(shift));
}

// How far the camera's clock was off: asked as text, refused with its form
// when it isn't one.
void MainWindow::askTimeShift()
{
    bool ok = false;
    const QString text = QInputDialog::getText(
        this, m_profile.productName,
        tr("How far was the camera's clock off? For example +01:00 when it showed 9:00 at 10:00, -00:30, or "
           "+2d03:00 with days. Leave it empty when it was right."),
        QLineEdit::Normal, TimeShiftText(m_options.timeShift()), &ok);
    if (!ok)
        return;
    if (const std::optional<qint64> shift = ParseTimeShift(text)) {
        m_options.setTimeShift(*shift);
        return;
    }
    ShowMessage(this, m_profile.productName,
                tr("\"%1\" is not a time: write it as +01:00, -00:30 or +2d03:00, at most 365 days.").arg(text));
}

// Name From a Pattern: a menu of the fields, each saying what it gives, in
// the new extension's place; choosing one puts it in at the pattern's cursor.
void MainWindow::createFieldsButton()
{
    m_fieldsButton
        = place<QPushButton>(m_optionsFrame, "fieldsButton", "CommandButton", TwipsRect(4440, 585, 2295, 345));
    m_fieldsButton->setText(WithAccessKey(tr("Insert Field"), u'e'));
    m_fieldsButton->setToolTip(tr("Puts a field into the pattern where the cursor is."));
    auto *menu = new QMenu(m_fieldsButton);
    const struct
    {
        const char *field;
        const char *says;
    } fields[] = {
        {"{name}", QT_TR_NOOP("the old name without its extension")},
        {"{ext}", QT_TR_NOOP("the old extension, without its dot")},
        {"{n}", QT_TR_NOOP("the counter, zero-filled as the box below says")},
        {"{n:3}", QT_TR_NOOP("the counter with three digits (any width from 1 to 9)")},
        {"{taken}", QT_TR_NOOP("the date the photo was taken, else its modification date")},
        {"{taken:yyyy-MM-dd HH.mm}", QT_TR_NOOP("the same with its time (any date and time format)")},
        {"{modified}", QT_TR_NOOP("the date the file was last modified")},
        {"{camera}", QT_TR_NOOP("the camera's model, from the photo")},
        {"{folder}", QT_TR_NOOP("the folder's name")},
        {"{artist}", QT_TR_NOOP("the song's artist, from its tags")},
        {"{album}", QT_TR_NOOP("the song's album")},
        {"{title}", QT_TR_NOOP("the song's or the document's title")},
        {"{track:2}", QT_TR_NOOP("the song's track number with two digits (any width from 1 to 9)")},
        {"{disc}", QT_TR_NOOP("the song's disc number")},
        {"{year}", QT_TR_NOOP("the song's year")},
        {"{genre}", QT_TR_NOOP("the song's genre")},
        {"{author}", QT_TR_NOOP("the document's author, from a PDF or an office file")},
        {"{exif:Exif.Photo.LensModel}", QT_TR_NOOP("any key of the photo's metadata, here its lens")},
    };
    for (const auto &[field, says] : fields) {
        const QString text = QString::fromLatin1(field);
        QAction *action = menu->addAction(text + QStringLiteral("\t") + tr(says));
        connect(action, &QAction::triggered, this, [this, text] {
            m_newNameEdit->insert(text);
            m_newNameEdit->setFocus();
        });
    }
    m_fieldsButton->setMenu(menu);

    // Beside the button: what a field the file has no detail for is written as.
    m_missingEdit = place<QLineEdit>(m_optionsFrame, "missingTextEdit", "TextBox", TwipsRect(6795, 600, 1620, 315));
    m_missingEdit->setPlaceholderText(tr("If missing"));
    m_missingEdit->setToolTip(tr("Written where a file has no such detail: a song without an album, a photo "
                                 "without a lens. Left empty, the field gives nothing."));
    m_missingEdit->setAccessibleName(tr("Text for a missing detail"));
    connect(m_missingEdit, &QLineEdit::textChanged, this,
            [this](const QString &text) { m_options.setMissingText(text); });
}

// The inputs of the type chosen: a type that edits the old name shows its
// own in the places of the design's inputs it has no use for.
void MainWindow::showEditControls()
{
    // Only when the type changes them: this runs on every key typed.
    const bool shown = m_replaceEdit->isVisibleTo(m_optionsFrame) == m_options.takes(StepInput::Replacement)
        && m_letterCaseCombo->isVisibleTo(m_optionsFrame) == m_options.takes(StepInput::LetterCase)
        && m_applyToCombo->isVisibleTo(m_optionsFrame) == m_options.takes(StepInput::ApplyTo)
        && m_positionSpin->isVisibleTo(m_optionsFrame) == m_options.takes(StepInput::Position)
        && m_countSpin->isVisibleTo(m_optionsFrame) == m_options.takes(StepInput::Count)
        && m_newNameEdit->isVisibleTo(m_optionsFrame) == nameBoxShown()
        && m_fieldsButton->isVisibleTo(m_optionsFrame) == m_options.namesFromPattern()
        && m_normalFormCombo->isVisibleTo(m_optionsFrame) == m_options.takes(StepInput::Form)
        && m_safeForCombo->isVisibleTo(m_optionsFrame) == m_options.takes(StepInput::SafeFor)
        && m_nameListEdit->isVisibleTo(m_optionsFrame) == m_options.takes(StepInput::Names);
    if (!shown)
        showEditControlsOfType();
    showMoreKindControls(false);

    if (m_missingEdit->text() != m_options.missingText()) {
        const QSignalBlocker blocker(m_missingEdit);
        m_missingEdit->setText(m_options.missingText());
    }
    if (m_replaceEdit->text() != m_options.replacement()) {
        const QSignalBlocker blocker(m_replaceEdit);
        m_replaceEdit->setText(m_options.replacement());
    }
    const auto showChoice = [](QComboBox *combo, int value) {
        const QSignalBlocker blocker(combo);
        combo->setCurrentIndex(combo->findData(value));
    };
    showChoice(m_letterCaseCombo, int(m_options.letterCase()));
    showChoice(m_applyToCombo, int(m_options.applyTo()));
    for (const auto &[box, on] :
         {std::pair{m_regexBox, m_options.regularExpression()}, std::pair{m_matchCaseBox, m_options.matchCase()},
          std::pair{m_fromEndBox, m_options.fromEnd()}}) {
        const QSignalBlocker blocker(box);
        box->setChecked(on);
    }
    for (const auto &[spin, value] :
         {std::pair{m_positionSpin, m_options.position()}, std::pair{m_countSpin, m_options.removeCount()}}) {
        const QSignalBlocker blocker(spin);
        spin->setValue(value);
    }
}

// The design's types show the name box, closed where they take no name; the
// added ones only where they take one.
bool MainWindow::nameBoxShown() const
{
    return takesDesignInputs() || m_options.takes(StepInput::Name);
}

void MainWindow::showEditControlsOfType()
{
    const bool edits = !takesDesignInputs();
    const bool replaces = m_options.takes(StepInput::Replacement);
    const bool atPosition = m_options.takes(StepInput::Position);
    const bool pattern = m_options.namesFromPattern();
    SetLabelShown(m_newNameLabel, nameBoxShown());
    m_newNameEdit->setVisible(nameBoxShown());
    SetLabelShown(m_dotLabel, !edits && !pattern);
    m_extensionCombo->setVisible(!edits && !pattern);
    m_extensionKey->setEnabled(!edits && !pattern);
    m_fieldsButton->setVisible(pattern);
    m_missingEdit->setVisible(m_options.takes(StepInput::Missing));
    SetLabelShown(m_startLabel, !edits);
    m_startNumberEdit->setVisible(!edits);
    m_padBox->setVisible(!edits);
    m_rememberBox->setVisible(!edits);

    SetLabelShown(m_replaceLabel, replaces);
    m_replaceEdit->setVisible(replaces);
    m_regexBox->setVisible(replaces);
    m_matchCaseBox->setVisible(replaces);
    SetLabelShown(m_letterCaseLabel, m_options.takes(StepInput::LetterCase));
    m_letterCaseCombo->setVisible(m_options.takes(StepInput::LetterCase));
    SetLabelShown(m_applyToLabel, m_options.takes(StepInput::ApplyTo));
    m_applyToCombo->setVisible(m_options.takes(StepInput::ApplyTo));
    SetLabelShown(m_positionLabel, atPosition);
    m_positionSpin->setVisible(atPosition);
    m_fromEndBox->setVisible(atPosition);
    SetLabelShown(m_countLabel, m_options.takes(StepInput::Count));
    m_countSpin->setVisible(m_options.takes(StepInput::Count));
    showMoreKindControls(true);

    GrowCaptionsToFit(m_optionsFrame); // captions shown now may need the room
}
