// A private X display with a window manager, for tests of what a desktop
// user sees: a virtual X server (Xvfb) and openbox, ended with the object.
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryFile>
#include <QThread>

class XSession
{
public:
    XSession()
    {
        const QString server = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        const QString manager = QStandardPaths::findExecutable(QStringLiteral("openbox"));
        if (server.isEmpty() || manager.isEmpty()) {
            m_problem = QStringLiteral("Xvfb or openbox is not installed");
            return;
        }
        // The server picks a free display number and writes it to fd 3's
        // file; QProcess can't pass a descriptor, so a file takes its place.
        m_displayFile.open();
        m_server.setStandardOutputFile(QProcess::nullDevice());
        m_server.setStandardErrorFile(QProcess::nullDevice());
        m_server.start(QStringLiteral("sh"),
                       {QStringLiteral("-c"),
                        QStringLiteral("exec \"$0\" -displayfd 3 -screen 0 1600x1000x24 "
                                       "-nolisten tcp 3>\"$1\""),
                        server, m_displayFile.fileName()});
        for (int waited = 0; waited < 20000 && m_display.isEmpty(); waited += 50) {
            QThread::msleep(50);
            m_displayFile.seek(0);
            const QByteArray number = m_displayFile.readAll().trimmed();
            if (!number.isEmpty())
                m_display = u':' + QString::fromLatin1(number);
        }
        if (m_display.isEmpty()) {
            m_problem = QStringLiteral("Xvfb did not start");
            return;
        }
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), m_display);
        m_manager.setProcessEnvironment(environment);
        m_manager.setStandardOutputFile(QProcess::nullDevice());
        m_manager.setStandardErrorFile(QProcess::nullDevice());
        m_manager.start(manager, {});
        m_manager.waitForStarted();
    }

    ~XSession()
    {
        for (QProcess *process : {&m_manager, &m_server}) {
            if (process->state() != QProcess::NotRunning) {
                process->terminate();
                if (!process->waitForFinished(5000))
                    process->kill();
                process->waitForFinished();
            }
        }
    }

    XSession(const XSession &) = delete;
    XSession &operator=(const XSession &) = delete;

    // Empty when the session could not start.
    QString display() const { return m_display; }
    QString problem() const { return m_problem; }

private:
    QTemporaryFile m_displayFile;
    QProcess m_server;
    QProcess m_manager;
    QString m_display;
    QString m_problem;
};
