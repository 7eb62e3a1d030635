/*
 * Works out where a window goes within a screen's available area and moves it there in two steps.
 * CenterOnScreen() and PlaceBeside() choose a first position, then KeepFrameOnScreen() leaves a
 * FrameKeeper on the window to correct it once the real frame is known. QRect's right() and
 * bottom() name the last pixel inside, hence the "+ 1" wherever an edge is meant.
 */
#include "ui/screenplacement.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QWidget>
#include <algorithm>

QPoint CenteredTopLeft(const QSize &size, const QRect &area)
{
    // A window 1200 wide in an area 1000 wide starting at 0 would be centred at -100; max() brings
    // it back to 0.
    const QRect centered = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, area);
    return {std::max(centered.left(), area.left()), std::max(centered.top(), area.top())};
}

QPoint KeptTopLeft(const QRect &frame, const QRect &area)
{
    // In an area 1000 wide from 0, a frame 300 wide may start at 700 at most, so one at 800 moves
    // to 700. The inner max() keeps the upper bound from falling below the lower one, which
    // std::clamp does not allow, when the frame is larger than the area.
    return {std::clamp(frame.left(), area.left(), std::max(area.left(), area.right() + 1 - frame.width())),
            std::clamp(frame.top(), area.top(), std::max(area.top(), area.bottom() + 1 - frame.height()))};
}

namespace {

// Watches a window until it has its frame, then keeps the frame on the screen.
class FrameKeeper : public QObject
{
public:
    static constexpr const char *kName = "frameKeeper";

    explicit FrameKeeper(QWidget *window)
        : QObject(window)
        , m_window(window)
    {
        setObjectName(kName);
        window->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A frame geometry that differs from the plain geometry is the sign that the frame has
        // been added.
        if (watched == m_window && m_window->isVisible() && m_window->frameGeometry() != m_window->geometry()) {
            // Taken off first, so that further events can't schedule a second move. The timer
            // belongs to the window and captures no part of the keeper, so the move outlives the
            // keeper but not the window.
            m_window->removeEventFilter(this);
            // After the event that told the window its frame.
            QTimer::singleShot(0, m_window, [window = m_window] {
                if (const QScreen *screen = window->screen()) {
                    const QPoint kept = KeptTopLeft(window->frameGeometry(), screen->availableGeometry());
                    if (kept != window->frameGeometry().topLeft())
                        window->move(kept);
                }
            });
            // Not a plain delete, as the keeper's own eventFilter() is still running.
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget *m_window;
};

} // namespace

void KeepFrameOnScreen(QWidget *window)
{
    // A keeper still waiting is found by its name and serves this call too; after it has done its
    // work, a new one is made.
    if (!window->findChild<QObject *>(QLatin1String(FrameKeeper::kName), Qt::FindDirectChildrenOnly))
        new FrameKeeper(window);
}

void CenterOnScreen(QWidget *window)
{
    QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    window->move(CenteredTopLeft(window->frameGeometry().size(), screen->availableGeometry()));
    KeepFrameOnScreen(window);
}

void PlaceBeside(QWidget *window, const QWidget *anchor)
{
    QScreen *screen = anchor->screen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QRect next = anchor->frameGeometry();
    // Room for the title bar and borders the window system adds.
    const QSize frame = anchor->frameGeometry().size() - anchor->size();
    // The window has no frame of its own yet, so the anchor's stands in for it.
    const QSize size = window->size().boundedTo(area.size() - frame);
    const int width = size.width() + frame.width();
    // On a screen 1920 wide with the anchor from 100 to 1099, a window 600 wide goes to 1100. One
    // 900 wide fits on neither side and goes to 1020, over part of the anchor.
    int x = area.right() + 1 - width;
    if (next.right() + 1 + width <= area.right() + 1)
        x = next.right() + 1;
    else if (next.left() - width >= area.left())
        x = next.left() - width;
    const int y
        = std::clamp(next.top(), area.top(), std::max(area.top(), area.bottom() + 1 - size.height() - frame.height()));
    window->resize(size);
    window->move(std::max(area.left(), x), y);
    KeepFrameOnScreen(window);
}
