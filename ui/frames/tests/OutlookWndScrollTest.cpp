/*
 * Checks where the scroll buttons of a classic Outlook bar stand, that a click on them reaches the
 * bar, and that a navigation pane shows none. SetUp turns the buttons on with the first page
 * active. The tests find them among the page window's children and compare their places with the
 * page buttons and the page area. ScrollingBar only records the requests, so nothing really
 * scrolls.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "testing/win32/win32/TestWindow.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/frames/CDovoOutlookBar.h"

namespace {

// A bar that notes which way its page was asked to scroll.
class ScrollingBar : public CDovoOutlookBar {
 public:
  void OnScroll(BOOL bDown) override { m_scrolls.push_back(bDown); }
  std::vector<BOOL> m_scrolls;
};

// A classic Outlook bar of three pages with the scroll buttons shown, the
// up one disabled.
class OutlookWndScrollTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CDovoGlyphImages::Initialize();
    ASSERT_TRUE(
        m_bar.Create(L"Bar", CWnd::FromHandle(m_host.handle()), CRect(0, 0, 160, 320), 301, WS_CHILD | WS_VISIBLE));
    for (int i = 0; i < 3; i++) {
      m_windows.push_back(std::make_unique<CWnd>());
      ASSERT_TRUE(
          m_windows.back()->Create(_T("STATIC"), _T(""), WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), pages(), 200 + i));
      pages()->AddTab(m_windows.back().get(), L"Page", static_cast<UINT>(-1), FALSE);
    }
    // Up is disabled and down enabled, which the first test checks on the windows themselves.
    pages()->ShowScrollButtons(TRUE, FALSE, TRUE);
  }
  void TearDown() override {
    m_bar.DestroyWindow();
    AfxDeleteTempMaps();
  }
  CDovoOutlookWnd* pages() { return m_bar.GetUnderlyingWindow(); }
  // The shown scroll buttons, up first, in the page window's coordinates.
  std::vector<HWND> ScrollButtons() {
    std::vector<HWND> buttons;
    // The children come in Z order, so the tests rely on the up button standing before the down
    // one there.
    for (HWND child = ::GetWindow(pages()->GetSafeHwnd(), GW_CHILD); child != nullptr;
         child = ::GetWindow(child, GW_HWNDNEXT)) {
      wchar_t name[32] = {};
      ::GetClassNameW(child, name, 32);
      // The pages are children too, but of class STATIC; hidden scroll buttons are passed over.
      if (std::wstring(name) == L"Button" && ::IsWindowVisible(child)) buttons.push_back(child);
    }
    return buttons;
  }
  CRect PlaceOf(HWND button) {
    CRect rect;
    ::GetWindowRect(button, rect);
    pages()->ScreenToClient(rect);
    return rect;
  }

  wintest::TestWindow m_host{SIZE{400, 400}};
  ScrollingBar m_bar;
  std::vector<std::unique_ptr<CWnd>> m_windows;
};

TEST_F(OutlookWndScrollTest, TheButtonsStandAtTheRightOfTheActivePagesButtonAndOfTheNextOne) {
  const int height = pages()->GetTabsHeight();
  const std::vector<HWND> buttons = ScrollButtons();
  ASSERT_EQ(buttons.size(), 2u);
  CRect active;
  CRect next;
  CRect last;
  ASSERT_TRUE(pages()->GetTabRect(0, active));
  ASSERT_TRUE(pages()->GetTabRect(1, next));
  ASSERT_TRUE(pages()->GetTabRect(2, last));
  // The scroll button is as wide as the page buttons are high and starts where the shortened page
  // button ends. With a height of 20 and a page button ending at 140, it covers 140 to 160.
  EXPECT_EQ(PlaceOf(buttons[0]), CRect(active.right, active.top, active.right + height, active.bottom));
  EXPECT_EQ(PlaceOf(buttons[1]), CRect(next.right, next.top, next.right + height, next.bottom));
  EXPECT_EQ(last.right, next.right + height) << "the other buttons keep their width";
  EXPECT_FALSE(::IsWindowEnabled(buttons[0]));
  EXPECT_TRUE(::IsWindowEnabled(buttons[1]));

  pages()->SetFocus();
  for (HWND button : buttons) {
    // Both buttons send the same id, so only the handle in the message tells them apart. The click
    // is sent by hand and so also goes out for the disabled up button.
    pages()->SendMessage(WM_COMMAND, MAKEWPARAM(0xFFFF, BN_CLICKED), reinterpret_cast<LPARAM>(button));
  }
  // FALSE stands for up and TRUE for down.
  EXPECT_EQ(m_bar.m_scrolls, (std::vector<BOOL>{FALSE, TRUE}));
}

TEST_F(OutlookWndScrollTest, WithTheLastPageActiveTheDownButtonGoesUnderThePage) {
  // No page button follows the last page, so the down button has none to stand beside and takes
  // the bottom right corner.
  ASSERT_TRUE(pages()->SetActiveTab(2));
  CRect area;
  pages()->GetWndArea(area);
  CRect client;
  pages()->GetClientRect(client);
  const std::vector<HWND> buttons = ScrollButtons();
  ASSERT_EQ(buttons.size(), 2u);
  const CRect down = PlaceOf(buttons[1]);
  EXPECT_EQ(down.bottom, client.bottom);
  EXPECT_EQ(down.right, client.right);
  EXPECT_EQ(area.bottom, down.top - 1) << "the page ends above the down button";
  wintest::MemoryCanvas canvas = wintest::captureWindow(pages()->GetSafeHwnd());
  EXPECT_TRUE(wintest::savePng(canvas, TEST_OUTPUT_DIR "/outlook-wnd-scroll-buttons.png"));

  pages()->ShowScrollButtons(FALSE, FALSE, FALSE);
  EXPECT_TRUE(ScrollButtons().empty());
  pages()->GetWndArea(area);
  // down still holds the button's old place, whose bottom was the client's; the page now ends one
  // pixel above that.
  EXPECT_EQ(area.bottom, down.bottom - 1) << "without the buttons the page reaches the bottom";
}

TEST_F(OutlookWndScrollTest, ANavigationPaneShowsNoScrollButtons) {
  m_bar.m_bNavigationPaneMode = TRUE;
  // SetUp has already shown the buttons, so in this mode the call has to take them away although
  // it asks for them.
  pages()->ShowScrollButtons(TRUE, TRUE, TRUE);
  EXPECT_FALSE(pages()->AreScrollButtonsShown());
  EXPECT_TRUE(ScrollButtons().empty());
}

}  // namespace
