/*
 * Paints a toolbar's background through the visual manager into a memory canvas and reads single
 * pixels back. The global ShellToolBar tells the look which bar is the main one: one test points
 * it at the fixture's bar, the other leaves it null, and the banner is expected in both.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "app/shell/CBroviDOVOVisualManager2007.h"
#include "app/shell/ShellBars.h"
#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/PngFile.h"
#include "ui/bars/CDovoToolBar.h"

namespace {

constexpr int kBarWidth = 800;
constexpr int kBarHeight = 70;
// The banner, 440 x 58: an envelope of white paper edged in the 2007 look's grey at its left
// (made by tools/make-shell-images).
constexpr COLORREF kEnvelopeEdge = RGB(101, 109, 122);
constexpr COLORREF kEnvelopePaper = RGB(255, 255, 255);
// Offsets from the banner's top left corner, not from the bar's.
const CPoint kEdgeInBanner(12, 29);
const CPoint kPaperInBanner(36, 42);
constexpr COLORREF kToolBarFill = RGB(238, 238, 244);

class ToolBarBanner : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(parent_.CreateEx(0, AfxRegisterWndClass(0), _T("bar parent"), WS_POPUP,
                                 CRect(0, 0, kBarWidth, kBarHeight), nullptr, 0));
    ASSERT_TRUE(bar_.Create(&parent_));
    bar_.MoveWindow(0, 0, kBarWidth, kBarHeight);
  }
  void TearDown() override {
    // The global must not keep pointing at bar_ once the fixture is gone.
    ShellToolBar = nullptr;
    parent_.DestroyWindow();
  }

  wintest::MemoryCanvas paint() {
    wintest::MemoryCanvas canvas(SIZE{kBarWidth, kBarHeight});
    CDC dc;
    dc.Attach(canvas.dc());
    // Black matches none of the colours expected below, so those must come from the look's own
    // painting.
    dc.FillSolidRect(0, 0, kBarWidth, kBarHeight, RGB(0, 0, 0));
    look_.OnFillBarBackground(&dc, &bar_, CRect(0, 0, kBarWidth, kBarHeight), CRect());
    // The canvas's DC is only borrowed; without Detach the CDC destructor would delete it.
    dc.Detach();
    return canvas;
  }

  CWnd parent_;
  CDovoToolBar bar_;
  CBroviDOVOVisualManager2007 look_;
};

TEST_F(ToolBarBanner, TheBannerSitsInTheBottomRightCornerOverTheMainToolBarsFill) {
  ShellToolBar = &bar_;
  const wintest::MemoryCanvas canvas = paint();
  wintest::savePng(canvas, TEST_OUTPUT_DIR "/toolbar-banner.png");
  CRect client;
  bar_.GetClientRect(&client);
  const CRect banner = CBroviDOVOVisualManager2007::GetBannerRect(client);
  // For a client of 800 x 70 this gives (360, 13) to (800, 71): 58 high, with the last row below
  // the client. The edge is then read at (372, 42).
  ASSERT_EQ(banner, CRect(client.right - 440, client.bottom - 57, client.right, client.bottom + 1));
  // The envelope's left edge and its paper, where the bitmap puts them.
  EXPECT_EQ(canvas.pixel(banner.left + kEdgeInBanner.x, banner.top + kEdgeInBanner.y), kEnvelopeEdge);
  EXPECT_EQ(canvas.pixel(banner.left + kPaperInBanner.x, banner.top + kPaperInBanner.y), kEnvelopePaper);
  // Above the banner and its strip, the toolbar's own fill.
  EXPECT_EQ(canvas.pixel(10, 2), kToolBarFill);
  EXPECT_EQ(canvas.pixel(banner.left + 10, 2), kToolBarFill);
}

TEST_F(ToolBarBanner, OtherBarsKeepTheirBackgroundAboveTheBanner) {
  ShellToolBar = nullptr;
  const wintest::MemoryCanvas canvas = paint();
  // Only a difference from the main toolbar's fill is required here, not a particular colour.
  EXPECT_NE(canvas.pixel(10, 2), kToolBarFill);
  CRect client;
  bar_.GetClientRect(&client);
  const CRect banner = CBroviDOVOVisualManager2007::GetBannerRect(client);
  EXPECT_EQ(canvas.pixel(banner.left + kPaperInBanner.x, banner.top + kPaperInBanner.y), kEnvelopePaper);
}

}  // namespace
