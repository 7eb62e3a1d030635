/*
 * Turns a rename job into new names by passing each file's name through the job's steps, the
 * result of one being the input of the next. The constructor prepares the steps, the places for
 * name lists and the first counter. From then on next() walks the selected files in order and
 * moves the shared counter on, while nameAt() works out a name from the saved first counter
 * without touching that state. Both go through compose(), so for the same counter, entry and steps
 * they give the same name.
 */
#include "core/naming/namecomposer.h"

#include "core/naming/namehelpers.h"
#include "core/naming/namelist.h"
#include "core/naming/numbertext.h"
#include "core/naming/stepchain.h"

#include <cstring>

// One step, its texts converted once.
struct NameComposer::Step
{
    explicit Step(const RenameStep &step)
        : traits(step.traits())
        , newName(step.newName.toUtf8())
        , newExtension('.' + step.newExtension.toUtf8())
    {
        // At most one of the three helpers is created, and compose() picks its path by which
        // pointer is set. The remaining shapes leave all three null and go to build().
        switch (traits.shape) {
        case NameShape::Edited:
            editor = std::make_unique<NameEditor>(step);
            break;
        case NameShape::Pattern:
            pattern = std::make_unique<NamePattern>(step.newName, step.edit.missing);
            break;
        case NameShape::Listed:
            list = std::make_unique<NameList>();
            NameList::read(step.edit.names, *list); // checked before: see ValidateRenameJob
            break;
        case NameShape::NewNameCounter:
        case NameShape::OldBase:
        case NameShape::PrefixOldBase:
        case NameShape::OldBaseSuffix:
            break;
        }
    }

    // The design's shapes: two parts, then the new or the old extension.
    QByteArray build(const QByteArray &name, QByteArrayView counter) const
    {
        const qsizetype start = ExtensionStart(name);
        const QByteArrayView base = QByteArrayView(name).first(start);
        const QByteArrayView extension = QByteArrayView(name).sliced(start);

        // Views only, so nothing is copied until the sizes are known. With new name "trip" and
        // counter "07", "photo.jpg" becomes "trip" + "07" + ".jpg".
        QByteArrayView first, second;
        switch (traits.shape) {
        case NameShape::NewNameCounter:
            first = newName;
            second = counter;
            break;
        case NameShape::OldBase:
            first = base;
            break;
        case NameShape::PrefixOldBase:
            first = newName;
            second = base;
            break;
        case NameShape::OldBaseSuffix:
            first = base;
            second = newName;
            break;
        case NameShape::Edited: // composed by the editor, the pattern or the list
        case NameShape::Pattern:
        case NameShape::Listed:
            return name;
        }
        // Either choice already carries its dot: the old extension is cut at the dot, not after
        // it.
        const QByteArrayView last = traits.newExtension ? QByteArrayView(newExtension) : extension;

        // The bytes start out uninitialized, so the size must be exactly the sum of the parts
        // copied below.
        QByteArray built(first.size() + second.size() + last.size(), Qt::Uninitialized);
        char *out = built.data();
        for (const QByteArrayView part : {first, second, last}) {
            // An empty view may hold a null pointer, which memcpy must not be given even for zero
            // bytes.
            if (!part.isEmpty())
                std::memcpy(out, part.data(), size_t(part.size()));
            out += part.size();
        }
        return built;
    }

    const RenamingTypeTraits &traits;
    QByteArray newName;
    QByteArray newExtension; // with its leading dot
    std::unique_ptr<NameEditor> editor;
    std::unique_ptr<NamePattern> pattern;
    std::unique_ptr<NameList> list;
};

NameComposer::NameComposer(const RenameJob &job, const JobReading &reading, qint64 entryCount)
    : m_reading(reading)
    , m_advances(ChainAdvancesCounter(job.steps))
    , m_width(PadWidth(entryCount))
    , m_typedCounter(job.startNumber)
    , m_counter(ConvertToInt32(job.startNumber))
{
    m_steps.reserve(job.steps.size());
    bool byPlace = false;
    for (const RenameStep &step : job.steps) {
        m_steps.emplace_back(step);
        byPlace |= m_steps.back().list && !m_steps.back().list->paired();
    }
    // A list of names gives the n-th selected file of the list its n-th line.
    if (byPlace) {
        // -1 marks an entry that isn't selected. Entries selected, unselected, selected get the
        // places 0, -1, 1.
        m_listPlaces.assign(size_t(job.entries.size()), -1);
        qsizetype place = 0;
        for (qsizetype i = 0; i < job.entries.size(); ++i)
            if (job.entries[i].selected)
                m_listPlaces[size_t(i)] = place++;
    }
    // The first file takes the number as typed, zero-filled like any other.
    m_counterBytes = (job.padNumbers ? PadNumber(m_typedCounter, entryCount) : m_typedCounter).toUtf8();
    if (!job.padNumbers)
        m_width = 0;
    // Kept apart from the running counter, so that nameAt() still counts from the start after
    // next() has moved on.
    m_firstCounterBytes = m_counterBytes;
    m_firstCounter = m_counter;
}

