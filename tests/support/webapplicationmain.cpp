// GoogleTest entry point for web tests: a QApplication on the offscreen
// platform, ready for the web engine.
#include "brand/translations.h"

#include <QApplication>
#include <QTranslator>
#include <gtest/gtest.h>
#include <unistd.h>

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The engine's sandbox refuses to run as root (as in CI); only the tests
    // switch it off, never the program.
    if (::geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication application(argc, argv);
    // The program's words as the program loads them, beside the test in the build folder.
    QTranslator programWords;
    if (LoadProgramTranslation(programWords, QCoreApplication::applicationDirPath()))
        QCoreApplication::installTranslator(&programWords);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
