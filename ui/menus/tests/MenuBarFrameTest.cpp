#include <afxwin.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "ui/bars/CDovoToolbarMenuButton.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoTearOffIdManager.h"
#include "ui/menus/CDovoToolbarMenuButtonsButton.h"
#include "ui/menus/CDovoToolbarSystemMenuButton.h"
#include "ui/menus/tests/MenuBarTestSupport.h"

namespace {

using menubartest::MenuBarFrameTest;

// The manager the application would install, for one test.
class InstalledTearOffIds {
 public:
  InstalledTearOffIds() : m_manager(40000, 40009) { g_pTearOffIdManager = &m_manager; }
  ~InstalledTearOffIds() { g_pTearOffIdManager = nullptr; }
  InstalledTearOffIds(const InstalledTearOffIds&) = delete;
  InstalledTearOffIds& operator=(const InstalledTearOffIds&) = delete;
  CDovoTearOffIdManager m_manager;
};

TEST_F(MenuBarFrameTest, TheBarTakesTheFramesMenuOver) {
  EXPECT_EQ(::GetMenu(m_frameHandle), nullptr);
  EXPECT_EQ(m_bar.GetMenu(), m_menu);
  EXPECT_EQ(m_bar.GetDefaultMenu(), m_menu);
  EXPECT_EQ(m_bar.m_uiDefaultMenuResId, menubartest::kTwoMenusResource);
  EXPECT_EQ(m_bar.m_pParentFrame, m_frame);
  EXPECT_EQ(menubartest::ButtonTexts(m_bar), (std::vector<CString>{L"&File", L"&Edit", L"&View", L"|", L"&Now"}));
  CString name;
  m_bar.GetWindowText(name);
  EXPECT_EQ(name, L"Menu Bar");
  EXPECT_NE(m_bar.GetBarStyle() & CBRS_HIDE_INPLACE, 0u);
}

TEST_F(MenuBarFrameTest, SubMenusBecomeMenuButtonsAndCommandsPlainButtons) {
  for (const int index : {0, 1, 2}) {
    const auto* button = dynamic_cast<const CDovoToolbarMenuButton*>(m_bar.GetButton(index));
    ASSERT_NE(button, nullptr) << index;
    EXPECT_EQ(button->m_nID, static_cast<UINT>(-1)) << index;
    EXPECT_FALSE(button->m_subButtons.IsEmpty()) << index;
    EXPECT_TRUE(button->m_bText) << index;
    EXPECT_FALSE(button->m_bImage) << index;
  }
  const CDovoToolbarButton* now = m_bar.GetButton(4);
  EXPECT_EQ(dynamic_cast<const CDovoToolbarMenuButton*>(now), nullptr);
  EXPECT_EQ(now->m_nID, menubartest::kNowCommand);
  EXPECT_TRUE(now->m_bText);
  EXPECT_FALSE(now->m_bImage);
}

// A handle that is no menu must not cost the bar its buttons, the menu it
// shows or the MDI child's buttons.
TEST_F(MenuBarFrameTest, AnInvalidMenuChangesNothing) {
  m_bar.SetMaximizeMode(TRUE, &MakeChild(WS_OVERLAPPEDWINDOW));
  ASSERT_TRUE(m_bar.IsMaximizeMode());
  const std::vector<CString> before = menubartest::ButtonTexts(m_bar);
  const CDovoToolbarButton* first = m_bar.GetButton(0);
  HMENU destroyed = ::CreateMenu();
  ::DestroyMenu(destroyed);
  const struct {
    const char* name;
    HMENU menu;
  } cases[] = {
      {"a destroyed menu", destroyed}, {"no menu", nullptr}, {"a made-up handle", reinterpret_cast<HMENU>(0x5A5A)}};
  for (const auto& test : cases) {
    for (const BOOL force : {FALSE, TRUE}) {
      m_bar.CreateFromMenu(test.menu, TRUE, force);
      EXPECT_EQ(menubartest::ButtonTexts(m_bar), before) << test.name;
      EXPECT_EQ(m_bar.GetButton(0), first) << test.name;
      EXPECT_EQ(m_bar.GetMenu(), m_menu) << test.name;
      EXPECT_EQ(m_bar.GetDefaultMenu(), m_menu) << test.name;
      EXPECT_TRUE(m_bar.IsMaximizeMode()) << test.name;
    }
  }
}

TEST_F(MenuBarFrameTest, ABarWithoutButtonsIsOneButtonLarge) {
  HMENU empty = ::CreateMenu();
  m_bar.CreateFromMenu(empty);
  ASSERT_EQ(m_bar.GetCount(), 0);
  for (const BOOL horizontal : {TRUE, FALSE}) {
    EXPECT_EQ(m_bar.CalcFixedLayout(FALSE, horizontal), m_bar.GetButtonSize()) << horizontal;
  }
}

// A menu shown before keeps the buttons it had: switching back finds the
// customized set, not a fresh build.
TEST_F(MenuBarFrameTest, EachMenuKeepsItsOwnButtons) {
  m_bar.GetButton(4)->m_strText = L"&Later";
  HMENU other = menubartest::BuildMenuBar({{L"&Window", 32900, MF_STRING}});
  m_bar.CreateFromMenu(other);
  EXPECT_EQ(menubartest::ButtonTexts(m_bar), std::vector<CString>{L"&Window"});
  m_bar.CreateFromMenu(m_menu);
  EXPECT_EQ(menubartest::ButtonTexts(m_bar), (std::vector<CString>{L"&File", L"&Edit", L"&View", L"|", L"&Later"}));
  m_bar.CreateFromMenu(m_menu, TRUE, TRUE);
  EXPECT_EQ(m_bar.GetButton(4)->m_strText, L"&Now");
  ::DestroyMenu(other);
}

// A sub-menu marked for tearing off gets a free ID from the manager, and one
// that carries its ID in its text keeps it with the text cleaned.
TEST_F(MenuBarFrameTest, TornOffMenusCarryTheirIds) {
  InstalledTearOffIds ids;
  HMENU marked = ::CreatePopupMenu();
  ::AppendMenuW(marked, MF_STRING, 32880, L"&Bold");
  HMENU carried = ::CreatePopupMenu();
  ::AppendMenuW(carried, MF_STRING, 32881, L"&Red");
  CString carriedText = L"&Colour";
  CDovoTearOffIdManager::EncodeId(40005, carriedText);
  HMENU menu = menubartest::BuildMenuBar({{L"&Format", reinterpret_cast<UINT_PTR>(marked), MF_POPUP | MF_MENUBARBREAK},
                                          {carriedText, reinterpret_cast<UINT_PTR>(carried), MF_POPUP}});
  m_bar.CreateFromMenu(menu);
  const auto* format = dynamic_cast<const CDovoToolbarMenuButton*>(m_bar.GetButton(0));
  const auto* colour = dynamic_cast<const CDovoToolbarMenuButton*>(m_bar.GetButton(1));
  ASSERT_NE(format, nullptr);
  ASSERT_NE(colour, nullptr);
  EXPECT_EQ(format->m_nTearOffId, 40000u);
  EXPECT_EQ(format->m_strText, L"&Format");
  EXPECT_EQ(colour->m_nTearOffId, 40005u);
  EXPECT_EQ(colour->m_strText, L"&Colour");
  EXPECT_GT(ids.m_manager.m_arUsage[0], 0);

  // Another menu replaces this one: its IDs are free again.
  m_bar.CreateFromMenu(m_menu);
  EXPECT_EQ(ids.m_manager.m_arUsage[0], 0);
  EXPECT_EQ(ids.m_manager.m_arUsage[5], 0);
  ::DestroyMenu(menu);
}

// The ink of the rows [top, bottom) of a canvas: from the first to past the
// last column that differs from `background`.
std::pair<int, int> InkColumns(const wintest::MemoryCanvas& canvas, const CRect& area, COLORREF background) {
  int begin = area.right;
  int end = area.left;
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) {
      if (canvas.pixel(x, y) == background) continue;
      begin = std::min(begin, x);
      end = std::max(end, x + 1);
    }
  }
  return {begin, end};
}

