// Runs a program to its end and collects what it printed, for tests.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

// What the program printed, as the exact bytes.
struct ProcessOutput
{
    int exitCode = -1; // -1 when the program did not start or did not end normally
    QByteArray out;
    QByteArray err;
};

// What the program printed, as text.
struct ProcessResult
{
    int exitCode = -1; // -1 when the program did not start or did not end normally
    QString out;
    QString err;
};

// A program gets two minutes before it counts as hung: sanitized builds and a
// busy machine are many times slower than a quiet one.
// `input` is what the program reads on its standard input, then its end.
inline ProcessOutput RunProcessBytes(const QString &program, const QStringList &arguments,
                                     const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment(),
                                     const QByteArray &input = QByteArray())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    process.write(input);
    process.closeWriteChannel();
    ProcessOutput result;
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        result.err = process.errorString().toUtf8();
        return result;
    }
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    if (process.exitStatus() == QProcess::NormalExit)
        result.exitCode = process.exitCode();
    return result;
}

inline ProcessResult RunProcess(const QString &program, const QStringList &arguments,
                                const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    const ProcessOutput output = RunProcessBytes(program, arguments, environment);
    return ProcessResult{output.exitCode, QString::fromUtf8(output.out), QString::fromUtf8(output.err)};
}
