// Keeps a preview model's job in step with the two panels: every change of
// a renaming option, the folder, the filter, the list or its selection.
#pragma once

#include "models/fileselectionpanel.h"
#include "models/previewmodel.h"
#include "models/renamingoptionspanel.h"

#include <QObject>

class PreviewFeed : public QObject
{
    Q_OBJECT

public:
    // The panels and the model must outlive the feed.
    PreviewFeed(FileSelectionPanel &selection, RenamingOptionsPanel &options, PreviewModel &model,
                QObject *parent = nullptr);

    // While inactive (the preview window is closed) the model is cleared and
    // nothing is planned; on activation the model gets the current job at once.
    void setActive(bool active);
    bool isActive() const { return m_active; }

    // The list's entries as the preview last took them, while the list and
    // its selection are still the same; else none. A run of the same files
    // needn't make a million entries again.
    std::shared_ptr<const ListedEntries> currentEntries() const { return m_entriesStale ? nullptr : m_entries; }

private:
    void optionsChanged();
    void selectionChanged();
    void send();

    FileSelectionPanel &m_selection;
    RenamingOptionsPanel &m_options;
    PreviewModel &m_model;
    bool m_active = false;
    bool m_entriesStale = true; // the list or its selection changed since the job last took them
    RenameJob m_job; // without its entries, which are made off the window's thread
    std::shared_ptr<const ListedEntries> m_entries;
};
