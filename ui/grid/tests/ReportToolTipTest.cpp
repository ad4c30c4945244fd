/*
 * Checks the tip that shows a cell's full text: where Track places it, when it repaints, how it
 * passes mouse messages on and which colours it takes from the look. The fixture creates a real
 * tip owned by a test window that records the mouse messages reaching it. Track takes the cell in
 * screen coordinates and is the only call that places the tip. The last test needs no window,
 * since the placement rule is a plain function on rectangles.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <vector>

#include "testing/win32/ui/RecordingLook.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "testing/win32/win32/TestWindow.h"
#include "ui/grid/CDovoInplaceToolTipCtrl.h"
#include "ui/grid/InplaceToolTipPlacement.h"

namespace {

const wchar_t kLongText[] = L"A subject line far too long for its narrow column";

// Counts the moves and paints it is asked for.
class CountingToolTip : public CDovoInplaceToolTipCtrl {
 public:
  // Counts WM_WINDOWPOSCHANGING, which Windows sends before a change of position or size, and also
  // before the window is shown or hidden.
  int moves = 0;
  int paints = 0;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_WINDOWPOSCHANGING) ++moves;
    if (message == WM_PAINT) ++paints;
    return CDovoInplaceToolTipCtrl::WindowProc(message, wParam, lParam);
  }
};

struct OwnerMessage {
  UINT message;
  WPARAM wParam;
  POINT point;
};

class ReportToolTipTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(m_tip.Create(CWnd::FromHandle(m_owner.handle()))); }
  void TearDown() override {
    m_tip.DestroyWindow();
    AfxDeleteTempMaps();
  }
  // The work area of the primary monitor in screen coordinates, without the taskbar.
  static CRect WorkArea() {
    CRect area;
    ::SystemParametersInfo(SPI_GETWORKAREA, 0, &area, 0);
    return area;
  }
  CRect TipWindow() const {
    CRect rect;
    m_tip.GetWindowRect(rect);
    return rect;
  }

  // Declared before m_owner, whose handler writes to it, so it is built earlier and destroyed
  // later than that window.
  std::vector<OwnerMessage> m_heard;
  wintest::TestWindow m_owner{
      SIZE{300, 200}, [this](HWND w, UINT m, WPARAM wp, LPARAM lp) -> LRESULT {
        // The halves of lParam are read as signed 16-bit numbers: 0xFFF6 is -10, a point left of
        // the client area, and not 65526.
        if (m >= WM_MOUSEFIRST && m <= WM_MOUSELAST)
          m_heard.push_back({m, wp, {static_cast<short>(LOWORD(lp)), static_cast<short>(HIWORD(lp))}});
        return ::DefWindowProc(w, m, wp, lp);
      }};
  CountingToolTip m_tip;
};

TEST_F(ReportToolTipTest, TheSameRectangleAndTextTwiceNeitherMoveNorRedrawTheTip) {
  const CRect cell(100, 120, 160, 137);
  m_tip.Track(cell, kLongText);
  ASSERT_TRUE(m_tip.IsWindowVisible());
  const int moves = m_tip.moves;
  const int paints = m_tip.paints;
  ASSERT_GT(moves, 0);
  // No message loop runs here, so a paint can be counted only if Track has it done before it
  // returns.
  ASSERT_GT(paints, 0);

  m_tip.Track(cell, kLongText);
  EXPECT_EQ(m_tip.moves, moves);
  EXPECT_EQ(m_tip.paints, paints);

  // The rectangle stays the same and only the text differs, which is enough for a new move and
  // paint.
  m_tip.Track(cell, L"Another subject line, also too long");
  EXPECT_GT(m_tip.moves, moves);
  EXPECT_GT(m_tip.paints, paints);
}

TEST_F(ReportToolTipTest, TheTipCoversTheTextFromItsLeftEdgeAndIsAsWideAsTheText) {
  const CRect cell(100, 120, 160, 137);
  m_tip.Track(cell, kLongText);
  CClientDC dc(&m_tip);
  // The device context does not come with the font the width is expected in, so it is selected
  // before measuring.
  const HGDIOBJ old = ::SelectObject(dc.GetSafeHdc(), ::GetStockObject(DEFAULT_GUI_FONT));
  const int textWidth = dc.GetTextExtent(kLongText).cx;
  ::SelectObject(dc.GetSafeHdc(), old);
  // For a text 250 pixels wide and a margin of 3, the tip runs from 100 to 100 + 250 + 6 = 356.
  // The height stays that of the cell.
  EXPECT_EQ(TipWindow(), CRect(cell.left, cell.top, cell.left + textWidth + 2 * m_tip.GetTextMargin(), cell.bottom));
}

TEST_F(ReportToolTipTest, ATipAtTheScreensRightEdgeEndsAtTheWorkAreasRight) {
  const CRect area = WorkArea();
  // The cell is 40 pixels wide and touches the right edge. With the edge at 1920 it spans 1880 to
  // 1920, so a wider tip has to grow to the left.
  const CRect cell(area.right - 40, area.top + 100, area.right, area.top + 117);
  m_tip.Track(cell, kLongText);
  const CRect tip = TipWindow();
  EXPECT_EQ(tip.right, area.right);
  EXPECT_GT(tip.Width(), cell.Width());
  EXPECT_EQ(tip.top, cell.top);
  EXPECT_EQ(tip.bottom, cell.bottom);
}

TEST_F(ReportToolTipTest, AClickOnTheTipHidesItAndReachesTheOwnerAtTheSameScreenPoint) {
  // Given in the owner's client coordinates; both corners are then converted in place to the
  // screen coordinates that Track takes.
  CRect cell(30, 40, 90, 57);
  ::ClientToScreen(m_owner.handle(), reinterpret_cast<POINT*>(&cell.left));
  ::ClientToScreen(m_owner.handle(), reinterpret_cast<POINT*>(&cell.right));
  m_tip.Track(cell, kLongText);
  ASSERT_TRUE(m_tip.IsWindowVisible());

  m_tip.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(6, 4));
  EXPECT_TRUE(m_tip.IsWindowVisible());
  m_tip.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(6, 4));
  EXPECT_FALSE(m_tip.IsWindowVisible());

  ASSERT_EQ(m_heard.size(), 2u);
  CPoint onTip(6, 4);
  // The hidden tip keeps its position, so the conversion still works after the click.
  m_tip.ClientToScreen(&onTip);
  for (const OwnerMessage& heard : m_heard) {
    // The owner hears the point in its own client coordinates: with the tip's corner at (30, 40)
    // there, (6, 4) on the tip arrives as (36, 44).
    CPoint onOwner = heard.point;
    ::ClientToScreen(m_owner.handle(), &onOwner);
    EXPECT_EQ(onOwner, onTip);
  }
  EXPECT_EQ(m_heard[0].message, static_cast<UINT>(WM_MOUSEMOVE));
  EXPECT_EQ(m_heard[1].message, static_cast<UINT>(WM_LBUTTONDOWN));
  EXPECT_EQ(m_heard[1].wParam, static_cast<WPARAM>(MK_LBUTTON));
}

TEST_F(ReportToolTipTest, TheTipIsFilledAndFramedInTheLooksTooltipColours) {
  const COLORREF kFill = RGB(10, 200, 10);
  const COLORREF kBorder = RGB(200, 0, 0);
  wintest::RecordingLook look;
  look.m_toolTipStyle.m_clrFill = kFill;
  look.m_toolTipStyle.m_clrBorder = kBorder;
  m_tip.Track(CRect(100, 120, 160, 137), kLongText);
  const wintest::MemoryCanvas canvas = wintest::captureClient(m_tip.GetSafeHwnd());
  ASSERT_TRUE(canvas.valid());
  EXPECT_TRUE(wintest::savePng(canvas, TEST_OUTPUT_DIR "/inplace-tooltip.png"));
  const SIZE size = canvas.size();
  EXPECT_EQ(canvas.pixel(0, 0), kBorder);
  EXPECT_EQ(canvas.pixel(size.cx - 1, size.cy - 1), kBorder);
  EXPECT_EQ(canvas.pixel(2, 2), kFill);
  EXPECT_EQ(look.count("OnFillToolTip"), 0);

  // Without a fill colour of its own, the look fills the tip itself.
  look.m_toolTipStyle.m_clrFill = static_cast<COLORREF>(-1);
  // The text has to change, because the same rectangle and text would not redraw the tip.
  m_tip.Track(CRect(100, 120, 160, 137), L"Another subject line, also too long");
  EXPECT_EQ(look.count("OnFillToolTip"), 1);
}

TEST(InplaceToolTipPlacementTest, KeepsTheTipInsideTheWorkAreaAxisByAxis) {
  const CRect area(0, 0, 1000, 700);
  const struct {
    CRect tip;
    // Takes the place of the tip's own height when the tip crosses the top or bottom. A tip from
    // 690 to 730 with a measured height of 20 ends up at 680 to 700, not 660 to 700.
    int measuredHeight;
    CRect expected;
  } cases[] = {
      {{100, 100, 300, 120}, 20, {100, 100, 300, 120}},    // inside: unchanged
      {{900, 100, 1100, 120}, 20, {800, 100, 1000, 120}},  // right edge: moved left
      {{-50, 100, 150, 120}, 20, {0, 100, 200, 120}},      // left edge: moved right
      {{-10, 100, 1200, 120}, 20, {0, 100, 1000, 120}},    // wider: spans the area
      {{100, 690, 300, 730}, 20, {100, 680, 300, 700}},    // below: measured height up from the bottom
      {{100, -30, 300, 10}, 20, {100, 0, 300, 20}},        // above: measured height down from the top
      {{100, -10, 300, 800}, 810, {100, 0, 300, 700}},     // taller: spans the area
  };
  for (const auto& c : cases) {
    const CRect placed = KeepToolTipInWorkArea(c.tip, area, c.measuredHeight);
    EXPECT_EQ(placed, c.expected) << c.tip.left << "," << c.tip.top << "," << c.tip.right << "," << c.tip.bottom;
  }
}

}  // namespace
