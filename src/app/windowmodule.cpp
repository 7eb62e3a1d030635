#include "app/windowmodule.h"

#include "brand/brandprofile.h"
#include "brand/installation.h"
#include "brand/translations.h"
#include "brand/versionrecord.h"
#include "settings/settingsstore.h"
#include "ui/brandartwork.h"
#include "ui/mainwindow.h"
#include "ui/programstate.h"
#include "ui/programwindows.h"
#include "ui/splashscreen.h"
#include "ui/startpaths.h"
#include "ui/windowheap.h"
#include "web/programweb.h"
#include "web/webmodule.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

namespace {

QtMessageHandler previousMessageHandler = nullptr;

// Without a graphics driver Qt makes no context to share, and says so as the
// application starts: none is wanted.
void withoutNoContextWarning(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message.contains(QLatin1String("Cannot create platform OpenGL context")))
        return;
    if (previousMessageHandler)
        previousMessageHandler(type, context, message);
}

} // namespace

extern "C" Q_DECL_EXPORT int RenamerWindowMain(int argc, char *argv[])
{
    UseAWindowsHeap();
    // Every window draws in plain memory, the web pages too: on X the program
    // then loads no graphics driver at all (one for software drawing alone
    // brings a compiler with it, some 37 MB). The user's own choice stays.
    const bool noGraphicsDriver = !qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION");
    if (noGraphicsDriver)
        qputenv("QT_XCB_GL_INTEGRATION", "none");
    // The web engine, loaded later from the web module, shares its graphics
    // contexts; Qt takes that choice only before the application exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    if (noGraphicsDriver)
        previousMessageHandler = qInstallMessageHandler(withoutNoContextWarning);
    QApplication application(argc, argv);
    if (noGraphicsDriver)
        qInstallMessageHandler(previousMessageHandler);
    // The program ends by its own steps (closing the main window, or the
    // browser window after it), never because some window was the last.
    application.setQuitOnLastWindowClosed(false);
    application.setWindowIcon(ProgramIcon());
    // The program's words and Qt's own (the standard buttons) in the user's language.
    QTranslator programWords;
    if (LoadProgramTranslation(programWords, QCoreApplication::applicationDirPath()))
        QCoreApplication::installTranslator(&programWords);
    QTranslator qtWords;
    if (qtWords.load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtWords);
    // The window's class and the desktop file agree, so the desktop shows the
    // program's own name and icon for its windows.
    QGuiApplication::setDesktopFileName(DesktopAppId());
    // Qt has taken its own options out; what is left are files and folders.
    QStringList paths = QApplication::arguments();
    paths.removeFirst();
    const StartPaths startPaths = ResolveStartPaths(paths);

    // Outlives every window: they keep a reference to it.
    ProgramState program;
    QObject::connect(&program, &ProgramState::endRequested, &application, [] { QCoreApplication::exit(0); });

    // Made by the splash's hand-over, once its load has filled the brand profile.
    std::unique_ptr<SettingsStore> settings;
    std::unique_ptr<ProgramWindows> windows;
    // Outlives the main window, whose banner shows one of its pages.
    std::unique_ptr<WebModule> web;
    std::unique_ptr<MainWindow> mainWindow;
    const auto createMainWindow = [&]() -> QWidget * {
        settings = std::make_unique<SettingsStore>(program.profile.productName);
        windows = std::make_unique<ProgramWindows>(*settings, program, ReadOwnVersionRecord());
        web = std::make_unique<WebModule>(ProgramWebSetup(program, WebDataFolder(program.profile.productName)));
        mainWindow = std::make_unique<MainWindow>(*settings, program);
        ConnectWebPages(*mainWindow, program, *web);
        QObject::connect(mainWindow.get(), &MainWindow::helpRequested, [&windows] { windows->openHelpViewer(); });
        QObject::connect(mainWindow.get(), &MainWindow::aboutRequested, [&windows] { windows->openAboutBox(); });
        mainWindow->load();
        if (!paths.isEmpty())
            mainWindow->openStartPaths(startPaths);
        return mainWindow.get();
    };

    // Stays, hidden, until the program ends.
    SplashScreen splash(program, createMainWindow);
    splash.load();
    splash.show();
    return application.exec();
}
