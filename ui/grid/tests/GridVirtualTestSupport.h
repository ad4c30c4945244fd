#pragma once
#include <afxwin.h>

#include <map>
#include <vector>

#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/GridDispInfo.h"

namespace virtualtest {

// A grid in virtual mode whose requests go to a callback (or, without one,
// to the owner window), with the page cache and the scroll bar in reach.
class VirtualGrid : public CDovoGridCtrl {
 public:
  void MakeVirtual(int rows, VirtualModeCallback callback = nullptr, LPARAM param = 0) {
    m_bVirtualMode = TRUE;
    m_nVirtualRows = rows;
    m_pfnVirtualModeCallback = callback;
    m_lParamVirtualMode = param;
  }
  void LeaveVirtualMode() { m_bVirtualMode = FALSE; }
  int PageCount() const { return m_Cache.GetPageCount(); }
  void SetColors(COLORREF background, COLORREF text) {
    m_ColorData.m_clrBackground = background;
    m_ColorData.m_clrText = text;
  }
  // Moves the thumb as a drag to that row would.
  void ScrollToRow(int row) { OnVScroll(SB_THUMBPOSITION, static_cast<UINT>(row * GetRowHeight()), nullptr); }
};

// Answers every request: row r has the user data r + 1000, and its cell in
// column c holds the VT_I4 value 10 r + c.
struct CountingOwner {
  std::map<int, int> rowRequests;  // row index to the number of row requests
  int cellRequests = 0;

  static BOOL CALLBACK Answer(GridDispInfo* info, LPARAM param) {
    CountingOwner& owner = *reinterpret_cast<CountingOwner*>(param);
    if (info->column < 0) {
      ++owner.rowRequests[info->row];
      info->data = static_cast<DWORD_PTR>(info->row) + 1000;
    } else {
      ++owner.cellRequests;
      V_VT(&info->value) = VT_I4;
      V_I4(&info->value) = info->row * 10 + info->column;
    }
    return TRUE;
  }
};

}  // namespace virtualtest
