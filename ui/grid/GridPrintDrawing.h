#pragma once
#include <afxwin.h>

#include "ui/grid/GridHeaderPrintInfo.h"

class CDovoGridCtrl;

// Drawing shared by the printed cells and header items.

// Flags of PrintFrameEdges.
enum GridPrintEdges : UINT {
  PrintEdgeLeft = 0x1,
  PrintEdgeTop = 0x2,
  PrintEdgeRight = 0x4,
  PrintEdgeBottom = 0x8,
  PrintEdgesAll = 0xF,
};

// The chosen edges of rect in the DC's pen, each cut to the part of rect
// inside clip, and only an edge that itself lies inside clip.
void PrintFrameEdges(CDC* dc, CRect rect, const CRect& clip, UINT edges = PrintEdgesAll);

// A column header item's text and sort mark in the grid's print sizes.
void PrintHeaderItemContent(CDovoGridCtrl& grid, const GridHeaderPrintInfo& info);
