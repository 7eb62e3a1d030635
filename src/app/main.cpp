// Entry point: the command line for its commands and options, else the
// program's window, given Qt's options and the paths to open.
#include "app/windowmodule.h"
#include "brand/translations.h"
#include "brand/versionrecord.h"
#include "cli/commandline.h"

#include "windowmodulelocation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTranslator>
#include <clocale>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

// A command is short-lived: memory it frees is kept for its next lists rather
// than handed back, since faulting fresh pages in costs more than the work
// done on them. For the same reason the heap grows in one large step from a
// huge-page boundary, which the system may then back with huge pages: at
// 100,000 files the lists fill tens of megabytes that would otherwise come in
// one small page at a time.
void useACommandsHeap()
{
    constexpr uintptr_t kHugePage = uintptr_t(2) << 20;
    constexpr int kStep = 64 << 20;
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_TOP_PAD, kStep);
    // The bytes skipped up to the boundary are address space only; malloc
    // takes the heap's end having moved in its stride.
    const auto current = reinterpret_cast<uintptr_t>(sbrk(0));
    const uintptr_t start = (current + kHugePage - 1) & ~(kHugePage - 1);
    if (sbrk(intptr_t(start - current)) == reinterpret_cast<void *>(-1))
        return;
    void *volatile first = std::malloc(kHugePage); // more than is left: the heap takes its step now
    std::free(first);
    const auto end = reinterpret_cast<uintptr_t>(sbrk(0));
    if (end > start)
        madvise(reinterpret_cast<void *>(start), end - start, MADV_HUGEPAGE); // a hint: failure is harmless
}

// The program's own folder, links resolved, as the application would name it.
QString programFolder()
{
    return QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).absolutePath();
}

// A command speaks English without an application object, which costs more
// than a small rename; another language needs one to install its catalogue.
void translateCommands(char *argv[])
{
    // English, the source language, needs no catalogue here: the commands'
    // texts have no plural forms to look up.
    const QString language = QLocale::system().uiLanguages().value(0);
    if (language.isEmpty() || language.startsWith(u"en") || language == u"C")
        return;
    static QTranslator translator;
    if (!LoadProgramTranslation(translator, programFolder()) || translator.language().startsWith(u"en"))
        return;
    static int argumentCount = 1;
    static QCoreApplication application(argumentCount, argv);
    QCoreApplication::installTranslator(&translator);
}

int runCommandLine(int argc, char *argv[])
{
    // Taken as the exact bytes given: paths need not be UTF-8.
    QList<QByteArray> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QByteArray(argv[i]));
    // A command needs no application object, and making one costs more than a
    // small rename: the system's own messages (why a file can't be renamed)
    // still come in the user's language.
    std::setlocale(LC_CTYPE, "");
    std::setlocale(LC_MESSAGES, "");
    useACommandsHeap();
    translateCommands(argv);
    const VersionRecord record = ReadOwnVersionRecord();
    const QString versionText = record.productName + u' ' + record.fileVersion.majorMinorText();
    return RunCommandLine(arguments, record.productName, versionText, stdout, stderr);
}

// The window lives in a module beside the program, or in its library folder
// once installed; never one found through the working folder or the
// environment. The module is big (widgets, pages, skin), so a command never
// loads it.
int runWindow(int argc, char *argv[])
{
    const QString folder = programFolder();
    const QStringList folders = {
        folder,
        QDir::cleanPath(folder + u'/' + QStringLiteral(WINDOW_MODULE_INSTALLED_FOLDER)),
    };
    QByteArray problem = "it was not found";
    for (const QString &folder : folders) {
        const QString file = QDir(folder).filePath(QStringLiteral(WINDOW_MODULE_FILE_NAME));
        if (!QFileInfo::exists(file))
            continue;
        void *module = dlopen(QFile::encodeName(file).constData(), RTLD_LAZY | RTLD_LOCAL);
        if (!module) {
            problem = dlerror();
            break;
        }
        // Stays loaded until the program ends.
        if (const auto windowMain = reinterpret_cast<decltype(&RenamerWindowMain)>(dlsym(module, "RenamerWindowMain")))
            return windowMain(argc, argv);
        problem = dlerror();
        break;
    }
    std::fprintf(stderr, "%s: the window can't be opened: %s: %s\n", argv[0], WINDOW_MODULE_FILE_NAME,
                 problem.constData());
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc > 1 && IsCommandLineRequest({QString::fromLocal8Bit(argv[1])}))
        return runCommandLine(argc, argv);
    return runWindow(argc, argv);
}
