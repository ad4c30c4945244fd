#pragma once
#include <afxole.h>

class CDovoGridCtrl;

// The grid's OLE drop target, registered with its window at creation. Each
// step of a drag over the window goes to the grid's operation of the same
// role; the grid pointer is null until the target is registered.
class CDovoGridCtrlDropTarget : public COleDropTarget {
 public:
  ~CDovoGridCtrlDropTarget() override = default;

  BOOL Register(CDovoGridCtrl* grid);
  CDovoGridCtrl* GetGrid() const { return m_pGrid; }

  DROPEFFECT OnDragEnter(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
  DROPEFFECT OnDragOver(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
  // The default effect when the grid took the drop, else none; the effects
  // the source allows are not looked at.
  DROPEFFECT OnDropEx(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropDefault, DROPEFFECT dropList,
                      CPoint point) override;
  void OnDragLeave(CWnd* pWnd) override;
  DROPEFFECT OnDragScroll(CWnd* pWnd, DWORD dwKeyState, CPoint point) override;

 private:
  CDovoGridCtrl* m_pGrid = nullptr;
};
