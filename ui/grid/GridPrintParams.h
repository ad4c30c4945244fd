#pragma once
#include <afxwin.h>

// What the layout, the rows, the cells and the headers read and write while
// the grid prints. Sizes are in printer pixels; a size measured on the screen
// becomes MulDiv(size, printer dpi, screen dpi) on paper.
struct GridPrintParams {
  // Pixels per inch of the printer and of the screen, set when a print job
  // starts.
  CSize printerDpi{96, 96};
  CSize screenDpi{96, 96};
  // The print font's text height with the row padding, and the row heights
  // that start from it.
  int lineHeight = 0;
  int rowHeight = 0;
  int groupRowHeight = 0;
  int rowHeaderWidth = 0;
  // The width a check box takes on paper: the print row height, as the
  // button width is the row height on the screen.
  int checkWidth = 0;
  // Where the rows go on the page, and the part of the page being printed.
  CRect listRect;
  CRect clipRect;
  // How far the page starts into the columns.
  int horzOffset = 0;
  // Display positions of the first and last column on the page.
  int firstColumn = 0;
  int lastColumn = 0;
  COLORREF textColor = static_cast<COLORREF>(-1);
  // The page behind the strips, and the lines drawn on it.
  COLORREF backgroundColor = RGB(255, 255, 255);
  COLORREF lineColor = RGB(0, 0, 0);
  // The number the next row placed for print takes.
  int rowCounter = -1;

  int ScaleX(int size) const { return ::MulDiv(size, printerDpi.cx, screenDpi.cx); }
  int ScaleY(int size) const { return ::MulDiv(size, printerDpi.cy, screenDpi.cy); }
  // The printer size of one screen pixel.
  CSize OnePixel() const { return CSize(ScaleX(1), ScaleY(1)); }
};