// A top-level item of the menu bar is its text alone: no drop-down arrow
// follows File, Edit or View.
TEST_F(MenuBarFrameTest, TopLevelItemsDrawTheirTextAndNoArrow) {
  m_frame->RecalcLayout();
  CRect client;
  m_frame->GetClientRect(client);
  m_bar.MoveWindow(0, 0, client.Width(), m_bar.CalcFixedLayout(FALSE, TRUE).cy);
  m_bar.AdjustLocations();
  m_bar.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_FRAME);
  const wintest::MemoryCanvas canvas = wintest::captureClient(m_bar.GetSafeHwnd());
  ASSERT_TRUE(canvas.valid());
  EXPECT_TRUE(wintest::savePng(canvas, TEST_OUTPUT_DIR "/menubar-items.png"));

  CClientDC dc(&m_bar);
  CFont* oldFont = dc.SelectObject(&dovoGlobalData.m_fontMain);
  const LPCWSTR labels[] = {L"File", L"Edit", L"View"};
  for (int index = 0; index < 3; ++index) {
    SCOPED_TRACE(index);
    const LPCWSTR label = labels[index];
    const auto* item = dynamic_cast<const CDovoToolbarMenuButton*>(m_bar.GetButton(index));
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->m_bArrow);
    const CRect rect = item->m_rect;
    const COLORREF background = canvas.pixel(rect.left + 1, rect.top + 1);
    const std::pair<int, int> ink = InkColumns(canvas, rect, background);
    ASSERT_LT(ink.first, ink.second) << "the text is drawn";
    // Only the text is drawn: its ink is no wider than the text.
    EXPECT_LE(ink.second - ink.first, dc.GetTextExtent(label).cx + 1);
  }
  dc.SelectObject(oldFont);
}

TEST_F(MenuBarFrameTest, AFrameWithItsMenuBarAndAMaximizedChild) {
  m_bar.SetMaximizeMode(TRUE, &MakeChild(WS_OVERLAPPEDWINDOW));
  m_frame->RecalcLayout();
  CRect client;
  m_frame->GetClientRect(client);
  m_bar.MoveWindow(0, 0, client.Width(), m_bar.CalcFixedLayout(FALSE, TRUE).cy);
  m_bar.AdjustLocations();
  m_bar.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_FRAME);
  const wintest::MemoryCanvas canvas = wintest::captureWindow(m_frameHandle);
  ASSERT_TRUE(canvas.valid());
  EXPECT_TRUE(wintest::savePng(canvas, TEST_OUTPUT_DIR "/menubar-frame.png"));
  // The close button ends at the bar's right edge.
  CRect barClient;
  m_bar.GetClientRect(barClient);
  EXPECT_EQ(m_bar.GetButton(m_bar.GetCount() - 1)->m_rect.right, barClient.right);
}

}  // namespace
