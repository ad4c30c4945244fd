/*
 * Checks where the ribbon bar puts the backstage view's commands column and the close button
 * inside it. The fixture hosts a bar with one category in a real frame window and lays it out, so
 * the caption and tab row have their sizes before a test measures them. Each test then adds a
 * backstage category with a known commands rectangle, runs the layout and compares the rectangles
 * the bar reports.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>

#include "testing/win32/ui/RibbonDock.h"
#include "testing/win32/ui/SandboxedApplication.h"
#include "ui/foundation/CDovoToolBarImages.h"
#include "ui/ribbon/CDovoRibbonBackstageViewPanel.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/tests/RibbonLayoutMeasures.h"

namespace {

using ribbontest::LayoutMeasures;

// Lays out the backstage view's commands column over the caption and the tab
// row, as the bar does while the view hides its tabs.
class BackstageRibbon : public CDovoRibbonBar {
 public:
  using CDovoRibbonBar::LayOutBackstageCommands;
};

// A strip of one square image of the side.
void MakeImage(CDovoToolBarImages& images, int side) {
  images.SetImageSize(CSize(side, side));
  CBitmap bitmap;
  CClientDC screen(nullptr);
  bitmap.CreateCompatibleBitmap(&screen, side, side);
  images.AddImage(static_cast<HBITMAP>(bitmap.GetSafeHandle()));
}

class RibbonBarBackstageLayoutTest : public testing::Test {
 protected:
  void SetUp() override {
    m_frame = new CFrameWnd;
    ASSERT_TRUE(m_frame->Create(nullptr, L"Ribbon", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(40, 40, 640, 480)));
    // The handle is kept beside the pointer so that TearDown can ask whether the window still
    // exists without touching a frame that may already have deleted itself.
    m_window = m_frame->GetSafeHwnd();
    ASSERT_TRUE(wintest::CreateRibbonWindow(m_ribbon, m_frame));
    m_ribbon.AddCategory(L"Home");
    // The height is asked for after the category is added, so the bar is sized for a row that has
    // a tab in it.
    const int height = m_ribbon.CalcFixedLayout(FALSE, TRUE).cy;
    m_ribbon.SetWindowPos(nullptr, 0, 0, 500, height, SWP_NOZORDER | SWP_NOACTIVATE);
    m_ribbon.RecalcLayout();
  }
  void TearDown() override {
    if (::IsWindow(m_window)) ::DestroyWindow(m_window);
  }

  SandboxedApplication m_application;
  LayoutMeasures m_measures;
  BackstageRibbon m_ribbon;
  CFrameWnd* m_frame = nullptr;  // deletes itself with its window
  HWND m_window = nullptr;
};

TEST_F(RibbonBarBackstageLayoutTest, TheCommandsColumnCoversCaptionAndTabsAndHoldsTheCloseButton) {
  const CRect caption = m_ribbon.GetCaptionRect();
  ASSERT_FALSE(caption.IsRectEmpty());
  const int columnBottom = caption.bottom + m_ribbon.GetTabsHeight() + 2;
  const int columnHeight = columnBottom - caption.top;
  // Half of what a 24 pixel image leaves free in the column. A column 54 high gives (54 - 24) / 2
  // = 15, so the button would start 4 * 15 = 60 from the left edge.
  const int margin = (columnHeight - 24) / 2;
  const struct {
    const char* what;
    BOOL backstage;
    int imageSide;  // 0: no image
    CRect commands;
    CRect close;
  } cases[] = {
      {"no backstage category", FALSE, 24, CRect(0, 0, 0, 0), CRect(0, 0, 0, 0)},
      // The image stands four margins from the column's left edge, a margin from its top and bottom.
      {"an image lower than the column", TRUE, 24, CRect(caption.left, caption.top, caption.left + 120, columnBottom),
       CRect(caption.left + 4 * margin, caption.top + margin, caption.left + 4 * margin + 24, columnBottom - margin)},
      {"an image as high as the column", TRUE, columnHeight,
       CRect(caption.left, caption.top, caption.left + 120, columnBottom), CRect(0, 0, 0, 0)},
      {"no image", TRUE, 0, CRect(caption.left, caption.top, caption.left + 120, columnBottom), CRect(0, 0, 0, 0)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The expected column is 120 wide, the width of this rectangle (130 - 10); its position plays
    // no part. Nothing here removes a category once added, so the case without one has to come
    // first.
    if (c.backstage) m_ribbon.AddBackstageCategory(L"File")->m_rectCommands = CRect(10, 50, 130, 400);
    CDovoToolBarImages image;
    if (c.imageSide > 0) MakeImage(image, c.imageSide);
    m_ribbon.GetBackstageCloseButton().SetImage(&image);
    // Emptied so that a rectangle left by the case before cannot pass for this one's result.
    m_ribbon.GetBackstageCloseButton().SetRect(CRect(0, 0, 0, 0));
    m_ribbon.LayOutBackstageCommands();
    EXPECT_EQ(m_ribbon.GetBackstageCommandsRect(), c.commands);
    EXPECT_EQ(m_ribbon.GetBackstageCloseButton().GetRect(), c.close);
    // The image lives for one pass of the loop, so the button gives it up before it is destroyed.
    m_ribbon.GetBackstageCloseButton().SetImage(nullptr);
  }
}

TEST_F(RibbonBarBackstageLayoutTest, ALayoutWithTheTabsShownLeavesNoCommandsColumn) {
  m_ribbon.AddBackstageCategory(L"File")->m_rectCommands = CRect(10, 50, 130, 400);
  m_ribbon.LayOutBackstageCommands();
  // The column has to be there first, or the empty rectangles at the end would prove nothing about
  // RecalcLayout.
  ASSERT_FALSE(m_ribbon.GetBackstageCommandsRect().IsRectEmpty());
  m_ribbon.SetBackstageViewActive(TRUE);
  m_ribbon.RecalcLayout();
  EXPECT_TRUE(m_ribbon.GetBackstageCommandsRect().IsRectEmpty());
  EXPECT_TRUE(m_ribbon.GetBackstageCloseButton().GetRect().IsRectEmpty());
}

}  // namespace
