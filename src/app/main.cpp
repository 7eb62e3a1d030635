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
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <malloc.h>
#include <unistd.h>

namespace {

// A command is short-lived: memory it frees is kept for its next lists rather
// than handed back, since faulting fresh pages in costs more than the work
// done on them. (Backing the heap with huge pages instead saved faults but
// zeroed 2 MB at a time, more than 100,000 files' lists touch.)
void useACommandsHeap()
{
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_TOP_PAD, 64 << 20);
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
