#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/MessagePump.h"
#include "ui/ribbon/CDovoRibbonLabel.h"
#include "ui/ribbon/CDovoRibbonPanel.h"
#include "ui/ribbon/CDovoRibbonPanelMenu.h"
#include "ui/ribbon/CDovoRibbonStatusBar.h"
#include "ui/ribbon/CDovoRibbonStatusBarCustomizeButton.h"
#include "ui/ribbon/CDovoRibbonStatusBarPane.h"
#include "ui/ribbon/tests/RibbonStatusBarTestSupport.h"

namespace {

CPoint g_cursor;
SHORT g_leftButton = 0;

BOOL WINAPI FakeCursor(LPPOINT point) {
  *point = g_cursor;
  return TRUE;
}

SHORT WINAPI FakeKeyState(int key) { return key == VK_LBUTTON ? g_leftButton : 0; }

// A bar with a shown pane, a hidden one and an extended one, opened by a
// right click; the popup's cursor and the left button are the test's.
class RibbonStatusBarCustomizePopup : public ribbontest::StatusBarFrameTest {
 protected:
  void SetUp() override {
    g_cursor = CPoint(0, 0);
    g_leftButton = 0;
    CDovoRibbonPanelMenuBar::m_pfnGetCursorPos = FakeCursor;
    CDovoRibbonStatusBar::m_pfnGetAsyncKeyState = FakeKeyState;
    MakeBar();
    m_ready = new CDovoRibbonStatusBarPane(0x2001, L"Ready");
    m_caps = new CDovoRibbonStatusBarPane(0x2002, L"CAPS");
    m_bar.AddElement(m_ready, L"Status");
    m_bar.AddElement(m_caps, L"Caps Lock", FALSE);
    m_bar.AddExtendedElement(new CDovoRibbonStatusBarPane(0x3001, L"100%"), L"Zoom");
    Place(400, 24);
  }
  void TearDown() override {
    if (CDovoRibbonPanelMenu* popup = m_bar.GetCustomizePopup()) popup->CloseMenu();
    wintest::pumpPendingMessages();
    StatusBarFrameTest::TearDown();
    CDovoRibbonPanelMenuBar::m_pfnGetCursorPos = ::GetCursorPos;
    CDovoRibbonStatusBar::m_pfnGetAsyncKeyState = ::GetAsyncKeyState;
  }

  // A right click on the bar, as the system reports it.
  CDovoRibbonPanelMenu* RightClick() {
    CPoint at(20, 10);
    m_bar.ClientToScreen(&at);
    m_bar.SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(m_bar.GetSafeHwnd()), MAKELPARAM(at.x, at.y));
    return m_bar.GetCustomizePopup();
  }

  // The popup's copy of the item that shows and hides the element.
  static CDovoRibbonStatusBarCustomizeButton* ItemOf(CDovoRibbonPanelMenu& popup,
                                                     const CDovoBaseRibbonElement* element) {
    CDovoRibbonPanel* panel = popup.GetRibbonBar()->GetPanel();
    for (int i = 0; i < panel->GetCount(); ++i) {
      auto* item = dynamic_cast<CDovoRibbonStatusBarCustomizeButton*>(panel->GetElement(i));
      if (item != nullptr && item->GetLinkedElement() == element) return item;
    }
    return nullptr;
  }

  // The pointer moves onto the item and the left button goes down and up on it.
  static void Click(CDovoRibbonPanelMenu& popup, const CDovoBaseRibbonElement& item) {
    CDovoRibbonPanelMenuBar* bar = popup.GetRibbonBar();
    const CPoint point = item.GetRect().CenterPoint();
    g_cursor = point;
    bar->ClientToScreen(&g_cursor);
    const LPARAM at = MAKELPARAM(point.x, point.y);
    bar->SendMessage(WM_MOUSEMOVE, 0, at);
    bar->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
    bar->SendMessage(WM_LBUTTONUP, 0, at);
  }

  CDovoRibbonStatusBarPane* m_ready = nullptr;
  CDovoRibbonStatusBarPane* m_caps = nullptr;
};

