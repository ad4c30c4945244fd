// A frame of two panes as a person sees it: the frame's caption over the
// two panes, each with its own caption, and the one-pane frame whose pane
// gives its caption up to the frame.
#include <gtest/gtest.h>

#include <string>

#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "ui/docking/tests/MultiMiniFrameTestSupport.h"

namespace {

using docktest::MultiMiniFrameTest;
using MultiMiniFramePictureTest = MultiMiniFrameTest;

TEST_F(MultiMiniFramePictureTest, AFrameOfTwoPanesForAPersonToLookAt) {
  CDovoDockingControlBar& first = FloatingPane(701, L"Folders", CRect(200, 150, 500, 400));
  CDovoMultiMiniFrameWnd* frame = FrameOf(first);
  ASSERT_NE(frame, nullptr);
  frame->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW | RDW_ALLCHILDREN);
  const wintest::MemoryCanvas alone = wintest::captureWindow(frame->GetSafeHwnd());
  ASSERT_TRUE(alone.valid());
  EXPECT_TRUE(wintest::savePng(alone, (std::string(TEST_OUTPUT_DIR) + "/multi-mini-frame-one-pane.png").c_str()));

  CDovoDockingControlBar& second = JoinAt(first, 702, L"Search", CBRS_ALIGN_RIGHT);
  frame->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW | RDW_ALLCHILDREN);
  const wintest::MemoryCanvas two = wintest::captureWindow(frame->GetSafeHwnd());
  ASSERT_TRUE(two.valid());
  EXPECT_TRUE(wintest::savePng(two, (std::string(TEST_OUTPUT_DIR) + "/multi-mini-frame-two-panes.png").c_str()));

  // Each pane now draws a caption of its own at its top, where the lone
  // pane's client area began.
  const CRect frameWindow = WindowOf(*frame);
  for (const CDovoDockingControlBar* pane : {&first, &second}) {
    const CRect rect = WindowOf(*pane);
    const CPoint inCaption(rect.left + 4 - frameWindow.left, rect.top + pane->GetCaptionHeight() / 2 - frameWindow.top);
    const CPoint inBody(rect.left + 4 - frameWindow.left, rect.bottom - 4 - frameWindow.top);
    EXPECT_NE(two.pixel(inCaption.x, inCaption.y), two.pixel(inBody.x, inBody.y));
  }
  const CRect lone = WindowOf(first);
  EXPECT_EQ(alone.pixel(lone.left + 4 - frameWindow.left, lone.top + 4 - frameWindow.top),
            alone.pixel(lone.left + 4 - frameWindow.left, lone.bottom - 4 - frameWindow.top))
      << "a lone pane draws no caption";
  frame->DestroyWindow();
}

}  // namespace
