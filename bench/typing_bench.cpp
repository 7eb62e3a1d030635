// The main window with the preview open over a folder of many files, all
// selected: types a new name into the name box a key at a time, several
// rounds, and reports per round the window's longest stall and the time from
// the last key until the preview shows the final names, then their medians
// and the peak memory with the preview open. With --rename it then presses
// "Rename Now" and reports the peak again (this renames the folder's files),
// and once more when the preview shows the list read after the run; it also
// times the run and then "Undo" (answered as a user would), with the window's
// longest stall during each, for comparing with the command line's run.
// --no-preview leaves the preview closed and types nothing: it gives the
// main window's own peaks, listed and (with --rename) after the run.
// --later-step types into a second step instead: the first names the files
// "Start" with a counter, the second replaces "Start" with what is typed.
//
//   QT_QPA_PLATFORM=offscreen bench_typing FOLDER [TEXT] [--rounds N] [--rename] [--no-preview] [--later-step]
//
// With --rename the folder's files are renamed and brought back.
//
// A stall is the longest gap between the ticks of a 5 ms timer. Beside it
// stands the processor time the window's thread used in that gap: on a busy
// machine a long gap with little processor time was spent waiting for a core.
#include "settings/settingsstore.h"
#include "ui/mainwindow.h"
#include "ui/programstate.h"
#include "ui/windowheap.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <sys/resource.h>
#include <vector>

namespace {

double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

double threadMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n == 0 ? 0.0 : (n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0);
}

// Watches the window's event loop through a timer that should fire every 5 ms.
class StallWatch
{
public:
    StallWatch()
    {
        m_ticker.setInterval(5);
        m_ticker.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_ticker, &QTimer::timeout, [this] { tick(); });
    }

    void start()
    {
        m_longest = m_busyInLongest = 0;
        m_since.start();
        m_cpu = threadMilliseconds();
        m_ticker.start();
    }
    void stop()
    {
        tick();
        m_ticker.stop();
    }
    double longest() const { return m_longest; }
    double busyInLongest() const { return m_busyInLongest; }

private:
    void tick()
    {
        const double gap = double(m_since.nsecsElapsed()) / 1e6;
        const double cpu = threadMilliseconds();
        if (gap > m_longest) {
            m_longest = gap;
            m_busyInLongest = cpu - m_cpu;
        }
        m_since.restart();
        m_cpu = cpu;
    }

    QTimer m_ticker;
    QElapsedTimer m_since;
    double m_cpu = 0;
    double m_longest = 0;
    double m_busyInLongest = 0;
};

int fail(const char *what)
{
    std::fprintf(stderr, "%s\n", what);
    return 1;
}

bool shows(PreviewModel &preview, const QByteArray &prefix)
{
    return !preview.isPending() && preview.rowCount() > 0 && preview.change(0).to.startsWith(prefix);
}

// "Undo" from the File menu, its question answered as soon as it shows.
void undo(MainWindow &window, StallWatch &watch)
{
    QTimer answer;
    answer.setInterval(10);
    QElapsedTimer undo;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        for (QAbstractButton *button : box->buttons()) {
            if (button->text().remove(u'&') == QLatin1String("Undo")) {
                undo.start();
                watch.start();
                button->click();
                return;
            }
        }
        box->accept();
    });
    answer.start();
    window.undoLastRename();
    watch.stop();
    answer.stop();
    std::printf("Undo: %.0f ms after the answer, longest stall %.0f ms; peak %.1f MB\n",
                undo.isValid() ? double(undo.nsecsElapsed()) / 1e6 : 0.0, watch.longest(), peakMegabytes());
}

} // namespace

