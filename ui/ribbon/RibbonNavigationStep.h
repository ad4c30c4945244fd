#pragma once
#include <afxwin.h>
#include <oleacc.h>

// Where an accessible navigation moves along a row of elements: -1 for left or
// previous, 1 for right or next, 0 for a direction off the row.
inline int RibbonNavigationStep(long navDir) {
  switch (navDir) {
    case NAVDIR_LEFT:
    case NAVDIR_PREVIOUS:
      return -1;
    case NAVDIR_RIGHT:
    case NAVDIR_NEXT:
      return 1;
    default:
      return 0;
  }
}
