/*
 * Limits glibc's allocator to one arena and trims its free memory on request.
 */
#include "ui/windowheap.h"

#include <malloc.h>

void UseAWindowsHeap()
{
    mallopt(M_ARENA_MAX, 1);
}

void GiveBackFreedMemory()
{
    malloc_trim(0);
}
