/*
 * Paints a live frame in four states, saves each as a PNG and compares single pixels with the flat
 * colours of the test look. The states are normal, hot, pressed and maximized, reached by messages
 * sent straight to the frame. They build on one another, so the order matters: the press acts on
 * the button the mouse move made hot, and the mouse is let go before the frame is maximized.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <string>

#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "ui/frames/tests/FrameCaptionTestSupport.h"

namespace captiontest {
namespace {

LPARAM Packed(CPoint point) { return MAKELPARAM(point.x, point.y); }

// What the frame shows on the screen, caption and borders included, saved
// for a person to look at.
wintest::MemoryCanvas Shot(CWnd& frame, const char* name) {
  // Repaints at once, non-client area included, so that the capture shows the current state and
  // not an earlier one.
  frame.RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  wintest::MemoryCanvas canvas = wintest::captureWindow(frame.GetSafeHwnd());
  EXPECT_TRUE(canvas.valid());
  EXPECT_TRUE(wintest::savePng(canvas, std::string(TEST_OUTPUT_DIR "/frame-caption-") + name + ".png"));
  return canvas;
}

// A pixel inside the button but off its glyph and rings.
COLORREF FillOf(const wintest::MemoryCanvas& canvas, const CDovoFrameCaptionButton& button) {
  // Button rectangles count from the window's corner, as the canvas pixels do, so no offset is
  // needed.
  const CRect rect = button.GetRect();
  return canvas.pixel(rect.left + 3, rect.top + 3);
}

TEST_F(FrameCaptionTest, CaptionShotsNormalMaximizedHotAndPressed) {
  CaptionTestFrame& frame = OpenFrame();
  const CRect caption = frame.m_Impl.CalcCaptionRect();
  const wintest::MemoryCanvas normal = Shot(frame, "normal");
  EXPECT_EQ(normal.pixel(caption.CenterPoint().x - 40, caption.CenterPoint().y + 5), kCaptionColour);

  frame.SendMessage(WM_NCMOUSEMOVE, HTCAPTION, Packed(ScreenCentre(Button(CDovoFrameCaptionButton::kHitMinimize))));
  const wintest::MemoryCanvas hot = Shot(frame, "hot-minimize");
  EXPECT_EQ(FillOf(hot, Button(CDovoFrameCaptionButton::kHitMinimize)), kHotColour);
  EXPECT_NE(FillOf(hot, Button(CDovoFrameCaptionButton::kHitClose)), kHotColour);

  // The position sent is 0, 0 and not the button's: the hot button is the one pressed.
  frame.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, 0);
  const wintest::MemoryCanvas pressed = Shot(frame, "pressed-minimize");
  EXPECT_EQ(FillOf(pressed, Button(CDovoFrameCaptionButton::kHitMinimize)), kPressedColour);
  // Released away from the button: the frame stays as it is.
  frame.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, Packed(CPoint(100, 100)));
  frame.SendMessage(WM_LBUTTONUP, 0, Packed(CPoint(100, 100)));

  frame.ShowWindow(SW_MAXIMIZE);
  wintest::pumpPendingMessages();
  const wintest::MemoryCanvas maximized = Shot(frame, "maximized");
  const CRect maximizedCaption = frame.m_Impl.CalcCaptionRect();
  // The look paints no border round a maximized frame, so the caption must begin at the window's
  // top.
  EXPECT_EQ(maximizedCaption.top, 0);
  EXPECT_EQ(maximized.pixel(maximizedCaption.CenterPoint().x, maximizedCaption.CenterPoint().y + 5), kCaptionColour);
}

}  // namespace
}  // namespace captiontest
