#pragma once
#include <afxtempl.h>
#include <afxwin.h>

#include "ui/bars/CDovoBaseControlBar.h"

class CDovoDockManager;

// The floating frame that holds undocked bars. Every mini frame is listed
// from construction to destruction, so that a look switch redraws them all.
class CDovoMiniFrameWnd : public CMiniFrameWnd {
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

  static void RedrawAll() {
    CList<CDovoMiniFrameWnd*, CDovoMiniFrameWnd*>& frames = GetMiniFrames();
    for (POSITION position = frames.GetHeadPosition(); position != nullptr;) {
      CDovoMiniFrameWnd* frame = frames.GetNext(position);
      if (frame->GetSafeHwnd() == nullptr) continue;
      frame->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
    }
  }

  // While the frame is dragged over a docking target: 1 or 2 by the kind of target; else 0.
  int m_nDockingPreviewState = 0;
  // The dock manager the frame's bars dock with when it is not that of the
  // frame it belongs to; not owned.
  CDovoDockManager* m_pDockManager = nullptr;

 private:
  static CList<CDovoMiniFrameWnd*, CDovoMiniFrameWnd*>& GetMiniFrames() {
    static CList<CDovoMiniFrameWnd*, CDovoMiniFrameWnd*> frames;
    return frames;
  }
};
