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
    QObject::connect(&m_paint, &QTimer::timeout, [this] { m_showProgress(m_value.load(std::memory_order_relaxed)); });
    m_paint.start();
}

void RenameProgress::refused(const QString &message)
{
    m_refusal = message;
}

void RenameProgress::progressChanged(float value)
{
    m_value.store(value, std::memory_order_relaxed);
}

void RenameProgress::finish()
{
    m_paint.stop();
    m_showProgress(m_value.load());
    if (!m_refusal.isEmpty())
        ShowMessage(m_window, m_title, m_refusal);
}
