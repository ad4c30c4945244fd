#pragma once
#include <afxwin.h>

#include "ui/bars/CDovoControlBar.h"

class CDovoAutoHideButton;
class CDovoDockingControlBar;

// The bar on an auto-hide strip that holds the button of one auto-hidden
// pane (normally one button) and slides the pane out when the mouse rests
// on the button, or, when the dock manager asks for clicks, on a click.
class CDovoAutoHideToolBar : public CDovoControlBar {
  DECLARE_DYNCREATE(CDovoAutoHideToolBar)

 public:
  CDovoAutoHideToolBar() = default;
  ~CDovoAutoHideToolBar() override;
  CDovoAutoHideToolBar(const CDovoAutoHideToolBar&) = delete;
  CDovoAutoHideToolBar& operator=(const CDovoAutoHideToolBar&) = delete;

  // A button of the button class for the pane at the frame edge of the
  // alignment; the toolbar takes the size of its first button. Null, with
  // nothing made, for a window that is not a docking pane or a button class
  // that does not make buttons.
  CDovoAutoHideButton* AddAutoHideWindow(CWnd* pAutoHideWnd, DWORD dwAlignment);
  // Deletes the pane's button; the toolbar without buttons leaves its strip
  // and destroys its window. FALSE for a pane without a button here.
  BOOL RemoveAutoHideWindow(CDovoDockingControlBar* pAutoHideWnd);
  // Shows or hides the pane's button, and the toolbar with its buttons.
  BOOL ShowAutoHideWindow(CDovoDockingControlBar* pAutoHideWnd, BOOL bShow);
  // Hidden through its dock bar without a visible button, shown again with one.
  void UpdateVisibleState();
  int GetVisibleCount() const;
  CDovoAutoHideButton* ButtonFromWindow(const CDovoDockingControlBar* pAutoHideWnd) const;
  // The visible button at the client point, a button on top first.
  CDovoAutoHideButton* ButtonFromPoint(CPoint point) const;
  CDovoDockingControlBar* GetFirstButtonPane() const;
  // Every button's pane docks again, as a tab of the first pane of the
  // group when one is given; the toolbar goes with its last button.
  void UnSetAutoHideMode(CDovoDockingControlBar* pFirstBarInGroup);

  // --- Place in the group of toolbars made for the panes of one tabbed pane ---
  // The active toolbar shows its text where the look shows only one; making
  // one active makes the others of its group inactive.
  virtual void SetActiveInGroup(BOOL bActive);
  BOOL IsActiveInGroup() const { return m_bActiveInGroup; }
  // Ends the group that begins with a toolbar whose first-in-group flag
  // (the base bar's) is set.
  BOOL m_bLastInGroup = TRUE;

  // The buttons take their sizes again, no thinner than the strip unless
  // the look has changed since the last time; the toolbar takes the size of
  // the last one.
  virtual CSize CalcLayoutForLength(int nLength, BOOL bVertical);
  // The toolbar keeps the size its buttons gave it.
  CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
  void DoPaint(CDC* pDC) override;
  // The frame's bars menu serves the strip.
  BOOL OnShowControlBarMenu(CWnd* /*window*/, CPoint /*point*/) override { return FALSE; }

  // Milliseconds the mouse rests on a button before its pane slides out.
  static inline UINT m_nShowAutoHideWindowDelay = 400;
  // The class of the buttons the toolbar makes; derived from the button class.
  static CRuntimeClass* m_pAutoHideButtonRTC;
  static constexpr UINT_PTR kHoverTimerId = 1;

  // The buttons, owned.
  CObList m_lstAutoHideButtons;
  // Set for a toolbar made with new by its frame's dock manager: it
  // deletes itself once its window is gone.
  BOOL m_bAutoDelete = FALSE;

 protected:
  afx_msg void OnMouseMove(UINT flags, CPoint point);
  afx_msg void OnMouseLeave();
  afx_msg void OnLButtonDown(UINT flags, CPoint point);
  afx_msg void OnTimer(UINT_PTR nIDEvent);
  afx_msg void OnNcDestroy();
  afx_msg LRESULT OnChangeVisualManager(WPARAM wParam, LPARAM lParam);
  void PostNcDestroy() override;
  DECLARE_MESSAGE_MAP()

 private:
  // Stops the hover: a pending slide is forgotten with its timer.
  void KillHoverTimer();
  // The button under the mouse, or none; repaints when that changed.
  void SetHighlightedButton(CDovoAutoHideButton* button);
  BOOL ShowsPanesOnClick() const;

  BOOL m_bActiveInGroup = TRUE;
  // Not owned: one of the buttons, or null.
  CDovoAutoHideButton* m_pHighlightedButton = nullptr;
  BOOL m_bHoverPending = FALSE;
  UINT_PTR m_nHoverTimer = 0;
  // Set when the look changed: the next layout takes the buttons' natural sizes.
  BOOL m_bRecalcLayout = FALSE;
  // A mouse-leave notice has been asked for.
  BOOL m_bTracked = FALSE;
};
