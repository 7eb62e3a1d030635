/*
 * Defines the program-wide flag blnQuitPending, which starts out false.
 */
#include "programstate.h"

bool blnQuitPending = false;
