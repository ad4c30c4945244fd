/*
 * Checks that tab strips follow a change of look and of the class-wide tab settings. The first
 * test creates real windows, switches the default look several times and reads the flags of a live
 * pane, next to a pane whose window is already destroyed. The second sets style numbers directly
 * on a tab window and checks the shape flags and border size. The settings and the default look
 * are shared, so the first test resets them at its end.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/docking/CDovoTabbedControlBar.h"
#include "ui/looks/office2003/CDovoVisualManager2003.h"

// A look that writes tab labels in capitals.
class UpperCaseLook : public CDovoVisualManager {
  // Looks are chosen by runtime class and created from it, so this one must support dynamic
  // creation.
  DECLARE_DYNCREATE(UpperCaseLook)

 public:
  BOOL IsTabLabelUpperCase() const override { return TRUE; }
};
IMPLEMENT_DYNCREATE(UpperCaseLook, CDovoVisualManager)

namespace {

// The pane is a popup without a parent, so no frame window is needed.
BOOL CreatePane(CDovoTabbedControlBar& pane) {
  return pane.CreateEx(0, AfxRegisterWndClass(0), L"", WS_POPUP | WS_VISIBLE, CRect(0, 0, 160, 120), nullptr, 0);
}

TEST(TabbedBarRestyleTest, EveryLivePaneTakesTheNewLookAndTheClassTabSettingsAtASwitch) {
  CDovoTabbedControlBar live, destroyed;
  ASSERT_TRUE(CreatePane(live));
  ASSERT_TRUE(CreatePane(destroyed));
  ASSERT_NE(live.GetTabWnd(), nullptr);
  EXPECT_EQ(live.GetTabWnd()->GetParent(), &live);
  // The object lives on without a window, so every switch below must cope with it.
  destroyed.DestroyWindow();
  // A tab shows whether automatic colours are on; with a second one the
  // strip, and so its border, shows.
  CStatic notes[2];
  for (int i = 0; i < 2; i++) {
    ASSERT_TRUE(notes[i].Create(L"", WS_CHILD, CRect(0, 0, 10, 10), live.GetTabWnd()));
    // AddTab returns the index of the new tab, which is expected to follow the order of the loop.
    ASSERT_EQ(live.GetTabWnd()->AddTab(&notes[i], L"Note", static_cast<UINT>(-1), FALSE), i);
  }

  const struct {
    CRuntimeClass* look;
    int style;
    BOOL autoColors;
    BOOL drawFrame;
    BOOL upperCase;
    BOOL style4;
    BOOL flat;
  } cases[] = {
      {RUNTIME_CLASS(CDovoVisualManager2003), 4, TRUE, FALSE, FALSE, TRUE, FALSE},
      {RUNTIME_CLASS(UpperCaseLook), 0, FALSE, TRUE, TRUE, FALSE, FALSE},
      {RUNTIME_CLASS(CDovoVisualManagerXP), 1, FALSE, TRUE, FALSE, FALSE, TRUE},
      {RUNTIME_CLASS(CDovoVisualManager), 0, TRUE, TRUE, FALSE, FALSE, FALSE},
  };
  CDovoTabbedControlBar::m_tabColors.Add(RGB(200, 0, 0));
  CDovoTabbedControlBar::m_tabColors.Add(RGB(0, 200, 0));
  for (const auto& c : cases) {
    // Style and automatic colours are set before the switch, because the switch is what carries
    // them to panes that already exist.
    CDovoTabbedControlBar::m_tabStyle = c.style;
    CDovoTabbedControlBar::m_autoColors = c.autoColors;
    CDovoVisualManager::SetDefaultManager(c.look);
    const CDovoTabWnd& tabs = *live.GetTabWnd();
    EXPECT_EQ(tabs.IsDrawFrame(), c.drawFrame) << c.look->m_lpszClassName;
    // Only the 2003 look turns the full frame line off; the XP look keeps it.
    EXPECT_EQ(tabs.IsFullFrameLine(), c.look != RUNTIME_CLASS(CDovoVisualManager2003)) << c.look->m_lpszClassName;
    EXPECT_EQ(tabs.IsLabelsUpperCase(), c.upperCase) << c.look->m_lpszClassName;
    EXPECT_EQ(tabs.IsStyle4(), c.style4) << c.style;
    EXPECT_EQ(tabs.IsHighlightTabs(), c.style4) << c.style;
    EXPECT_EQ(tabs.IsFlatTab(), c.flat) << c.style;
    EXPECT_EQ(tabs.IsAutoColor(), c.autoColors) << c.style;
    // With automatic colours the first tab takes the first entry of the table, otherwise -1 says
    // it has no colour of its own.
    EXPECT_EQ(tabs.GetTabBkColor(0), c.autoColors ? RGB(200, 0, 0) : static_cast<COLORREF>(-1)) << c.style;
    // Without automatic colours the built-in table is back.
    EXPECT_EQ(tabs.GetAutoColors().GetSize() == 2, c.autoColors) << c.style;
    EXPECT_EQ(tabs.GetTabBorderSize(), CDovoTabWnd::kDefaultBorderSize);
  }
  // A pane whose window is gone has no tab window left to restyle.
  EXPECT_EQ(destroyed.GetTabWnd(), nullptr);

  CDovoTabbedControlBar::m_tabStyle = 0;
  CDovoTabbedControlBar::m_autoColors = FALSE;
  CDovoTabbedControlBar::m_tabColors.RemoveAll();
  // The tabs are removed while the tab window still exists; destroying the pane takes it away.
  live.GetTabWnd()->RemoveAllTabs();
  live.DestroyWindow();
  CDovoVisualManager::SetDefaultManager(nullptr);
  CDovoVisualManager::DestroyInstance(TRUE);
}

TEST(TabbedBarRestyleTest, TheStyleNumberPicksOneTabShape) {
  const struct {
    int style;
    // Styles 0, 2 and 3 share the plain 3D shape, and 6 and 7 share style 6. The other numbers
    // have a shape of their own, so each row sets exactly one flag.
    BOOL flat, style4, style5, style6, style8, plain3D;
  } cases[] = {
      {0, FALSE, FALSE, FALSE, FALSE, FALSE, TRUE}, {1, TRUE, FALSE, FALSE, FALSE, FALSE, FALSE},
      {2, FALSE, FALSE, FALSE, FALSE, FALSE, TRUE}, {3, FALSE, FALSE, FALSE, FALSE, FALSE, TRUE},
      {4, FALSE, TRUE, FALSE, FALSE, FALSE, FALSE}, {5, FALSE, FALSE, TRUE, FALSE, FALSE, FALSE},
      {6, FALSE, FALSE, FALSE, TRUE, FALSE, FALSE}, {7, FALSE, FALSE, FALSE, TRUE, FALSE, FALSE},
      {8, FALSE, FALSE, FALSE, FALSE, TRUE, FALSE},
  };
  CDovoTabWnd tabs;
  for (const auto& c : cases) {
    // Each change starts from a different shape, so a flag left behind shows.
    tabs.ModifyTabStyle(c.style == 1 ? 8 : 1);
    EXPECT_TRUE(tabs.ModifyTabStyle(c.style));
    EXPECT_EQ(tabs.IsFlatTab(), c.flat) << c.style;
    EXPECT_EQ(tabs.IsStyle4(), c.style4) << c.style;
    EXPECT_EQ(tabs.IsStyle5(), c.style5) << c.style;
    EXPECT_EQ(tabs.IsStyle6(), c.style6) << c.style;
    EXPECT_EQ(tabs.IsStyle8(), c.style8) << c.style;
    EXPECT_EQ(tabs.IsPlain3D(), c.plain3D) << c.style;
  }
  // A strip without height has no border at all.
  EXPECT_EQ(tabs.GetTabBorderSize(), 0);
  // Needs a height first, since a strip of height 0 reports no border. After that -1 gives a
  // border of 2, while 0 is taken literally.
  tabs.SetTabsHeight(20);
  tabs.SetTabBorderSize(-1);
  EXPECT_EQ(tabs.GetTabBorderSize(), 2);
  tabs.SetTabBorderSize(0);
  EXPECT_EQ(tabs.GetTabBorderSize(), 0);
}

}  // namespace
