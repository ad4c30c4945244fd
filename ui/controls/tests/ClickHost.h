#pragma once
#include <afxwin.h>

#include <vector>

namespace controltest {

// A top-level MFC window for buttons: it reflects their notifications to
// them as a dialog does, and keeps the BN_CLICKED reports that reach it.
class ClickHost : public CWnd {
 public:
  explicit ClickHost(CRect rect = CRect(50, 50, 450, 350)) {
    CreateEx(
        0, AfxRegisterWndClass(0, ::LoadCursor(nullptr, IDC_ARROW), static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH))),
        L"Host", WS_POPUP | WS_VISIBLE, rect, nullptr, 0);
  }
  ~ClickHost() override {
    if (GetSafeHwnd() != nullptr) DestroyWindow();
  }

  // The control ids of the clicks the parent itself received.
  std::vector<int> m_clicks;

 protected:
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
    if (lParam != 0 && ReflectLastMsg(reinterpret_cast<HWND>(lParam))) return TRUE;
    if (HIWORD(wParam) == BN_CLICKED) m_clicks.push_back(LOWORD(wParam));
    return TRUE;
  }
};

}  // namespace controltest
