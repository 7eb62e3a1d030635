/*
 * Finds, loads and starts the web module at the first request for its content and remembers the
 * outcome, good or bad, for the rest of the run. A banner page makes that request from an event
 * filter on its widget, one turn of the event loop after the first paint. Destruction stops the
 * module if it was loaded.
 */
#include "web/webmodule.h"

#include "webmodulelocation.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <unistd.h>

namespace {

// The engine refuses to start as root with its sandbox on, and ends the
// whole process when asked; the sandbox is only ever switched off by the
// user's own environment.
bool engineCanRunHere()
{
    return ::geteuid() != 0 || WebModule::SandboxSwitchedOff();
}

// Runs once after the first paint of the widget it watches, then goes away.
class AfterFirstPaint : public QObject
{
public:
    // Being a child of the watched widget, it goes when the widget goes, and a queued action is
    // then dropped.
    AfterFirstPaint(QWidget *watched, std::function<void()> action)
        : QObject(watched)
        , m_action(std::move(action))
    {
        watched->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Further paints can come before the timer fires; the flag keeps the action to one run.
        if (event->type() == QEvent::Paint && !m_queued) {
            m_queued = true;
            // Queued, so the painted frame reaches the screen first.
            QTimer::singleShot(0, this, [this, watched] {
                // deleteLater takes effect only back in the event loop, so the filter comes off by
                // hand first.
                watched->removeEventFilter(this);
                m_action();
                deleteLater();
            });
        }
        return false;
    }

private:
    std::function<void()> m_action;
    bool m_queued = false;
};

} // namespace

WebModule::WebModule(WebSetup setup, QStringList folders)
    : m_setup(std::move(setup))
    , m_folders(std::move(folders))
{ }

WebModule::~WebModule()
{
    // Stopped, not deleted: the object is the plugin's root instance, which belongs to Qt's plugin
    // loading.
    if (m_content)
        m_content->stop();
}

bool WebModule::SandboxSwitchedOff()
{
    // The first variable counts by being set at all, even to an empty value.
    return qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX")
        || qEnvironmentVariable("QTWEBENGINE_CHROMIUM_FLAGS").contains(QLatin1String("--no-sandbox"));
}

QStringList WebModule::DefaultFolders()
{
    const QString programFolder = QCoreApplication::applicationDirPath();
    return {programFolder, QDir::cleanPath(programFolder + u'/' + QStringLiteral(WEB_MODULE_INSTALLED_FOLDER))};
}

WebContent *WebModule::content()
{
    if (m_tried)
        return m_content;
    // Set before the attempt, so a failure is final: later calls return null without another
    // message.
    m_tried = true;
    if (!engineCanRunHere()) {
        std::fputs("Web pages are not shown: the web engine does not run as root with its sandbox on.\n", stderr);
        return nullptr;
    }
    QString errors;
    for (const QString &file : moduleFiles()) {
        m_loader.setFileName(file);
        if (auto *content = qobject_cast<WebContent *>(m_loader.instance())) {
            m_content = content;
            m_content->start(m_setup);
            return m_content;
        }
        // Kept until every file has failed; when a later file loads, earlier errors are not
        // printed.
        errors += m_loader.errorString() + u'\n';
    }
    std::fprintf(stderr, "Web pages are not shown: the web module could not be loaded.\n%s", qPrintable(errors));
    return nullptr;
}

bool WebModule::browserWindowOpen() const
{
    return m_content && m_content->browserWindow();
}

QStringList WebModule::moduleFiles() const
{
    QStringList files;
    for (const QString &folder : m_folders) {
        const QString file = QDir(folder).filePath(QStringLiteral(WEB_MODULE_FILE_NAME));
        if (QFile::exists(file))
            files.append(file);
    }
    return files;
}

void WebModule::showBannerPageAfterFirstPaint(QWidget *banner, const QString &address)
{
    new AfterFirstPaint(banner, [this, banner, address] {
        if (WebContent *web = content())
            web->showBannerPage(banner, address);
    });
}
