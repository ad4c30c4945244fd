#pragma once
#include <afxwin.h>

// What a drawing operation must leave in a DC as it found it: selected
// objects, colours, modes, clip and origins.
struct DcSnapshot {
  explicit DcSnapshot(CDC& dc);
  bool operator==(const DcSnapshot& other) const;

  HGDIOBJ pen, brush, font, bitmap;
  COLORREF text, back;
  int bkMode, rop2, mapMode, polyFillMode;
  UINT textAlign;
  CPoint viewportOrg, windowOrg, brushOrg;
  CRect clipBox;
  int clipKind;
};
