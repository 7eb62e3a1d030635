// The program started without arguments, as a process of its own.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "support/runprocess.h"

// The window path (splash, then main window) runs; the main window's start-up stores the
// don't-overwrite box on a first start, so the store's file shows it got there.
TEST(ProgramStart, NoArgumentsStartsTheMainWindow)
{
    QTemporaryDir config;
    ASSERT_TRUE(config.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(RENAMER_EXECUTABLE), {});
    ASSERT_TRUE(program.waitForStarted());

    const auto storedByMainWindow = [&] {
        const QStringList stores = QDir(config.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString &name : stores) {
            QFile file(config.path() + u'/' + name + u'/' + name + QStringLiteral(".conf"));
            if (file.open(QIODevice::ReadOnly) && file.readAll().contains("Check4=1"))
                return true;
        }
        return false;
    };
    const bool started = QTest::qWaitFor(storedByMainWindow, 20000);
    const bool stillRunning = program.state() == QProcess::Running;
    program.kill();
    program.waitForFinished();

    EXPECT_TRUE(started) << program.readAllStandardError().toStdString();
    EXPECT_TRUE(stillRunning);
}

// A copy of the program without its window module beside it (nor in a
// library folder) says so and ends; its commands still work.
TEST(ProgramStart, WithoutItsWindowModuleSaysSo)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString copy = folder.path() + QStringLiteral("/bin/renamer");
    ASSERT_TRUE(QDir().mkpath(folder.path() + QStringLiteral("/bin")));
    ASSERT_TRUE(QFile::copy(QStringLiteral(RENAMER_EXECUTABLE), copy));

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const ProcessResult window = RunProcess(copy, {}, environment);
    EXPECT_EQ(window.exitCode, 1);
    EXPECT_TRUE(window.err.contains(QStringLiteral("the window can't be opened: renamer-window.so: it was not found")))
        << window.err.toStdString();

    EXPECT_EQ(RunProcess(copy, {QStringLiteral("--version")}).exitCode, 0);
}
