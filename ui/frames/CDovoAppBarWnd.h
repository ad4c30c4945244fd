#pragma once
#include <afxwin.h>
#include <shellapi.h>

#include "ui/foundation/CDovoWnd.h"
#include "ui/frames/CDovoAppBarShell.h"

// Behaviour an application bar allows (m_dwAppBarStyle).
constexpr DWORD APPBAR_ALLOW_DOCK_SIDES = 0x01;
constexpr DWORD APPBAR_ALLOW_DOCK_TOPBOTTOM = 0x02;
constexpr DWORD APPBAR_ALLOW_FLOAT = 0x04;
constexpr DWORD APPBAR_ALLOW_AUTOHIDE = 0x10;
constexpr DWORD APPBAR_ALLOW_ALWAYSONTOP = 0x20;

// A window docked at an edge of the screen as an application bar: it reserves
// its strip of the desktop through the shell, floats when dragged inside the
// screen, may hide itself to a thin strip and keeps its state in the
// registry. As the application's main window it hosts its bars without a
// dock manager.
class CDovoAppBarWnd : public CDovoWnd {
  DECLARE_DYNCREATE(CDovoAppBarWnd)

 public:
  static constexpr int kFloating = -2;

  CDovoAppBarWnd();
  ~CDovoAppBarWnd() override;

  // Not owned; the system's shell when none is given.
  void SetShell(CDovoAppBarShell* shell) { m_shell = shell != nullptr ? shell : &CDovoAppBarShell::System(); }

  virtual BOOL LoadState(LPCTSTR profileName, int index);
  virtual BOOL SaveState(LPCTSTR profileName, int index);
  virtual void GetBorderSizes(CRect& rect) const;
  // In window coordinates.
  virtual void GetCaptionRect(CRect& rect) const;
  virtual CString GetCaptionText() const;
  virtual void OnDrawBorder(CDC* pDC);
  virtual void OnDrawCaption(CDC* pDC);
  // In screen coordinates.
  virtual UINT HitTest(int x, int y, BOOL detectCaption) const;
  virtual BOOL IsFloating() const { return !m_bRegistered; }
  // The monitor the bar is on: its edges are where the bar docks.
  virtual void GetScreenRect(CRect& rect) const;
  virtual void OnAppBarPosChanged();
  virtual void OnAppBarFullScreenApp(BOOL opening);
  virtual void OnAppBarWindowArrange(BOOL /*beginning*/) {}
  virtual void OnAppBarStateChange(BOOL autoHide, BOOL alwaysOnTop);

  UINT_PTR RegisterAppBar();
  UINT_PTR UnregisterAppBar();
  UINT_PTR QueryPos(CRect& rect);
  UINT_PTR SetPos(CRect& rect);
  UINT_PTR GetTaskbarState();
  HWND GetAutoHideBar(UINT edge);
  UINT_PTR SetAutoHideBar(UINT edge, BOOL on);

  BOOL SetSide(int side);
  BOOL Float();
  BOOL SetAutoHide(BOOL on);
  BOOL SetAlwaysOnTop(BOOL on);
  void UpdateDockedPosition();

  BOOL m_bAutoHide = FALSE;
  BOOL m_bAlwaysOnTop = FALSE;
  int m_uSide = ABE_TOP;
  int m_dimsDocked[4] = {80, 60, 80, 60};
  CRect m_rectFloat;
  BOOL m_bNoSlideAnimation = FALSE;
  int m_nCaptionHeight;
  HWND m_hwndCaptionSource = nullptr;
  DWORD m_dwAppBarStyle = APPBAR_ALLOW_DOCK_SIDES | APPBAR_ALLOW_DOCK_TOPBOTTOM | APPBAR_ALLOW_FLOAT |
                          APPBAR_ALLOW_AUTOHIDE | APPBAR_ALLOW_ALWAYSONTOP;

 protected:
  BOOL m_bRegistered = FALSE;
  BOOL m_bAutoHideOn = FALSE;
  BOOL m_bCollapsed = FALSE;
  BOOL m_bDocked = FALSE;
  BOOL m_bDragging = FALSE;
  CRect m_rectDrag;
  CPoint m_ptDragStart;
  int m_uSidePrev;
  BOOL m_bInSizeMove = FALSE;
  CRect m_rectDocked;
  BOOL m_bUpdatingPos = FALSE;
  BOOL m_bSettingPos = FALSE;

  afx_msg LRESULT OnAppBarCallback(WPARAM wParam, LPARAM lParam);
  afx_msg void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
  afx_msg void OnWindowPosChanged(WINDOWPOS* lpwndpos);
  afx_msg void OnMove(int x, int y);
  afx_msg void OnSize(UINT nType, int cx, int cy);
  afx_msg LRESULT OnEnterSizeMove(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnExitSizeMove(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnNcHitTest(CPoint point);
  afx_msg void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
  afx_msg void OnNcPaint();
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
  afx_msg void OnCancelMode();
  afx_msg void OnNcMouseMove(UINT nHitTest, CPoint point);
  afx_msg void OnTimer(UINT_PTR nIDEvent);
  afx_msg void OnSettingChange(UINT uFlags, LPCTSTR lpszSection);
  afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
  afx_msg void OnDestroy();
  DECLARE_MESSAGE_MAP()

 private:
  APPBARDATA Request(UINT edge = 0, LPARAM lParam = 0) const;
  void AdjustRectForSide(CRect& rect);
  void ApplySideRect(int side, CRect& rect, BOOL move, BOOL noSetPos);
  BOOL DockToSide(int side, BOOL move, BOOL noSetPos);
  BOOL SetAutoHideMode(BOOL on, BOOL move, BOOL noSetPos);
  void CollapseAutoHide();
  void ExpandAutoHide();
  void SlideWindow(const CRect& target);
  void MoveTo(const CRect& rect, UINT flags);
  // A first switch to floating has no saved place: one on the bar's screen.
  CRect DefaultFloatRect() const;
  int SideUnderDrag(CPoint screenPoint);
  void DragFloating(CPoint clientPoint, CPoint screenPoint);
  void DragDocked(int side, CPoint clientPoint);
  void FinishDockingDrag();

  CDovoAppBarShell* m_shell;  // not owned
};

// The rectangle cut to `thickness` from its edge on `side`.
CRect DovoCutToSide(const CRect& rect, int side, int thickness);
