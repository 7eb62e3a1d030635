// GoogleTest entry point for widget tests: a QApplication on the offscreen
// platform unless another one is asked for.
#include "brand/translations.h"

#include <QApplication>
#include <QTranslator>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // The program's words as the program loads them, beside the test in the build folder.
    QTranslator programWords;
    if (LoadProgramTranslation(programWords, QCoreApplication::applicationDirPath()))
        QCoreApplication::installTranslator(&programWords);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
