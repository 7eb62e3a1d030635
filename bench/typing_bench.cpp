// The main window with the preview open over a folder of many files, all
// selected: types a new name into the name box a key at a time and reports
// the window's longest stall, the time from the last key until the preview
// shows the final names, and the peak memory with the preview open and after
// "Rename Now".
//
//   QT_QPA_PLATFORM=offscreen bench_typing FOLDER [TEXT]     (default "Holiday")
#include "settings/settingsstore.h"
#include "ui/mainwindow.h"
#include "ui/programstate.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <sys/resource.h>

namespace {

double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir config;
    // Settings and the run journal go to a folder of their own.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    qputenv("XDG_STATE_HOME", QFile::encodeName(config.path()));
    QApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FOLDER [TEXT]\n", argv[0]);
        return 2;
    }
    const QString text = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("Holiday");
    SettingsStore settings(QStringLiteral("Renamer Typing Bench"));
    ProgramState program;
    MainWindow window(settings, program, nullptr, QString::fromLocal8Bit(argv[1]));
    window.Load();
    window.show();
    window.fileSelection().selectAll();
    QElapsedTimer opening;
    opening.start();
    window.openPreview();
    PreviewModel &preview = window.previewModel();
    if (!QTest::qWaitFor([&] { return !preview.isPending(); }, 60000)) {
        std::fprintf(stderr, "the preview did not finish within 60 s\n");
        return 1;
    }
    std::printf("%d rows: preview shown %.0f ms after opening; peak %.1f MB\n", preview.rowCount(),
                double(opening.nsecsElapsed()) / 1e6, peakMegabytes());

    // A timer that should fire every 5 ms measures how long the window was busy.
    QElapsedTimer sinceTick;
    sinceTick.start();
    qint64 longestStall = 0;
    QTimer ticker;
    ticker.setInterval(5);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        longestStall = std::max(longestStall, sinceTick.elapsed());
        sinceTick.restart();
    });
    ticker.start();

    auto *nameBox = window.findChild<QLineEdit *>(QStringLiteral("Text1"));
    nameBox->setFocus();
    for (const QChar c : text) {
        QTest::keyClick(nameBox, c.toLatin1());
        QTest::qWait(120); // a brisk typist
    }
    QElapsedTimer settle;
    settle.start();
    sinceTick.restart();
    const QByteArray wanted = text.toUtf8();
    if (!QTest::qWaitFor(
            [&] { return !preview.isPending() && preview.rowCount() > 0 && preview.change(0).to.startsWith(wanted); },
            60000)) {
        std::fprintf(stderr, "the preview did not show the typed name within 60 s\n");
        return 1;
    }
    const double settled = double(settle.nsecsElapsed()) / 1e6;
    ticker.stop();
    std::printf("typing \"%s\": longest stall %lld ms (target at most 50), final names %.0f ms after the last key "
                "(target at most 250)\n",
                qPrintable(text), static_cast<long long>(longestStall), settled);

    window.renameNow();
    std::printf("after Rename Now: peak %.1f MB (target under 80)\n", peakMegabytes());
    return 0;
}