// The popup is a menu of copies of the items, each tied to its element, under its title.
TEST_F(RibbonStatusBarCustomizePopup, ARightClickOpensAMenuOfTheItemsUnderItsTitle) {
  CDovoRibbonPanelMenu* popup = RightClick();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->IsWindowVisible());
  CDovoRibbonPanelMenuBar* bar = popup->GetRibbonBar();
  EXPECT_TRUE(bar->m_bIsMenuMode);
  EXPECT_TRUE(bar->m_bHasImageColumn);
  EXPECT_TRUE(bar->m_bCustomizeMenu && bar->m_bStatusBarMenu) << "the look tells this menu by both";
  EXPECT_FALSE(bar->m_bContextMenuAllowed) << "a right click in it opens no second menu";
  CDovoRibbonPanel* panel = bar->GetPanel();
  const auto& items = m_bar.GetCustomizeItems();
  ASSERT_EQ(panel->GetCount(), static_cast<int>(items.size()));
  const auto* title = dynamic_cast<CDovoRibbonLabel*>(panel->GetElement(0));
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->GetText(), CString(L"Status Bar Configuration"));
  for (int i = 0; i < panel->GetCount(); ++i) {
    EXPECT_NE(panel->GetElement(i), items[static_cast<size_t>(i)].get()) << i << " is a copy";
    EXPECT_EQ(panel->GetElement(i)->GetOriginal(), items[static_cast<size_t>(i)].get()) << i;
  }
  EXPECT_EQ(ItemOf(*popup, m_caps)->GetText(), CString(L"Caps Lock"));
  EXPECT_FALSE(ItemOf(*popup, m_caps)->GetRect().IsRectEmpty()) << "a hidden element keeps its item";
}

// A click shows the hidden element at once and leaves the popup open for the next.
TEST_F(RibbonStatusBarCustomizePopup, AClickShowsAHiddenElementAndThePopupStaysOpen) {
  CDovoRibbonPanelMenu* popup = RightClick();
  ASSERT_NE(popup, nullptr);
  const HWND window = popup->GetSafeHwnd();
  g_cursor = CPoint(500, 500);
  CDovoRibbonStatusBarCustomizeButton* caps = ItemOf(*popup, m_caps);
  ASSERT_NE(caps, nullptr);
  Click(*popup, *caps);
  EXPECT_TRUE(m_caps->IsVisible());
  EXPECT_FALSE(m_caps->GetRect().IsRectEmpty()) << "laid out at once";
  ASSERT_TRUE(::IsWindow(window)) << "the popup stays open";
  EXPECT_EQ(m_bar.GetCustomizePopup(), popup);
  Click(*popup, *ItemOf(*popup, m_ready));
  EXPECT_FALSE(m_ready->IsVisible());
  EXPECT_TRUE(m_ready->GetRect().IsRectEmpty());
  EXPECT_TRUE(::IsWindow(window));
}

TEST_F(RibbonStatusBarCustomizePopup, ASecondRightClickOpensNoSecondPopup) {
  CDovoRibbonPanelMenu* popup = RightClick();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(RightClick(), popup);
  EXPECT_EQ(CDovoPopupMenu::GetActiveMenu(), popup);
}

TEST_F(RibbonStatusBarCustomizePopup, WhileTheLeftButtonIsHeldNothingOpens) {
  g_leftButton = static_cast<SHORT>(0x8000);
  EXPECT_EQ(RightClick(), nullptr);
  EXPECT_EQ(CDovoPopupMenu::GetActiveMenu(), nullptr);
}

// The popup's items point at the elements: it closes before they go.
TEST_F(RibbonStatusBarCustomizePopup, RemovingTheElementsClosesTheOpenPopupFirst) {
  CDovoRibbonPanelMenu* popup = RightClick();
  ASSERT_NE(popup, nullptr);
  const HWND window = popup->GetSafeHwnd();
  m_bar.RemoveAll();
  EXPECT_FALSE(::IsWindow(window));
  EXPECT_EQ(m_bar.GetCustomizePopup(), nullptr);
  // A new popup lists only the title.
  popup = RightClick();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->GetRibbonBar()->GetPanel()->GetCount(), 1);
}

}  // namespace
