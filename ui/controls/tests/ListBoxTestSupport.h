/*
 * The fixture puts a real list box on a host window and records what the host is told, so that
 * tests can compare whole sequences of notification codes and pin clicks. A test calls create,
 * then fill, and drives the list with click at points taken from pointIn. The messages are sent
 * rather than posted, so a click has been handled by the time the call returns.
 */
#pragma once
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "testing/win32/ui/RecordingLook.h"
#include "testing/win32/win32/TestWindow.h"
#include "ui/controls/CDovoListBox.h"
#include "ui/foundation/DovoRegisteredMessages.h"

namespace controltest {

// A list box that notes which rows it reported as clicked.
class ClickNotingListBox : public CDovoListBox {
 public:
  void OnClickItem(int nIndex) override { m_itemClicks.push_back(nIndex); }
  std::vector<int> m_itemClicks;
};

// A list box on a host that notes its selection notifications and the pin
// clicks it is told of, while a recording look is current.
class ListBoxTest : public ::testing::Test {
 protected:
  static const int kId = 321;

  void TearDown() override {
    // The list's window goes while the look is still current. The temporary maps are emptied last,
    // because create wraps the host in a temporary CWnd.
    if (m_list.GetSafeHwnd() != nullptr) m_list.DestroyWindow();
    m_look.reset();
    CDovoVisualManager::DestroyInstance(FALSE);
    AfxDeleteTempMaps();
  }

  void create(DWORD style = 0) {
    ASSERT_NE(m_host.handle(), nullptr);
    ASSERT_TRUE(m_list.Create(WS_CHILD | WS_VISIBLE | LBS_NOTIFY | style, CRect(10, 10, 250, 190),
                              CWnd::FromHandle(m_host.handle()), kId));
  }

  void fill(const std::vector<std::string>& rows) {
    for (const std::string& row : rows) {
      // A leading '#' marks a caption and is cut off: "#Today" adds the caption "Today".
      if (row.rfind("#", 0) == 0) {
        m_list.AddCaption(CString(row.substr(1).c_str()));
      } else {
        m_list.AddString(CString(row.c_str()));
      }
    }
  }

  // A negative xFromRight gives a point 5 pixels inside the row's left edge. Otherwise it counts
  // back from the right: 8 gives rect.right - 8.
  CPoint pointIn(int row, int xFromRight = -1) {
    CRect rect;
    m_list.GetItemRect(row, rect);
    return CPoint(xFromRight < 0 ? rect.left + 5 : rect.right - xFromRight, rect.CenterPoint().y);
  }

  void click(CPoint point) {
    m_list.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
    m_list.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
  }

  LRESULT hostProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // The high word of wParam holds the notification code, the low word the control's id.
    if (message == WM_COMMAND && LOWORD(wParam) == kId) m_notifications.push_back(HIWORD(wParam));
    if (message == DOVO_WM_ON_CLICK_LISTBOX_PIN) {
      m_pinClicks.push_back({static_cast<int>(wParam), static_cast<int>(lParam)});
      return 0;
    }
    return ::DefWindowProcW(window, message, wParam, lParam);
  }

  std::vector<WORD> m_notifications;
  std::vector<std::pair<int, int>> m_pinClicks;
  wintest::TestWindow m_host{SIZE{300, 220},
                             [this](HWND w, UINT m, WPARAM wp, LPARAM lp) { return hostProcedure(w, m, wp, lp); }};
  std::unique_ptr<wintest::RecordingLook> m_look = std::make_unique<wintest::RecordingLook>();
  ClickNotingListBox m_list;
};

}  // namespace controltest
