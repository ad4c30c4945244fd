#pragma once
#include <afxwin.h>

#include "ui/ribbon/CDovoRibbonEdit.h"

class CDovoToolbarMenuButton;

// A ribbon edit with a drop-down list of items. It answers what its open
// list asks of it: who owns the list, what the user chose, and how each
// item is drawn and measured.
class CDovoRibbonComboBox : public CDovoRibbonEdit {
 public:
  // Why the element last sent its command.
  enum NotifyReason { NotifyNone = 0, NotifyItemChosen = 4 };

  // The window the user types in, which owns the open list; null while the
  // element has none.
  CWnd* GetEditWindow() const { return m_pWndEdit; }
  int GetCurSel() const { return m_iSelIndex; }

  // The user chose the item in the open list: it becomes the selection, the
  // list is no longer dropped down and the keyboard goes back to the frame.
  virtual void OnSelectItem(int nItem) {
    m_iSelIndex = nItem < -1 ? -1 : nItem;
    m_nNotifyReason = NotifyItemChosen;
    m_bIsDroppedDown = FALSE;
    CFrameWnd* frame = m_pWndEdit != nullptr ? m_pWndEdit->GetTopLevelFrame() : nullptr;
    if (frame != nullptr) frame->SetFocus();
  }
  // FALSE leaves the item's text to the list to draw.
  virtual BOOL OnDrawDropListItem(CDC* pDC, int nIndex, CDovoToolbarMenuButton* pItem, BOOL bHighlight) {
    (void)pDC;
    (void)nIndex;
    (void)pItem;
    (void)bHighlight;
    return FALSE;
  }
  // (0, 0) leaves the item the size the list gave it.
  virtual CSize OnGetDropListItemSize(CDC* pDC, int nIndex, CDovoToolbarMenuButton* pItem, CSize sizeDefault) {
    (void)pDC;
    (void)nIndex;
    (void)pItem;
    (void)sizeDefault;
    return CSize(0, 0);
  }

  // Made by the element's host; not owned.
  CWnd* m_pWndEdit = nullptr;
  // -1 while no item is selected.
  int m_iSelIndex = -1;
  NotifyReason m_nNotifyReason = NotifyNone;
};
