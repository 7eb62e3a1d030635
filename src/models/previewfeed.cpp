/*
 * Gathers the changes of the panels, the file list and its selection into one kept job and hands
 * it to the preview model. Each send() refills the options, but takes the list's entries again
 * only when a list, folder, filter or selection change has marked them stale. While inactive
 * nothing is sent, so activation sends whatever the panels hold by then.
 */
#include "models/previewfeed.h"

PreviewFeed::PreviewFeed(FileSelectionPanel &selection, RenamingOptionsPanel &options, PreviewModel &model,
                         QObject *parent)
    : QObject(parent)
    , m_selection(selection)
    , m_options(options)
    , m_model(model)
{
    connect(&m_options, &RenamingOptionsPanel::changed, this, &PreviewFeed::optionsChanged);
    connect(&m_selection, &FileSelectionPanel::dirPathChanged, this, &PreviewFeed::selectionChanged);
    connect(&m_selection, &FileSelectionPanel::filterStateChanged, this, &PreviewFeed::selectionChanged);
    connect(&m_selection, &FileSelectionPanel::filterTextChanged, this, &PreviewFeed::selectionChanged);
    FileListModel *files = m_selection.fileList();
    connect(files, &QAbstractItemModel::modelReset, this, &PreviewFeed::selectionChanged);
    connect(files->selectionModel(), &QItemSelectionModel::selectionChanged, this, &PreviewFeed::selectionChanged);
}

void PreviewFeed::setActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    if (active) {
        send();
    } else {
        // Makes the next activation take the entries afresh, since the feed's own hold on them
        // goes to the model here.
        m_entriesStale = true;
        m_model.clear(std::exchange(m_entries, {}));
    }
}

void PreviewFeed::optionsChanged()
{
    if (m_active)
        send();
}

void PreviewFeed::selectionChanged()
{
    // Taking the entries costs O(selected ranges); it waits for the next job that needs them.
    m_entriesStale = true;
    if (m_active)
        send();
}

void PreviewFeed::send()
{
    m_options.fillJob(m_job);
    // Stays empty when only options changed; the planner then keeps the reading it may still hold.
    FolderReading reading;
    if (m_entriesStale) {
        m_selection.fillJobExceptEntries(m_job);
        m_entries = m_selection.fileList()->listedEntries();
        reading = m_selection.fileList()->takeReading();
        m_entriesStale = false;
    }
    m_model.setJob(m_job, m_entries, std::move(reading));
}
