/*
 * Climbs from a window one parent or owner at a time until it meets a frame window; the starting
 * window itself is not tested.
 */
#include "ui/foundation/DovoParentFrameWnd.h"

#include "ui/docking/CDovoMiniFrameWnd.h"

namespace {

// The window a window belongs to: a floating mini frame's is its owner.
CWnd* UpperWindow(const CWnd& window) {
  const HWND handle = window.GetSafeHwnd();
  // The permanent map holds the program's own window objects, so the cast can recognise a mini
  // frame; a temporary CWnd would fail it.
  const BOOL floating = dynamic_cast<CDovoMiniFrameWnd*>(CWnd::FromHandlePermanent(handle)) != nullptr;
  const HWND upper = floating ? ::GetWindow(handle, GW_OWNER) : ::GetParent(handle);
  return upper != nullptr ? CWnd::FromHandle(upper) : nullptr;
}

}  // namespace

CFrameWnd* GetParentFrameWnd(const CWnd* window) {
  if (window == nullptr || window->GetSafeHwnd() == nullptr) return nullptr;
  CWnd* step = UpperWindow(*window);
  while (step != nullptr) {
    if (step->IsFrameWnd()) return static_cast<CFrameWnd*>(step);
    step = UpperWindow(*step);
  }
  return nullptr;
}
