// The program as a desktop user starts it: on a real X server with a window
// manager, watched from outside through the X protocol.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include "support/xsession.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <set>
#include <unistd.h>

namespace {

QByteArray windowTitle(Display *display, Window window)
{
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char *value = nullptr;
    QByteArray title;
    if (XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_NAME", False), 0, 1024, False,
                           AnyPropertyType, &type, &format, &count, &after, &value)
            == Success
        && value) {
        title = QByteArray(reinterpret_cast<const char *>(value), int(count));
        XFree(value);
    }
    return title;
}

// The top-level windows the window manager looks after.
std::vector<Window> clientWindows(Display *display)
{
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char *value = nullptr;
    std::vector<Window> windows;
    if (XGetWindowProperty(display, DefaultRootWindow(display), XInternAtom(display, "_NET_CLIENT_LIST", False), 0,
                           4096, False, XA_WINDOW, &type, &format, &count, &after, &value)
            == Success
        && value) {
        const auto *ids = reinterpret_cast<const Window *>(value);
        windows.assign(ids, ids + count);
        XFree(value);
    }
    return windows;
}

pid_t parentOf(pid_t pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray text = stat.readAll();
    // "pid (name) state ppid ...": the name may hold spaces and brackets.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 1 ? pid_t(fields[1].toInt()) : 0;
}

// Whether the web engine's helper processes run on behalf of the program:
// the engine starts them as the banner's page is put in the window.
bool webEngineRunsFor(pid_t program)
{
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString &entry : entries) {
        bool number = false;
        const pid_t pid = pid_t(entry.toInt(&number));
        if (!number)
            continue;
        QFile commandLine(QStringLiteral("/proc/%1/cmdline").arg(pid));
        if (!commandLine.open(QIODevice::ReadOnly) || !commandLine.readAll().contains("QtWebEngineProcess"))
            continue;
        for (pid_t ancestor = parentOf(pid); ancestor > 1; ancestor = parentOf(ancestor)) {
            if (ancestor == program)
                return true;
        }
    }
    return false;
}

} // namespace

// The banner's web page draws through the graphics card; the main window must
// be made for it from the start, not destroyed and mapped again when the page
// comes in a moment after the first paint.
TEST(FirstShow, MainWindowIsMappedOnceWithItsBanner)
{
    XSession session;
    ASSERT_FALSE(session.display().isEmpty()) << session.problem().toStdString();
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), session.display());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    if (::geteuid() == 0) // the engine's sandbox does not run as root
        environment.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));

    Display *display = XOpenDisplay(session.display().toLocal8Bit().constData());
    ASSERT_NE(display, nullptr);
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QStringLiteral(RENAMER_EXECUTABLE), {});
    ASSERT_TRUE(program.waitForStarted());

    std::set<Window> mainWindows;
    int unmapped = 0;
    Window watched = 0;
    QElapsedTimer clock;
    clock.start();
    qint64 pageSeenAt = -1;
    // Until two seconds after the banner's page came in.
    while (clock.elapsed() < 120000 && (pageSeenAt < 0 || clock.elapsed() < pageSeenAt + 2000)) {
        for (Window window : clientWindows(display)) {
            if (!windowTitle(display, window).contains(" by ") || !mainWindows.insert(window).second)
                continue;
            if (!watched) {
                watched = window;
                XSelectInput(display, watched, StructureNotifyMask);
            }
        }
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if ((event.type == UnmapNotify && event.xunmap.window == watched)
                || (event.type == DestroyNotify && event.xdestroywindow.window == watched))
                ++unmapped;
        }
        if (watched && pageSeenAt < 0 && webEngineRunsFor(pid_t(program.processId())))
            pageSeenAt = clock.elapsed();
        QThread::msleep(20);
    }
    program.kill();
    program.waitForFinished();
    XCloseDisplay(display);

    ASSERT_NE(watched, 0u) << "the main window never appeared";
    EXPECT_GE(pageSeenAt, 0) << "the banner's page never came in";
    EXPECT_EQ(mainWindows.size(), 1u);
    EXPECT_EQ(unmapped, 0);
}
