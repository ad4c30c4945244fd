/*
 * Checks a toolbar's options one at a time: the customize chevron, docking styles, sibling rows,
 * user-defined ids, text labels, hit testing, control colours and the class-wide list of bars. The
 * fixture holds a host window and a bar that has no window until a test calls Create with its
 * command ids; some tests use a bar of their own instead. Customize mode and the selected toolbar
 * are statics shared between bars, so TearDown puts them back before it destroys the bar.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <vector>

#include "testing/win32/win32/TestWindow.h"
#include "ui/bars/CCustomizeButton.h"
#include "ui/bars/CDovoToolBar.h"
#include "ui/bars/tests/ToolBarTesting.h"
#include "ui/frames/CDovoFrameWnd.h"

namespace {

using Commands = std::vector<int>;

// A button with an edit box of its own that paints it with its own brush.
class EditBoxButton : public CDovoToolbarButton {
 public:
  // The null test matters because m_edit starts as null: without it a null window would match a
  // button that has no edit box.
  BOOL IsEmbeddedWindowOrChild(HWND hwnd) override { return hwnd != nullptr && hwnd == m_edit; }
  HBRUSH OnCtlColor(CDC* /*pDC*/, UINT /*nCtlColor*/) override { return m_brush; }
  HWND m_edit = nullptr;
  // The test that makes the brush also deletes it; the button just hands it out.
  HBRUSH m_brush = nullptr;
};

class ToolBarOptionsTest : public testing::Test {
 protected:
  void TearDown() override {
    CDovoToolBar::m_bCustomizeMode = FALSE;
    CDovoToolBar::m_pSelectedToolBar = nullptr;
    // A test may have destroyed the bar itself or never given it a window.
    if (m_bar.GetSafeHwnd() != nullptr) m_bar.DestroyWindow();
  }
  // Calls CWnd::Create by name, past the toolbar's own Create, so the alignment has to be put into
  // m_dwBarStyle by hand first. A failing ASSERT_TRUE leaves this helper but not the test that
  // called it.
  void Create(const std::vector<UINT>& ids, CWnd* parent = nullptr, UINT id = AFX_IDW_TOOLBAR) {
    if (parent == nullptr) parent = CWnd::FromHandle(m_host.handle());
    m_bar.m_dwBarStyle = CBRS_ALIGN_TOP;
    ASSERT_TRUE(m_bar.CWnd::Create(nullptr, L"Standard", WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 30), parent, id));
    ASSERT_TRUE(m_bar.SetButtons(ids.data(), static_cast<int>(ids.size())));
  }

  ClassWideToolBarState m_classState;
  wintest::TestWindow m_host{SIZE{320, 120}};
  TestToolBar m_bar;
};

TEST_F(ToolBarOptionsTest, EnablingTheChevronTwiceRenamesTheOneChevron) {
  Create({10, 11});
  m_bar.EnableCustomizeButton(TRUE, 500, L"Customize...", FALSE);
  m_bar.EnableCustomizeButton(TRUE, 501, L"More buttons", TRUE);
  // The chevron is listed last, as -1, and there is still one of it after two calls.
  EXPECT_EQ(m_bar.Commands(), (Commands{10, 11, -1}));
  ASSERT_NE(m_bar.GetCustomizeButton(), nullptr);
  EXPECT_EQ(m_bar.GetCustomizeButton(), m_bar.GetButton(2));
  EXPECT_EQ(m_bar.GetCustomizeButton()->m_uiCustomizeCmdId, 501u);
  EXPECT_EQ(m_bar.GetCustomizeButton()->m_strCustomizeText, CString(L"More buttons"));
  EXPECT_TRUE(m_bar.m_customizeOptions.quickCustomize);
  // Index 2 was the chevron's own place: the copy takes it and the chevron moves on to index 3.
  EXPECT_EQ(m_bar.InsertButtonCopy(CDovoToolbarButton(12, 2)), 2) << "buttons go before the chevron";
  EXPECT_EQ(m_bar.Commands(), (Commands{10, 11, 12, -1}));
}

