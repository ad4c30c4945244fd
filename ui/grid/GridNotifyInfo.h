#pragma once

class CDovoGridItem;

// The record the grid's item notifications carry to the owner by address.
struct GridNotifyInfo {
  CDovoGridItem* pItem = nullptr;
  int nRow = 0;
  int nColumn = 0;
  // 0 when sent by the grid itself.
  int nReserved = 0;
};
