#pragma once
#include <afxtempl.h>
#include <afxwin.h>

#include "ui/bars/CDovoBaseControlBar.h"
#include "ui/bars/CDovoControlBar.h"
#include "ui/docking/CDovoDockBar.h"
#include "ui/docking/CDovoDockManager.h"
#include "ui/foundation/DovoRegisteredMessages.h"

class CDovoDockManager;

// The floating frame that holds undocked bars. Every mini frame is listed
// from construction to destruction, so that a look switch redraws them all.
class CDovoMiniFrameWnd : public CMiniFrameWnd {
  DECLARE_DYNCREATE(CDovoMiniFrameWnd)

 public:
  CDovoMiniFrameWnd() { GetMiniFrames().AddTail(this); }
  ~CDovoMiniFrameWnd() override {
    CList<CDovoMiniFrameWnd*, CDovoMiniFrameWnd*>& frames = GetMiniFrames();
    POSITION position = frames.Find(this);
    if (position != nullptr) frames.RemoveAt(position);
  }

  // The bar the frame holds: its first child window, null without one.
  CWnd* GetFirstControlBar() const {
    if (GetSafeHwnd() == nullptr) return nullptr;
    return CWnd::FromHandlePermanent(::GetWindow(GetSafeHwnd(), GW_CHILD));
  }
  // 1 while the frame holds a live bar.
  virtual int GetBarCount() const { return GetFirstControlBar() != nullptr ? 1 : 0; }
  // The held bar's answer: whether it may join a tab group.
  virtual BOOL CanBeAttached() const {
    auto* bar = dynamic_cast<CDovoBaseControlBar*>(GetFirstControlBar());
    return bar != nullptr && bar->CanBeAttached();
  }

  // Closing, as a bar's docking menu asks for it: the frame may close when
  // the bar it holds may, and closing hides the bar and with it the frame.
  virtual BOOL CanBeClosed() const {
    auto* bar = dynamic_cast<CDovoBaseControlBar*>(GetFirstControlBar());
    return bar != nullptr && bar->CanBeClosed();
  }
  virtual void CloseMiniFrame() {
    if (auto* bar = dynamic_cast<CDovoBaseControlBar*>(GetFirstControlBar())) bar->ShowControlBar(FALSE, FALSE, FALSE);
  }

  // The bars recompute their non-client areas after the frame's own did; a
  // single bar's frame is the mini frame's, so there is nothing more here.
  virtual void RefreshBarFrames() {}

  // Docks the held bar back where it was docked last, by the double-click
  // method; FALSE for a bar that may dock nowhere or did not dock.
  virtual BOOL OnDockToRecentPos();

  // Every mini frame of the process, from construction to destruction.
  static CList<CDovoMiniFrameWnd*, CDovoMiniFrameWnd*>& GetMiniFrames() {
    static CList<CDovoMiniFrameWnd*, CDovoMiniFrameWnd*> frames;
    return frames;
  }

  static void RedrawAll() {
    CList<CDovoMiniFrameWnd*, CDovoMiniFrameWnd*>& frames = GetMiniFrames();
    for (POSITION position = frames.GetHeadPosition(); position != nullptr;) {
      CDovoMiniFrameWnd* frame = frames.GetNext(position);
      if (frame->GetSafeHwnd() == nullptr) continue;
      frame->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
    }
  }

