// Times the file list model opening a folder (read, filter, sort). Prints the
// count and the milliseconds it took, the same way the C baseline does.
#include "models/filelistmodel.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s FOLDER EXTENSION\n", argv[0]);
        return 2;
    }
    FileOperations files;
    FileListModel model(files);
    model.setPattern(QStringLiteral("*.") + QString::fromLocal8Bit(argv[2]), false);
    QElapsedTimer timer;
    timer.start();
    if (!model.setPath(QString::fromLocal8Bit(argv[1])))
        return 1;
    model.selectAll();
    std::printf("%d %.3f\n", model.count(), double(timer.nsecsElapsed()) / 1e6);
    return 0;
}