TEST_F(ToolBarOptionsTest, DisablingTheChevronRemovesIt) {
  Create({10, 11});
  m_bar.EnableCustomizeButton(FALSE, 500, L"Customize...");
  EXPECT_EQ(m_bar.Commands(), (Commands{10, 11})) << "nothing to remove";
  m_bar.EnableCustomizeButton(TRUE, 500, L"Customize...");
  // Index 2 is the chevron itself, after 10 and 11. Removing it must drop the selection to -1, or
  // the index would point past the last button.
  m_bar.m_selectedIndex = 2;
  m_bar.EnableCustomizeButton(FALSE, 500, L"Customize...");
  EXPECT_EQ(m_bar.Commands(), (Commands{10, 11}));
  EXPECT_EQ(m_bar.GetCustomizeButton(), nullptr);
  EXPECT_EQ(m_bar.m_selectedIndex, -1);
  EXPECT_EQ(m_bar.InsertButtonCopy(CDovoToolbarButton(12, 2)), 2);
  EXPECT_EQ(m_bar.Commands(), (Commands{10, 11, 12}));
}

TEST_F(ToolBarOptionsTest, AChevronWorksWithoutAWindowToo) {
  TestToolBar bar;
  const UINT ids[] = {10};
  ASSERT_TRUE(bar.SetButtons(ids, 1));
  bar.EnableCustomizeButton(TRUE, 500, L"Customize...");
  EXPECT_EQ(bar.Commands(), (Commands{10, -1}));
  bar.EnableCustomizeButton(FALSE, 0, L"");
  EXPECT_EQ(bar.Commands(), (Commands{10}));
}

TEST_F(ToolBarOptionsTest, AToolBarMayOnlyFloatAndDock) {
  TestToolBar bar;
  bar.SetBehaviourStyle(DOVO_CBRS_AUTOHIDE | DOVO_CBRS_RESIZE | DOVO_CBRS_CLOSE);
  bar.EnableDocking(CBRS_ALIGN_TOP | CBRS_ALIGN_LEFT);
  // The three styles asked for above are all dropped, while the alignments passed to EnableDocking
  // are kept.
  EXPECT_EQ(bar.GetBehaviourStyle(), DOVO_CBRS_FLOAT);
  EXPECT_EQ(bar.GetEnabledAlignment(), static_cast<DWORD>(CBRS_ALIGN_TOP | CBRS_ALIGN_LEFT));
}

TEST_F(ToolBarOptionsTest, OnlyAPairedBarHasASiblingRow) {
  TestToolBar bar;
  TestToolBar sibling;
  EXPECT_FALSE(bar.IsSiblingInSameDockBar());
  EXPECT_FALSE(bar.IsSameSiblingRow());
  int row = 0;
  // The address of a plain int serves as a row that both bars can point to. It may be compared but
  // not dereferenced, which is why both pointers are cleared before the bars go out of scope.
  auto* sharedRow = reinterpret_cast<CDovoDockBarRow*>(&row);
  bar.m_dockRow = sharedRow;
  sibling.m_dockRow = sharedRow;
  bar.m_customizeOptions.sibling = &sibling;
  EXPECT_FALSE(bar.IsSameSiblingRow()) << "a sibling without pairing";
  bar.m_customizeOptions.siblingPairing = TRUE;
  EXPECT_TRUE(bar.IsSameSiblingRow());
  EXPECT_FALSE(bar.IsSiblingInSameDockBar()) << "neither is docked";
  sibling.m_dockRow = nullptr;
  EXPECT_FALSE(bar.IsSameSiblingRow());
  bar.m_dockRow = nullptr;
}

