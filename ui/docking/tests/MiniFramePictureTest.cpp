// Floating frames as a person sees them: a toolbar's, and a pane's with its
// pin up and down.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "ui/docking/CDovoCaptionButton.h"
#include "ui/docking/tests/MiniFrameTestSupport.h"

namespace {

using docktest::FixedSizeTestBar;
using docktest::MiniFrameTest;
using Frame = CDovoMiniFrameWnd;

// Floats a toolbar's frame and two panes' frames, one active and one pinned, and saves a picture
// of each for a person to judge. The automatic checks cover only what pixels can prove: each
// caption has one fill colour at two distant points, and the pin looks different up and down. The
// frames stand apart on the screen and are repainted before they are captured.
TEST_F(MiniFrameTest, FloatingFramesForAPersonToLookAt) {
  manager().m_bMaximizeFloatingBars = TRUE;
  Frame* toolBar = FloatToolBar(CRect(60, 60, 260, 110));
  // Four buttons in two rows, as the toolbar last floated.
  const UINT ids[] = {10, 11, 12, 13};
  ASSERT_TRUE(m_toolBar->SetButtons(ids, 4));
  m_toolBar->SetBarStyle(m_toolBar->GetBarStyle() | CBRS_SIZE_DYNAMIC);
  // Three quarters of the one-row width is too narrow for all four buttons, so sizing to the
  // content has to wrap them.
  m_toolBar->m_nMRUWidth = m_toolBar->CalcLayout(LM_HORZ | LM_HORZDOCK).cx * 3 / 4;
  toolBar->SizeToContent();
  Frame* loose = FloatPane(CRect(60, 140, 300, 260));
  loose->SetCaptionButtons(Frame::kButtonClose | Frame::kButtonPin | Frame::kButtonMaximize);
  loose->m_bActiveCaption = TRUE;
  // Keeps the first pane alive in its frame while m_pane is used again for the second one.
  std::unique_ptr<FixedSizeTestBar> firstPane = std::move(m_pane);
  Frame* pinned = FloatPane(CRect(60, 290, 300, 410));
  pinned->SetCaptionButtons(Frame::kButtonClose | Frame::kButtonPin | Frame::kButtonMaximize);
  pinned->m_bPinned = TRUE;

  for (Frame* frame : {toolBar, loose, pinned}) {
    // RDW_FRAME includes the caption and borders, and RDW_UPDATENOW paints before the call
    // returns, so the captures below do not show a stale window.
    frame->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW | RDW_ALLCHILDREN);
  }
  const struct {
    Frame* frame;
    const char* file;
  } pictures[] = {{toolBar, "/mini-frame-toolbar.png"},
                  {loose, "/mini-frame-pane-active.png"},
                  {pinned, "/mini-frame-pane-pinned.png"}};
  for (const auto& picture : pictures) {
    SCOPED_TRACE(picture.file);
    const wintest::MemoryCanvas canvas = wintest::captureWindow(picture.frame->GetSafeHwnd());
    ASSERT_TRUE(canvas.valid());
    // The caption is filled by the look, not left to the system's frame.
    CRect caption;
    picture.frame->GetCaptionRect(caption);
    // One point is near the top left of the caption, the other 28 pixels to the right and near its
    // bottom, so a gradient or an unpainted part would show up as a difference.
    const COLORREF fill = canvas.pixel(caption.left + 2, caption.top + 1);
    EXPECT_EQ(canvas.pixel(caption.left + 30, caption.bottom - 2), fill);
    EXPECT_TRUE(wintest::savePng(canvas, (std::string(TEST_OUTPUT_DIR) + picture.file).c_str()));
  }
  // The pin's two states draw two glyphs, in captions alike otherwise.
  loose->m_bActiveCaption = FALSE;
  loose->SendMessage(WM_NCPAINT);
  const CRect loosePin = loose->FindButton(Frame::kHitPin)->GetRect();
  const CRect pinnedPin = pinned->FindButton(Frame::kHitPin)->GetRect();
  const wintest::MemoryCanvas first = wintest::captureWindow(loose->GetSafeHwnd());
  const wintest::MemoryCanvas second = wintest::captureWindow(pinned->GetSafeHwnd());
  int differing = 0;
  for (int y = 0; y < loosePin.Height(); ++y) {
    for (int x = 0; x < loosePin.Width(); ++x) {
      // Each point is taken relative to its own button's corner, so the buttons' places do not
      // matter. Each unequal pair of pixels adds 1.
      differing +=
          first.pixel(loosePin.left + x, loosePin.top + y) != second.pixel(pinnedPin.left + x, pinnedPin.top + y);
    }
  }
  EXPECT_GT(differing, 0);
  for (Frame* frame : {toolBar, loose, pinned}) frame->DestroyWindow();
}

}  // namespace