// Defined here because destroying the steps needs the full types of Step and NameList, which the
// header only declares.
NameComposer::~NameComposer() = default;

// `failure` must not be null, and `stepCount` must not exceed the number of steps, as neither is
// checked. With no steps the old name comes back unchanged.
QByteArray NameComposer::compose(const QByteArray &oldName, QByteArrayView counter, qint64 counterValue,
                                 qsizetype entry, size_t stepCount, QString *failure) const
{
    // Stands in when the reading has no facts or `entry` is outside them, as with the default -1.
    static const FileFacts none;
    QByteArray name = oldName;
    for (size_t i = 0; i < stepCount; ++i) {
        const Step &step = m_steps[i];
        if (step.editor) {
            name = step.editor->edit(name, failure);
        } else if (step.list) {
            name = listedName(*step.list, name, entry, failure);
        } else if (step.pattern) {
            const std::vector<FileFacts> *facts = m_reading.facts.get();
            const bool known = facts && entry >= 0 && size_t(entry) < facts->size();
            name = step.pattern->compose(name, counterValue, counter, known ? (*facts)[size_t(entry)] : none,
                                         m_reading.folderName);
            // The pattern isn't handed `failure`, so the reason for its empty name is set here.
            if (name.isEmpty())
                *failure = FailureReason::kNothingLeft.text();
        } else {
            name = step.build(name, counter);
        }
        // Going on would let a later step, such as a prefix, build a name out of nothing and hide
        // the failure.
        if (name.isEmpty())
            return name; // the step's failure is the file's
    }
    return name;
}

// A paired list is searched for the name as the earlier steps left it, not for the file's old
// name; an unpaired one goes by place alone.
QByteArray NameComposer::listedName(const NameList &list, const QByteArray &name, qsizetype entry,
                                    QString *failure) const
{
    if (list.paired()) {
        if (const QByteArray *listed = list.newNameOf(name))
            return *listed;
    } else if (entry >= 0 && size_t(entry) < m_listPlaces.size()) {
        const qsizetype place = m_listPlaces[size_t(entry)];
        // Fails for an unselected entry, and for a selected one beyond the list's last line.
        if (place >= 0 && place < list.size())
            return list.nameAt(place);
    }
    *failure = FailureReason::kNotListed;
    return QByteArray();
}

QByteArray NameComposer::next(const QByteArray &oldName, qsizetype entry)
{
    m_failure.clear();
    QByteArray name = compose(oldName, m_counterBytes, m_counter.value_or(0), entry, m_steps.size(), &m_failure);
    // Comes after compose(), which reads the counter bytes that setCounter() overwrites. The
    // counter moves on even when the name came out empty, so a failed file still uses up its
    // number.
    if (m_advances && m_counter && *m_counter < kCounterMaximum)
        setCounter(*m_counter + 1);
    return name;
}

QString NameComposer::counterText() const
{
    // Once m_counted is set, m_counter holds a value, as setCounter() sets both. The number is
    // shown without zero-fill: "007" is followed by "8".
    return m_counted ? QString::number(*m_counter) : m_typedCounter;
}

QByteArray NameComposer::nameAt(qint64 step, const QByteArray &oldName, qsizetype entry, int stepCount) const
{
    const size_t steps = stepCount < 0 ? m_steps.size() : std::min(size_t(stepCount), m_steps.size());
    QString failure;
    // The first file, and every file when the counter can't move, gets the counter's saved text
    // rather than a rewritten number.
    if (step == 0 || !m_firstCounter || !m_advances)
        return compose(oldName, m_firstCounterBytes, m_firstCounter.value_or(0), entry, steps, &failure);
    QByteArray counter;
    // Counting from 7, step 3 gets 10, the number next() reaches after three files.
    WriteCounter(counter, *m_firstCounter + step, m_width);
    return compose(oldName, counter, *m_firstCounter + step, entry, steps, &failure);
}

// Writes the first number the way setCounter() writes later ones and compares the bytes; text that
// is no number never matches.
bool NameComposer::typedAsCounted() const
{
    if (!m_firstCounter)
        return false;
    QByteArray counted;
    WriteCounter(counted, *m_firstCounter, m_width);
    return counted == m_firstCounterBytes;
}

// Keeps the number and its written form in step; the first counter's copies stay untouched.
void NameComposer::setCounter(qint64 value)
{
    m_counter = value;
    m_counted = true;
    WriteCounter(m_counterBytes, value, m_width); // in place: the run composes a name a file
}
