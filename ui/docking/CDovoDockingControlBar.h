#pragma once
#include <afxwin.h>

#include <algorithm>

#include "ui/bars/CDovoControlBar.h"
#include "ui/docking/CDovoMultiMiniFrameWnd.h"

class CDovoAutoHideButton;
class CDovoAutoHideToolBar;
class CDovoSlider;

// A bar that docks at a frame's edge, floats, or joins a tab group.
class CDovoDockingControlBar : public CDovoControlBar {
 public:
  // How far the content is scrolled; a pane that does not scroll stays at (0, 0).
  virtual CPoint GetScrollOffset() const { return CPoint(0, 0); }

  BOOL CanBeAttached() const override { return TRUE; }
  BOOL IsResizable() const override { return TRUE; }
  // The slider whose tree holds the docked pane, or the one made for the
  // auto-hidden pane; it lays the pane out. Null without one.
  CDovoSlider* GetDefaultSlider() const;
  void SetDefaultSlider(HWND hSlider) { m_hDefaultSlider = hSlider; }
  // Another pane docks beside or onto this one, unless this one floats in
  // a frame made for a single bar.
  BOOL CanAcceptBar(const CDovoBaseControlBar* bar) const override {
    if (dynamic_cast<const CDovoDockingControlBar*>(bar) == nullptr) return FALSE;
    CDovoMiniFrameWnd* frame = GetParentMiniFrame();
    return frame == nullptr || dynamic_cast<CDovoMultiMiniFrameWnd*>(frame) != nullptr;
  }
  // The caption the pane draws above its client; none while it floats
  // alone, as its frame shows the caption then.
  virtual int GetCaptionHeight() const { return FloatsAlone() ? 0 : m_captionHeight; }
  // What lies under a screen point: HTCAPTION on the caption (HTCLIENT
  // unless detectCaption), HTCLIENT, 0 outside the window, -2 where the
  // default hit test decides.
  virtual int HitTest(CPoint point, BOOL detectCaption) const {
    CRect window;
    GetWindowRect(window);
    if (!window.PtInRect(point)) return 0;
    CRect client;
    GetClientRect(client);
    ClientToScreen(client);
    if (client.PtInRect(point)) return HTCLIENT;
    if (FloatsAlone()) return -2;
    const CRect caption(window.left, window.top + 1, window.right, window.top + 1 + GetCaptionHeight());
    if (caption.PtInRect(point)) return detectCaption ? HTCAPTION : HTCLIENT;
    return -2;
  }
  // The tab strips along the pane's top and bottom, in screen coordinates;
  // a pane without tabs has neither.
  virtual void GetTabArea(CRect& top, CRect& bottom) const {
    top.SetRectEmpty();
    bottom.SetRectEmpty();
  }

  // Captions show the drop-down button that opens the bar's menu.
  static inline BOOL m_captionMenuButton = FALSE;

  // --- Auto-hide mode and sliding ---
  // A default slider of the slider class for the edge, made in the dock
  // site with the default thickness; it deletes itself with its window.
  // Null when its window cannot be made.
  static CDovoSlider* CreateDefaultSlider(DWORD dwAlignment, CWnd* pDockSite);
  BOOL IsAutoHideMode() const override { return m_bAutoHideMode; }
  // The toolbar and button that stand for the auto-hidden pane.
  void SetAutoHideParents(CDovoAutoHideToolBar* pToolBar, CDovoAutoHideButton* pButton) {
    m_pAutoHideBar = pToolBar;
    m_pAutoHideButton = pButton;
  }
  CDovoAutoHideToolBar* GetAutoHideToolBar() const { return m_pAutoHideBar; }
  // An auto-hidden pane slides out over the frame from behind its
  // auto-hide strip, or back in; with the timer in steps, else at once.
  virtual void Slide(BOOL bSlideOut, BOOL bUseTimer = TRUE);
  BOOL IsSliding() const { return m_bIsSliding; }

  // Slides jump in one step while set.
  static inline BOOL m_bDisableAnimation = FALSE;
  // Steps of a slide, and the milliseconds between them.
  static inline int m_nSlideSteps = 12;
  static inline UINT m_nSlideDefaultTimeOut = 1;

  // Whether an auto-hidden pane shows and hides through its auto-hide bar,
  // as it does while the dock manager hides the hide-in-place bars.
  virtual BOOL IsShowThroughAutoHideBar() const { return m_showThroughAutoHideBar; }
  static inline BOOL m_showThroughAutoHideBar = FALSE;

 protected:
  // The caption takes the top of the window, outside the client area.
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_TIMER && OnSlideTimer(static_cast<UINT_PTR>(wParam))) return 0;
    const LRESULT result = CDovoControlBar::WindowProc(message, wParam, lParam);
    if (message == WM_NCCALCSIZE && !FloatsAlone()) {
      RECT& client = *reinterpret_cast<RECT*>(lParam);
      client.top = std::min(client.top + GetCaptionHeight(), client.bottom);
    }
    return result;
  }

  // Pixels of the pane's own caption; 0 without one.
  int m_captionHeight = 0;
  HWND m_hDefaultSlider = nullptr;

  // Auto-hide state: the toolbar and button are owned by the dock site.
  BOOL m_bAutoHideMode = FALSE;
  CDovoAutoHideToolBar* m_pAutoHideBar = nullptr;
  CDovoAutoHideButton* m_pAutoHideButton = nullptr;
  // The running slide: its timer (1 in, 2 out, 0 none) and the pixels of
  // its steps.
  UINT_PTR m_nSlideTimer = 0;
  int m_nSlideStep = 0;
  BOOL m_bIsSliding = FALSE;

 private:
  // One step of the running slide; FALSE for a timer that is not the slide's.
  BOOL OnSlideTimer(UINT_PTR id);
  void OnSlide(BOOL bSlideOut);
  BOOL CheckStopSlideCondition(BOOL bSlideOut) const;
  void OffsetForSlide(CRect& rect, BOOL bSlideOut, BOOL bRTL) const;
  CSize GetSlideOvershoot(const CRect& rect, BOOL bRTL) const;
  // The dock site's rectangle of the strip that holds the pane's button.
  CRect AutoHideStripRect() const;
  CRect RectInDockSite(const CWnd& window) const;
  BOOL IsDockSiteRTL() const;
  void ShowWithSlider(int command);

  // The single bar of a mini frame, whose frame draws the caption.
  BOOL FloatsAlone() const {
    const CDovoMiniFrameWnd* frame = GetParentMiniFrame();
    return frame != nullptr && frame->GetBarCount() == 1;
  }
};
