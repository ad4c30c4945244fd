#pragma once

class CDovoGridItem;

// The record "ZURE_GRID_FIND_RESULT" carries to the owner: laid out as the
// grid's other item records, with the search text in the last field at
// pointer size. Row and column are -1 when nothing was found.
struct GridFindResult {
  CDovoGridItem* pItem = nullptr;
  int nRow = -1;
  int nColumn = -1;
  const wchar_t* text = nullptr;
};
