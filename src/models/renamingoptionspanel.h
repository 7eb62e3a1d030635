// The renaming options panel without widgets: renaming type, new name, new
// extension, starting number and the three switches, which inputs each type
// opens, and the settings each input stores.
#pragma once

#include "core/naming/renamejob.h"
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

    explicit RenamingOptionsPanel(SettingsAccess &settings, QObject *parent = nullptr);

    // Renaming type, by list index: -1 (none chosen) to 9. Choosing opens and
    // closes inputs, sets the name label and stores "Combo3". Returns false
    // for another index.
    RenamingType renamingType() const { return m_type; }
    QString renamingTypeText() const;
    bool setRenamingType(int index);

    // New name, prefix or suffix: every change stores "Text1".
    QString newName() const { return m_newName; }
    void setNewName(const QString &text);

    // New extension: typing stores nothing, choosing from the list stores "Combo1".
    QString newExtension() const { return m_newExtension; }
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

    // The inputs of the types that edit the old name; a change stores its key at once.
    QString replacement() const { return m_edit.replacement; }
    void setReplacement(const QString &text);
    bool regularExpression() const { return m_edit.regularExpression; }
    void setRegularExpression(bool on);
    bool matchCase() const { return m_edit.matchCase; }
    void setMatchCase(bool on);
    LetterCase letterCase() const { return m_edit.letterCase; }
    void setLetterCase(LetterCase letterCase);
    NamePart applyTo() const { return m_edit.part; }
    void setApplyTo(NamePart part);
    int position() const { return m_edit.position; }
    void setPosition(int position);
    bool fromEnd() const { return m_edit.fromEnd; }
    void setFromEnd(bool on);
    int removeCount() const { return m_edit.count; }
    void setRemoveCount(int count);
    // Reads them back from the settings, as stored by the setters.
    void restoreEditOptions();

    // Whether the type edits the old name, and which of its inputs it uses:
    // the replacement and the two switches, or the letter case.
    bool editsName() const { return traits().shape == NameShape::Edited; }
    bool replacesText() const { return m_type == RenamingType::ReplaceText; }
    bool changesCase() const { return m_type == RenamingType::ChangeCase; }
    bool insertsText() const { return m_type == RenamingType::InsertText; }
    bool removesCharacters() const { return m_type == RenamingType::RemoveCharacters; }
    bool namesFromPattern() const { return m_type == RenamingType::NameFromPattern; }
    // Insert Text and Remove Characters work at a position.
    bool worksAtPosition() const { return insertsText() || removesCharacters(); }

    // Which inputs are open, and the name label's caption.
    bool newNameEnabled() const { return traits().usesName; }
    bool newExtensionEnabled() const { return traits().usesExtension; }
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
    const RenamingTypeTraits &traits() const { return TraitsOf(m_type); }
    bool setSwitch(Qt::CheckState &field, Qt::CheckState state, const SettingKey &key);
    template<typename Value>
    void setEditOption(Value &field, Value value, const SettingKey &key, const QString &stored);

    SettingsAccess &m_settings;
    RenamingType m_type = RenamingType::None;
    QString m_newName;
    QString m_newExtension = kNewExtensionPlaceholder;
    QString m_startNumber = QStringLiteral("1");
    Qt::CheckState m_pad = Qt::Checked;
    Qt::CheckState m_remember = Qt::Unchecked;
    Qt::CheckState m_dontOverwrite = Qt::Unchecked;
    NumberOrder m_numberOrder = NumberOrder::Name;
    EditOptions m_edit;
};
