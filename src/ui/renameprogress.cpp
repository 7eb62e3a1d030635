#include "ui/renameprogress.h"

#include "ui/messagebox.h"

#include <QCoreApplication>

namespace {

// Often enough for a smooth bar, rarely enough to cost nothing at 100,000 files.
constexpr qint64 kPaintIntervalMs = 30;

} // namespace

RenameProgress::RenameProgress(QWidget *window, QString title, std::function<void(float)> showProgress)
    : m_window(window)
    , m_title(std::move(title))
    , m_showProgress(std::move(showProgress))
{
    m_sincePaint.start();
}

void RenameProgress::refused(const QString &message)
{
    ShowMessage(m_window, m_title, message);
}

void RenameProgress::progressChanged(float value)
{
    m_showProgress(value);
    if (m_sincePaint.elapsed() >= kPaintIntervalMs) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        m_sincePaint.restart();
    }
}
