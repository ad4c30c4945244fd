#pragma once
#include <afxwin.h>

class CDovoGridRow;

// What the header painting knows of one item while it draws it: column
// headers, row-header cells and the select-all corner share it, so that one
// override changes all three.
struct HeaderItemDrawInfo {
  enum Kind { kColumnHeader = 1, kRowHeader = 2, kSelectAll = 3 };
  enum State { kNormal = 1, kHot = 2, kPressed = 3 };

  int nKind = kColumnHeader;
  int nState = kNormal;
  BOOL bSelected = FALSE;
  CRect rect;
  CRect rectBorderPadding;
  // Grows the face over the border padding.
  CRect rectFacePadding;
  int nColumn = 0;
  CDovoGridRow* pRow = nullptr;
  BOOL bReserved = FALSE;
};
