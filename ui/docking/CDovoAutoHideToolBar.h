#pragma once
#include <afxwin.h>

#include "ui/bars/CDovoControlBar.h"

class CDovoAutoHideButton;
class CDovoDockingControlBar;

// The bar along a frame's edge that shows the buttons of auto-hidden docking bars.
class CDovoAutoHideToolBar : public CDovoControlBar {
 public:
  CDovoAutoHideToolBar() = default;
  ~CDovoAutoHideToolBar() override;
  CDovoAutoHideToolBar(const CDovoAutoHideToolBar&) = delete;
  CDovoAutoHideToolBar& operator=(const CDovoAutoHideToolBar&) = delete;

  // A button for the pane at the frame edge of the alignment; the toolbar
  // takes the size of its first button. Null, with nothing made, for a
  // window that is not a docking pane.
  CDovoAutoHideButton* AddAutoHideWindow(CDovoDockingControlBar* pAutoHideWnd, DWORD dwAlignment);
  // The pane's button, else null.
  CDovoAutoHideButton* ButtonFromWindow(const CDovoDockingControlBar* pAutoHideWnd) const;
  // The toolbar keeps the size its buttons gave it.
  CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;

  // The buttons, owned; normally one.
  CObList m_lstAutoHideButtons;
  // Set for a toolbar made with new by its frame's dock manager: it
  // deletes itself once its window is gone.
  BOOL m_bAutoDelete = FALSE;

 protected:
  void PostNcDestroy() override;
};
