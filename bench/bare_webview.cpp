// The web engine's own share of the banner's memory: a bare window on the
// engine set up as the program sets it up (no graphics driver, pages drawn in
// plain memory, no zygote where the sandbox is off), with one view the
// banner's size on a blank page. Built without the engine (BARE_WINDOW), the
// same window without the view, so the two differ by the engine alone.
#include <QApplication>
#include <QWidget>
#ifndef BARE_WINDOW
#include <QQuickWindow>
#include <QWebEngineView>
#endif

int main(int argc, char **argv)
{
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
#ifndef BARE_WINDOW
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS") + " --disable-gpu";
    if (qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        flags += " --no-zygote";
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags.trimmed());
#endif
    QApplication app(argc, argv);

    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare view"));
    window.resize(570, 80);
#ifndef BARE_WINDOW
    auto *view = new QWebEngineView(&window);
    view->setGeometry(4, 4, 489, 63);
    view->setUrl(QUrl(QStringLiteral("about:blank")));
#endif
    window.show();
    return app.exec();
}
