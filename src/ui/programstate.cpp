#include "ui/programstate.h"

bool blnQuitPending = false;
