#pragma once
#include <vector>

#include "platform/mfc/CListBox.h"

// Sent to the parent (WM_COMMAND) when the user changes an item's check.
#define CLBN_CHKCHANGE 40

// An owner-drawn list box with a check box in front of every item. The
// checks and enabled states follow the items through insertions (sorted
// ones too) and deletions; item data stays the caller's.
class CCheckListBox : public CListBox {
  DECLARE_DYNAMIC(CCheckListBox)

 public:
  CCheckListBox();
  // Always with strings, and owner-drawn fixed unless asked to be variable.
  BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) override;

  // BS_CHECKBOX, BS_AUTOCHECKBOX (the default), BS_3STATE or BS_AUTO3STATE;
  // the automatic styles change the check on a click, the others only
  // tell the parent.
  void SetCheckStyle(UINT nStyle) { m_nStyle = nStyle; }
  UINT GetCheckStyle() const { return m_nStyle; }
  // 0 unchecked, 1 checked, 2 indeterminate.
  void SetCheck(int nIndex, int nCheck);
  int GetCheck(int nIndex) const;
  // A disabled item is drawn grey and keeps its check against clicks and
  // the space bar; SetCheck still changes it. Items start enabled.
  void Enable(int nIndex, BOOL bEnabled = TRUE);
  BOOL IsEnabled(int nIndex) const;

  // The item under point (-1 for none) and whether point is on its box.
  int CheckFromPoint(CPoint point, BOOL& bInCheck) const;

  void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
  void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override;

 protected:
  // Where the box of an item is drawn.
  virtual CRect OnGetCheckPosition(CRect rectItem, CRect rectCheckBox);

  void PreSubclassWindow() override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  int MinimumItemHeight() const;
  CRect CheckRectOf(const CRect& rectItem);
  // The user's click or key on the box of nIndex.
  void ToggleByUser(int nIndex);
  void InvalidateItem(int nIndex);
  void NotifyCheckChange();

  struct ItemState {
    int nCheck = 0;
    BOOL bEnabled = TRUE;
  };
  // The state of nIndex, made when missing.
  ItemState& StateOf(int nIndex);

  UINT m_nStyle;
  std::vector<ItemState> m_items;  // by item index; missing entries are unchecked and enabled
};
