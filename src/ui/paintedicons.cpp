/*
 * Draws the icons with painter calls at whatever size is asked for. Each icon function hands a
 * drawing, written for a square of side 1, to an engine that moves and scales the painter so that
 * the square fits the area. Positions, radii and pen widths are therefore fractions of the icon's
 * side.
 */
#include "ui/paintedicons.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <functional>

namespace {

// Paints on a square of side 1 (scaled by the caller) with a pen of its choosing.
using Drawing = std::function<void(QPainter &)>;

class PaintedIconEngine : public QIconEngine
{
public:
    explicit PaintedIconEngine(Drawing drawing)
        : m_drawing(std::move(drawing))
    { }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State) override
    {
        const int side = std::min(rect.width(), rect.height());
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        // Centres the square: in a 32 by 20 area side is 20, and the origin moves 6 to the right
        // and 0 down. Translating has to come before scaling, or the offset would be multiplied by
        // side.
        painter->translate(rect.x() + (rect.width() - side) / 2.0, rect.y() + (rect.height() - side) / 2.0);
        painter->scale(side, side);
        if (mode == QIcon::Disabled)
            painter->setOpacity(0.4);
        m_drawing(*painter);
        painter->restore();
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        QPixmap pixmap(size * scale);
        // A new pixmap starts with undefined content, so the parts the drawing leaves bare must be
        // cleared first.
        pixmap.fill(Qt::transparent);
        {
            QPainter painter(&pixmap);
            paint(&painter, pixmap.rect(), mode, state);
        }
        // Set after painting: 24 by 24 at scale 2 makes 48 by 48 pixels, and paint() gets that
        // whole pixel rectangle. With the ratio set earlier, the painter would count in units of
        // two pixels and draw twice too large.
        pixmap.setDevicePixelRatio(scale);
        return pixmap;
    }

    QIconEngine *clone() const override { return new PaintedIconEngine(m_drawing); }

private:
    Drawing m_drawing;
};

QPen pen(const QColor &color, qreal width)
{
    QPen p(color, width);
    p.setCapStyle(Qt::RoundCap);
    p.setJoinStyle(Qt::RoundJoin);
    return p;
}

const QColor kGreen(46, 139, 87);
const QColor kBlue(38, 98, 170);
const QColor kGrey(96, 100, 108);

// For the rename icon's box the stroke runs from (0.12, 0.521) down to about (0.409, 0.8) and up
// to (0.88, 0.18). The pen and brush set here stay on the painter, so a caller that goes on
// drawing must set its own again.
void drawCheck(QPainter &p, const QRectF &box, qreal width)
{
    QPainterPath tick;
    tick.moveTo(box.left(), box.top() + box.height() * 0.55);
    tick.lineTo(box.left() + box.width() * 0.38, box.bottom());
    tick.lineTo(box.right(), box.top());
    p.setPen(pen(kGreen, width));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tick);
}

} // namespace

QIcon RenameIcon()
{
    return QIcon(new PaintedIconEngine([](QPainter &p) { drawCheck(p, QRectF(0.12, 0.18, 0.76, 0.62), 0.14); }));
}

QIcon WebsiteIcon()
{
    return QIcon(new PaintedIconEngine([](QPainter &p) {
        p.setPen(pen(kBlue, 0.07));
        p.setBrush(QColor(225, 236, 250));
        p.drawEllipse(QRectF(0.08, 0.08, 0.84, 0.84));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(0.3, 0.08, 0.4, 0.84));
        p.drawLine(QPointF(0.08, 0.5), QPointF(0.92, 0.5));
        p.drawLine(QPointF(0.5, 0.08), QPointF(0.5, 0.92));
        p.drawLine(QPointF(0.17, 0.29), QPointF(0.83, 0.29));
        p.drawLine(QPointF(0.17, 0.71), QPointF(0.83, 0.71));
    }));
}

QIcon DriveIcon()
{
    return QIcon(new PaintedIconEngine([](QPainter &p) {
        p.setPen(pen(kGrey, 0.06));
        p.setBrush(QColor(214, 218, 224));
        p.drawRoundedRect(QRectF(0.06, 0.3, 0.88, 0.4), 0.08, 0.08);
        p.setPen(pen(kGrey, 0.05));
        p.drawLine(QPointF(0.16, 0.5), QPointF(0.56, 0.5));
        p.setPen(Qt::NoPen);
        p.setBrush(kGreen);
        p.drawEllipse(QPointF(0.78, 0.5), 0.06, 0.06);
    }));
}

QIcon SelectAllIcon()
{
    return QIcon(new PaintedIconEngine([](QPainter &p) {
        for (int line = 0; line < 3; ++line) {
            // The three rows lie at y 0.2, 0.5 and 0.8, each tick's box starting 0.1 above its
            // line.
            const qreal y = 0.2 + line * 0.3;
            drawCheck(p, QRectF(0.06, y - 0.1, 0.22, 0.18), 0.07);
            p.setPen(pen(kGrey, 0.08));
            p.drawLine(QPointF(0.42, y), QPointF(0.92, y));
        }
    }));
}
