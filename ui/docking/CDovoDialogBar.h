#pragma once
#include <afxwin.h>

#include "ui/controls/CDovoDlgImpl.h"
#include "ui/docking/CDovoDockingControlBar.h"

// A docking pane whose client area is a dialog built from a template. While
// the pane is smaller than the template, its content scrolls with the
// pane's scroll arrows, the mouse wheel and pan gestures.
class CDovoDialogBar : public CDovoDockingControlBar {
  DECLARE_SERIAL(CDovoDialogBar)

 public:
  CDovoDialogBar();

  static constexpr DWORD kDefaultLibraryStyle =
      DOVO_CBRS_FLOAT | DOVO_CBRS_AUTOHIDE | DOVO_CBRS_RESIZE | DOVO_CBRS_CLOSE;

  // The pane's first size is the template's, below its caption.
  BOOL Create(LPCTSTR lpszCaption, CWnd* pParentWnd, BOOL bHasGripper, LPCTSTR lpszTemplateName, UINT nStyle, UINT nID,
              DWORD dwTabbedStyle = 0, DWORD dwLibraryStyle = kDefaultLibraryStyle);
  BOOL Create(LPCTSTR lpszCaption, CWnd* pParentWnd, BOOL bHasGripper, UINT nIDTemplate, UINT nStyle, UINT nID,
              DWORD dwTabbedStyle = 0, DWORD dwLibraryStyle = kDefaultLibraryStyle);

  virtual void UpdateSizeGripper() { m_Impl.AdjustControlsLayout(); }
  // Moves the content by delta, within the scroll range.
  virtual void ScrollBy(CSize delta);

  void AdjustScrollArea() override;
  BOOL CanScrollHorizontally(BOOL bLeft) const override;
  BOOL CanScrollVertically(BOOL bUp) const override;
  void ScrollContent(UINT nScrollCode) override;
  CPoint GetScrollOffset() const override { return m_scrollPos; }
  void FillNonClientArea(CDC* pDC, const CRect& rectWnd) override;
  // The erase gave the dialog its ground; the controls draw themselves.
  void DoPaint(CDC* /*pDC*/) override {}
  void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;
  BOOL OnGesturePan(CPoint ptFrom, CPoint ptTo, CSize& sizeOverPan) override;
  // Kept while the window is made: the template's OLE controls, made at
  // WM_INITDIALOG.
  BOOL SetOccDialogInfo(_AFX_OCC_DIALOG_INFO* pOccDialogInfo) override {
    m_pOccDialogInfo = pOccDialogInfo;
    return TRUE;
  }

  CSize GetScrollRange() const { return m_scrollRange; }
  CSize GetContentSize() const { return m_contentSize; }

  // Set when the bar paints its own background: its controls then get none from the look.
  BOOL m_bHasOwnBackground = FALSE;
  // The dialog styling of the pane; its look flag re-skins the controls at
  // WM_INITDIALOG.
  CDovoDlgImpl m_Impl;
  // Off, the pane keeps no content size and never scrolls.
  BOOL m_bScrollingEnabled = TRUE;
  // Pixels of one line scroll.
  CSize m_lineStep = CSize(5, 5);

 protected:
  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg LRESULT OnInitDialog(WPARAM wParam, LPARAM lParam);
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
  // A notch scrolls the hidden content a line up or down.
  afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
  afx_msg void OnWindowPosChanging(WINDOWPOS* lpwndpos);
  afx_msg void OnSize(UINT nType, int cx, int cy);
  afx_msg void OnDestroy();
  afx_msg LRESULT OnChangeVisualManager(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

  // The content's offset while the pane is smaller than the dialog.
  CPoint m_scrollPos = CPoint(0, 0);
  // The largest offset each way.
  CSize m_scrollRange = CSize(0, 0);
  // The dialog's designed client size; (0, 0) while nothing scrolls.
  CSize m_contentSize = CSize(0, 0);

 private:
  // Hit codes a click hands to the pane's caption and button handling.
  static BOOL IsPaneHit(int hit, BOOL withCloseAndPin);
  // Moves every child so that the content sits at `position`.
  void MoveContentTo(CPoint position);
  // Re-frames the window when the arrows to show have changed since `before`.
  void ReframeIfArrowsChanged(const BOOL (&before)[4]);
  void GetArrows(BOOL (&arrows)[4]) const;

  BOOL m_adjusting = FALSE;
  _AFX_OCC_DIALOG_INFO* m_pOccDialogInfo = nullptr;
};
