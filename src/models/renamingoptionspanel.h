// The renaming options panel without widgets: the run's steps, the chosen
// step's renaming type, new name, new extension and other inputs, the
// starting number and the three switches, which inputs each type opens, and
// the settings each input stores.
#pragma once

#include "core/naming/renamejob.h"
#include "core/naming/stepchain.h"
#include "settings/settingsaccess.h"

#include <QObject>

class RenamingOptionsPanel : public QObject
{
    Q_OBJECT

public:
    static QStringList renamingTypes(); // the type list, in index order
    static QString typePlaceholder(); // what the type list shows while no type is chosen
    static QString numberOrderCaption(NumberOrder order); // "Name", "Date Taken", "Date Modified"
    static QString letterCaseCaption(LetterCase letterCase); // "lower case", "UPPER CASE", ...
    static QString namePartCaption(NamePart part); // "Name", "Extension", "Whole Name"
    // One line saying what a step does: Replace "IMG_" with "Trip ".
    static QString stepSummary(const RenameStep &step);

    explicit RenamingOptionsPanel(SettingsAccess &settings, QObject *parent = nullptr);

    // The run's steps, one of them chosen: the inputs below are the chosen
    // step's. The first step is stored under the designed keys, the steps
    // after it under "moreSteps", so older settings files keep working.
    const StepChain &steps() const { return m_steps; }
    int stepCount() const { return int(m_steps.size()); }
    int currentStep() const { return m_current; }
    bool chooseStep(int index);
    // A new step after the others, chosen: Replace Text, asking for its text.
    void addStep();
    // The chosen step goes (never the only one); the one after it is chosen.
    bool removeStep(int index);
    // Moves a step one place up (-1) or down (+1), keeping it chosen.
    bool moveStep(int index, int by);
    // The whole chain, as a preset gives it; the first step is chosen.
    void setSteps(const StepChain &steps);
    // Reads the steps after the first back from "moreSteps".
    void restoreMoreSteps();

    // Renaming type, by list index: -1 (none chosen) to 9. Choosing opens and
    // closes inputs, sets the name label and stores "Combo3". Returns false
    // for another index.
    RenamingType renamingType() const { return step().type; }
    QString renamingTypeText() const;
    bool setRenamingType(int index);

    // New name, prefix or suffix: every change stores "Text1".
    QString newName() const { return step().newName; }
    void setNewName(const QString &text);

    // New extension: typing stores nothing, choosing from the list stores "Combo1".
    QString newExtension() const { return step().newExtension; }
    void setNewExtension(const QString &text);
    void chooseNewExtension(const QString &text);

    // Starting number. Setting it stores nothing; a key released in the box
    // checks it: a number is stored as typed under "Text2", anything else but
    // an empty or single-blank text turns the box into "1".
    QString startNumber() const { return m_startNumber; }
    void setStartNumber(const QString &text);
    void startNumberKeyReleased();

    // The three switches; a change stores its key. Each returns false for a
    // value that is no check state.
    Qt::CheckState padState() const { return m_pad; }
    bool setPadState(Qt::CheckState state);
    Qt::CheckState rememberState() const { return m_remember; }
    bool setRememberState(Qt::CheckState state);
    Qt::CheckState dontOverwriteState() const { return m_dontOverwrite; }
    bool setDontOverwriteState(Qt::CheckState state);

    // The order files are numbered in; a change stores "numberOrder" at once.
    NumberOrder numberOrder() const { return m_numberOrder; }
    void setNumberOrder(NumberOrder order);
    // How far the camera's clock was off, in seconds (see ParseTimeShift); stores "timeShift".
    qint64 timeShift() const { return m_timeShift; }
    void setTimeShift(qint64 seconds);

    // The inputs of the types that edit the old name; a change stores its key at once.
    QString replacement() const { return edit().replacement; }
    void setReplacement(const QString &text);
    bool regularExpression() const { return edit().regularExpression; }
    void setRegularExpression(bool on);
    bool matchCase() const { return edit().matchCase; }
    void setMatchCase(bool on);
    LetterCase letterCase() const { return edit().letterCase; }
    void setLetterCase(LetterCase letterCase);
    NamePart applyTo() const { return edit().part; }
    void setApplyTo(NamePart part);
    int position() const { return edit().position; }
    void setPosition(int position);
    bool fromEnd() const { return edit().fromEnd; }
    void setFromEnd(bool on);
    int removeCount() const { return edit().count; }
    void setRemoveCount(int count);
    bool plainAscii() const { return edit().ascii; }
    void setPlainAscii(bool on);
    NormalForm normalForm() const { return edit().form; }
    void setNormalForm(NormalForm form);
    SafeFor safeFor() const { return edit().safeFor; }
    void setSafeFor(SafeFor target);
    QString nameList() const { return edit().names; }
    void setNameList(const QString &text);
    QString missingText() const { return edit().missing; }
    void setMissingText(const QString &text);
    // Reads them back from the settings, as stored by the setters.
    void restoreEditOptions();

    // Whether the type edits the old name or makes it from a pattern, and
    // which of the inputs (StepInput) it takes.
    bool editsName() const { return traits().shape == NameShape::Edited; }
    bool namesFromPattern() const { return traits().shape == NameShape::Pattern; }
    bool namesFromList() const { return traits().shape == NameShape::Listed; }
    bool takes(quint16 input) const { return traits().takes(input); }

    // Which inputs are open, and the name label's caption.
    bool newNameEnabled() const { return takes(StepInput::Name); }
    bool newExtensionEnabled() const { return takes(StepInput::Extension); }
    bool startNumberEnabled() const { return traits().usesCounter; }
    bool filterEnabled() const { return true; }
    bool padEnabled() const { return traits().usesCounter; }
    bool rememberEnabled() const { return traits().usesCounter; }
    QString nameLabel() const;

    // Fills the job's renaming fields.
    void fillJob(RenameJob &job) const;

signals:
    void changed(); // any state above changed

private:
    const RenameStep &step() const { return m_steps[size_t(m_current)]; }
    RenameStep &step() { return m_steps[size_t(m_current)]; }
    const EditOptions &edit() const { return step().edit; }
    const RenamingTypeTraits &traits() const { return step().traits(); }
    bool setSwitch(Qt::CheckState &field, Qt::CheckState state, const SettingKey &key);
    template<typename Value>
    void setEditOption(Value &field, Value value, const SettingKey &key, const QString &stored);
    // Stores a change of the chosen step: under its designed key when it is
    // the first (none: a key stored only on request), else the later steps.
    void storeStep(const SettingKey *key, const QString &stored);
    void storeFirstStep();
    void storeMoreSteps();

    SettingsAccess &m_settings;
    StepChain m_steps = {RenameStep::ofType(RenamingType::None)};
    int m_current = 0;
    QString m_startNumber = QStringLiteral("1");
    Qt::CheckState m_pad = Qt::Checked;
    Qt::CheckState m_remember = Qt::Unchecked;
    Qt::CheckState m_dontOverwrite = Qt::Unchecked;
    NumberOrder m_numberOrder = NumberOrder::Name;
    qint64 m_timeShift = 0;
};