  // Floating a bar: the frame is made for it, takes it in, and moves with the
  // mouse while the drag that tore the bar off goes on.
  using CMiniFrameWnd::Create;
  // A popup with a small caption, owned by `owner`.
  virtual BOOL Create(LPCTSTR title, DWORD style, const RECT& rect, CWnd* owner) {
    return CMiniFrameWnd::CreateEx(0, nullptr, title, style | WS_CAPTION | WS_CLIPCHILDREN, rect, owner);
  }
  // The bar is already the frame's child; the caption takes its name.
  virtual void AddControlBar(CDovoBaseControlBar* bar) {
    CString name;
    bar->GetWindowText(name);
    SetWindowText(name);
  }
  // An emptied frame goes once the bar has left, unless it is kept for the
  // end of a drag.
  virtual void RemoveControlBar(CDovoBaseControlBar* bar, BOOL destroy = FALSE, BOOL keepWindow = FALSE) {
    if (destroy) bar->DestroyWindow();
    if (!keepWindow) PostMessage(DOVO_WM_CHECKEMPTYMINIFRAME);
  }
  // The frame fits around its bar, which sits at its client origin.
  virtual void SizeToContent() {
    CWnd* bar = GetFirstControlBar();
    if (bar == nullptr) return;
    CRect barRect;
    bar->GetWindowRect(barRect);
    CRect window(0, 0, barRect.Width(), barRect.Height());
    ::AdjustWindowRectEx(window, GetStyle(), FALSE, GetExStyle());
    SetWindowPos(nullptr, 0, 0, window.Width(), window.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    bar->SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  int GetCaptionHeight() const {
    CRect window;
    GetWindowRect(window);
    CPoint client(0, 0);
    ClientToScreen(&client);
    return client.y - window.top;
  }
  // The frame follows the mouse until the button is released; `fromBar` is
  // the bar that handed its drag over, null when the frame began it.
  virtual void EnterDragMode(HWND fromBar) {
    m_hwndHandedOverFrom = fromBar;
    ::GetCursorPos(&m_dragStartPoint);
    m_bCaptured = TRUE;
    SetCapture();
  }
  BOOL IsCaptured() const { return m_bCaptured; }

  // Where the bar floated last, in screen coordinates.
  CRect m_rectRecentFloatingRect;
  int m_nPinState = 0;
  // The cursor the frame's last move started from, in screen coordinates.
  CPoint m_dragStartPoint;
  HWND m_hwndHandedOverFrom = nullptr;

  // While the frame is dragged over a docking target: 1 or 2 by the kind of target; else 0.
  int m_nDockingPreviewState = 0;
  // The dock manager the frame's bars dock with when it is not that of the
  // frame it belongs to; not owned.
  CDovoDockManager* m_pDockManager = nullptr;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == DOVO_WM_CHECKEMPTYMINIFRAME) {
      if (GetBarCount() == 0) DestroyWindow();
      return 0;
    }
    if (message == WM_LBUTTONDOWN) {
      EnterDragMode(nullptr);
      return 0;
    }
    if (m_bCaptured) {
      switch (message) {
        case WM_MOUSEMOVE:
          MoveWithCursor();
          return 0;
        case WM_LBUTTONUP:
          EndDrag();
          return 0;
        case WM_CANCELMODE:
          EndDrag();
          break;
        case WM_CAPTURECHANGED:
          m_bCaptured = reinterpret_cast<HWND>(lParam) == m_hWnd;
          break;
        default:
          break;
      }
    }
    return CMiniFrameWnd::WindowProc(message, wParam, lParam);
  }

 private:
  // The frame moves by the cursor's way; its bar docks as soon as it is
  // near enough to a dock bar that takes it.
  void MoveWithCursor() {
    CPoint cursor;
    ::GetCursorPos(&cursor);
    CRect window;
    GetWindowRect(window);
    window.OffsetRect(cursor - m_dragStartPoint);
    m_dragStartPoint = cursor;
    SetWindowPos(nullptr, window.left, window.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    auto* bar = dynamic_cast<CDovoControlBar*>(GetFirstControlBar());
    CDovoDockBar* dockBar = nullptr;
    if (bar != nullptr && bar->NeedsStateChange(CDovoDockManager::m_dockSensitivity, dockBar) && dockBar != nullptr) {
      bar->DockByMouse(dockBar);
    }
  }
  void EndDrag() {
    const BOOL captured = m_bCaptured;
    m_bCaptured = FALSE;
    m_hwndHandedOverFrom = nullptr;
    if (captured && ::GetCapture() == m_hWnd) ::ReleaseCapture();
  }

  BOOL m_bCaptured = FALSE;
};
