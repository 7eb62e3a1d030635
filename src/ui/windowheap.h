// How the window's process keeps its heap.
#pragma once

// Call first, before any thread starts. Every thread of the window's process
// (the window's own, the preview's planner, a run, the folder watch) shares
// one heap, so what one of them gives back serves the next: a run of a
// million files that follows the preview reuses its pages instead of filling
// fresh ones in a heap of its own, some 60 MB more at the peak. With two
// heaps the C library hands a new thread either of them in turn, so a run
// sometimes missed the preview's pages all the same.
void UseAWindowsHeap();

// Hands the heap's free pages back to the system. A run's plan or journal of
// a million files is freed in a million small pieces; the holes they leave
// would stay with the process while the list is read again.
void GiveBackFreedMemory();
