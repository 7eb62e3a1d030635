// State shared by the program's windows for the whole run.
#pragma once

// True once the main window has closed while the browser window was still
// open, so that closing the browser window ends the program. The splash
// clears it at start; only the main window sets it.
extern bool blnQuitPending;
