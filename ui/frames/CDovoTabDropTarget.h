#pragma once
#include <afxole.h>

class CDovoBaseTabWnd;

// The drop target every tab window carries. During toolbar customization a
// dragged toolbar button goes to the tab window to place; anything else
// dragged over a tab brings that tab to the front and is never dropped.
class CDovoTabDropTarget : public COleDropTarget {
 public:
  BOOL Register(CDovoBaseTabWnd* owner);
  CDovoBaseTabWnd* GetOwner() const { return m_pOwner; }

  DROPEFFECT OnDragEnter(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
  DROPEFFECT OnDragOver(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
  DROPEFFECT OnDropEx(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropDefault, DROPEFFECT dropList,
                      CPoint point) override;
  void OnDragLeave(CWnd* pWnd) override;

 private:
  CDovoBaseTabWnd* m_pOwner = nullptr;
};
