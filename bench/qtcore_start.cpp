// The least any program built on QtCore pays to start: load QtCore and the
// libraries it needs, make one of its strings, print its size. The rename
// benchmark times it beside "renamer --version" so that the share of the
// start no renamer of ours can avoid is visible.
#include <QByteArray>
#include <cstdio>

int main(int argc, char *argv[])
{
    const QByteArray name(argc > 0 ? argv[0] : "");
    std::printf("%d\n", int(name.size()));
    return 0;
}
