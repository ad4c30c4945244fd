#include <afxwin.h>
#include <gtest/gtest.h>

#include <vector>

#include "ui/bars/CDovoToolBar.h"
#include "ui/bars/CDovoToolbarMenuButton.h"
#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/docking/CDovoSmartDockingManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/frames/tests/FrameRoutingTestSupport.h"
#include "ui/menus/CDovoPopupMenu.h"

namespace {

using routingtest::FrameHolder;

// A menu opened from a button of the given bar; it is never shown.
class MenuFromBar {
 public:
  explicit MenuFromBar(CWnd* bar) : m_button(0, nullptr, -1, L"&Go") {
    m_button.m_pWndParent = bar;
    m_popup.m_pParentBtn = bar != nullptr ? &m_button : nullptr;
  }
  ~MenuFromBar() { m_popup.m_pParentBtn = nullptr; }
  MenuFromBar(const MenuFromBar&) = delete;
  MenuFromBar& operator=(const MenuFromBar&) = delete;

  CDovoPopupMenu& popup() { return m_popup; }

 private:
  CDovoToolbarMenuButton m_button;
  CDovoPopupMenu m_popup;
};

// While a smart docking drag shows its markers no menu opens.
TEST(FramePopupMenuHooksTest, NoMenuOpensDuringASmartDockingDrag) {
  FrameHolder holder;
  CDovoDockManager& manager = *holder.frame().GetDockManager();
  manager.m_pSDManager = new CDovoSmartDockingManager;
  MenuFromBar menu(nullptr);
  for (const BOOL started : {TRUE, FALSE}) {
    SCOPED_TRACE(started ? "markers shown" : "no drag");
    manager.m_pSDManager->m_bStarted = started;
    EXPECT_EQ(holder.frame().m_Impl.BeforePopupShown(&menu.popup()), !started);
  }
}

// A menu opened from a docked bar takes the keyboard to that bar, so that
// it goes on from there once the menu closes; a floating bar and a
// context menu leave the focus where it is.
TEST(FramePopupMenuHooksTest, AMenuFromADockedBarFocusesTheBar) {
  FrameHolder holder;
  CDovoToolBar docked;
  ASSERT_TRUE(docked.Create(&holder.frame(), WS_CHILD | WS_VISIBLE | CBRS_TOP, 0xE810));
  auto* miniFrame = new CDovoMiniFrameWnd;
  ASSERT_TRUE(miniFrame->Create(L"Floating", WS_POPUP | WS_VISIBLE, CRect(620, 120, 760, 170), &holder.frame()));
  CDovoToolBar floating;
  ASSERT_TRUE(floating.Create(miniFrame, WS_CHILD | WS_VISIBLE | CBRS_TOP, 0xE811));
  const struct {
    const char* what;
    CDovoToolBar* bar;
    BOOL focused;
  } cases[] = {{"docked bar", &docked, TRUE}, {"floating bar", &floating, FALSE}, {"context menu", nullptr, FALSE}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    holder.frame().SetFocus();
    MenuFromBar menu(c.bar);
    EXPECT_TRUE(holder.frame().m_Impl.BeforePopupShown(&menu.popup()));
    EXPECT_EQ(::GetFocus() != holder.handle(), c.focused);
    if (c.focused) {
      EXPECT_EQ(CWnd::GetFocus(), c.bar);
    }
  }
  floating.DestroyWindow();
  miniFrame->DestroyWindow();
  docked.DestroyWindow();
}

struct WinEvent {
  DWORD event;
  HWND window;
  LONG object;
  LONG child;
  bool operator==(const WinEvent& other) const {
    return event == other.event && window == other.window && object == other.object && child == other.child;
  }
};

std::vector<WinEvent> g_events;

void WINAPI RecordWinEvent(DWORD event, HWND window, LONG object, LONG child) {
  g_events.push_back({event, window, object, child});
}

// Accessibility tools hear a menu open and close: the end of the whole
// menu when a bar opened it, of a sub-menu otherwise.
TEST(FramePopupMenuHooksTest, AccessibilityToolsHearMenusOpenAndClose) {
  const BOOL savedSupport = dovoGlobalData.m_accessibilitySupport;
  const auto savedEntry = dovoGlobalData.m_pfnNotifyWinEvent;
  dovoGlobalData.m_accessibilitySupport = TRUE;
  dovoGlobalData.m_pfnNotifyWinEvent = &RecordWinEvent;
  FrameHolder holder;
  CDovoToolBar bar;
  ASSERT_TRUE(bar.Create(&holder.frame(), WS_CHILD | WS_VISIBLE | CBRS_TOP, 0xE810));
  const struct {
    const char* what;
    CDovoToolBar* bar;
    DWORD closing;
  } cases[] = {{"from a bar", &bar, EVENT_SYSTEM_MENUEND}, {"context menu", nullptr, EVENT_SYSTEM_MENUPOPUPEND}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    MenuFromBar menu(c.bar);
    g_events.clear();
    EXPECT_TRUE(holder.frame().OnShowPopupMenu(&menu.popup()));
    holder.frame().OnClosePopupMenu(&menu.popup());
    const std::vector<WinEvent> expected = {{EVENT_SYSTEM_MENUPOPUPSTART, nullptr, OBJID_WINDOW, CHILDID_SELF},
                                            {c.closing, nullptr, OBJID_WINDOW, CHILDID_SELF}};
    EXPECT_EQ(g_events, expected);
  }
  bar.DestroyWindow();
  dovoGlobalData.m_accessibilitySupport = savedSupport;
  dovoGlobalData.m_pfnNotifyWinEvent = savedEntry;
}

// The menu shown last is forgotten as it closes.
TEST(FramePopupMenuHooksTest, AClosingMenuIsNoLongerTheLastShown) {
  FrameHolder holder;
  HMENU items = ::CreatePopupMenu();
  ::AppendMenuW(items, MF_STRING, 100, L"Inbox");
  auto* menu = new CDovoPopupMenu;
  menu->m_bAutoDelete = TRUE;
  CPoint at(300, 60);
  holder.frame().ClientToScreen(&at);
  ASSERT_TRUE(menu->Create(&holder.frame(), at.x, at.y, items));
  const HWND window = menu->GetSafeHwnd();
  ASSERT_EQ(CDovoFrameImpl::GetLastShownPopup(), menu);
  holder.frame().OnClosePopupMenu(menu);
  EXPECT_EQ(CDovoFrameImpl::GetLastShownPopup(), nullptr);
  if (::IsWindow(window)) ::DestroyWindow(window);
}

}  // namespace
