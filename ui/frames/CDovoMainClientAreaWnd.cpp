#include "ui/frames/CDovoMainClientAreaWnd.h"

#include "ui/frames/CDovoMDIFrameWnd.h"

IMPLEMENT_DYNAMIC(CDovoMainClientAreaWnd, CWnd)

LRESULT CDovoMainClientAreaWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // No frame menu in the message leaves the frame's menu, and so the bar's, as it is.
  if (message == WM_MDISETMENU && wParam != 0) {
    auto* frame = dynamic_cast<CDovoMDIFrameWnd*>(GetParent());
    if (frame != nullptr && frame->OnSetMenu(reinterpret_cast<HMENU>(wParam))) wParam = 0;
  }
  return CWnd::WindowProc(message, wParam, lParam);
}
