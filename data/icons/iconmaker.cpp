// Draws the installed icons from the program's own artwork:
//   iconmaker FOLDER NAME     writes FOLDER/scalable/apps/NAME.svg and
//                             FOLDER/SIZExSIZE/apps/NAME.png for the usual sizes.
#include "ui/brandartwork.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <cstdio>

int main(int argc, char *argv[])
{
    // Has to come before the count check: Qt takes its own options out of argc and argv, so what
    // remains is FOLDER and NAME.
    QGuiApplication application(argc, argv);
    if (argc != 3) {
        std::fputs("usage: iconmaker FOLDER NAME\n", stderr);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const QString name = QString::fromLocal8Bit(argv[2]);

    const QString svgFolder = folder.filePath(QStringLiteral("scalable/apps"));
    QSvgGenerator svg;
    svg.setFileName(QDir(svgFolder).filePath(name + QStringLiteral(".svg")));
    svg.setSize(QSize(256, 256));
    svg.setViewBox(QRect(0, 0, 256, 256));
    svg.setTitle(name);
    // The generator opens its file only when painting begins, so the folder may be made after
    // setFileName() but must exist before begin().
    if (!QDir().mkpath(svgFolder))
        return 1;
    QPainter svgPainter;
    if (!svgPainter.begin(&svg))
        return 1;
    PaintProgramIcon(svgPainter, 256);
    svgPainter.end();

    for (const int side : {16, 24, 32, 48, 64, 128, 256}) {
        const QString sizeFolder = folder.filePath(QStringLiteral("%1x%1/apps").arg(side));
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds uninitialised pixels; without this, whatever the artwork leaves
        // uncovered would show as noise.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        PaintProgramIcon(painter, side);
        // Painting has to end before the image is saved and before the painter's image goes out of
        // scope.
        painter.end();
        if (!QDir().mkpath(sizeFolder) || !image.save(QDir(sizeFolder).filePath(name + QStringLiteral(".png"))))
            return 1;
    }
    return 0;
}
