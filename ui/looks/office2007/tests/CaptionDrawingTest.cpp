/*
 * Draws window captions through DrawNcCaption into memory bitmaps and compares them, pixel for
 * pixel, with references painted straight from m_ctrlMainBorderAppCaption. Render produces both
 * sides of a comparison, so both have the same size and layout. One test checks which skin frame
 * goes with activation and height, the other which state a close button is drawn in. MakeCurrent
 * has to supply the look before either can draw.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/Rendering.h"
#include "ui/foundation/CDovoGlobalUtils.h"
#include "ui/frames/CDovoFrameCaptionButton.h"
#include "ui/looks/office2007/tests/DcSnapshot.h"
#include "ui/looks/office2007/tests/RealStyleFixture.h"

namespace {

using CaptionDrawingTest = RealStyleFixture;

constexpr DWORD kStyle = WS_OVERLAPPEDWINDOW;
constexpr int kWidth = 300;

// Copies the pixels out because the canvas ends with this call. The count takes one 32-bit value
// per pixel with no padding between rows: 300 by 30 gives 9000 values.
std::vector<std::uint32_t> Render(SIZE size, const std::function<void(CDC*)>& draw) {
  auto canvas = wintest::renderDrawing(size, [&](HDC dc) { draw(CDC::FromHandle(dc)); });
  const std::uint32_t* bits = canvas.bits();
  return std::vector<std::uint32_t>(bits, bits + size.cx * size.cy);
}

int CaptionBottom() { return CDovoGlobalUtils::GetSystemBordersByStyle(kStyle).cy + ::GetSystemMetrics(SM_CYCAPTION); }

// Empty texts and an empty button list leave just the skin's frame to be drawn, so a plain Draw of
// that frame is a full reference.
void CheckCaptionFrames(CDovoVisualManager2007* look) {
  const CObList noButtons;
  struct Case {
    const char* name;
    int height;
    BOOL active;
    UINT frame;
  };
  // A strip has frames of its own only in a skin of more than two frames.
  const UINT strip = look->m_ctrlMainBorderAppCaption.GetFrameCount() > 2 ? 2 : 0;
  const int stripHeight = CDovoGlobalUtils::GetSystemBordersByStyle(kStyle).cy + 1;
  // With more than two frames the cases expect 0, 1, 2 and 3; otherwise strip is 0 and they expect
  // 0, 1, 0 and 1.
  const Case cases[] = {{"active caption", CaptionBottom(), TRUE, 0},
                        {"inactive caption", CaptionBottom(), FALSE, 1},
                        {"active strip", stripHeight, TRUE, strip},
                        {"inactive strip", stripHeight, FALSE, strip + 1}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    const CRect rect(0, 0, kWidth, test.height);
    bool kept = false;
    const auto drawn = Render(rect.Size(), [&](CDC* dc) {
      const DcSnapshot before(*dc);
      look->DrawNcCaption(dc, rect, kStyle, 0, L"", L"", nullptr, FALSE, test.active, FALSE, noButtons);
      kept = DcSnapshot(*dc) == before;
    });
    EXPECT_TRUE(kept);
    EXPECT_TRUE(drawn ==
                Render(rect.Size(), [&](CDC* dc) { look->m_ctrlMainBorderAppCaption.Draw(dc, rect, test.frame); }));
    // Flipping the lowest bit swaps 0 with 1 and 2 with 3. The mismatch shows that the two
    // activation frames look different, without which the match above would prove little.
    const UINT other = test.frame ^ 1;
    EXPECT_FALSE(drawn ==
                 Render(rect.Size(), [&](CDC* dc) { look->m_ctrlMainBorderAppCaption.Draw(dc, rect, other); }));
  }
}

TEST_F(CaptionDrawingTest, CaptionAndStripTakeTheirFramesByActivation) {
  for (const Style& style : kStyles) {
    SCOPED_TRACE(style.name);
    CDovoVisualManager2007* look = MakeCurrent(style.index);
    ASSERT_NE(nullptr, look);
    // Styles below type 20 lay a gradient under the skin's frame.
    if (look->m_nType >= 20) CheckCaptionFrames(look);
  }
}

TEST_F(CaptionDrawingTest, ButtonIsPressedOnlyWhilePushedUnderTheMouse) {
  CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kBlue);
  ASSERT_NE(nullptr, look);
  const CRect rect(0, 0, kWidth, CaptionBottom());
  const CSize size = look->GetNcBtnSize(FALSE);
  CDovoFrameCaptionButton close(CDovoFrameCaptionButton::kHitClose);
  close.m_rect = CRect(CPoint(kWidth - size.cx - 8, rect.bottom - size.cy - 2), size);
  CObList buttons;
  // CObList holds a bare pointer and does not delete it, so close must outlive each draw that uses
  // the list.
  buttons.AddTail(&close);
  struct Case {
    const char* name;
    BOOL pushed;
    BOOL focused;
    int state;
  };
  // State 1 needs both flags. Pushed alone falls back to 0, as when the mouse is dragged off a
  // held button.
  const Case cases[] = {{"idle", FALSE, FALSE, 0},
                        {"pushed off the button", TRUE, FALSE, 0},
                        {"hot", FALSE, TRUE, 2},
                        {"pressed", TRUE, TRUE, 1}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    close.m_bPushed = test.pushed;
    close.m_bFocused = test.focused;
    const auto drawn = Render(rect.Size(), [&](CDC* dc) {
      look->DrawNcCaption(dc, rect, kStyle, 0, L"", L"", nullptr, FALSE, TRUE, FALSE, buttons);
    });
    // The reference paints the frame first and the button over it; the other way round the frame
    // would cover the button.
    EXPECT_TRUE(drawn == Render(rect.Size(), [&](CDC* dc) {
                  look->m_ctrlMainBorderAppCaption.Draw(dc, rect, 0);
                  look->DrawNcBtn(dc, close.m_rect, SC_CLOSE, test.state, FALSE, TRUE, FALSE, TRUE);
                }));
  }
}

}  // namespace
