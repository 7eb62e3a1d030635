/*
 * Passes the progress of a run to the window. The reporting calls only store numbers in atomics,
 * so they may come from another thread and at any rate, while a timer paints the latest values and
 * skips those in between. finish() ends the painting, and showRefusal() then reports a stored
 * refusal, if there is one.
 */
#include "ui/renameprogress.h"

#include "ui/messagebox.h"

namespace {

// Often enough for a smooth bar, rarely enough to cost nothing at a million files.
constexpr int kPaintIntervalMs = 30;

} // namespace

RenameProgress::RenameProgress(QWidget *window, QString title, std::function<void(float)> showProgress)
    : m_window(window)
    , m_title(std::move(title))
    , m_showProgress(std::move(showProgress))
{
    m_paint.setInterval(kPaintIntervalMs);
    QObject::connect(&m_paint, &QTimer::timeout, [this] { paint(); });
    m_paint.start();
}

void RenameProgress::setDatesShown(std::function<void(qsizetype, qsizetype)> showDates)
{
    m_showDates = std::move(showDates);
}

void RenameProgress::paint()
{
    const float value = m_value.load(std::memory_order_relaxed);
    const qsizetype total = m_datesTotal.load(std::memory_order_relaxed);
    // The dates count shows only while the progress itself is still 0. The first paint after that
    // clears it once with (0, 0), and m_datesShown keeps later paints from clearing it again.
    if (m_showDates && total > 0 && value == 0) {
        m_showDates(m_datesRead.load(std::memory_order_relaxed), total);
        m_datesShown = true;
    } else if (m_datesShown) {
        m_showDates(0, 0);
        m_datesShown = false;
    }
    m_showProgress(value);
}

void RenameProgress::readingDates(qsizetype done, qsizetype total)
{
    m_datesRead.store(done, std::memory_order_relaxed);
    m_datesTotal.store(total, std::memory_order_relaxed);
}

void RenameProgress::refused(const QString &message)
{
    // A plain string, unlike the atomics, so showRefusal() may read it only once the reporting
    // thread is done.
    m_refusal = message;
}

void RenameProgress::progressChanged(float value)
{
    m_value.store(value, std::memory_order_relaxed);
}

void RenameProgress::finish()
{
    m_paint.stop();
    if (m_datesShown)
        m_showDates(0, 0);
    // Painted once more, since a value stored after the last tick would otherwise never show.
    m_showProgress(m_value.load());
}

void RenameProgress::showRefusal() const
{
    if (!m_refusal.isEmpty())
        ShowMessage(m_window, m_title, m_refusal);
}
