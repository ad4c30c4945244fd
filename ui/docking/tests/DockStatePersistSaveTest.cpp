// What a frame writes of its docking layout, byte for byte, and where.
#include <gtest/gtest.h>

#include <memory>

#include "testing/win32/win32/SystemRegistryTool.h"
#include "ui/bars/CDovoToolBar.h"
#include "ui/docking/CDovoAutoHideToolBar.h"
#include "ui/docking/CDovoSlider.h"
#include "ui/docking/tests/DockStatePersistTestSupport.h"
#include "ui/docking/tests/FixedSizeTestBar.h"

namespace {

using docktest::Blob;
using docktest::DockStatePersistTest;
using docktest::Store;

// Toolbars are plain members here, so their windows have to be destroyed before the base class
// takes the main frame down. Tests that never call BuildToolbarFrame leave m_floating null and the
// toolbars without windows.
class DockStatePersistSaveTest : public DockStatePersistTest {
 protected:
  void TearDown() override {
    // The saved handle is asked first, because the frame object may already have gone with its
    // window and must not be touched then.
    if (m_floating != nullptr && ::IsWindow(m_floatingHwnd)) m_floating->DestroyWindow();
    for (auto* bar : {&m_docked, &m_inFrame}) bar->DestroyWindow();
    m_status.reset();
    DockStatePersistTest::TearDown();
  }

  // A docked toolbar, a status line that cannot float and one toolbar
  // floating in a frame of its own.
  void BuildToolbarFrame() {
    ASSERT_TRUE(manager().EnableDocking(CBRS_ALIGN_ANY));
    ASSERT_TRUE(m_docked.Create(m_frame, WS_CHILD | WS_VISIBLE | CBRS_TOP, 0xE800));
    m_docked.EnableDocking(CBRS_ALIGN_ANY);
    ASSERT_TRUE(manager().DockControlBar(&m_docked));
    m_status = std::make_unique<docktest::FixedSizeTestBar>(300, 20);
    ASSERT_TRUE(m_status->CreateIn(m_frame, 0xE801));
    // Behaviour style 0 lacks the float flag, so this bar stands in the manager's list and still
    // must not be counted: the docked count expected in the block stays 0.
    m_status->SetBehaviourStyle(0);
    ASSERT_TRUE(manager().AddControlBar(m_status.get()));
    m_floating = new CDovoMiniFrameWnd;
    ASSERT_TRUE(m_floating->Create(L"", WS_VISIBLE, CRect(500, 120, 640, 170), m_frame));
    m_floatingHwnd = m_floating->GetSafeHwnd();
    ASSERT_TRUE(m_inFrame.Create(m_floating, WS_CHILD | WS_VISIBLE | CBRS_TOP, 0xE802));
    m_floating->AddControlBar(&m_inFrame);
  }

