#pragma once
#include <afxwin.h>

// What one search of the grid looks for and how; built afresh for every
// search.
struct GridFindOptions {
  LPCTSTR text = nullptr;
  DWORD reserved = 0;
  BOOL down = TRUE;
  BOOL matchCase = TRUE;
  // A hit must stand between word delimiters.
  BOOL wholeWord = FALSE;
  // The cell text must begin with the text, for searches made as the user
  // types.
  BOOL prefix = FALSE;
  BOOL wholeCell = TRUE;
  // Column after column instead of row after row.
  BOOL byColumns = FALSE;
  // GridFindScopeCells and/or GridFindScopePreview.
  DWORD scope = 0x10;
  DWORD reserved2 = 0;
};

// The scope word of a search: its bits 0x1 and 0x2 ask for a walk by
// columns and for whole cells, its high nibble what is searched.
enum GridFindScope : unsigned long {
  GridFindByColumns = 0x01,
  GridFindWholeCell = 0x02,
  GridFindScopeCells = 0x10,
  GridFindScopePreview = 0x20,
};
