#pragma once
#include <afxtempl.h>
#include <afxwin.h>

#include "ui/bars/CDovoToolBar.h"

class CDovoOutlookWnd;

// The bottom toolbar of an Outlook bar in navigation-pane mode: one small
// button per page that has no large button, right-aligned beside the
// chevron. The bar is locked: it keeps its own images and sizes, and
// nothing of it is customized or saved.
class CDovoOutlookBarToolBar : public CDovoToolBar {
 public:
  explicit CDovoOutlookBarToolBar(CDovoOutlookWnd* pOutlookWnd = nullptr) : m_pOutlookWnd(pOutlookWnd) {
    m_locked = TRUE;
  }

  BOOL LoadState(LPCTSTR, int, UINT) override { return TRUE; }
  BOOL SaveState(LPCTSTR, int, UINT) override { return TRUE; }
  BOOL IsTabbed() const override { return FALSE; }
  // Listed neither in the frame's bars menu nor on the customize dialog.
  BOOL AllowShowOnList() const override { return FALSE; }

  // Each page button is a check box, checked for the active page.
  void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;
  // One row from the right: the chevron at the right end, then the buttons
  // in turn leftwards; the first buttons go to the chevron when the row is
  // too short.
  void AdjustLocations() override;
  BOOL OnUserToolTip(CDovoToolbarButton* pButton, CString& strText) const override;
  // A page button activates its page and tells the parent frame; FALSE
  // for any other button, whose command goes on as usual.
  virtual BOOL OnSendCommand(const CDovoToolbarButton* pButton);
  BOOL OnReleaseButton(const CDovoToolbarButton* pButton) override { return OnSendCommand(pButton); }
  // The look's shape and pens, then the page window lays the bar out again.
  void OnLookChanged() override;
  // No click reaches the bar while the toolbars are customized.
  void ResetAllButtonStates(BOOL bCustomizing) override;

  // Empties the bar but for a chevron whose menu adds the page window's
  // commands to the pages that did not fit.
  void ResetButtons();

  // The tab index of each page button, by button index.
  CMap<int, int, int, int> m_mapTabButtons{10};
  // The page window the bar belongs to; not owned.
  CDovoOutlookWnd* m_pOutlookWnd;

 protected:
  afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
  afx_msg void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
  afx_msg void OnNcPaint();
  DECLARE_MESSAGE_MAP()
};
