#pragma once
#include <afxwin.h>

#include "ui/bars/CDovoControlBar.h"
#include "ui/docking/CDovoDockManager.h"

// The base of the library's toolbars, menu bars and popup menu bars: they
// always drag immediately and have no docking menu.
class CDovoBaseToolBar : public CDovoControlBar {
  DECLARE_DYNCREATE(CDovoBaseToolBar)

 public:
  int GetDockMode() const override { return CDovoDockManager::kImmediate; }
  void GetMinSize(CSize& size) const override { size = IsHorizontal() ? CSize(40, 16) : CSize(16, 40); }
  // Toolbars offer no docking menu: the bar never handles the request.
  BOOL ShowDockingContextMenu(CPoint point) override {
    (void)point;
    return FALSE;
  }
  void OnAfterStretch(int stretch) override;

 protected:
  DECLARE_MESSAGE_MAP()
};
