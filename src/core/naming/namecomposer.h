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
#include <vector>

class NameList;

// A new name is each step of the run applied in turn to the name the step
// before gave, the first to the old name. A step of the design's types is
// its shape (new name and counter, the old base with a prefix or suffix)
// followed by the new or the old extension; the name splits at its last dot
// and keeps its exact bytes. The steps that edit the name hand it to a
// NameEditor, a pattern to its NamePattern. The job's texts are converted
// once and the counter counts as a number, so a one-step name costs one
// allocation. One counter serves every step: each writes the same number
// for a file, and it moves on once per file.
class NameComposer
{
public:
    // `entryCount` is the number of all entries of the list; it picks the
    // zero-fill width. `reading` gives a pattern's facts; both are kept by reference.
    NameComposer(const RenameJob &job, const JobReading &reading, qint64 entryCount);
    ~NameComposer();

    // The new name of the next selected file; the counter then moves on when
    // a step counts. A counter that can't count on stays as it is.
    // `entry` is the file's index in the job's entries, for a pattern's facts.
    QByteArray next(const QByteArray &oldName, qsizetype entry = -1);
    // Why the last name next() gave is empty: the file can't be renamed by
    // this job (nothing would be left of its name, say). Empty when it got one.
    const QString &failure() const { return m_failure; }

    // The counter as it stands: the number the next selected file would get.
    QString counterText() const;

    // The name the selected file numbered `step` (from 0) gets, without
    // composing those before it, for a counter that counts all the way (a
    // number, not reaching the counter's maximum); after the first
    // `stepCount` steps only (all of them when negative). Empty when nothing
    // would be left of it. Leaves the composer as it is.
    QByteArray nameAt(qint64 step, const QByteArray &oldName, qsizetype entry = -1, int stepCount = -1) const;

    // Whether the first file's counter, as typed, reads as the composer
    // writes every later one ("7", or "007" zero-filled): then distinct
    // numbers always give distinct names. Not so for "+7" or "6.6", which a
    // later counter and an old extension can spell too ("T6" + ".6").
    bool typedAsCounted() const;

private:
    struct Step;

    QByteArray listedName(const NameList &list, const QByteArray &name, qsizetype entry, QString *failure) const;
    QByteArray compose(const QByteArray &oldName, QByteArrayView counter, qint64 counterValue, qsizetype entry,
                       size_t stepCount, QString *failure) const;
    void setCounter(qint64 value);

    const JobReading &m_reading;
    std::vector<qsizetype> m_listPlaces; // by entry: its place among the selected files, for a list of names
    std::vector<Step> m_steps;
    bool m_advances; // a step moves the counter on for every file
    int m_width; // zero-fill width, 0 for none
    QString m_typedCounter; // the counter as typed, until it counts on
    bool m_counted = false;
    QByteArray m_counterBytes; // zero-filled when asked for
    std::optional<qint64> m_counter; // none when the typed text is no number
    QByteArray m_firstCounterBytes; // the counter of the first file, as typed
    std::optional<qint64> m_firstCounter;
    QString m_failure;
};
