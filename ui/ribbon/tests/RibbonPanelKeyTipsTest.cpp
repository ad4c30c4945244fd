#include <afxwin.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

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
    cut->AddSubItem(Item(kValuesId, L"Values", L"A"));
    cut->AddSubItem(Item(kLinksId, L"Links", L"L"));
    auto formats = Item(kFormatsId, L"Formats", L"F");
    formats->AddSubItem(Item(kPlainFormatId, L"Plain", L"T"));
    cut->AddSubItem(std::move(formats));
    m_special = cut;
  }
  void TearDown() override {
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
    AltDown();
    AltUp();
    ASSERT_TRUE(Key('H'));
    ASSERT_EQ(m_ribbon.GetKeyTipLevel(), m_home);
  }
  // The popup a button opened, once the idle update that follows its opening ran.
  static CDovoRibbonPanelMenu* OpenPopupOf(CDovoBaseRibbonElement* button, CFrameWnd* frame) {
    auto* popup = dynamic_cast<CDovoRibbonPanelMenu*>(button->m_pPopupMenu);
    if (popup == nullptr || !::IsWindow(popup->GetSafeHwnd())) return nullptr;
    wintest::pumpPendingMessages();
    popup->GetRibbonBar()->OnUpdateCmdUI(frame, TRUE);
    return popup;
  }

  CDovoBaseRibbonElement* m_special = nullptr;
};

TEST_F(RibbonPanelKeyTipsTest, AMenuButtonsKeyTipOpensItsPopupWhichShowsTheTipsOfItsItemsAndTakesThem) {
  OpenHomeKeyTips();
  EXPECT_FALSE(m_special->GetRect().IsRectEmpty());
  EXPECT_TRUE(Key('X'));
  CDovoRibbonPanelMenu* popup = OpenPopupOf(m_special, m_frame);
  ASSERT_NE(popup, nullptr) << "the key tip opens the menu";
  HWND popupWindow = popup->GetSafeHwnd();
  EXPECT_TRUE(m_special->IsDroppedDown());
  EXPECT_EQ(m_ribbon.GetKeyboardNavLevel(), 1);
  CDovoRibbonPanel* shown = popup->GetRibbonBar()->GetPanel();
  EXPECT_EQ(m_ribbon.GetKeyTipPanel(), shown);
  EXPECT_EQ(m_ribbon.GetKeyTipLevel(), nullptr);
  EXPECT_EQ(ShownKeyTips(), (std::vector<CString>{L"A", L"L", L"F"})) << "only the popup's items show tips";
  std::vector<CDovoBaseRibbonElement*> inPopup;
  shown->GetElements(inPopup);
  for (int index = 0; index < m_ribbon.GetKeyTipCount(); ++index) {
    CDovoBaseRibbonElement* element = m_ribbon.GetKeyTip(index)->GetElement();
    EXPECT_NE(std::find(inPopup.begin(), inPopup.end(), element), inPopup.end())
        << "the tips stand on the popup's copies";
  }
  wintest::pumpPendingMessages();
  EXPECT_TRUE(::IsWindow(popupWindow) && ::IsWindowVisible(popupWindow)) << "the popup stays open for the keys";

  EXPECT_TRUE(Key('L'));
  EXPECT_EQ(Commands(), std::vector<UINT>{kLinksId});
  EXPECT_FALSE(::IsWindow(popupWindow)) << "the command closes the popup";
  EXPECT_EQ(m_ribbon.GetKeyboardNavLevel(), -1);
  EXPECT_EQ(m_ribbon.GetKeyTipPanel(), nullptr);
  EXPECT_EQ(m_ribbon.GetKeyTipCount(), 0);
}

TEST_F(RibbonPanelKeyTipsTest, EscapeFromThePopupsTipsGoesBackToTheTipsOfTheCategoryItWasOpenedFrom) {
  OpenHomeKeyTips();
  const std::vector<CString> homeTips = ShownKeyTips();
  ASSERT_TRUE(Key('X'));
  CDovoRibbonPanelMenu* popup = OpenPopupOf(m_special, m_frame);
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(m_ribbon.GetKeyTipPanel(), popup->GetRibbonBar()->GetPanel());

  Key(VK_ESCAPE);
  wintest::pumpPendingMessages();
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

}  // namespace
}  // namespace ribbontest
