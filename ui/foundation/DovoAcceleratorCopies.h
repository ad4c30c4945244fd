#pragma once
#include <afxwin.h>

#include <vector>

// A frame's accelerator table as the keyboard manager last copied it, to
// read its keys without copying it again for every key.
struct DovoAcceleratorCopy {
  HACCEL source = nullptr;
  std::vector<ACCEL> entries;
};

// The copies of a frame's own table and of its default one. One of the
// library's process-wide objects: it ends in its place in their list, never
// before a clean-up that still empties it.
using DovoAcceleratorCopies = DovoAcceleratorCopy[2];
extern DovoAcceleratorCopies dovoAcceleratorCopies;
