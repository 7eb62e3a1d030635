// The program's web pages wired to its main window and shared state.
#pragma once

#include "web/webcontent.h"

class MainWindow;
class ProgramState;
class WebModule;

// Where the web engine keeps the product's cookies, cache and site storage:
// "web" in the product's own folder under $XDG_DATA_HOME (default ~/.local/share).
QString WebDataFolder(const QString &productName);

// The module's view of the program: its profile, skin steps, quit-pending
// flag and end, and the browser window it registers.
WebSetup ProgramWebSetup(ProgramState &program, const QString &dataFolder);

// The website button opens the browser window (or, where the web engine
// can't run, the website in the desktop's browser); the banner layout makes
// room for the strip and fills it once the window has been painted.
void ConnectWebPages(MainWindow &window, ProgramState &program, WebModule &web);
