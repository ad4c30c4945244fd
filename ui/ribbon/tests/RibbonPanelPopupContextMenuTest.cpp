/*
 * Opens a real popup from a button and checks when a right click or a key asks the ribbon for a
 * context menu, and for which element. The messages go to the popup's bar, which calls
 * OnShowRibbonContextMenu on the ribbon; the ribbon here stores the request, and the tests compare
 * its window, point and element. The popup holds copies of the owner's sub-items, so a test looks
 * up the copy first and expects that pointer back.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "testing/win32/ui/SandboxedApplication.h"
#include "testing/win32/win32/MessagePump.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonButton.h"
#include "ui/ribbon/CDovoRibbonPanel.h"
#include "ui/ribbon/CDovoRibbonPanelMenu.h"
#include "ui/ribbon/tests/RibbonPopupSeams.h"
#include "testing/win32/ui/RibbonDock.h"
#include "ui/ribbon/tests/RibbonTestSupport.h"

namespace {

using Seams = ribbontest::PopupSeams;

constexpr UINT kCut = 0x9401;
constexpr UINT kCopy = 0x9402;

struct ShownMenu {
  CWnd* window;
  CPoint point;
  CDovoBaseRibbonElement* element;
};

// Records the context menus it is asked for instead of tracking them.
class RecordingRibbon : public CDovoRibbonBar {
 public:
  // Tracking a real menu would block the test until it was dismissed. The stored element belongs
  // to the popup, so compare it while the popup is open.
  BOOL OnShowRibbonContextMenu(CWnd* pWnd, int x, int y, CDovoBaseRibbonElement* pHit) override {
    m_shown.push_back({pWnd, CPoint(x, y), pHit});
    return TRUE;
  }
  std::vector<ShownMenu> m_shown;
};

// A shown frame whose ribbon opens a popup of Cut and Copy.
class RibbonPanelPopupContextMenuTest : public testing::Test {
 protected:
  void SetUp() override {
    // Not held by a smart pointer, because a CFrameWnd deletes itself once its window is
    // destroyed.
    m_frame = new wintest::RibbonRecordingFrame<CFrameWnd>;
    ASSERT_TRUE(m_frame->Create(nullptr, L"Ribbon", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(40, 40, 640, 480)));
    m_window = m_frame->GetSafeHwnd();
    ASSERT_TRUE(wintest::CreateRibbonWindow(m_ribbon, m_frame));
    m_owner = std::make_unique<CDovoRibbonButton>(kCut, L"Edit");
    m_owner->AddSubItem(std::make_unique<CDovoRibbonButton>(kCut, L"Cut"));
    m_owner->AddSubItem(std::make_unique<CDovoRibbonButton>(kCopy, L"Copy"));
    m_owner->SetParentRibbonBar(&m_ribbon);
    CClientDC dc(&m_ribbon);
    // The button lies in no panel that would lay it out, so its text is measured and its rectangle
    // set by hand.
    m_owner->OnCalcTextSize(&dc);
    m_owner->m_rect = CRect(CPoint(10, 10), m_owner->GetSize(&dc));
  }

  void TearDown() override {
    // The popup goes before the button that opened it, and both before the frame; messages still
    // queued then run before the globals are reset.
    if (m_owner) m_owner->ClosePopupMenu();
    m_owner.reset();
    if (::IsWindow(m_window)) m_frame->DestroyWindow();
    wintest::pumpPendingMessages();
    DovoResetPopupMenuBarGlobals();
  }

  CDovoRibbonPanelMenu* Open() {
    if (!m_owner->OnShowPopupMenu()) return nullptr;
    return dynamic_cast<CDovoRibbonPanelMenu*>(m_owner->m_pPopupMenu);
  }

  static CDovoBaseRibbonElement* Copy(CDovoRibbonPanelMenu& popup, UINT id) {
    return popup.GetRibbonBar()->GetPanel()->FindByID(id);
  }

  // The element's top left corner on the screen.
  static CPoint OnScreen(CDovoRibbonPanelMenu& popup, const CDovoBaseRibbonElement& element) {
    CPoint corner = element.GetRect().TopLeft();
    popup.GetRibbonBar()->ClientToScreen(&corner);
    return corner;
  }

  SandboxedApplication m_application;
  Seams m_seams{CPoint(300, 300)};
  ribbontest::FixedTextMeasure m_measure;
  wintest::RibbonRecordingFrame<CFrameWnd>* m_frame = nullptr;
  HWND m_window = nullptr;
  RecordingRibbon m_ribbon;
  std::unique_ptr<CDovoRibbonButton> m_owner;
};

TEST_F(RibbonPanelPopupContextMenuTest, ARightClickAsksTheRibbonForTheMenuOfTheElementUnderIt) {
  CDovoRibbonPanelMenu* popup = Open();
  ASSERT_NE(nullptr, popup);
  CDovoRibbonPanelMenuBar* bar = popup->GetRibbonBar();
  CDovoBaseRibbonElement* copy = Copy(*popup, kCopy);
  ASSERT_NE(nullptr, copy);
  // Three pixels inside the corner, so that the point hits the element. WM_CONTEXTMENU carries
  // screen coordinates, hence the conversion.
  const CPoint point = OnScreen(*popup, *copy) + CSize(3, 3);
  bar->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(bar->GetSafeHwnd()), MAKELPARAM(point.x, point.y));
  ASSERT_EQ(1u, m_ribbon.m_shown.size());
  EXPECT_EQ(bar, m_ribbon.m_shown[0].window);
  EXPECT_EQ(point, m_ribbon.m_shown[0].point);
  EXPECT_EQ(copy, m_ribbon.m_shown[0].element);
}

TEST_F(RibbonPanelPopupContextMenuTest, TheMenuKeyAndShiftF10ShowTheMenuAtTheFocusedElement) {
  CDovoRibbonPanelMenu* popup = Open();
  ASSERT_NE(nullptr, popup);
  CDovoRibbonPanelMenuBar* bar = popup->GetRibbonBar();
  CDovoBaseRibbonElement* copy = Copy(*popup, kCopy);
  ASSERT_NE(nullptr, copy);
  copy->m_bIsFocused = TRUE;
  // F10 counts with Shift alone; the last case shows that without it no menu is asked for.
  const struct {
    UINT key;
    BOOL shift;
    BOOL shows;
  } cases[] = {{VK_APPS, FALSE, TRUE}, {VK_F10, TRUE, TRUE}, {VK_F10, FALSE, FALSE}};
  for (const auto& c : cases) {
    m_ribbon.m_shown.clear();
    BYTE keys[256] = {};
    ::GetKeyboardState(keys);
    // 0x80 is the bit that marks a key as down. The rest of the table stays as read, and Shift is
    // released again right after the call so that it does not reach the next case.
    keys[VK_SHIFT] = c.shift ? 0x80 : 0;
    ::SetKeyboardState(keys);
    const BOOL taken = bar->OnKey(c.key);
    keys[VK_SHIFT] = 0;
    ::SetKeyboardState(keys);
    ASSERT_EQ(c.shows ? 1u : 0u, m_ribbon.m_shown.size()) << c.key << " shift " << c.shift;
    if (!c.shows) continue;
    EXPECT_TRUE(taken) << c.key;
    // With no mouse point to go by, the menu appears at the element's top left corner, without the
    // offset used for clicks.
    EXPECT_EQ(OnScreen(*popup, *copy), m_ribbon.m_shown[0].point) << c.key;
    EXPECT_EQ(copy, m_ribbon.m_shown[0].element) << c.key;
  }
}

TEST_F(RibbonPanelPopupContextMenuTest, PopupsThatKeepTheMenuAwayShowNone) {
  // Floaty and FloatyToolbar both set m_bFloaty; the second also sets m_bQATPopup, which brings
  // the menu back.
  enum class Keep { Nothing, NotAllowed, Floaty, FloatyToolbar, CompactOwner, LeftButtonHeld };
  const struct {
    Keep keep;
    BOOL shows;
  } cases[] = {{Keep::Nothing, TRUE},       {Keep::NotAllowed, FALSE},   {Keep::Floaty, FALSE},
               {Keep::FloatyToolbar, TRUE}, {Keep::CompactOwner, FALSE}, {Keep::LeftButtonHeld, FALSE}};
  for (const auto& c : cases) {
    m_ribbon.m_shown.clear();
    // This flag sits on the owner and is set before the popup opens; the others sit on the bar,
    // which exists only afterwards.
    m_owner->m_bAllCompactMode = c.keep == Keep::CompactOwner;
    CDovoRibbonPanelMenu* popup = Open();
    ASSERT_NE(nullptr, popup);
    CDovoRibbonPanelMenuBar* bar = popup->GetRibbonBar();
    bar->m_bContextMenuAllowed = c.keep != Keep::NotAllowed;
    bar->m_bFloaty = c.keep == Keep::Floaty || c.keep == Keep::FloatyToolbar;
    bar->m_bQATPopup = c.keep == Keep::FloatyToolbar;
    const CPoint point = OnScreen(*popup, *Copy(*popup, kCut)) + CSize(3, 3);
    BYTE keys[256] = {};
    ::GetKeyboardState(keys);
    keys[VK_LBUTTON] = c.keep == Keep::LeftButtonHeld ? 0x80 : 0;
    ::SetKeyboardState(keys);
    bar->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(bar->GetSafeHwnd()), MAKELPARAM(point.x, point.y));
    keys[VK_LBUTTON] = 0;
    ::SetKeyboardState(keys);
    EXPECT_EQ(c.shows ? 1u : 0u, m_ribbon.m_shown.size()) << static_cast<int>(c.keep);
    // The next case needs a new popup, as the flags set above belong to this one's bar.
    m_owner->ClosePopupMenu();
    wintest::pumpPendingMessages();
  }
}

TEST_F(RibbonPanelPopupContextMenuTest, TheMenuClosesAnOpenSubmenuFirst) {
  auto cut = std::make_unique<CDovoRibbonButton>(kCut, L"Cut");
  cut->AddSubItem(std::make_unique<CDovoRibbonButton>(kCopy, L"Copy"));
  // Replaces the two plain items of SetUp by a single Cut that has a submenu of its own.
  m_owner->RemoveAllSubItems();
  m_owner->AddSubItem(std::move(cut));
  CDovoRibbonPanelMenu* popup = Open();
  ASSERT_NE(nullptr, popup);
  auto* copy = dynamic_cast<CDovoRibbonButton*>(Copy(*popup, kCut));
  ASSERT_NE(nullptr, copy);
  ASSERT_TRUE(copy->OnShowPopupMenu());
  ASSERT_TRUE(copy->IsDroppedDown());
  // The handle is kept because the popup object may be gone by the time the window is checked.
  const HWND submenu = copy->m_pPopupMenu->GetSafeHwnd();
  CDovoRibbonPanelMenuBar* bar = popup->GetRibbonBar();
  const CPoint point = OnScreen(*popup, *copy) + CSize(3, 3);
  bar->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(bar->GetSafeHwnd()), MAKELPARAM(point.x, point.y));
  wintest::pumpPendingMessages();
  EXPECT_EQ(1u, m_ribbon.m_shown.size());
  EXPECT_FALSE(::IsWindow(submenu));
}

}  // namespace