int main(int argc, char **argv)
{
    UseAWindowsHeap(); // as the program's window does
    QTemporaryDir config;
    // Settings and the run journal go to a folder of their own.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    qputenv("XDG_STATE_HOME", QFile::encodeName(config.path()));
    QApplication application(argc, argv);
    QStringList args = application.arguments().mid(1);
    const bool rename = args.removeAll(QStringLiteral("--rename")) > 0;
    const bool withPreview = args.removeAll(QStringLiteral("--no-preview")) == 0;
    const bool laterStep = args.removeAll(QStringLiteral("--later-step")) > 0;
    int rounds = 5;
    if (const qsizetype at = args.indexOf(QStringLiteral("--rounds")); at >= 0 && at + 1 < args.size()) {
        rounds = std::max(1, args.at(at + 1).toInt());
        args.remove(at, 2);
    }
    if (args.isEmpty() || args.size() > 2) {
        std::fprintf(stderr, "usage: %s FOLDER [TEXT] [--rounds N] [--rename] [--no-preview] [--later-step]\n",
                     argv[0]);
        return 2;
    }
    const QString text = args.size() > 1 ? args.at(1) : QStringLiteral("Holiday");
    SettingsStore settings(QStringLiteral("Renamer Typing Bench"));
    ProgramState program;
    MainWindow window(settings, program, nullptr, args.at(0));
    window.load();
    window.show();
    window.fileSelection().selectAll();
    window.renamingOptions().setRenamingType(int(RenamingType::NameOnly));
    auto *nameBox = window.findChild<QLineEdit *>(QStringLiteral("Text1"));
    nameBox->setText(QStringLiteral("Start"));
    if (laterStep) {
        RenamingOptionsPanel &options = window.renamingOptions();
        options.addStep();
        options.setNewName(QStringLiteral("Start"));
        options.setReplacement(QStringLiteral("Start"));
        nameBox = window.findChild<QLineEdit *>(QStringLiteral("replaceWithEdit"));
    }

    QTest::qWait(200);
    const double before = peakMegabytes();
    std::printf("%d files listed, all selected: peak %.1f MB before the preview opens\n",
                window.fileSelection().fileList()->count(), before);
    if (!withPreview) {
        if (rename) {
            StallWatch watch;
            QElapsedTimer run;
            run.start();
            watch.start();
            window.renameNow();
            watch.stop();
            std::printf("Rename Now without the preview: %.0f ms, longest stall %.0f ms; peak %.1f MB\n",
                        double(run.nsecsElapsed()) / 1e6, watch.longest(), peakMegabytes());
            undo(window, watch);
        }
        return 0;
    }
    QElapsedTimer opening;
    opening.start();
    window.openPreview();
    PreviewModel &preview = window.previewModel();
    if (!QTest::qWaitFor([&] { return shows(preview, "Start"); }, 60000))
        return fail("the preview never showed the files");
    std::printf("%d rows: preview shown %.0f ms after opening; peak %.1f MB\n", preview.rowCount(),
                double(opening.nsecsElapsed()) / 1e6, peakMegabytes());

    nameBox->setFocus();
    StallWatch watch;
    std::vector<double> stalls, busy, settles;
    QByteArray shown = "Start";
    for (int round = 1; round <= rounds; ++round) {
        // Each round types another name from an empty box, which the preview
        // shows as a refusal (in a later step: the names without "Start").
        nameBox->selectAll();
        QTest::keyClick(nameBox, Qt::Key_Backspace);
        const auto cleared = [&] {
            if (preview.isPending())
                return false;
            return laterStep ? preview.rowCount() > 0 && !preview.change(0).to.startsWith(shown)
                             : preview.rowCount() == 0;
        };
        if (!QTest::qWaitFor(cleared, 60000))
            return fail("the preview never showed the names of an empty box");
        QTest::qWait(300);
        const QString typed = text + QString::number(round);
        watch.start();
        for (qsizetype i = 0; i < typed.size(); ++i) {
            if (i > 0)
                QTest::qWait(120); // a brisk typist
            QTest::keyClick(nameBox, typed.at(i).toLatin1());
        }
        QElapsedTimer settle;
        settle.start();
        const QByteArray wanted = typed.toUtf8();
        if (!QTest::qWaitFor([&] { return shows(preview, wanted); }, 60000))
            return fail("the preview never showed the typed name");
        settles.push_back(double(settle.nsecsElapsed()) / 1e6);
        shown = wanted;
        watch.stop();
        stalls.push_back(watch.longest());
        busy.push_back(watch.busyInLongest());
        std::printf("round %d, typing \"%s\": longest stall %.0f ms (window's thread busy %.0f ms of it), "
                    "final names %.0f ms after the last key\n",
                    round, qPrintable(typed), stalls.back(), busy.back(), settles.back());
        std::fflush(stdout);
    }
    std::printf("median of %d rounds: longest stall %.0f ms (busy %.0f ms; target at most 50), final names %.0f ms "
                "after the last key (target at most 250); peak %.1f MB (target under 80)\n",
                rounds, median(stalls), median(busy), median(settles), peakMegabytes());

    if (rename) {
        QElapsedTimer run;
        run.start();
        watch.start();
        window.renameNow();
        watch.stop();
        std::printf("Rename Now: %.0f ms, longest stall %.0f ms; peak %.1f MB\n", double(run.nsecsElapsed()) / 1e6,
                    watch.longest(), peakMegabytes());
        // The preview follows the list read after the run.
        if (!QTest::qWaitFor([&] { return !preview.isPending(); }, 60000))
            return fail("the preview never showed the list read after the run");
        std::printf("preview shown again after the run: peak %.1f MB\n", peakMegabytes());
        undo(window, watch);
    }
    return 0;
}
