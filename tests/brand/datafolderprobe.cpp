// Prints the folder in which the program, were it in this probe's place,
// would find the given data file. Copied beside an installed program by the
// install test.
#include "brand/installation.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    if (argc != 2)
        return 2;
    std::printf("%s\n", qPrintable(DataFolder(QString::fromLocal8Bit(argv[1]))));
    return 0;
}
