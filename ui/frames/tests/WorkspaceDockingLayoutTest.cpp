// The frame's docking layout goes with the workspace's state: written when
// the frame closes, applied when the next frame loads the state.
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "testing/win32/win32/RegistryValues.h"
#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/frames/tests/FrameImplTestSupport.h"

namespace {

using frametest::FrameImplTest;

// The panes of both frames are created with this id, so the second is the counterpart of the one
// whose layout was saved.
constexpr UINT kPaneId = 701;

class WorkspaceDockingLayoutTest : public FrameImplTest {
 protected:
  void SetUp() override {
    CDovoGlyphImages::Initialize();
    FrameImplTest::SetUp();
  }

  // A pane of the frame docked at its left edge.
  std::unique_ptr<CDovoDockingControlBar> DockedPane(CFrameWnd* frame) {
    auto pane = std::make_unique<CDovoDockingControlBar>();
    constexpr DWORD kBehaviour = DOVO_CBRS_FLOAT | DOVO_CBRS_AUTOHIDE | DOVO_CBRS_RESIZE | DOVO_CBRS_CLOSE;
    // EXPECT is used here because a fatal ASSERT cannot stand in a function that returns a value.
    EXPECT_TRUE(pane->Create(L"Files", frame, CRect(0, 0, 150, 200), TRUE, kPaneId, WS_CHILD | WS_VISIBLE | CBRS_LEFT,
                             0, kBehaviour));
    pane->EnableDocking(CBRS_ALIGN_ANY);
    EXPECT_TRUE(pane->DockToFrameWindow(CBRS_ALIGN_LEFT));
    frame->RecalcLayout();
    return pane;
  }
};

TEST_F(WorkspaceDockingLayoutTest, AClosingFrameSavesItsLayoutAndTheNextLoadAppliesIt) {
  const auto pane = DockedPane(m_frame);
  ASSERT_TRUE(pane->FloatControlBar(CRect(300, 260, 460, 380), DM_UNKNOWN));
  CRect floated;
  // The mini frame's real rectangle is the reference, as it need not equal the requested one of
  // 160 by 120.
  pane->GetParentMiniFrame()->GetWindowRect(floated);

  // SendMessage returns only once the close has been handled, so the window and the stored state
  // can be checked straight away.
  m_frame->SendMessage(WM_CLOSE);
  ASSERT_FALSE(::IsWindow(m_window));
  const std::wstring key = std::wstring(m_application.WorkspacePath()) + L"DOVODockManager-0";
  EXPECT_EQ(wintest::readUserValue(key, L"DockingCBAndSliders").result, ERROR_SUCCESS);

  // A raw pointer is right here, because an MFC frame deletes itself when its window is destroyed
  // at the end of the test.
  auto* next = new CDovoFrameWnd;
  ASSERT_TRUE(next->Create(nullptr, L"Next", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(40, 40, 640, 440)));
  const auto nextPane = DockedPane(next);
  // The new pane starts out docked, so if it floats after LoadState, the stored layout did it.
  ASSERT_EQ(nextPane->GetParentMiniFrame(), nullptr);
  ASSERT_TRUE(m_application.m_workspace->LoadState(next));

  CDovoMiniFrameWnd* frame = nextPane->GetParentMiniFrame();
  ASSERT_NE(frame, nullptr) << "floating again, as it was saved";
  CRect restored;
  frame->GetWindowRect(restored);
  EXPECT_EQ(restored, floated);
  next->DestroyWindow();
}

}  // namespace
