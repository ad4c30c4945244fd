#pragma once
#include <afxwin.h>

#include "ui/grid/GridItemFlags.h"

// The DrawText format of a cell's text, on screen and on paper, from the
// item's bits and its alignment (1 right, 2 centre).
inline UINT GridItemTextFormat(DWORD flags, int align) {
  UINT format = DT_NOPREFIX | DT_END_ELLIPSIS;
  if (align == 2) format |= DT_CENTER;
  if (align == 1) format |= DT_RIGHT;
  if ((flags & ItemAlignBottom) != 0) {
    format |= DT_BOTTOM;
  } else if ((flags & ItemAlignTop) == 0) {
    format |= DT_VCENTER;
  }
  if ((flags & ItemMultiLine) == 0) {
    format |= DT_SINGLELINE;
  } else if ((flags & ItemWordWrap) != 0) {
    format |= DT_WORDBREAK;
  }
  return format;
}
