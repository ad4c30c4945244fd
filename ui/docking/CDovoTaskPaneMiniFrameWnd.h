#pragma once
#include <afxwin.h>

#include "ui/docking/CDovoMiniFrameWnd.h"

class CDovoTasksPane;

// The floating frame of a tasks pane: Back, Forward and the pages menu join
// its caption buttons, so that a floating pane keeps the navigation the
// docked pane shows in its own caption.
class CDovoTaskPaneMiniFrameWnd : public CDovoMiniFrameWnd {
  DECLARE_SERIAL(CDovoTaskPaneMiniFrameWnd)

 public:
  static constexpr UINT kHitBack = 23;
  static constexpr UINT kHitForward = 24;
  static constexpr UINT kHitPages = 25;

  // The base frame's buttons by the flags, then always Back, Forward and
  // the pages menu.
  void SetCaptionButtons(DWORD flags) override;
  void OnPressButtons(UINT hit) override;
  void OnTrackCaptionButtons(CPoint screen) override;
  void StopCaptionButtonsTracking() override;
  void CalcBorderSize(CRect& borders) const override;
  // The buttons always look as on an inactive caption.
  void OnDrawCaptionButtons(CDC* dc) override { DrawCaptionButtons(dc, FALSE); }
  BOOL IsMenuShown() const { return m_bMenuShown; }

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  CDovoTasksPane* GetTasksPane() const;
  // Back, Forward and the pages button show while the pane has pages to
  // go to.
  void UpdateNavigationButtons();
  void AddNavigationButton(UINT hit);
  // The tip of the button at the 1-based position `tool`; FALSE for one
  // that is not a navigation button.
  BOOL GetNavigationTip(UINT_PTR tool, CString& text) const;

  // The pages menu opened from the caption is showing.
  BOOL m_bMenuShown = FALSE;
};
