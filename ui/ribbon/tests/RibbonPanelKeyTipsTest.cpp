/*
 * Follows key tips from the docked ribbon into the popups that its buttons, collapsed panels and
 * tabs open, and back again. A test taps Alt, presses a tab's key and then the key of something
 * that opens a popup; OpenPopupOf fetches that popup and runs its idle update, which brings up the
 * tips there. The state lives in the main ribbon: GetKeyTipLevel gives the category whose tips
 * show, GetKeyTipPanel the popup's panel, and GetKeyboardNavLevel is -1 once key tips have ended.
 * Escape goes back one step, while running a command ends the whole chain.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/ribbon/CDovoRibbonPanelMenu.h"
#include "ui/ribbon/CDovoRibbonPanelMenuBar.h"
#include "ui/ribbon/tests/DockedRibbonTest.h"

namespace ribbontest {
namespace {

constexpr UINT kValuesId = 0x8402;
constexpr UINT kLinksId = 0x8403;
constexpr UINT kFormatsId = 0x8404;
constexpr UINT kPlainFormatId = 0x8405;

// The docked ribbon whose Cut button on the Home tab (key tip X) has a menu:
// Values (A), Links (L) and a submenu Formats (F) holding Plain (T).
class RibbonPanelKeyTipsTest : public DockedRibbonTest {
 public:
  void SetUp() override {
    DockedRibbonTest::SetUp();
    // Cut keeps the place the layout gave it and gains a menu.
    auto* cut = dynamic_cast<CDovoRibbonButton*>(m_cut);
    ASSERT_NE(cut, nullptr);
    // The order matters to the tests: they expect the tips as A, L, F and find Formats at index 2.
    cut->AddSubItem(Item(kValuesId, L"Values", L"A"));
    cut->AddSubItem(Item(kLinksId, L"Links", L"L"));
    auto formats = Item(kFormatsId, L"Formats", L"F");
    formats->AddSubItem(Item(kPlainFormatId, L"Plain", L"T"));
    cut->AddSubItem(std::move(formats));
    m_special = cut;
  }
  void TearDown() override {
    // A test can end with its popup still open, also when a fatal check cuts it short. The popup
    // has to go, and its messages be handled, before the base class takes the frame down.
    if (CDovoPopupMenu* open = CDovoPopupMenu::GetActiveMenu()) open->SendMessage(WM_CLOSE);
    wintest::pumpPendingMessages();
    DockedRibbonTest::TearDown();
  }
  static std::unique_ptr<CDovoRibbonButton> Item(UINT id, LPCTSTR text, LPCTSTR keys) {
    auto item = std::make_unique<CDovoRibbonButton>(id, text);
    item->SetKeys(keys);
    return item;
  }
  // Alt tapped, then the Home tab's key tip: the category's tips show.
  void OpenHomeKeyTips() {
    // The fatal checks in here return from this helper and not from the test, which goes on after
    // a failure.
    AltDown();
    AltUp();
    ASSERT_TRUE(Key('H'));
    ASSERT_EQ(m_ribbon.GetKeyTipLevel(), m_home);
  }
  // The Home tab's one panel shown as a single button (key tip C) that opens
  // it as a popup.
  void CollapseClipboard() {
    m_clipboard = m_home->GetPanel(0);
    m_clipboard->SetKeys(L"C");
    m_clipboard->SetAlwaysCollapsed();
    // The category lays its panels out anew when its width changes.
    CRect frame;
    m_frame->GetWindowRect(frame);
    m_frame->SetWindowPos(nullptr, 0, 0, frame.Width() + 1, frame.Height(), SWP_NOMOVE | SWP_NOZORDER);
    m_frame->RecalcLayout();
    wintest::pumpPendingMessages();
    ASSERT_TRUE(m_clipboard->IsCollapsed());
    // An empty rectangle shows that Cut no longer has a place on the ribbon itself, so it can be
    // reached through the panel's popup.
    ASSERT_TRUE(m_cut->GetRect().IsRectEmpty());
  }
  // The screen around a window, with the key tips that stand over it: they
  // are windows of their own.
  static wintest::MemoryCanvas ScreenAround(HWND window) {
    CRect area;
    ::GetWindowRect(window, area);
    // The margin takes in tips that reach past the popup's edges.
    area.InflateRect(24, 24);
    HDC screen = ::GetDC(nullptr);
    // The lambda copies from the screen's device context, so that is released after the drawing is
    // done.
    wintest::MemoryCanvas canvas = wintest::renderDrawing(area.Size(), [&](HDC dc) {
      ::BitBlt(dc, 0, 0, area.Width(), area.Height(), screen, area.left, area.top, SRCCOPY);
    });
    ::ReleaseDC(nullptr, screen);
    return canvas;
  }
  // The popup a button opened, once the idle update that follows its opening ran.
  static CDovoRibbonPanelMenu* OpenPopupOf(CDovoBaseRibbonElement* button, CFrameWnd* frame) {
    // Null when the button has no popup or the popup's window is already gone; the tests check for
    // it before they go on.
    auto* popup = dynamic_cast<CDovoRibbonPanelMenu*>(button->m_pPopupMenu);
    if (popup == nullptr || !::IsWindow(popup->GetSafeHwnd())) return nullptr;
    wintest::pumpPendingMessages();
    // Pumping messages does not run the idle update, so it is called by hand. Until then the
    // ribbon shows no tips at all, as the first test checks right after the key.
    popup->GetRibbonBar()->OnUpdateCmdUI(frame, TRUE);
    return popup;
  }

  CDovoBaseRibbonElement* m_special = nullptr;
  CDovoRibbonPanel* m_clipboard = nullptr;
};

TEST_F(RibbonPanelKeyTipsTest, AMenuButtonsKeyTipOpensItsPopupWhichShowsTheTipsOfItsItemsAndTakesThem) {
  OpenHomeKeyTips();
  ASSERT_FALSE(m_special->GetRect().IsRectEmpty());
  EXPECT_TRUE(Key('X'));
  EXPECT_TRUE(ShownKeyTips().empty()) << "the category's tips do not stand over the opening menu";
  CDovoRibbonPanelMenu* popup = OpenPopupOf(m_special, m_frame);
  ASSERT_NE(popup, nullptr) << "the key tip opens the menu";
  // Kept because the popup object can't be asked once the command has closed it, while IsWindow
  // still answers for a handle.
  HWND popupWindow = popup->GetSafeHwnd();
  EXPECT_TRUE(m_special->IsDroppedDown());
  EXPECT_EQ(m_ribbon.GetKeyboardNavLevel(), 1);
  CDovoRibbonPanel* shown = popup->GetRibbonBar()->GetPanel();
  EXPECT_EQ(m_ribbon.GetKeyTipPanel(), shown);
  EXPECT_EQ(m_ribbon.GetKeyTipLevel(), nullptr);
  // Plain's T is missing here: a submenu's items get their tips when the submenu itself opens.
  EXPECT_EQ(ShownKeyTips(), (std::vector<CString>{L"A", L"L", L"F"})) << "only the popup's items show tips";
  std::vector<CDovoBaseRibbonElement*> inPopup;
  // The popup shows copies of the items, so the tips are matched against the elements of its panel
  // and not against those added to Cut.
  shown->GetElements(inPopup);
  for (int index = 0; index < m_ribbon.GetKeyTipCount(); ++index) {
    CDovoBaseRibbonElement* element = m_ribbon.GetKeyTip(index)->GetElement();
    EXPECT_NE(std::find(inPopup.begin(), inPopup.end(), element), inPopup.end())
        << "the tips stand on the popup's copies";
  }
  wintest::pumpPendingMessages();
  EXPECT_TRUE(::IsWindow(popupWindow) && ::IsWindowVisible(popupWindow)) << "the popup stays open for the keys";
  EXPECT_TRUE(wintest::savePng(ScreenAround(popupWindow), std::string(TEST_OUTPUT_DIR "/ribbon-menu-key-tips.png")));

  EXPECT_TRUE(Key('L'));
  // The key lands on a copy, yet the command sent is that of the item, and it is sent once.
  EXPECT_EQ(Commands(), std::vector<UINT>{kLinksId});
  EXPECT_FALSE(::IsWindow(popupWindow)) << "the command closes the popup";
  EXPECT_EQ(m_ribbon.GetKeyboardNavLevel(), -1);
  EXPECT_EQ(m_ribbon.GetKeyTipPanel(), nullptr);
  EXPECT_EQ(m_ribbon.GetKeyTipCount(), 0);
}

TEST_F(RibbonPanelKeyTipsTest, EscapeFromThePopupsTipsGoesBackToTheTipsOfTheCategoryItWasOpenedFrom) {
  OpenHomeKeyTips();
  // Taken before X is pressed, since opening the menu hides the category's tips.
  const std::vector<CString> homeTips = ShownKeyTips();
  ASSERT_TRUE(Key('X'));
  CDovoRibbonPanelMenu* popup = OpenPopupOf(m_special, m_frame);
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(m_ribbon.GetKeyTipPanel(), popup->GetRibbonBar()->GetPanel());

  Key(VK_ESCAPE);
  wintest::pumpPendingMessages();
  // The level is 1 with the menu's tips showing too, so the two checks below are what tells the
  // category's tips from the popup's.
  EXPECT_EQ(m_ribbon.GetKeyboardNavLevel(), 1);
  EXPECT_EQ(m_ribbon.GetKeyTipLevel(), m_home);
  EXPECT_EQ(m_ribbon.GetKeyTipPanel(), nullptr);
  EXPECT_EQ(ShownKeyTips(), homeTips);
  EXPECT_TRUE(RibbonHasFocus());
  EXPECT_TRUE(Commands().empty());
}

TEST_F(RibbonPanelKeyTipsTest, ASubmenuShowsItsOwnTipsAndLeftGoesBackToThoseOfTheMenuItCameFrom) {
  OpenHomeKeyTips();
  ASSERT_TRUE(Key('X'));
  CDovoRibbonPanelMenu* popup = OpenPopupOf(m_special, m_frame);
  ASSERT_NE(popup, nullptr);
  // The first menu stays open under its submenu, so this pointer still holds when the submenu has
  // closed and the tips return to it.
  CDovoRibbonPanel* menuPanel = popup->GetRibbonBar()->GetPanel();
  CDovoBaseRibbonElement* formats = menuPanel->GetElement(2);
  ASSERT_EQ(formats->GetID(), kFormatsId);

  EXPECT_TRUE(Key('F'));
  CDovoRibbonPanelMenu* submenu = OpenPopupOf(formats, m_frame);
  ASSERT_NE(submenu, nullptr) << "the submenu's key tip opens it";
  HWND submenuWindow = submenu->GetSafeHwnd();
  EXPECT_EQ(m_ribbon.GetKeyTipPanel(), submenu->GetRibbonBar()->GetPanel());
  EXPECT_EQ(ShownKeyTips(), std::vector<CString>{L"T"});

  // Left closes the submenu from its own keys.
  submenu->SendMessage(WM_KEYDOWN, VK_LEFT);
  wintest::pumpPendingMessages();
  EXPECT_FALSE(::IsWindow(submenuWindow));
  EXPECT_EQ(m_ribbon.GetKeyTipPanel(), menuPanel) << "back to the tips of the menu the submenu came from";
  EXPECT_EQ(ShownKeyTips(), (std::vector<CString>{L"A", L"L", L"F"}));
  EXPECT_TRUE(Commands().empty());
}

TEST_F(RibbonPanelKeyTipsTest, EnterOnTheMenusSelectedItemRunsItAndEndsTheKeyTips) {
  OpenHomeKeyTips();
  ASSERT_TRUE(Key('X'));
  CDovoRibbonPanelMenu* popup = OpenPopupOf(m_special, m_frame);
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(m_ribbon.GetKeyTipPanel(), popup->GetRibbonBar()->GetPanel());
  // Sent to the popup's own window, with no arrow key before it, so what runs is the item selected
  // on opening.
  popup->SendMessage(WM_KEYDOWN, VK_RETURN);
  EXPECT_EQ(Commands(), std::vector<UINT>{kValuesId}) << "the menu opened on its first item";
  EXPECT_EQ(m_ribbon.GetKeyboardNavLevel(), -1);
  EXPECT_EQ(m_ribbon.GetKeyTipCount(), 0);
}

TEST_F(RibbonPanelKeyTipsTest, AMenuClosedOtherwiseTakesItsTipsWithIt) {
  OpenHomeKeyTips();
  ASSERT_TRUE(Key('X'));
  CDovoRibbonPanelMenu* popup = OpenPopupOf(m_special, m_frame);
  ASSERT_NE(popup, nullptr);
  ASSERT_NE(m_ribbon.GetKeyTipPanel(), nullptr);
  // As a click elsewhere closes it.
  m_special->ClosePopupMenu();
  wintest::pumpPendingMessages();
  // The panel is destroyed along with its popup; a pointer kept in the ribbon would be left
  // dangling.
  EXPECT_EQ(m_ribbon.GetKeyTipPanel(), nullptr) << "the panel went with the popup";
  EXPECT_EQ(m_ribbon.GetKeyTipCount(), 0) << "so did the tips that stood on its copies";
}

TEST_F(RibbonPanelKeyTipsTest, TheTipsFollowTheMenuWhenItIsLaidOutAgain) {
  OpenHomeKeyTips();
  ASSERT_TRUE(Key('X'));
  CDovoRibbonPanelMenu* popup = OpenPopupOf(m_special, m_frame);
  ASSERT_NE(popup, nullptr);
  ASSERT_GT(m_ribbon.GetKeyTipCount(), 0);
  CDovoRibbonKeyTip* first = m_ribbon.GetKeyTip(0);
  ASSERT_NE(first->GetSafeHwnd(), nullptr);
  CRect before;
  first->GetWindowRect(before);
  CRect menu;
  popup->GetWindowRect(menu);
  // SWP_NOSIZE makes the two zeros count for nothing: the popup moves 40 right and 30 down and
  // keeps its size.
  popup->SetWindowPos(nullptr, menu.left + 40, menu.top + 30, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  // The tips are windows of their own and don't move with the popup; this call puts them in place
  // again. A tip at (100, 200) has to end up at (140, 230).
  popup->GetRibbonBar()->AdjustLocations();
  CRect after;
  first->GetWindowRect(after);
  EXPECT_EQ(after.TopLeft(), before.TopLeft() + CSize(40, 30));
}

TEST_F(RibbonPanelKeyTipsTest, ACollapsedPanelsKeyTipOpensItsPopupWithTheTipsOfItsElements) {
  CollapseClipboard();
  OpenHomeKeyTips();
  EXPECT_TRUE(Key('C'));
  // A collapsed panel's popup belongs to the single button that stands for the panel.
  CDovoRibbonPanelMenu* popup = OpenPopupOf(&m_clipboard->GetDefaultButton(), m_frame);
  ASSERT_NE(popup, nullptr) << "the panel's key tip opens its popup";
  CDovoRibbonPanel* shown = popup->GetRibbonBar()->GetPanel();
  EXPECT_EQ(m_ribbon.GetKeyTipPanel(), shown);
  // C, the panel's own tip, is gone; what shows are the tips of the elements inside.
  EXPECT_EQ(ShownKeyTips(), (std::vector<CString>{L"V", L"X"}));

  // Cut's menu opens from its copy in the popup; Escape comes back to the popup's tips.
  EXPECT_TRUE(Key('X'));
  CDovoRibbonPanelMenu* menu = OpenPopupOf(shown->GetElement(1), m_frame);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(ShownKeyTips(), (std::vector<CString>{L"A", L"L", L"F"}));
  EXPECT_EQ(m_ribbon.GetKeyTipPanel(), menu->GetRibbonBar()->GetPanel());
  // Two popups are open, and Escape closes just the upper one: the tips go back to the panel's
  // popup and not to the Home tab.
  Key(VK_ESCAPE);
  EXPECT_EQ(m_ribbon.GetKeyTipPanel(), shown) << "back to the tips of the popup the menu came from";
  EXPECT_EQ(ShownKeyTips(), (std::vector<CString>{L"V", L"X"}));
}

TEST_F(RibbonPanelKeyTipsTest, TheTipOfAMenuButtonInACollapsedPanelOpensItsMenuFromThePanelsPopup) {
  CollapseClipboard();
  OpenHomeKeyTips();
  // One key opens two popups in turn: the panel's, and from the copy of Cut inside it, Cut's menu.
  EXPECT_TRUE(Key('X')) << "the hidden button's tip is still the category's";
  // Read directly and not through OpenPopupOf, which would run this popup's idle update too early
  // for the check further down.
  CDovoRibbonPanelMenu* popup = dynamic_cast<CDovoRibbonPanelMenu*>(m_clipboard->GetDefaultButton().m_pPopupMenu);
  ASSERT_NE(popup, nullptr) << "the panel opens as a popup";
  CDovoBaseRibbonElement* copy = popup->GetRibbonBar()->GetPanel()->GetElement(1);
  // Ties the copy to the button on the ribbon, so index 1 is known to be Cut before its menu is
  // looked for.
  ASSERT_EQ(copy->GetOriginal(), m_cut);
  CDovoRibbonPanelMenu* menu = OpenPopupOf(copy, m_frame);
  ASSERT_NE(menu, nullptr) << "the copy in the popup opens the menu";
  // The panel's popup, opened first, has its idle update only now.
  popup->GetRibbonBar()->OnUpdateCmdUI(m_frame, TRUE);
  EXPECT_EQ(m_ribbon.GetKeyTipPanel(), menu->GetRibbonBar()->GetPanel())
      << "the popup under the open menu keeps its tips back";
  EXPECT_EQ(ShownKeyTips(), (std::vector<CString>{L"A", L"L", L"F"}));
  // A command run two popups deep still ends the key tips altogether.
  EXPECT_TRUE(Key('A'));
  EXPECT_EQ(Commands(), std::vector<UINT>{kValuesId});
  EXPECT_EQ(m_ribbon.GetKeyboardNavLevel(), -1);
}

TEST_F(RibbonPanelKeyTipsTest, OnAMinimizedRibbonEscapeFromAMenuGoesBackToTheTipsOfTheCategoryPopup) {
  m_ribbon.ToggleMinimize();
  ASSERT_TRUE(m_ribbon.IsMinimized());
  AltDown();
  AltUp();
  ASSERT_TRUE(Key('H'));
  // On a minimized ribbon the tab's key opens the category as a popup, which hangs on the tab.
  auto* categoryPopup = dynamic_cast<CDovoRibbonPanelMenu*>(m_home->GetTab().m_pPopupMenu);
  ASSERT_NE(categoryPopup, nullptr);
  // The category the popup shows is the one whose tips count from here on, so the checks compare
  // with it and not with m_home.
  CDovoRibbonCategory* shown = categoryPopup->GetRibbonBar()->GetCategory();
  ASSERT_NE(shown, nullptr);
  // As the popup's idle update does; run here it would also disable Cut, which the frame has no handler for.
  m_ribbon.ShowKeyTipsForLevel(shown, FALSE);
  ASSERT_EQ(m_ribbon.GetKeyTipLevel(), shown);
  // Read after the call above, which puts the tips on the popup's category; Escape has to bring
  // back this same list.
  const std::vector<CString> categoryTips = ShownKeyTips();

  ASSERT_TRUE(Key('X'));
  CDovoBaseRibbonElement* copy = shown->GetPanel(0)->GetElement(1);
  ASSERT_EQ(copy->GetID(), kCutId);
  CDovoRibbonPanelMenu* menu = OpenPopupOf(copy, m_frame);
  ASSERT_NE(menu, nullptr) << "Cut's copy in the category popup opens its menu";
  EXPECT_EQ(m_ribbon.GetKeyTipPanel(), menu->GetRibbonBar()->GetPanel());
  EXPECT_EQ(ShownKeyTips(), (std::vector<CString>{L"A", L"L", L"F"}));

  // Closes Cut's menu and leaves the category popup open, so the tips return to a category and no
  // popup panel is set any more.
  Key(VK_ESCAPE);
  EXPECT_EQ(m_ribbon.GetKeyTipPanel(), nullptr);
  EXPECT_EQ(m_ribbon.GetKeyTipLevel(), shown) << "back to the tips of the category the popup shows";
  EXPECT_EQ(ShownKeyTips(), categoryTips);
}

}  // namespace
}  // namespace ribbontest
