// A floating frame's size: rolling up to its caption, the work area, and a
// toolbar's sizing steps.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "ui/docking/tests/SerializedRecord.h"
#include "ui/docking/CDovoCaptionButton.h"
#include "ui/docking/tests/MiniFrameTestSupport.h"

namespace {

using docktest::Bytes;
using docktest::Store;

using docktest::MiniFrameTest;
using Frame = CDovoMiniFrameWnd;

// The bar style bit of bars whose frame rolls up.
constexpr DWORD kAutoRollUp = 0x10;

// Checks the size and place a floating frame ends up with after a roll timer, a move or a sizing
// message, and the fields it writes to its stored record. The input seam supplies the cursor and
// fires the timers, so a test decides when a frame may roll and whether the cursor is over it.
// Window rectangles are in screen coordinates, and the expected values follow from the rectangle
// each frame was floated with.
CRect WindowOf(const CWnd& window) {
  CRect rect;
  window.GetWindowRect(rect);
  return rect;
}

// Copies the bytes instead of casting the pointer, so the offset needs no alignment. Nothing
// checks the range: offset + 4 must lie within the record, which is why the caller asserts the
// record's size first.
LONG FieldAt(const Bytes& bytes, size_t offset) {
  LONG value = 0;
  std::memcpy(&value, bytes.data() + offset, sizeof(value));
  return value;
}

CRect WorkArea() {
  CRect work;
  ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  return work;
}

TEST_F(MiniFrameTest, ARollingFrameRollsUpUnlessPinnedAndDownUnderTheCursor) {
  Frame* frame = FloatPane(CRect(100, 100, 300, 250), DOVO_CBRS_FLOAT | DOVO_CBRS_CLOSE | kAutoRollUp);
  const HWND window = frame->GetSafeHwnd();
  ASSERT_TRUE(m_seam.timerPending(window, Frame::kRollUpTimer));
  // Looks at the latest timer call, so this has to come before anything else that sets a timer.
  EXPECT_EQ(m_seam.timerCalls().back().elapse, 250u);
  ASSERT_NE(frame->FindButton(Frame::kHitPin), nullptr) << "a rolling frame offers its pin";
  // The point is outside the frame, so in the next step the pin alone keeps it open.
  m_seam.setCursorPos(CPoint(700, 700));

  frame->m_bPinned = TRUE;
  ASSERT_TRUE(m_seam.fireTimer(window, Frame::kRollUpTimer));
  EXPECT_FALSE(frame->m_bRolledUp);
  EXPECT_EQ(WindowOf(*frame).Height(), 150);

  frame->m_bPinned = FALSE;
  ASSERT_TRUE(m_seam.fireTimer(window, Frame::kRollUpTimer));
  EXPECT_TRUE(frame->m_bRolledUp);
  // The height from before the roll, 250 - 100, is kept so that the frame can get it back when it
  // rolls down.
  EXPECT_EQ(frame->m_nExpandedHeight, 150);
  // The 8 is the borders' share of the height: a caption of 20 would leave a window 28 high.
  EXPECT_EQ(WindowOf(*frame).Height(), frame->GetCaptionHeight() + 8) << "the caption and the borders only";

  const CRect rolled = WindowOf(*frame);
  // The point is taken from the rolled-up rectangle, 20 pixels in and 2 down, so it hits the strip
  // that is still there.
  m_seam.setCursorPos(CPoint(rolled.left + 20, rolled.top + 2));
  ASSERT_TRUE(m_seam.fireTimer(window, Frame::kRollUpTimer));
  EXPECT_FALSE(frame->m_bRolledUp);
  EXPECT_EQ(WindowOf(*frame).Height(), 150);
  frame->DestroyWindow();
}

TEST_F(MiniFrameTest, AFrameWithoutTheRollingStyleHasNoRollTimer) {
  Frame* frame = FloatPane(CRect(100, 100, 300, 250));
  EXPECT_FALSE(m_seam.timerPending(frame->GetSafeHwnd(), Frame::kRollUpTimer));
  EXPECT_EQ(frame->FindButton(Frame::kHitPin), nullptr);
  frame->DestroyWindow();
}

TEST_F(MiniFrameTest, AFrameMovedAwayKeepsACaptionHeightInsideTheWorkArea) {
  Frame* frame = FloatPane(CRect(100, 100, 300, 250));
  const CRect work = WorkArea();
  const int margin = frame->GetCaptionHeight();
  // The positions asked for are absolute, so no case depends on the one before. With a work area
  // starting at 0 and a margin of 20, asking for -1000 gives a left edge of 0 + 20 - 200 = -180,
  // and the frame's last 20 pixels stay in view.
  const struct {
    const char* name;
    CPoint to;
    CRect expected;
  } cases[] = {
      {"off the left", {work.left - 1000, 100}, {CPoint(work.left + margin - 200, 100), CSize(200, 150)}},
      {"off the right", {work.right + 50, 100}, {CPoint(work.right - margin, 100), CSize(200, 150)}},
      {"off the bottom", {100, work.bottom + 10}, {CPoint(100, work.bottom - margin), CSize(200, 150)}},
      {"off the top", {100, work.top - 1000}, {CPoint(100, work.top + margin - 150), CSize(200, 150)}},
      {"inside", {150, 120}, {CPoint(150, 120), CSize(200, 150)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    frame->SetWindowPos(nullptr, c.to.x, c.to.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    EXPECT_EQ(WindowOf(*frame), c.expected);
  }
  frame->DestroyWindow();
}

TEST_F(MiniFrameTest, SizingAToolbarThatTakesNoOtherLengthSnapsBack) {
  Frame* frame = FloatToolBar(CRect(100, 100, 300, 150));
  const CRect window = WindowOf(*frame);
  // The dragged edge is pulled 7 pixels outwards, the right one from 300 to 307 or the left one
  // from 100 to 93, and has to come back.
  for (const UINT side : {static_cast<UINT>(WMSZ_RIGHT), static_cast<UINT>(WMSZ_LEFT)}) {
    CRect asked = window;
    if (side == WMSZ_RIGHT) {
      asked.right += 7;
    } else {
      asked.left -= 7;
    }
    // The handler answers by changing the rectangle behind lParam, so the same variable holds the
    // question and the result.
    frame->SendMessage(WM_SIZING, side, reinterpret_cast<LPARAM>(static_cast<RECT*>(&asked)));
    EXPECT_EQ(asked, window) << side;
  }
  frame->DestroyWindow();
}

TEST_F(MiniFrameTest, ARolledUpFrameIsSavedWithItsExpandedHeight) {
  Frame* frame = FloatPane(CRect(100, 100, 300, 250), DOVO_CBRS_FLOAT | DOVO_CBRS_CLOSE | kAutoRollUp);
  ASSERT_TRUE(m_seam.fireTimer(frame->GetSafeHwnd(), Frame::kRollUpTimer));
  ASSERT_TRUE(frame->m_bRolledUp);
  // Pinned only after the roll, since a pinned frame ignores the roll timer.
  frame->m_bPinned = TRUE;
  const Bytes record = Store(*frame);
  // Four bytes come first, then the rectangle at offset 4 and four fields of four bytes at 20, 24,
  // 28 and 32, which makes 36.
  ASSERT_EQ(record.size(), 4u + 16u + 4u * 4u);
  EXPECT_EQ(FieldAt(record, 4), 100);
  EXPECT_EQ(FieldAt(record, 8), 100);
  EXPECT_EQ(FieldAt(record, 12), 300);
  // The window is only a caption high at this point, so the stored bottom must come from the top
  // plus the expanded height, 100 + 150.
  EXPECT_EQ(FieldAt(record, 16), 250) << "the bottom of the expanded frame";
  EXPECT_EQ(FieldAt(record, 20), TRUE) << "visible";
  EXPECT_EQ(FieldAt(record, 24), 202) << "the bar's id";
  EXPECT_EQ(static_cast<DWORD>(FieldAt(record, 28)), frame->m_dwButtonFlags);
  EXPECT_EQ(FieldAt(record, 32), TRUE) << "pinned";
  frame->DestroyWindow();
}

}  // namespace
