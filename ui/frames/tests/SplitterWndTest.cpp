/*
 * Tests a two by two splitter inside a real frame window: when it lays out its panes, which
 * colours its bars and split boxes take, and the border round each pane. The fixture fixes the
 * first column and row sizes; the tests add static controls as panes, give the splitter a 400 by
 * 300 area, then compare window rectangles or captured pixels. The look in force is shared by the
 * whole process, so a test that sets the tint look relies on TearDown to take it away again.
 */
#include <afxext.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include <string>

#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/frames/CDovoFrameWnd.h"
#include "ui/frames/CDovoSplitterWnd.h"
#include "ui/looks/core/CDovoVisualManager.h"

// A look whose splitter bars are a colour no other look uses, and whose
// split boxes keep a two-pixel edge of their own.
class SplitterTintLook : public CDovoVisualManager {
  // SetDefaultManager is given a runtime class instead of an object, so the look must be creatable
  // from its CRuntimeClass.
  DECLARE_DYNCREATE(SplitterTintLook)

 public:
  // The two colours differ so that a pixel tells which of the overrides below painted it.
  static constexpr COLORREF kBar = RGB(200, 30, 120);
  static constexpr COLORREF kBoxEdge = RGB(20, 150, 60);

  void OnFillSplitterBackground(CDC* pDC, CDovoSplitterWnd* /*pSplitterWnd*/, CRect rect) override {
    pDC->FillSolidRect(rect, kBar);
  }
  // The rectangle comes by reference, and shrinking it tells the caller which part is left to
  // fill: a 20 by 20 box leaves (2, 2, 18, 18).
  void OnDrawSplitterBox(CDC* pDC, CDovoSplitterWnd* /*pSplitterWnd*/, CRect& rect) override {
    pDC->FillSolidRect(rect, kBoxEdge);
    rect.DeflateRect(2, 2);
  }
};

IMPLEMENT_DYNCREATE(SplitterTintLook, CDovoVisualManager)

namespace {

constexpr int kFirstColumnWidth = 180;
constexpr int kFirstRowHeight = 120;
// The bar between the columns, and the one between the rows, as the
// splitter places them in a 400 by 300 client area.
constexpr int kColumnBarX = kFirstColumnWidth + 3;
// The pane positions expected below leave 7 pixels for a bar, so an offset of 3 lands on its
// middle pixel: x is 183 and y is 123.
constexpr int kRowBarY = kFirstRowHeight + 3;

// A library frame, so that a look change reaches it, holding a two by two
// splitter. Deletes itself with its window.
class SplitterFrame : public CDovoFrameWnd {};

class SplitterWndTest : public testing::Test {
 protected:
  void SetUp() override {
    m_frame = new SplitterFrame;
    ASSERT_TRUE(m_frame->Create(nullptr, L"Splitter", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(60, 60, 560, 460)));
    // MFC numbers panes AFX_IDW_PANE_FIRST + row * 16 + column, at most + 17 here, so + 64 keeps
    // the splitter's own id apart from theirs.
    ASSERT_TRUE(m_splitter.CreateStatic(m_frame, 2, 2, WS_CHILD | WS_VISIBLE, AFX_IDW_PANE_FIRST + 64));
    m_splitter.SetColumnInfo(0, kFirstColumnWidth, 10);
    m_splitter.SetRowInfo(0, kFirstRowHeight, 10);
  }
  void TearDown() override {
    // The look outlives the fixture, so it is reset here even when a test failed halfway.
    CDovoVisualManager::SetDefaultManager(nullptr);
    m_frame->DestroyWindow();
    AfxDeleteTempMaps();
  }
  // The splitter finds a pane by its child id, so the id from IdFromRowCol is what puts the
  // control at (row, col). The 10 by 10 start size marks a pane that no layout has touched yet.
  HWND AddPane(int row, int col) {
    const std::wstring text = L"Pane " + std::to_wstring(row) + L"," + std::to_wstring(col);
    return ::CreateWindowExW(
        0, L"STATIC", text.c_str(), WS_CHILD | WS_VISIBLE | SS_CENTER, 0, 0, 10, 10, m_splitter.GetSafeHwnd(),
        reinterpret_cast<HMENU>(static_cast<UINT_PTR>(m_splitter.IdFromRowCol(row, col))), nullptr, nullptr);
  }
  void AddAllPanes() {
    for (int row = 0; row < 2; ++row) {
      for (int col = 0; col < 2; ++col) ASSERT_NE(AddPane(row, col), nullptr);
    }
  }
  // A layout request: the splitter takes a 400 by 300 client area.
  void Resize() { m_splitter.SetWindowPos(nullptr, 0, 0, 400, 300, SWP_NOZORDER | SWP_NOACTIVATE); }
  CRect PaneRect(HWND pane) const {
    CRect rect;
    ::GetWindowRect(pane, &rect);
    // GetWindowRect answers in screen coordinates; the expected rectangles are relative to the
    // splitter's client area.
    m_splitter.ScreenToClient(&rect);
    return rect;
  }
  // Reads the column bar at y 40, well above the row bar at 120. UpdateWindow first carries out
  // any paint still pending.
  COLORREF BarPixel() {
    m_splitter.UpdateWindow();
    const wintest::MemoryCanvas canvas = wintest::captureClient(m_splitter.GetSafeHwnd());
    EXPECT_TRUE(canvas.valid());
    return canvas.valid() ? canvas.pixel(kColumnBarX, 40) : CLR_INVALID;
  }

