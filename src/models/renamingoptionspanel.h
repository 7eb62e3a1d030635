// The renaming options panel without widgets: renaming type, new name, new
// extension, starting number and the three switches, which inputs each type
// opens, and the settings each input stores.
#pragma once

#include "core/renamejob.h"
#include "settings/settingsaccess.h"

#include <QObject>

class RenamingOptionsPanel : public QObject
{
    Q_OBJECT

public:
    static QStringList renamingTypes(); // the type list, in index order
    static QStringList extensionChoices(); // the new-extension list
    static inline const QString kTypePlaceholder = QStringLiteral("Change only the file name");

    explicit RenamingOptionsPanel(SettingsAccess &settings, QObject *parent = nullptr);

    // Renaming type: -1 (none chosen) to 4. Choosing opens and closes inputs,
    // sets the name label and stores "Combo3". Returns false for another index.
    int renamingType() const { return m_type; }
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

    // The three switches: 0 off, 1 on, 2 greyed; a change stores its key.
    // Each returns false for any other state.
    int padState() const { return m_pad; }
    bool setPadState(int state);
    int rememberState() const { return m_remember; }
    bool setRememberState(int state);
    int dontOverwriteState() const { return m_dontOverwrite; }
    bool setDontOverwriteState(int state);

    // Which inputs are open, and the name label's caption.
    bool newNameEnabled() const { return m_newNameEnabled; }
    bool newExtensionEnabled() const { return m_newExtensionEnabled; }
    bool startNumberEnabled() const { return m_startNumberEnabled; }
    bool filterEnabled() const { return m_filterEnabled; }
    bool padEnabled() const { return m_padEnabled; }
    bool rememberEnabled() const { return m_rememberEnabled; }
    QString nameLabel() const { return m_nameLabel; }

    // Fills the job's renaming fields.
    void fillJob(RenameJob &job) const;

signals:
    void changed(); // any state above changed

private:
    bool setSwitch(int &field, int state, const char *key);

    SettingsAccess &m_settings;
    int m_type = -1;
    QString m_newName;
    QString m_newExtension = kNewExtensionPlaceholder;
    QString m_startNumber = QStringLiteral("1");
    int m_pad = 1;
    int m_remember = 0;
    int m_dontOverwrite = 0;
    bool m_newNameEnabled = true;
    bool m_newExtensionEnabled = true;
    bool m_startNumberEnabled = true;
    bool m_filterEnabled = true;
    bool m_padEnabled = true;
    bool m_rememberEnabled = true;
    QString m_nameLabel = QStringLiteral("New Name:");
};
