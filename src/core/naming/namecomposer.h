// Composes the new names of one run, selected entry after selected entry,
// with the counter counting along.
#pragma once

#include "core/naming/nameeditor.h"
#include "core/naming/namepattern.h"
#include "core/naming/renamejob.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>

// A new name is the renaming type's shape (new name and counter, the old base
// with a prefix or suffix) followed by the new or the old extension; the old
// name splits at its last dot and keeps its exact bytes. The job's texts are
// converted once and the counter counts as a number, so a name costs one
// allocation. The counter counts as NextCounterText does. The types that
// edit the old name hand it to a NameEditor instead.
class NameComposer
{
public:
    // `entryCount` is the number of all entries of the list; it picks the zero-fill width.
    NameComposer(const RenameJob &job, qint64 entryCount);

    // The new name of the next selected file; the counter then moves on when
    // the renaming type counts. A counter that can't count on stays as it is.
    // `entry` is the file's index in the job's entries, for a pattern's facts.
    QByteArray next(const QByteArray &oldName, qsizetype entry = -1);
    // Why the last name next() gave is empty: the file can't be renamed by
    // this job (nothing would be left of its name, say). Empty when it got one.
    const QString &failure() const { return m_failure; }

    // The counter as it stands: the number the next selected file would get.
    QString counterText() const;

    // The name the selected file numbered `step` (from 0) gets, without
    // composing those before it; for a counter that counts all the way (a
    // number, not reaching the counter's maximum). Leaves the composer as it is.
    QByteArray nameAt(qint64 step, const QByteArray &oldName) const;

    // Whether the first file's counter, as typed, reads as the composer
    // writes every later one ("7", or "007" zero-filled): then distinct
    // numbers always give distinct names. Not so for "+7" or "6.6", which a
    // later counter and an old extension can spell too ("T6" + ".6").
    bool typedAsCounted() const;

private:
    QByteArray build(const QByteArray &oldName, QByteArrayView counter) const;
    void setCounter(qint64 value);

    const RenameJob &m_job;
    int m_width; // zero-fill width, 0 for none
    QByteArray m_newName;
    QByteArray m_newExtension; // with its leading dot
    QString m_typedCounter; // the counter as typed, until it counts on
    bool m_counted = false;
    QByteArray m_counterBytes; // zero-filled when asked for
    std::optional<qint64> m_counter; // none when the typed text is no number
    QByteArray m_firstCounterBytes; // the counter of the first file, as typed
    std::optional<qint64> m_firstCounter;
    std::unique_ptr<NameEditor> m_editor; // for the types that edit the old name
    std::unique_ptr<NamePattern> m_pattern; // for Name From a Pattern
    QString m_failure;
};
