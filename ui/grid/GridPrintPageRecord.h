#pragma once
#include <afxwin.h>

// What a print job is at, kept as the print information's user data: the
// rows and columns to print and the page being printed.
struct GridPrintPageRecord {
  // Indexes into the grid's ordered rows, and display positions.
  int firstRow = 0;
  int lastRow = 0;
  int firstColumn = 0;
  int lastColumn = 0;
  int rowsAbove = 0;
  int groupRowsAbove = 0;
  // 1-based.
  int currentPage = 1;
  int pageFirstRow = 0;
  int pageRows = 0;
  int pageGroupRows = 0;
  int pageTotalRows = 0;
  int pageWidth = 0;
  int pageFirstColumn = 0;
  int pageLastColumn = 0;
  CRect clip;
  // The printer size of one screen pixel.
  CSize onePixel{1, 1};
};
