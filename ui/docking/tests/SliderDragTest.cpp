// Dragging a slider: the tracking window shows where it goes, within the
// limits of the parts beside it, and the panes follow only on release.
#include <gtest/gtest.h>

#include "ui/docking/tests/LayoutTreeTestSupport.h"

namespace {

using treetest::LayoutTreeTest;

// The feedback window of a slider drag, or null.
HWND FindTrackingWindow() {
  HWND found = nullptr;
  ::EnumThreadWindows(
      ::GetCurrentThreadId(),
      [](HWND window, LPARAM result) -> BOOL {
        wchar_t name[64] = {};
        ::GetClassNameW(window, name, 64);
        // Compares the first 15 characters, the length of the name, so a longer class name that
        // begins with it matches too. Hidden windows are passed over, so a feedback window that is
        // merely hidden counts as gone.
        if (wcsncmp(name, L"DOVOTrackingWnd", 15) != 0 || !::IsWindowVisible(window)) return TRUE;
        *reinterpret_cast<HWND*>(result) = window;
        // FALSE ends the enumeration at the first match.
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&found));
  return found;
}

// The casts keep the low 16 bits of a negative coordinate: -90 becomes 0xFFA6, which reads as -90
// again when taken as a signed 16-bit value.
LPARAM At(int x, int y) { return MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y)); }

// A 300-pixel node: the left pane (at least 20 wide) ends at 100, a 4-pixel
// slider follows.
class SliderDragTest : public LayoutTreeTest {
 protected:
  CDovoBarContainer* MakeNode(int rightMinimum) {
    return MakeSplit(FALSE, 100, 300, CSize(20, 10), CSize(rightMinimum, 10));
  }
  // The cursor's x in the frame's client area, in the slider's client area.
  static int OnSlider(int clientX) { return clientX - 100; }
};

TEST_F(SliderDragTest, TheFeedbackStaysInsideTheLimitsAndTheReleaseMovesThere) {
  const struct {
    const char* name;
    int rightMinimum;
    int cursor;
    int expectedLeft;
  } cases[] = {
      // Limits [20, 130]: the feedback [148, 152] is pulled back to [126, 130].
      {"past the right limit", 169, 150, 126},
      {"inside the limits", 50, 150, 148},
      {"past the left limit", 169, 10, 20},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CDovoBarContainer* node = MakeNode(c.rightMinimum);
    CDovoSlider* slider = node->m_pSlider;
    // The manager records offsets across all passes, so each case starts from an empty list.
    m_manager->m_offsets.clear();
    // The slider is grabbed 2 pixels from its left edge and keeps that distance to the cursor. A
    // cursor at 150 means a left edge at 148, and one at 10 means 8, which the limit raises to 20.
    slider->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, At(2, 10));
    slider->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, At(OnSlider(c.cursor), 10));
    const HWND tracking = FindTrackingWindow();
    ASSERT_NE(tracking, nullptr);
    CRect feedback;
    ::GetWindowRect(tracking, feedback);
    m_frame->ScreenToClient(feedback);
    EXPECT_EQ(feedback, CRect(c.expectedLeft, 0, c.expectedLeft + 4, 300));
    EXPECT_EQ(InClient(*slider).left, 100) << "the slider waits for the release";

    slider->SendMessage(WM_LBUTTONUP, 0, At(OnSlider(c.cursor), 10));
    EXPECT_EQ(FindTrackingWindow(), nullptr);
    EXPECT_EQ(::GetCapture(), nullptr);
    // The offset is the limited way from the old place at 100: 26, 48 and -80 in the three cases.
    EXPECT_EQ(m_manager->m_offsets, std::vector<int>{c.expectedLeft - 100});
    EXPECT_EQ(InClient(*slider), CRect(c.expectedLeft, 0, c.expectedLeft + 4, 300));
    EXPECT_EQ(InClient(*node->m_pLeftBar), CRect(0, 0, c.expectedLeft, 300));
    EXPECT_EQ(InClient(*node->m_pRightBar), CRect(c.expectedLeft + 4, 0, 300, 300));
    // The node is taken out of the root before it is deleted, so the root keeps no pointer to it
    // and the next case finds the side free.
    m_manager->m_pRootContainer->SetChild(nullptr, TRUE);
    delete node;
  }
}

TEST_F(SliderDragTest, AReleaseWithoutAMoveStillLaysOutWithOffsetZero) {
  CDovoBarContainer* node = MakeNode(50);
  node->m_pSlider->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, At(2, 10));
  node->m_pSlider->SendMessage(WM_LBUTTONUP, 0, At(2, 10));
  // One entry of 0, not an empty list: the release reports to the manager even when nothing moved.
  EXPECT_EQ(m_manager->m_offsets, std::vector<int>{0});
  EXPECT_EQ(InClient(*node->m_pSlider).left, 100);
}

TEST_F(SliderDragTest, CancellingTheDragMovesNothing) {
  CDovoBarContainer* node = MakeNode(50);
  node->m_pSlider->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, At(2, 10));
  node->m_pSlider->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, At(OnSlider(150), 10));
  // Ends the drag without a release. The list of offsets must stay empty, which sets this apart
  // from a release at offset 0.
  node->m_pSlider->SendMessage(WM_CANCELMODE);
  EXPECT_EQ(FindTrackingWindow(), nullptr);
  EXPECT_TRUE(m_manager->m_offsets.empty());
  EXPECT_EQ(InClient(*node->m_pSlider).left, 100);
  EXPECT_EQ(InClient(*node->m_pLeftBar).right, 100);
}

TEST_F(SliderDragTest, InARightToLeftFrameTheMoveIsMirrored) {
  for (const BOOL rightToLeft : {FALSE, TRUE}) {
    SCOPED_TRACE(rightToLeft ? "right to left" : "left to right");
    auto* frame = new docktest::DockingTestFrame;
    ASSERT_TRUE(frame->CreateWithClient(CSize(300, 200), CPoint(100, 100), rightToLeft ? WS_EX_LAYOUTRTL : 0));
    treetest::RecordingManager manager;
    manager.Create(frame, nullptr);
    CDovoSlider* slider = manager.CreateSlider(CRect(100, 0, 104, 200), CDovoSlider::SLIDER_STYLE_VERT);
    ASSERT_NE(slider, nullptr);
    // Calls Move directly, without mouse messages. In a mirrored frame client x grows to the left,
    // so 26 pixels to the right become -26.
    slider->Move(CSize(26, 0), TRUE);
    EXPECT_EQ(manager.m_offsets, std::vector<int>{rightToLeft ? -26 : 26});
    frame->DestroyWindow();
  }
}

TEST_F(SliderDragTest, AnUnusedDefaultSliderDestroysItself) {
  for (const BOOL remembered : {FALSE, TRUE}) {
    SCOPED_TRACE(remembered ? "a record uses its tree" : "unused");
    CDovoSlider* slider = CDovoDockingControlBar::CreateDefaultSlider(CBRS_ALIGN_LEFT, m_frame);
    ASSERT_NE(slider, nullptr);
    const HWND window = slider->GetSafeHwnd();
    // A use count on the root stands for a record that still remembers the tree and must keep the
    // slider alive.
    if (remembered) slider->m_pContainerManager->m_pRootContainer->AddRef();
    slider->RemoveSelfIfEmpty();
    EXPECT_EQ(::IsWindow(window) != FALSE, remembered != FALSE);
    // Asks the handle, since the slider object is gone if it destroyed itself.
    if (::IsWindow(window)) slider->DestroyWindow();
  }
}

}  // namespace
