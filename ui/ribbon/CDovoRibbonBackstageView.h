#pragma once
#include <vector>

#include "ui/ribbon/CDovoRibbonPanelMenuBar.h"

class CDovoRibbonPanel;

// The window of the ribbon's backstage (File tab) view, which hosts the
// backstage pages as dialogs.
class CDovoRibbonBackstageView : public CDovoRibbonPanelMenuBar {
 public:
  CDovoRibbonBackstageView() = default;
  // The view of the bar's backstage panel; neither is owned.
  CDovoRibbonBackstageView(CDovoRibbonBar* pRibbonBar, CDovoRibbonPanel* pPanel);

  // Opens the view over the ribbon's frame, below the tab row. A view opened
  // this way deletes itself with its window.
  BOOL Create();
  CDovoRibbonPanel* GetPanel() const { return m_pPanel; }
  BOOL IsBackstageView() const override { return TRUE; }

  // Where the view belongs, in its parent's client coordinates (screen
  // coordinates without a parent): the ribbon's frame's client area below
  // the ribbon's caption and tab row. Empty without a ribbon window.
  void CalcViewRect(CRect& rect) const;

  // The panel fills the view. Where the view is narrower than the commands
  // column and the page beside it, a scroll bar along the bottom moves them
  // sideways; where it is shorter than the taller of the two, one at the
  // right moves them up and down.
  void AdjustLocations() override;
  // Every command of the panel takes the state its handler in the target gives it.
  void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;
  void DoPaint(CDC* pDC) override;
  CScrollBar& GetHorizontalScrollBar() { return m_wndScrollBarHorz; }
  // How far the panel is scrolled to the left, and up.
  int GetHorizontalOffset() const { return m_nHorizontalOffset; }
  int GetVerticalOffset() const { return m_nVerticalOffset; }

  // Escape closes the view wherever the focus is inside it; other keys go
  // to the view's own key handling first.
  BOOL PreTranslateMessage(MSG* pMsg) override;
  // Keys move through the commands of the view's panel.
  BOOL OnKey(UINT nChar) override;
  // The focus goes back where it came from; the ribbon, taking it, starts no key tips.
  void Deactivate() override;

 protected:
  // Open, the view hides the frame's other windows, puts its ribbon into
  // backstage mode and takes the focus; closed, it shows again the windows
  // it hid and gives the mode back.
  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg void OnDestroy();
  // The panel paints the whole client area.
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  // The pointer lights up, presses and clicks the panel's commands.
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg void OnMouseLeave();
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
  // Wheel turns scroll the view by lines while its scroll bar shows.
  afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
  // Lines of text, pages and the thumb move the panel sideways, or up and down.
  afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
  afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
  void PostNcDestroy() override;
  DECLARE_MESSAGE_MAP()

 private:
  // The ribbon's frame; null when the ribbon has no window or no frame.
  CFrameWnd* GetRibbonFrame() const;
  void HideFrameWindows(CFrameWnd& frame);
  void RestoreFrameWindows(CFrameWnd& frame);
  // What follows both: the frame, its floating windows and the ribbon
  // learn whether the view covers them.
  void AfterFrameWindowsChanged(CFrameWnd& frame, BOOL bShown);
  // In an MDI frame that shows its documents as tabs the view goes to the top of the frame's windows.
  void RiseOverTabbedDocuments(CFrameWnd& frame);
  // Shows the bar in the rectangle over a range of which nPage shows, or hides it.
  static void PlaceScrollBar(CScrollBar& scrollBar, BOOL bShow, const CRect& rect, int nRange, int nPage,
                             int nPosition);
  // Moves the offset the bar stands for as its code asks and lays the view out again.
  void Scroll(CScrollBar& scrollBar, int& nOffset, UINT nSBCode, UINT nPos);

  CDovoRibbonPanel* m_pPanel = nullptr;
  BOOL m_bDeleteWithWindow = FALSE;
  // The frame's windows the view hid, in the order they were found.
  std::vector<HWND> m_hiddenWindows;
  int m_nWheelRemainder = 0;
  BOOL m_bTrackingLeave = FALSE;
  CDovoScrollBar m_wndScrollBarHorz;
  int m_nHorizontalOffset = 0;
  int m_nVerticalOffset = 0;
};
