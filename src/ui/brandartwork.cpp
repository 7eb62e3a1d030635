/*
 * Draws the program's splash picture, About strip and icons with QPainter, without image files.
 * The two pictures share one path: a pixmap filled with the base colour, a gradient backdrop over
 * it, then the rename motif fitted into part of the area; the splash adds the product name and an
 * accent line. The icon uses the same backdrop in a rounded square, with a single sheet. Nearly
 * all measures are fractions of the area given, so the artwork scales with it. The drawing helpers
 * leave antialiasing to their callers.
 */
#include "ui/brandartwork.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

const QColor kDeep(0x1d, 0x35, 0x57);
const QColor kTeal(0x2a, 0x9d, 0x8f);
const QColor kAccent(0xe9, 0xc4, 0x6a);

QPixmap blankPixmap(QSize size, qreal devicePixelRatio)
{
    // Sized in device pixels but painted in logical ones: a size of 400 x 200 at ratio 1.5 gives
    // 600 x 300 pixels, and the painter still works in 400 x 200.
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(kDeep);
    return pixmap;
}

// Fills shape; painting the shape rather than clipping to it keeps the
// artwork whole in SVG, which has no clipping from Qt's generator.
void drawBackdrop(QPainter &painter, const QPainterPath &shape)
{
    const QRectF area = shape.boundingRect();
    QLinearGradient gradient(area.topLeft(), area.bottomRight());
    gradient.setColorAt(0, kDeep);
    gradient.setColorAt(1, kTeal);
    painter.fillPath(shape, gradient);

    // A soft light centred on the top edge, a fifth of the way in. Both stops are white and only
    // the opacity falls, so the gradient beneath keeps its hue.
    QRadialGradient glow(area.topLeft() + QPointF(area.width() * 0.2, 0), area.width() * 0.6);
    glow.setColorAt(0, QColor(255, 255, 255, 40));
    glow.setColorAt(1, QColor(255, 255, 255, 0));
    painter.fillPath(shape, glow);
}

void drawBackdrop(QPainter &painter, const QRectF &area)
{
    QPainterPath shape;
    shape.addRect(area);
    drawBackdrop(painter, shape);
}

// A sheet with a folded corner and a name line of the given length (0..1).
void drawFile(QPainter &painter, const QRectF &sheet, const QColor &paper, const QColor &ink, qreal nameLength)
{
    const qreal fold = sheet.width() * 0.3;
    QPainterPath outline;
    outline.moveTo(sheet.topLeft());
    outline.lineTo(sheet.right() - fold, sheet.top());
    outline.lineTo(sheet.right(), sheet.top() + fold);
    outline.lineTo(sheet.bottomRight());
    outline.lineTo(sheet.bottomLeft());
    outline.closeSubpath();
    painter.fillPath(outline, paper);

    QPainterPath corner;
    // The turned-down flap, filling the inner half of the cut corner. darker() keeps the alpha, so
    // on a translucent sheet the flap is translucent too.
    corner.moveTo(sheet.right() - fold, sheet.top());
    corner.lineTo(sheet.right() - fold, sheet.top() + fold);
    corner.lineTo(sheet.right(), sheet.top() + fold);
    corner.closeSubpath();
    painter.fillPath(corner, paper.darker(130));

    const qreal margin = sheet.width() * 0.15;
    const qreal lineHeight = qMax<qreal>(1.0, sheet.height() * 0.1);
    const QRectF name(sheet.left() + margin, sheet.bottom() - margin - lineHeight,
                      (sheet.width() - 2 * margin) * nameLength, lineHeight);
    painter.fillRect(name, ink);
}

