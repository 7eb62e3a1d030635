/*
 * Builds each new name by joining byte pieces. The constructor converts the job's texts to UTF-8
 * once, build() joins them with parts of the old name, and next() then moves the counter on
 * through setCounter(). The counter's text is carried from one call of next() to the following
 * one, so the calls must come in the order in which the files are to be numbered.
 */
#include "core/namecomposer.h"

#include "core/namehelpers.h"
#include "core/numbertext.h"

#include <charconv>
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
    // setCounter() takes a width of 0 as no zero-fill, so later numbers stay plain too.
    if (!job.padNumbers)
        m_width = 0;
}

QByteArray NameComposer::next(const QByteArray &oldName)
{
    QByteArray name = build(oldName);
    // The step comes after build(), so this name still has the current number. At kCounterMaximum,
    // or with no number at all, the counter text stays and later names repeat it.
    if (TraitsOf(m_job.type).advancesCounter && m_counter && *m_counter < kCounterMaximum)
        setCounter(*m_counter + 1);
    return name;
}

QString NameComposer::counterText() const
{
    return m_counted ? QString::number(*m_counter) : m_typedCounter;
}

void NameComposer::setCounter(qint64 value)
{
    m_counter = value;
    // A qint64 takes at most 20 characters with its sign, so std::to_chars() always has room.
    char digits[24];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
    const int length = int(end - digits);
    m_counted = true;
    // Plain decimal is ASCII, so one character is one byte.
    const int zeros = m_width > length ? m_width - length : 0;
    // With width 4, the value 12 has length 2 and gets 2 zeros: "0012". A number longer than the
    // width is written whole.
    m_counterBytes.resize(zeros + length);
    std::memset(m_counterBytes.data(), '0', size_t(zeros));
    std::memcpy(m_counterBytes.data() + zeros, digits, size_t(length));
}

QByteArray NameComposer::build(const QByteArray &oldName) const
{
    const RenamingTypeTraits &traits = TraitsOf(m_job.type);
    const qsizetype dot = oldName.lastIndexOf('.');
    const QByteArrayView oldBase = dot < 0 ? QByteArrayView(oldName) : QByteArrayView(oldName).first(dot);
    // The old extension keeps its dot, as m_newExtension has one, so the join below adds none.
    const QByteArrayView oldExtension = dot < 0 ? QByteArrayView() : QByteArrayView(oldName).sliced(dot);

    QByteArrayView first, second;
    switch (traits.shape) {
    case NameShape::NewNameCounter:
        first = m_newName;
        second = m_counterBytes;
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
    }
    const QByteArrayView last = traits.newExtension ? QByteArrayView(m_newExtension) : oldExtension;

    QByteArray name(first.size() + second.size() + last.size(), Qt::Uninitialized);
    char *out = name.data();
    for (const QByteArrayView part : {first, second, last}) {
        // An empty view may hold a null pointer, which std::memcpy() must not be given even for
        // zero bytes.
        if (!part.isEmpty())
            std::memcpy(out, part.data(), size_t(part.size()));
        out += part.size();
    }
    return name;
}
