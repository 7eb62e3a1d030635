/*
 * Names the selected files one after another by one of three routes: a NameEditor, a NamePattern,
 * or build(), which joins byte pieces converted beforehand. next() takes the route the constructor
 * set up and, except after an edit, may move the counter on, so its calls must follow the order of
 * the files. nameAt() and typedAsCounted() use a separate copy of the first counter and answer the
 * same however far next() has come. The job is held by reference and must outlive the composer.
 */
#include "core/naming/namecomposer.h"

#include "core/naming/namehelpers.h"
#include "core/naming/numbertext.h"

#include <cstring>

NameComposer::NameComposer(const RenameJob &job, qint64 entryCount)
    : m_job(job)
    , m_width(PadWidth(entryCount))
    , m_newName(job.newName.toUtf8())
    , m_newExtension('.' + job.newExtension.toUtf8())
    , m_typedCounter(job.startNumber)
    , m_counter(ConvertToInt32(job.startNumber))
{
    // The first file takes the number as typed, zero-filled like any other.
    m_counterBytes = (job.padNumbers ? PadNumber(m_typedCounter, entryCount) : m_typedCounter).toUtf8();
    if (!job.padNumbers)
        m_width = 0;
    // Copied once the padding is done and before any step, as setCounter() overwrites
    // m_counterBytes in place.
    m_firstCounterBytes = m_counterBytes;
    m_firstCounter = m_counter;
    if (TraitsOf(job.type).shape == NameShape::Edited)
        m_editor = std::make_unique<NameEditor>(job);
    if (TraitsOf(job.type).shape == NameShape::Pattern)
        m_pattern = std::make_unique<NamePattern>(job.newName);
}

QByteArray NameComposer::next(const QByteArray &oldName, qsizetype entry)
{
    if (m_editor) {
        // edit() writes a reason only when it fails, so an earlier file's reason must be cleared
        // first.
        m_failure.clear();
        return m_editor->edit(oldName, &m_failure);
    }
    QByteArray name;
    if (m_pattern) {
        static const FileFacts none;
        const std::vector<FileFacts> *facts = m_job.facts.get();
        // The order of the tests matters: facts may be null, and a negative entry, such as the
        // default -1, must be ruled out before the cast to size_t. A file without facts gets the
        // empty ones.
        const bool known = facts && entry >= 0 && size_t(entry) < facts->size();
        // When the typed text is no number, the pattern gets 0 as the number but still the text as
        // typed.
        name = m_pattern->compose(oldName, m_counter.value_or(0), m_counterBytes,
                                  known ? (*facts)[size_t(entry)] : none, m_job.folderName);
        m_failure = name.isEmpty() ? FailureReason::kNothingLeft.text() : QString();
    } else {
        name = build(oldName, m_counterBytes);
    }
    if (TraitsOf(m_job.type).advancesCounter && m_counter && *m_counter < kCounterMaximum)
        setCounter(*m_counter + 1);
    return name;
}

QString NameComposer::counterText() const
{
    return m_counted ? QString::number(*m_counter) : m_typedCounter;
}

QByteArray NameComposer::nameAt(qint64 step, const QByteArray &oldName) const
{
    // Step 0 keeps the typed spelling, as next() does for its first file: from "+7", step 0 has
    // "+7" and step 1 counts to 8. A counter that doesn't count gives every step the typed text.
    if (step == 0 || !m_firstCounter || !TraitsOf(m_job.type).advancesCounter)
        return build(oldName, m_firstCounterBytes);
    QByteArray counter;
    WriteCounter(counter, *m_firstCounter + step, m_width);
    return build(oldName, counter);
}

bool NameComposer::typedAsCounted() const
{
    if (!m_firstCounter)
        return false;
    // Writes the first number as later ones are written and compares the bytes: "+7" counts as 7,
    // comes out without its sign and so differs.
    QByteArray counted;
    WriteCounter(counted, *m_firstCounter, m_width);
    return counted == m_firstCounterBytes;
}

void NameComposer::setCounter(qint64 value)
{
    m_counter = value;
    // From here on counterText() reports the number, without zero-fill, instead of the typed text.
    m_counted = true;
    WriteCounter(m_counterBytes, value, m_width); // in place: the run composes a name a file
}

QByteArray NameComposer::build(const QByteArray &oldName, QByteArrayView counter) const
{
    const RenamingTypeTraits &traits = TraitsOf(m_job.type);
    // Without an extension the start equals the name's size, so the base is the whole name and the
    // extension an empty view.
    const qsizetype start = ExtensionStart(oldName);
    const QByteArrayView oldBase = QByteArrayView(oldName).first(start);
    const QByteArrayView oldExtension = QByteArrayView(oldName).sliced(start);

    QByteArrayView first, second;
    switch (traits.shape) {
    case NameShape::NewNameCounter:
        first = m_newName;
        second = counter;
        break;
    case NameShape::OldBase:
        first = oldBase;
        break;
    case NameShape::PrefixOldBase:
        first = m_newName;
        second = oldBase;
        break;
    case NameShape::OldBaseSuffix:
        first = oldBase;
        second = m_newName;
        break;
    case NameShape::Edited: // composed by next(), never by counter
    case NameShape::Pattern:
        // nameAt() doesn't check the type, so it can get here and then returns the old name
        // unchanged.
        return oldName;
    }
    const QByteArrayView last = traits.newExtension ? QByteArrayView(m_newExtension) : oldExtension;

    // Left uninitialized because the three parts add up to exactly this size and the loop fills
    // every byte.
    QByteArray name(first.size() + second.size() + last.size(), Qt::Uninitialized);
    char *out = name.data();
    for (const QByteArrayView part : {first, second, last}) {
        if (!part.isEmpty())
            std::memcpy(out, part.data(), size_t(part.size()));
        out += part.size();
    }
    return name;
}
