#pragma once
#include <afxole.h>

class CDovoToolBar;

// The OLE drop target every toolbar registers for its window, so that
// buttons can be dragged onto it while the toolbars are customized. It
// answers only in customize mode and only for dragged toolbar buttons, and
// hands each step of the drag to the bar.
class CDovoToolbarDropTarget : public COleDropTarget {
 public:
  // Registers the bar's window with OLE; FALSE when OLE refuses it.
  BOOL Register(CDovoToolBar* pOwner);

  DROPEFFECT OnDragEnter(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
  DROPEFFECT OnDragOver(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
  // The default effect when the bar took the button, else DROPEFFECT_NONE;
  // never -1, so the plain OnDrop is not asked after it.
  DROPEFFECT OnDropEx(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropDefault, DROPEFFECT dropList,
                      CPoint point) override;
  // The bar always hears it, so that its mark goes away whatever changed
  // during the drag.
  void OnDragLeave(CWnd* pWnd) override;

 protected:
  // Customize mode is on and the data is a dragged toolbar button.
  BOOL Accepts(COleDataObject* pDataObject) const;

  // The toolbar the drops go to; not owned.
  CDovoToolBar* m_pOwner = nullptr;
};