  SplitterFrame* m_frame = nullptr;
  CDovoSplitterWnd m_splitter;
};

// With cell (1, 1) empty, neither the resize nor RecalcLayout may move a pane, so the first one
// keeps its creation size.
TEST_F(SplitterWndTest, NoPaneMovesUntilTheLastOneExists) {
  HWND first = AddPane(0, 0);
  ASSERT_NE(AddPane(0, 1), nullptr);
  ASSERT_NE(AddPane(1, 0), nullptr);

  Resize();
  m_splitter.RecalcLayout();
  EXPECT_EQ(PaneRect(first), CRect(0, 0, 10, 10));

  HWND last = AddPane(1, 1);
  m_splitter.RecalcLayout();
  // Panes lie 2 pixels inside their cells. The first ends at 178 and 118; the last starts past the
  // 7-pixel bars, at 180 + 7 + 2 = 189 and 120 + 7 + 2 = 129.
  EXPECT_EQ(PaneRect(first), CRect(2, 2, kFirstColumnWidth - 2, kFirstRowHeight - 2));
  EXPECT_EQ(PaneRect(last), CRect(kFirstColumnWidth + 7 + 2, kFirstRowHeight + 7 + 2, 398, 298));
}

TEST_F(SplitterWndTest, ALookChangeRepaintsTheBarsInTheNewColours) {
  AddAllPanes();
  Resize();
  const COLORREF before = BarPixel();
  EXPECT_EQ(before, dovoGlobalData.m_colorBarFace);
  // If the bars already had the tint colour, the checks after the look change would prove nothing.
  ASSERT_NE(before, SplitterTintLook::kBar);

  CDovoVisualManager::SetDefaultManager(RUNTIME_CLASS(SplitterTintLook));

  const wintest::MemoryCanvas canvas = wintest::captureClient(m_splitter.GetSafeHwnd());
  ASSERT_TRUE(canvas.valid());
  // The three points lie on the column bar, on the row bar and where the two cross.
  EXPECT_EQ(canvas.pixel(kColumnBarX, 40), SplitterTintLook::kBar);
  EXPECT_EQ(canvas.pixel(300, kRowBarY), SplitterTintLook::kBar);
  EXPECT_EQ(canvas.pixel(kColumnBarX, kRowBarY), SplitterTintLook::kBar);
}

TEST_F(SplitterWndTest, ASplitBoxIsFilledInsideTheEdgesTheLookDrew) {
  CDovoVisualManager::SetDefaultManager(RUNTIME_CLASS(SplitterTintLook));
  const wintest::MemoryCanvas canvas = wintest::renderDrawing(CSize(20, 20), [&](HDC hdc) {
    CDC* dc = CDC::FromHandle(hdc);
    m_splitter.OnDrawSplitter(dc, CSplitterWnd::splitBox, CRect(0, 0, 20, 20));
  });
  // The look's edge covers pixels 0 to 1 and 18 to 19, so (2, 2) and (17, 17) are the first and
  // last pixels of the part filled inside it.
  EXPECT_EQ(canvas.pixel(0, 0), SplitterTintLook::kBoxEdge);
  EXPECT_EQ(canvas.pixel(19, 19), SplitterTintLook::kBoxEdge);
  EXPECT_EQ(canvas.pixel(2, 2), SplitterTintLook::kBar);
  EXPECT_EQ(canvas.pixel(17, 17), SplitterTintLook::kBar);
}

TEST_F(SplitterWndTest, FourPanesForAPersonToLookAt) {
  AddAllPanes();
  Resize();
  m_splitter.UpdateWindow();
  const wintest::MemoryCanvas canvas = wintest::captureClient(m_splitter.GetSafeHwnd());
  ASSERT_TRUE(canvas.valid());
  EXPECT_TRUE(wintest::savePng(canvas, TEST_OUTPUT_DIR "/splitter-four-panes.png"));
  // Each pane sits in a sunken border of its own.
  EXPECT_EQ(canvas.pixel(0, 0), dovoGlobalData.m_colorBarShadow);
  // This is the top left corner of the last pane's cell, at (187, 127), just past both bars.
  EXPECT_EQ(canvas.pixel(kFirstColumnWidth + 7, kFirstRowHeight + 7), dovoGlobalData.m_colorBarShadow);
}

}  // namespace
