#pragma once
#include <afxwin.h>

// What the content of one header item is drawn from: the column's record as
// the header painting has it, with the margins and switches of the place it
// is drawn in.
struct HeaderColumnDrawInfo {
  enum Align { kAlignLeft = 0, kAlignRight = 1, kAlignCentre = 2 };

  // -1 for an item that belongs to no column.
  int nColumn = -1;
  CString strName;
  int nImage = -1;
  int nAlign = kAlignLeft;
  BOOL bMultiLine = FALSE;
  int nTextMargin = 5;
  int nArrowMargin = 5;
  int nIndent = 0;
  BOOL bGroupByBox = FALSE;
  // A column that hides its name with its image shows no text.
  BOOL bHideName = TRUE;
  BOOL bNoImage = FALSE;
  BOOL bNoSortArrow = FALSE;
  // Set by the drawing: the text did not fit.
  BOOL bTextClipped = FALSE;
};
