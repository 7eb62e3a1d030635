// Linked into a test program: points the user's state and data folders (run
// journals, the Trash) at a temporary folder for the whole test program and
// every program it starts, so tests never touch the real ones.
#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

namespace {

struct IsolatedState
{
    IsolatedState()
    {
        qputenv("XDG_STATE_HOME", QFile::encodeName(folder.path() + QStringLiteral("/state")));
        qputenv("XDG_DATA_HOME", QFile::encodeName(folder.path() + QStringLiteral("/data")));
    }
    QTemporaryDir folder;
};

const IsolatedState isolatedState;

} // namespace
