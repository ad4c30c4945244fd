#pragma once
#include <afxwin.h>

#include <utility>
#include <vector>

namespace controltest {

// A top-level MFC window for controls: it reflects their notifications to
// them as a dialog does, and keeps the WM_COMMAND codes that reach it, sent
// or posted, in order.
class CommandHost : public CWnd {
 public:
  explicit CommandHost(CRect rect = CRect(50, 50, 450, 350)) {
    CreateEx(
        0, AfxRegisterWndClass(0, ::LoadCursor(nullptr, IDC_ARROW), static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH))),
        L"Host", WS_POPUP | WS_VISIBLE, rect, nullptr, 0);
  }
  ~CommandHost() override {
    if (GetSafeHwnd() != nullptr) DestroyWindow();
  }

  // The notification codes of control id, in order of arrival.
  std::vector<UINT> codesOf(int id) const {
    std::vector<UINT> codes;
    for (const auto& command : m_commands) {
      if (command.first == id) codes.push_back(command.second);
    }
    return codes;
  }
  // The control ids of the button clicks the host itself received.
  std::vector<int> clicks() const {
    std::vector<int> ids;
    for (const auto& command : m_commands) {
      if (command.second == BN_CLICKED) ids.push_back(command.first);
    }
    return ids;
  }

  std::vector<std::pair<int, UINT>> m_commands;

 protected:
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
    if (lParam != 0 && ReflectLastMsg(reinterpret_cast<HWND>(lParam))) return TRUE;
    m_commands.emplace_back(LOWORD(wParam), HIWORD(wParam));
    return TRUE;
  }
};

}  // namespace controltest
