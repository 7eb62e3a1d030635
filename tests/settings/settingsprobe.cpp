// Reads or writes one setting, so tests can watch the store from a second process.
#include "settings/settingsstore.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 5)
        return 2;
    SettingsStore store(arguments[1]);
    if (arguments[2] == QLatin1String("set")) {
        store.setValue(arguments[3], arguments[4]);
        return 0;
    }
    if (arguments[2] == QLatin1String("get")) {
        std::fputs(store.value(arguments[3], arguments[4]).toUtf8().constData(), stdout);
        return 0;
    }
    return 2;
}
