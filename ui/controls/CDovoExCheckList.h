#pragma once
#include <afxwin.h>

#include <vector>

#include "platform/mfc/CCheckListBox.h"

// A check list whose items can have their box switched off: a click or the
// space bar on such a box only beeps. The flags follow the items through
// insertions and deletions; a new item's box is enabled.
class CDovoExCheckList : public CCheckListBox {
  DECLARE_DYNAMIC(CDovoExCheckList)

 public:
  // Both throw the invalid-argument exception outside 0 .. count - 1.
  void EnableCheck(int nIndex, BOOL bEnable);
  BOOL IsCheckEnabled(int nIndex) const;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void CheckIndex(int nIndex) const;
  // TRUE when the point is on the box of an item whose box is off.
  BOOL IsOnDisabledCheck(LPARAM lParam) const;
  // Items the list had before it was ours count as enabled.
  BOOL EnabledAt(int nIndex) const;
  void ItemInserted(int nIndex);
  void NotifyCheckChange();

  std::vector<BOOL> m_enabled;  // one per item, in item order
};