  CDovoToolBar m_docked;
  CDovoToolBar m_inFrame;
  std::unique_ptr<docktest::FixedSizeTestBar> m_status;
  CDovoMiniFrameWnd* m_floating = nullptr;
  HWND m_floatingHwnd = nullptr;
};

// Toolbars are not in the block: they keep their own state.
TEST_F(DockStatePersistSaveTest, AFrameOfToolbarsWritesOnlyItsFloatingFrames) {
  BuildToolbarFrame();
  CRect frameRect;
  m_floating->GetWindowRect(frameRect);
  Blob expected;
  expected.Ints({0, 0, 1});  // no tabbed pane, nothing docked that floats, one frame
  // A class new to the archive is written as 0xFFFF, schema 2, the name length 17 and the name.
  // The frame's style and its window rectangle in screen coordinates follow.
  expected.NewClass("CDovoMiniFrameWnd", 2).Int(static_cast<int>(m_floating->GetStyle())).Rect(frameRect);
  expected.Ints({1, 0xE802, static_cast<int>(m_floating->m_dwButtonFlags), 0});
  expected.Ints({0, 0});  // nothing auto-hidden, nothing closed

  EXPECT_EQ(Store(manager()), expected.bytes());

  ASSERT_TRUE(manager().SaveState(nullptr, docktest::kLayoutId));
  const wintest::RegistryValue stored = wintest::readUserValue(LayoutKey(), kDovoDockLayoutValue);
  EXPECT_EQ(stored.type, static_cast<DWORD>(REG_BINARY));
  EXPECT_EQ(stored.bytes, expected.bytes());
  EXPECT_NE(
      wintest::querySystemRegistry(L"HKEY_CURRENT_USER\\" + LayoutKey()).find("DockingCBAndSliders    REG_BINARY"),
      std::string::npos)
      << "the value is where the system's own tool finds it";
  EXPECT_FALSE(CDovoDockManager::m_bSavingState);
}

TEST_F(DockStatePersistSaveTest, WithoutARegistryKeyNothingIsSaved) {
  BuildToolbarFrame();
  m_application.RemoveRegistryKey();
  EXPECT_FALSE(manager().SaveState(nullptr, docktest::kLayoutId));
  // The flag is static and would outlive this frame, so it has to be down after a failed save as
  // well.
  EXPECT_FALSE(CDovoDockManager::m_bSavingState);
}

// Docked panes are written from the tail of the bar list: the slider that
// holds them as a 0 item with its tree, each pane as a 1 item.
TEST_F(DockStatePersistSaveTest, DockedPanesFollowTheirSliderFromTheTailOfTheBarList) {
  CDovoDockingControlBar& first = DockedPane(CBRS_ALIGN_LEFT, 301, L"Files");
  CDovoDockingControlBar& second = NewPane(302, L"Search");
  ASSERT_TRUE(second.DockToWindow(&first, CBRS_ALIGN_BOTTOM));
  m_frame->RecalcLayout();
  CDovoSlider* slider = first.GetDefaultSlider();
  ASSERT_NE(slider, nullptr);
  ASSERT_EQ(second.GetDefaultSlider(), slider);

  Blob expected;
  // No tabbed pane, then three docked items: two panes and the one slider they share, so a single
  // tree is stored.
  expected.Ints({0, 3});
  // The order is taken from the live list, so the check holds the tail-to-head rule and not one
  // particular list. Other bars are passed over; if the manager wrote one, the count of 3 or the
  // bytes would differ.
  for (POSITION position = manager().m_lstControlBars.GetTailPosition(); position != nullptr;) {
    CDovoBaseControlBar* bar = manager().m_lstControlBars.GetPrev(position);
    if (bar == slider) expected.Int(0).Append(Store(*slider));
    if (bar == &first || bar == &second) expected.Ints({1, bar->GetDlgCtrlID()});
  }
  expected.Ints({0, 0, 0});
  EXPECT_EQ(Store(manager()), expected.bytes());
}

TEST_F(DockStatePersistSaveTest, AnAutoHiddenPaneWritesItsSideRectangleAndGroupValues) {
  ASSERT_TRUE(manager().EnableDocking(CBRS_ALIGN_ANY));
  ASSERT_TRUE(manager().EnableAutoHideBars(CBRS_ALIGN_ANY));
  CDovoDockingControlBar& pane = DockedPane(CBRS_ALIGN_RIGHT, 305, L"Output");
  CDovoAutoHideToolBar* toolBar = pane.ChangeAutoHideMode(TRUE, CBRS_ALIGN_RIGHT, nullptr, FALSE);
  ASSERT_NE(toolBar, nullptr);
  toolBar->m_bSecondDockingSwitch = FALSE;
  CRect rect;
  pane.GetWindowRect(rect);
  // If the pane's window has an empty rectangle while auto-hidden, the saved docked rectangle is
  // what the block must hold.
  if (rect.IsRectEmpty()) rect = pane.m_rectSavedDockedRect;

  for (const BOOL showThrough : {FALSE, TRUE}) {
    CDovoDockingControlBar::m_showThroughAutoHideBar = showThrough;
    Blob expected;
    expected.Ints({0, 0, 0, 1});
    // Id, alignment, visibility and sibling count. With show-through off the visibility is 1
    // whatever the pane's state; with it on, the pane's own IsVisible is written.
    expected.Ints({305, static_cast<int>(pane.GetCurrentAlignment()), showThrough ? pane.IsVisible() : 1, 0});
    expected.Rect(rect).Ints({1, 0, 1});
    expected.Int(0);
    EXPECT_EQ(Store(manager()), expected.bytes()) << "show-through " << showThrough;
  }
}

}  // namespace
