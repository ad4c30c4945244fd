#include "ui/bars/CDovoBaseToolBar.h"
#include "ui/docking/CDovoDockManager.h"
#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/frames/CDovoMDIChildWnd.h"

namespace {

// Hides every visible mini frame that `accepts` takes, remembering each once.
template <typename Accepts>
void HideMiniFrames(const CDovoDockManager::MiniFrameList& frames, CDovoDockManager::WindowList& hidden,
                    Accepts accepts) {
  for (POSITION position = frames.GetHeadPosition(); position != nullptr;) {
    CDovoMiniFrameWnd* frame = frames.GetNext(position);
    if (frame->GetSafeHwnd() == nullptr || !frame->IsWindowVisible() || !accepts(*frame)) continue;
    frame->ShowWindow(SW_HIDE);
    if (hidden.Find(frame->GetSafeHwnd()) == nullptr) hidden.AddTail(frame->GetSafeHwnd());
  }
}

// Shows the remembered frames that still hold a bar, and forgets them all.
void ShowHiddenMiniFrames(CDovoDockManager::WindowList& hidden) {
  for (POSITION position = hidden.GetHeadPosition(); position != nullptr;) {
    const HWND window = hidden.GetNext(position);
    auto* frame = dynamic_cast<CDovoMiniFrameWnd*>(CWnd::FromHandlePermanent(window));
    if (::IsWindow(window) && frame != nullptr && frame->GetFirstControlBar() != nullptr) {
      frame->ShowWindow(SW_SHOWNOACTIVATE);
    }
  }
  hidden.RemoveAll();
}

}  // namespace

void CDovoDockManager::ShowFloatingWindows(BOOL bShow) {
  if (bShow) {
    ShowHiddenMiniFrames(m_lstHiddenMiniFrames);
    return;
  }
  // Minimizing hides the frame's floating toolbars; an MDI child's floating
  // frames all go with it.
  const BOOL childFrame = dynamic_cast<CDovoMDIChildWnd*>(m_pParentWnd) != nullptr;
  HideMiniFrames(m_lstMiniFrames, m_lstHiddenMiniFrames, [childFrame](CDovoMiniFrameWnd& frame) {
    return childFrame || dynamic_cast<CDovoBaseToolBar*>(frame.GetFirstControlBar()) != nullptr;
  });
}

void CDovoDockManager::ShowAllMiniFrames(BOOL bShow) {
  if (bShow) {
    ShowHiddenMiniFrames(m_lstMiniFramesHiddenAll);
    return;
  }
  HideMiniFrames(m_lstMiniFrames, m_lstMiniFramesHiddenAll, [](CDovoMiniFrameWnd&) { return TRUE; });
}
