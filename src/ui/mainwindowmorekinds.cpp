// The main window's inputs of Names From a List, Plain Letters and Safe
// Names, in the places of the design's inputs those kinds have no use for.
#include "core/naming/namelist.h"
#include "models/renamingoptionspanel.h"
#include "ui/captions.h"
#include "ui/designcontrols.h"
#include "ui/mainwindow.h"
#include "ui/messagebox.h"
#include "ui/skin/skinlabel.h"
#include "ui/twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>

void MainWindow::createMoreKindControls()
{
    QWidget *frame = m_optionsFrame;
    // Plain Letters: the normal form in the name box's place, "ASCII only" in the zero fill's.
    m_normalFormLabel = PlaceLabel(frame, "normalFormLabel", WithAccessKey(tr("Letters as:"), u'e'),
                                   TwipsRect(120, 660, 1575, 255));
    m_normalFormCombo
        = PlaceControl<QComboBox>(frame, "normalFormCombo", "ComboBox", TwipsRect(1740, 600, 2535, 315));
    m_normalFormCombo->addItem(tr("Composed (NFC)"), int(NormalForm::Composed));
    m_normalFormCombo->addItem(tr("Decomposed (NFD)"), int(NormalForm::Decomposed));
    m_normalFormLabel->setBuddy(m_normalFormCombo);
    m_normalFormCombo->setToolTip(tr("Composed letters are what Linux programs expect; names copied from a Mac "
                                     "arrive decomposed, each accent a character of its own."));
    m_normalFormCombo->setAccessibleName(tr("Letters as"));
    m_plainAsciiBox = PlaceControl<QCheckBox>(frame, "plainAsciiBox", "CheckBox", TwipsRect(120, 1400, 8295, 255));
    m_plainAsciiBox->setText(WithAccessKey(tr("ASCII only (Grosse for Größe)"), u's'));
    m_plainAsciiBox->setToolTip(tr("Drops the accents too, and writes what no letter stands for as \"_\"."));

    // Safe Names: whose rules, in the name box's place.
    m_safeForLabel = PlaceLabel(frame, "safeForLabel", WithAccessKey(tr("Safe for:"), u's'),
                                TwipsRect(120, 660, 1575, 255));
    m_safeForCombo = PlaceControl<QComboBox>(frame, "safeForCombo", "ComboBox", TwipsRect(1740, 600, 2535, 315));
    m_safeForCombo->addItem(tr("Windows and FAT drives"), int(SafeFor::Windows));
    m_safeForCombo->addItem(tr("The web"), int(SafeFor::Web));
    m_safeForLabel->setBuddy(m_safeForCombo);
    m_safeForCombo->setToolTip(tr("Windows: characters such as : ? * become \"_\" and device names such as CON "
                                  "get \"_\". The web: lower case, and \"-\" for spaces and signs."));
    m_safeForCombo->setAccessibleName(tr("Safe for"));

    // Names From a List: the list over the rows of the name and the counter,
    // beside the filter, which every type keeps; the button that loads one
    // from a file in the new extension's place.
    m_nameListLabel = PlaceLabel(frame, "nameListLabel", WithAccessKey(tr("New names:"), u'n'),
                                 TwipsRect(120, 660, 1575, 255));
    m_nameListEdit
        = PlaceControl<QPlainTextEdit>(frame, "nameListEdit", "TextBox", TwipsRect(1740, 600, 2535, 1215));
    m_nameListEdit->setTabChangesFocus(true);
    m_nameListEdit->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_nameListEdit->setPlaceholderText(tr("One new name a line, for the selected files in order; or OLD, a tab, "
                                          "NEW on each line"));
    m_nameListLabel->setBuddy(m_nameListEdit);
    m_nameListEdit->setAccessibleName(tr("New names"));
    m_loadListButton
        = PlaceControl<QPushButton>(frame, "loadListButton", "CommandButton", TwipsRect(4440, 585, 2295, 345));
    m_loadListButton->setText(WithAccessKey(tr("Load List..."), u's'));
    m_loadListButton->setToolTip(tr("Reads the names from a text file, or the pairs of a CSV file's two columns."));

    connect(m_normalFormCombo, &QComboBox::currentIndexChanged, this,
            [this] { m_options.setNormalForm(NormalForm(m_normalFormCombo->currentData().toInt())); });
    connect(m_plainAsciiBox, &QCheckBox::toggled, this, [this](bool on) { m_options.setPlainAscii(on); });
    connect(m_safeForCombo, &QComboBox::currentIndexChanged, this,
            [this] { m_options.setSafeFor(SafeFor(m_safeForCombo->currentData().toInt())); });
    connect(m_nameListEdit, &QPlainTextEdit::textChanged, this,
            [this] { m_options.setNameList(m_nameListEdit->toPlainText()); });
    connect(m_loadListButton, &QPushButton::clicked, this, &MainWindow::loadNameList);

    for (QWidget *control : std::initializer_list<QWidget *>{m_normalFormLabel, m_normalFormCombo, m_plainAsciiBox,
                                                              m_safeForLabel, m_safeForCombo, m_nameListLabel,
                                                              m_nameListEdit, m_loadListButton})
        control->hide();
}

// The design's inputs (new name, extension, counter) are those of the types
// that neither edit the old name nor take the names from a list.
bool MainWindow::takesDesignInputs() const
{
    return !m_options.editsName() && !m_options.namesFromList();
}

// `ofType`: the type changed, so which controls show changes too.
void MainWindow::showMoreKindControls(bool ofType)
{
    if (ofType) {
        const bool plain = m_options.takes(StepInput::Form);
        const bool safe = m_options.takes(StepInput::SafeFor);
        const bool list = m_options.takes(StepInput::Names);
        SetLabelShown(m_normalFormLabel, plain);
        m_normalFormCombo->setVisible(plain);
        m_plainAsciiBox->setVisible(m_options.takes(StepInput::Ascii));
        SetLabelShown(m_safeForLabel, safe);
        m_safeForCombo->setVisible(safe);
        SetLabelShown(m_nameListLabel, list);
        m_nameListEdit->setVisible(list);
        m_loadListButton->setVisible(list);
    }
    const auto showChoice = [](QComboBox *combo, int value) {
        const QSignalBlocker blocker(combo);
        combo->setCurrentIndex(combo->findData(value));
    };
    showChoice(m_normalFormCombo, int(m_options.normalForm()));
    showChoice(m_safeForCombo, int(m_options.safeFor()));
    {
        const QSignalBlocker blocker(m_plainAsciiBox);
        m_plainAsciiBox->setChecked(m_options.plainAscii());
    }
    // Only when it differs: setting the text moves the cursor to the start.
    if (m_nameListEdit->toPlainText() != m_options.nameList()) {
        const QSignalBlocker blocker(m_nameListEdit);
        m_nameListEdit->setPlainText(m_options.nameList());
    }
}

void MainWindow::loadNameList()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Load List"), m_selection.dirPath(),
                                                      tr("Lists (*.txt *.csv);;All files (*)"));
    if (path.isEmpty())
        return;
    QString text;
    if (const std::optional<QString> problem = ReadListFile(m_fileOperations, path, text)) {
        ShowMessage(this, m_profile.productName, *problem); // the list in the box stays
        return;
    }
    m_options.setNameList(text);
}