TEST_F(ToolBarOptionsTest, ABarIsUserDefinedByItsFramesRangeOfIds) {
  // Not deleted here: an MFC frame window deletes itself once DestroyWindow has ended its window.
  auto* frame = new CDovoFrameWnd;
  ASSERT_TRUE(frame->Create(nullptr, L"Frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300)));
  // Both ends of the range belong to it: 0xE900 and 0xE9FF count, 0xE800 does not. A range of -1
  // to -1 means that none is set.
  const struct {
    const char* name;
    UINT first;
    UINT last;
    UINT id;
    BOOL userDefined;
  } cases[] = {
      {"no range", static_cast<UINT>(-1), static_cast<UINT>(-1), 0xE900, FALSE},
      {"inside", 0xE900, 0xE9FF, 0xE900, TRUE},
      {"last", 0xE900, 0xE9FF, 0xE9FF, TRUE},
      {"outside", 0xE900, 0xE9FF, 0xE800, FALSE},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    frame->m_Impl.m_uiUserToolbarFirst = test.first;
    frame->m_Impl.m_uiUserToolbarLast = test.last;
    Create({10}, frame, test.id);
    EXPECT_EQ(m_bar.IsUserDefined(), test.userDefined);
    m_bar.DestroyWindow();
  }
  // The frame still holds the range 0xE900 to 0xE9FF from the last case, so this id would qualify
  // there; what differs is the parent window.
  Create({10}, nullptr, 0xE900);
  EXPECT_FALSE(m_bar.IsUserDefined()) << "not in a library frame";
  m_bar.DestroyWindow();
  frame->DestroyWindow();
}

TEST_F(ToolBarOptionsTest, TextLabelsAreNotForMenus) {
  Create({10});
  m_bar.m_menuMode = TRUE;
  m_bar.EnableTextLabels(TRUE);
  EXPECT_FALSE(m_bar.AreTextLabels());
  m_bar.m_menuMode = FALSE;
  // Labels are asked for again after menu mode ends, so the test does not settle whether the first
  // request was remembered.
  m_bar.EnableTextLabels(TRUE);
  EXPECT_TRUE(m_bar.AreTextLabels());
}

TEST_F(ToolBarOptionsTest, TheWholeWindowIsClientArea) {
  Create({10});
  CRect window;
  m_bar.GetWindowRect(window);
  // The second point lies 20 pixels outside the bottom right corner and still gives HTCLIENT, so
  // the answer does not depend on the point.
  for (const CPoint point : {window.CenterPoint(), CPoint(window.right + 20, window.bottom + 20)}) {
    EXPECT_EQ(m_bar.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(point.x, point.y)), HTCLIENT);
  }
}

TEST_F(ToolBarOptionsTest, AButtonsControlTakesItsOwnBrushOnlyWhileCustomizing) {
  Create({10});
  wintest::TestWindow edit(m_bar.GetSafeHwnd(), RECT{40, 2, 100, 20});
  auto* button = new EditBoxButton;
  button->m_nID = 11;
  button->m_edit = edit.handle();
  button->m_brush = ::CreateSolidBrush(RGB(1, 2, 3));
  ASSERT_EQ(m_bar.InsertButton(button), 1);
  HDC dc = ::GetDC(edit.handle());
  // Locking wins over customize mode: the button's brush comes back when customizing an unlocked
  // bar, and in neither of the other two cases.
  const struct {
    BOOL customizing;
    BOOL locked;
    BOOL own;
  } cases[] = {{TRUE, FALSE, TRUE}, {FALSE, FALSE, FALSE}, {TRUE, TRUE, FALSE}};
  for (const auto& test : cases) {
    SCOPED_TRACE(testing::Message() << test.customizing << test.locked);
    CDovoToolBar::m_bCustomizeMode = test.customizing;
    m_bar.m_locked = test.locked;
    const auto brush = reinterpret_cast<HBRUSH>(
        m_bar.SendMessage(WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(edit.handle())));
    EXPECT_EQ(brush == button->m_brush, test.own);
  }
  m_bar.m_locked = FALSE;
  ::ReleaseDC(edit.handle(), dc);
  ::DeleteObject(button->m_brush);
}

TEST_F(ToolBarOptionsTest, ADestroyedBarIsInNoListAndHoldsNoSelection) {
  Create({10, 11});
  CDovoToolBar::m_pSelectedToolBar = &m_bar;
  m_bar.DestroyWindow();
  EXPECT_EQ(CDovoToolBar::m_pSelectedToolBar, nullptr);
  EXPECT_EQ(CDovoToolBar::GetAllToolbars().Find(&m_bar), nullptr);
  // The same object gets a second window: a bar's place in the list follows its window, not the
  // C++ object.
  Create({10});
  EXPECT_NE(CDovoToolBar::GetAllToolbars().Find(&m_bar), nullptr) << "a new window lists the bar again";
}

}  // namespace
