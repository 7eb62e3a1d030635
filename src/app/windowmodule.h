// The program's window, built as a module of its own: the command line loads
// the widget and page layers only when a window is wanted.
#pragma once

// Runs the window program: splash, main window, help, About box and pages,
// given Qt's options and the paths to open. Returns the exit code.
extern "C" int RenamerWindowMain(int argc, char *argv[]);