// Three files on the left, renamed into three numbered files on the right.
void drawRenameMotif(QPainter &painter, const QRectF &area)
{
    // Three sheets, each one step down and right of the last, stand 1.525 sheet heights tall, so
    // dividing by 1.7 leaves some air. For an area 170 high: sheets of 75 x 100, a step of 26.25,
    // and a stack of 152.5 centred in the area.
    const qreal sheetHeight = area.height() / 1.7;
    const qreal sheetWidth = sheetHeight * 0.75;
    const qreal step = sheetWidth * 0.35;
    const qreal top = area.center().y() - sheetHeight / 2 - step;

    const QColor oldPaper(255, 255, 255, 90);
    const QColor newPaper(255, 255, 255, 235);
    const qreal oldNames[] = {0.45, 0.7, 0.55};
    for (int i = 0; i < 3; ++i) {
        const QRectF sheet(area.left() + i * step, top + i * step, sheetWidth, sheetHeight);
        drawFile(painter, sheet, oldPaper, QColor(255, 255, 255, 120), oldNames[i]);
    }
    // Chosen so that the third sheet, two steps further on, ends exactly at the area's right edge.
    const qreal right = area.right() - sheetWidth - 2 * step;
    for (int i = 0; i < 3; ++i) {
        const QRectF sheet(right + i * step, top + i * step, sheetWidth, sheetHeight);
        drawFile(painter, sheet, newPaper, kDeep, 0.7);
    }

    const qreal arrowY = area.center().y();
    // The left stack ends two steps past its first sheet, so the arrow keeps a gap of one step at
    // either end.
    const qreal from = area.left() + sheetWidth + 3 * step;
    const qreal to = right - step;
    // In a narrow area the stacks come close or overlap, and the arrow would be a stub or point
    // backwards; it is left out.
    if (to - from > sheetWidth * 0.5) {
        QPen pen(kAccent, qMax<qreal>(2.0, sheetHeight * 0.07), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        painter.setPen(pen);
        const qreal head = pen.widthF() * 2.5;
        painter.drawLine(QPointF(from, arrowY), QPointF(to, arrowY));
        painter.drawPolyline(QPolygonF{{to - head, arrowY - head}, {to, arrowY}, {to - head, arrowY + head}});
        // The pen is cleared, not put back to what it was, so a caller that draws text afterwards
        // must set its own, as SplashPicture() does.
        painter.setPen(Qt::NoPen);
    }
}

// The largest bold font, from maximumPixels down to half of it, in which the
// text fits the width; the smallest one when none does.
QFont fittingFont(const QString &text, qreal width, int maximumPixels)
{
    QFont font;
    font.setFamilies({QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")});
    font.setBold(true);
    int pixels = maximumPixels;
    // Half the maximum is not measured, only used when the loop runs out: from 40, sizes 40 down
    // to 21 are tried, then 20 is taken as it is. maximumPixels must be at least 2, as a pixel
    // size has to be above zero.
    for (; pixels > maximumPixels / 2; --pixels) {
        font.setPixelSize(pixels);
        if (QFontMetricsF(font).horizontalAdvance(text) <= width)
            return font;
    }
    font.setPixelSize(pixels);
    return font;
}

} // namespace

QPixmap SplashPicture(const QString &productName, QSize size, qreal devicePixelRatio)
{
    QPixmap pixmap = blankPixmap(size, devicePixelRatio);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QRectF area(QPointF(0, 0), QSizeF(size));
    drawBackdrop(painter, area);

    const qreal margin = area.width() * 0.06;
    drawRenameMotif(painter,
                    QRectF(area.left() + area.width() * 0.12, area.top() + area.height() * 0.1, area.width() * 0.76,
                           area.height() * 0.42));

    const QRectF nameArea(area.left() + margin, area.top() + area.height() * 0.58, area.width() - 2 * margin,
                          area.height() * 0.22);
    // A picture 200 high has a name area of 44, so the font starts at 30 pixels and goes no lower
    // than 15.
    const QFont font = fittingFont(productName, nameArea.width(), int(nameArea.height() * 0.7));
    painter.setFont(font);
    painter.setPen(Qt::white);
    // Shortens the name only when even the smallest font was too wide.
    const QString shown = QFontMetricsF(font).elidedText(productName, Qt::ElideRight, nameArea.width());
    painter.drawText(nameArea, Qt::AlignCenter | Qt::TextSingleLine, shown);

    painter.setPen(Qt::NoPen);
    const qreal lineWidth = area.width() * 0.25;
    painter.fillRect(QRectF(area.center().x() - lineWidth / 2, nameArea.bottom() + margin * 0.3, lineWidth, 3),
                     kAccent);
    return pixmap;
}

QPixmap AboutPictureStrip(QSize size, qreal devicePixelRatio)
{
    QPixmap pixmap = blankPixmap(size, devicePixelRatio);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area(QPointF(0, 0), QSizeF(size));
    drawBackdrop(painter, area);
    // The motif's width follows the strip's height, not its width, so a wider strip just shows
    // more backdrop on the left. At 70 high it is 182 wide and ends 21 from the right edge.
    const qreal motifWidth = area.height() * 2.6;
    drawRenameMotif(painter,
                    QRectF(area.right() - motifWidth - area.height() * 0.3, area.top() + area.height() * 0.12,
                           motifWidth, area.height() * 0.76));
    return pixmap;
}

void PaintProgramIcon(QPainter &painter, qreal side)
{
    // The caller's painter gets its state back. The corners outside the rounded square are not
    // painted, so whatever is there shows through.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath rounded;
    rounded.addRoundedRect(QRectF(0, 0, side, side), side * 0.18, side * 0.18);
    drawBackdrop(painter, rounded);
    // One renamed file with its new name line, big enough to read at 16 pixels.
    const qreal sheetHeight = side * 0.64;
    // Centred both ways: for a side of 100 the sheet is 48 x 64, placed at (26, 18).
    const QRectF sheet((side - sheetHeight * 0.75) / 2, side * 0.18, sheetHeight * 0.75, sheetHeight);
    drawFile(painter, sheet, QColor(255, 255, 255, 235), kAccent.darker(110), 0.7);
    painter.restore();
}

QIcon ProgramIcon()
{
    QIcon icon;
    for (const int side : {16, 24, 32, 48, 64, 128, 256}) {
        QPixmap pixmap(side, side);
        // A new pixmap's contents are undefined, and the icon leaves its corners unpainted.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        PaintProgramIcon(painter, side);
        // Painting must be finished before the pixmap is handed to the icon.
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}
