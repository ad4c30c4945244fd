#pragma once
#include <afxwin.h>

#include "ui/docking/CDovoDockBar.h"

class CDovoAutoHideToolBar;

// The strip along a frame's edge that holds the buttons of auto-hidden
// docking bars. It lies inside the edge dock bars; where two of these strips
// meet at a corner, the dock manager moves the ends of one out of the
// other's way by the start and end offsets.
class CDovoAutoHideDockBar : public CDovoDockBar {
  DECLARE_DYNCREATE(CDovoAutoHideDockBar)

 public:
  // The toolbar goes after the strip's last one, in the strip's single
  // row; the row keeps two pixels between the toolbars and the client area.
  void DockControlBar(CDovoControlBar* pBar, int nDockMethod, LPCRECT lpRect = nullptr) override;
  // The toolbars take their sizes again and line up from the start offset,
  // those of a group touching; the rectangle is not used.
  void RepositionBars(const CRect& rectNewClientArea) override;
  BOOL CanAcceptBar(const CDovoBaseControlBar* pBar) const override;
  // The panes of the toolbar's group dock again, the first at its recent
  // place and the others as its tabs; without a toolbar, every group.
  void UnSetAutoHideMode(CDovoAutoHideToolBar* pAutoHideToolbar);

  // Pixels the row is thicker than its toolbars.
  static constexpr int kExtraSpace = 2;

  void SetOffsetStart(int offset) { m_nStartOffset = offset; }
  void SetOffsetEnd(int offset) { m_nEndOffset = offset; }
  int GetOffsetStart() const { return m_nStartOffset; }
  int GetOffsetEnd() const { return m_nEndOffset; }

 protected:
  afx_msg void OnPaint();
  DECLARE_MESSAGE_MAP()

 private:
  // Pixels kept free before the first and after the last button.
  int m_nStartOffset = 0;
  int m_nEndOffset = 0;
};
