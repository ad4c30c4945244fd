/*
 * Checks the markers, the central group and the drop preview of smart docking against real
 * windows: their styles, window regions, bitmap pixels and positions. A typical test picks a
 * theme, sets the layered-window switch where it matters, and only then calls MakeManager, so that
 * the markers are created under those settings. The loops over themes or the switch destroy the
 * manager at the end of a pass. The fixture restores the theme, the switch and the group size,
 * while other static settings are put back by the tests that change them.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <vector>

#include "testing/win32/win32/BitmapPixel.h"
#include "testing/win32/win32/MemoryCanvas.h"
#include "ui/docking/CDovoSDCentralGroupMarker.h"
#include "ui/docking/CDovoSDPlaceMarkerWnd.h"
#include "ui/docking/CDovoTabbedControlBar.h"
#include "ui/docking/tests/SmartDockingTestSupport.h"

namespace {

using docktest::FloatingPane;
using docktest::SmartDockingTest;

DWORD ExStyle(CWnd& window) { return static_cast<DWORD>(::GetWindowLongPtr(window.GetSafeHwnd(), GWL_EXSTYLE)); }

// GetWindowRgn copies into a region that must already exist, hence the empty one made first. It
// returns ERROR for a window that has no region.
BOOL HasWindowRegion(CWnd& window) {
  CRgn region;
  region.CreateRectRgn(0, 0, 0, 0);
  return ::GetWindowRgn(window.GetSafeHwnd(), region) != ERROR;
}

// The pixels of a bitmap, top row first, as 0xAARRGGBB.
std::vector<DWORD> PixelsOf(HBITMAP bitmap, CSize& size) { return wintest::bitmapPixels(bitmap, &size); }

// Pixels lie row after row from the top, with alpha in the highest byte: in a picture 38 wide,
// (19, 19) is element 19 * 38 + 19 = 741. The point must lie inside size, since the index is not
// checked.
BYTE AlphaAt(const std::vector<DWORD>& pixels, CSize size, int x, int y) {
  return static_cast<BYTE>(pixels[static_cast<size_t>(y) * size.cx + x] >> 24);
}

TEST_F(SmartDockingTest, WithoutLayeredWindowsMarkersAreShapedByRegionsAndThePreviewInverts) {
  UseTheme(1);
  const COLORREF white = RGB(255, 255, 255);
  for (const BOOL layered : {FALSE, TRUE}) {
    SCOPED_TRACE(layered ? "layered windows" : "no layered windows");
    dovoGlobalData.m_layeredWindowsSupported = layered;
    CDovoSmartDockingManager& manager = MakeManager();
    CDovoSmartDockingMarker& left = *manager.GetMarker(0);
    EXPECT_EQ(left.IsLayered(), layered);
    EXPECT_EQ((ExStyle(left.GetWindow()) & WS_EX_LAYERED) != 0, layered != FALSE);
    EXPECT_EQ(HasWindowRegion(left.GetWindow()), !layered) << "side marker";
    CDovoSDCentralGroup& group = *manager.GetCentralGroup();
    EXPECT_EQ((ExStyle(group.GetWindow()) & WS_EX_LAYERED) != 0, layered != FALSE);
    EXPECT_EQ(HasWindowRegion(group.GetWindow()), !layered) << "central group";

    // Either way a shown marker takes the points on it and no others.
    CWnd dragged;
    // Created without WS_VISIBLE, the window never shows; it only gives Start something to be
    // dragged.
    ASSERT_TRUE(dragged.CreateEx(0, AfxRegisterWndClass(0), L"", WS_POPUP, CRect(0, 0, 10, 10), m_site, 0));
    manager.Start(&dragged);
    CRect window;
    left.GetWindow().GetWindowRect(window);
    EXPECT_TRUE(left.HitTest(window.CenterPoint()));
    // A CRect's bottom right corner is already one past its last pixel, so two further is clearly
    // off the marker.
    EXPECT_FALSE(left.HitTest(window.BottomRight() + CSize(2, 2)));
    // The drag ends before the window it was started with is destroyed.
    manager.Stop();
    dragged.DestroyWindow();

    CDovoSDPlaceMarkerWnd& preview = manager.GetPlaceMarker();
    EXPECT_EQ(preview.IsLayered(), layered);
    wintest::MemoryCanvas canvas(SIZE{20, 20});
    CDC* dc = CDC::FromHandle(canvas.dc());
    dc->FillSolidRect(0, 0, 20, 20, white);
    preview.Paint(*dc, CRect(0, 0, 20, 20));
    // RGB(47, 103, 190): layered, 105 % of it; else white inverted by
    // half its complement, (104, 76, 32).
    const COLORREF expected = layered ? RGB(49, 108, 199) : RGB(255 ^ 104, 255 ^ 76, 255 ^ 32);
    const COLORREF painted = canvas.pixel(10, 10);
    // Layered, 47 * 1.05 = 49.35, 103 * 1.05 = 108.15 and 190 * 1.05 = 199.5 give (49, 108, 199).
    // Inverted, white XOR (104, 76, 32) gives (151, 179, 223). The tolerance of one per channel
    // absorbs rounding.
    EXPECT_NEAR(GetRValue(painted), GetRValue(expected), 1);
    EXPECT_NEAR(GetGValue(painted), GetGValue(expected), 1);
    EXPECT_NEAR(GetBValue(painted), GetBValue(expected), 1);
    // These windows go before the switch changes, so none outlives the setting it was made under.
    m_manager.reset();
  }
}

TEST_F(SmartDockingTest, ThePreviewTakesTheActiveCaptionColourWhenTheParametersSaySo) {
  CDovoSmartDockingParams& params = CDovoDockManager::GetSmartDockingParams();
  for (const BOOL captionColoured : {FALSE, TRUE}) {
    params.m_bUseThemeColorInShading = captionColoured;
    CDovoSDPlaceMarkerWnd preview;
    ASSERT_TRUE(preview.CreatePreview(m_site));
    EXPECT_EQ(preview.BaseColor(),
              captionColoured ? dovoGlobalData.m_colorActiveCaption : CDovoSDPlaceMarkerWnd::kDefaultColor);
    preview.DestroyWindow();
  }
  // The parameters are shared by the whole process and the fixture's TearDown does not restore
  // this flag, so it is cleared here.
  params.m_bUseThemeColorInShading = FALSE;
}

TEST_F(SmartDockingTest, Theme4MarkersCarryTheAlphaOfTheirPngImages) {
  UseTheme(4);
  dovoGlobalData.m_layeredWindowsSupported = TRUE;
  CDovoSmartDockingManager& manager = MakeManager();
  CDovoSmartDockingMarker& top = *manager.GetMarker(2);
  EXPECT_EQ(top.GetImages().GetBitsPerPixel(), 32);
  EXPECT_EQ(top.GetImageInset(), 3);
  EXPECT_EQ(top.GetSize(), CSize(38, 38));
  CSize size;
  const std::vector<DWORD> image = PixelsOf(top.GetImages().GetImageWell(), size);
  ASSERT_EQ(size, CSize(38, 38));
  // The inset is 3 pixels wide, so (1, 1) lies within it, while column 3 below is the first one
  // past it.
  EXPECT_EQ(AlphaAt(image, size, 1, 1), 0) << "the clear inset";
  EXPECT_EQ(AlphaAt(image, size, 19, 19), 255) << "the middle";
  EXPECT_GT(AlphaAt(image, size, 3, 5), 0) << "the rounded corner's edge is partly covered";
  EXPECT_LT(AlphaAt(image, size, 3, 5), 255);

  // The marker window's picture keeps that alpha.
  HBITMAP picture = top.GetWindow().RenderAlphaPicture(CSize(38, 38));
  // The rendered bitmap belongs to the caller, who deletes it once the pixels have been copied
  // out.
  ASSERT_NE(picture, nullptr);
  const std::vector<DWORD> shown = PixelsOf(picture, size);
  EXPECT_EQ(AlphaAt(shown, size, 1, 1), 0);
  EXPECT_EQ(AlphaAt(shown, size, 19, 19), 255);
  ::DeleteObject(picture);

  // So does the group's, around its backdrop.
  picture = manager.GetCentralGroup()->RenderAlphaPicture();
  ASSERT_NE(picture, nullptr);
  // PixelsOf overwrites size with the group's, so the lookups below use rows of 114 pixels and no
  // longer 38.
  const std::vector<DWORD> group = PixelsOf(picture, size);
  EXPECT_EQ(size, CSize(114, 114));
  EXPECT_EQ(AlphaAt(group, size, 2, 2), 0) << "outside the diamond";
  // 57 is half of 114, which puts the probe on the group's vertical centre line.
  EXPECT_GT(AlphaAt(group, size, 57, 30), 0) << "on the backdrop";
  ::DeleteObject(picture);
}

TEST_F(SmartDockingTest, EachThemeGivesTheGroupItsSizeAndTheMarkersTheirPlaces) {
  dovoGlobalData.m_layeredWindowsSupported = TRUE;
  const struct {
    int theme;
    CSize group;
    int margin;
    CSize left;
    int bitsPerPixel;
  } cases[] = {
      {1, CSize(88, 88), 9, CSize(31, 29), 24},
      {2, CSize(110, 110), 5, CSize(36, 35), 32},
      {3, CSize(114, 114), 5, CSize(38, 38), 32},
      {4, CSize(114, 114), 5, CSize(38, 38), 32},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.theme);
    UseTheme(test.theme);
    CDovoSmartDockingManager& manager = MakeManager();
    // Read after MakeManager, because creating the markers writes the group's size into these
    // parameters.
    const CDovoSmartDockingParams& params = CDovoDockManager::GetSmartDockingParams();
    EXPECT_EQ(CSize(params.m_nCentralGroupWidth, params.m_nCentralGroupHeight), test.group);
    EXPECT_EQ(params.m_nCentralGroupMargin, test.margin);
    CDovoSDCentralGroup& group = *manager.GetCentralGroup();
    EXPECT_EQ(group.GetSize(), test.group);
    // Layered windows are on throughout, yet theme 1 stays out of alpha mode: its images have 24
    // bits and so no alpha channel.
    EXPECT_EQ(group.IsAlphaMode(), test.theme != 1);
    CDovoSDCentralGroupMarker& left = *group.GetMarker(4);
    CDovoSDCentralGroupMarker& bottom = *group.GetMarker(7);
    EXPECT_EQ(left.GetImages().GetBitsPerPixel(), test.bitsPerPixel);
    EXPECT_EQ(left.GetSize(), test.left);
    // The left marker touches the group's left edge and is centred down its height, rounded down:
    // (88 - 29) / 2 = 29 for theme 1, (110 - 35) / 2 = 37 for theme 2.
    EXPECT_EQ(left.GetOffset(), CPoint(0, (test.group.cy - test.left.cy) / 2));
    // The bottom marker is placed by its own size, which need not equal the left one's.
    EXPECT_EQ(bottom.GetOffset(),
              CPoint((test.group.cx - bottom.GetSize().cx) / 2, test.group.cy - bottom.GetSize().cy));
    CRect diamond;
    // The bounding box of the diamond starts at the margin on both axes, give or take a pixel.
    group.GetDiamond().GetRgnBox(diamond);
    EXPECT_NEAR(diamond.left, test.margin, 1);
    EXPECT_NEAR(diamond.top, test.margin, 1);
    m_manager.reset();
  }
}

TEST_F(SmartDockingTest, OnlyTheme2AndCustomMarkersSwapInALitImage) {
  dovoGlobalData.m_layeredWindowsSupported = TRUE;
  for (const int theme : {1, 2, 3}) {
    SCOPED_TRACE(theme);
    UseTheme(theme);
    CDovoSmartDockingManager& manager = MakeManager();
    CDovoSmartDockingMarker& right = *manager.GetMarker(1);
    // The handle is kept from before the highlight, so that the swap and the return to the same
    // bitmap can both be told by comparing handles.
    const HBITMAP normal = right.GetWindow().m_hbmpImage;
    right.Highlight(TRUE);
    EXPECT_TRUE(right.GetWindow().m_bLit);
    // Themes 1 and 3 keep their bitmap and change only the m_bLit flag.
    EXPECT_EQ(right.GetWindow().m_hbmpImage != normal, theme == 2);
    if (theme == 2) {
      EXPECT_EQ(right.GetWindow().m_hbmpImage, right.GetLitImages().GetImageWell());
    }
    right.Highlight(FALSE);
    EXPECT_EQ(right.GetWindow().m_hbmpImage, normal);
    m_manager.reset();
  }
}

TEST_F(SmartDockingTest, TheTabShapedPreviewPutsItsTabOnTheSideTheTabsAreOn) {
  UseTheme(1);
  const BOOL savedOnTop = CDovoTabbedControlBar::m_tabsOnTop;
  CDovoSmartDockingManager& manager = MakeManager();
  FloatingPane pane(m_site, CBRS_ALIGN_ANY);
  manager.Start(pane.frame());
  // The body is 200 by 100. The 20 pixel tab strip is added outside it, so the preview window is
  // 120 high: with tabs on top the tab takes rows 0 to 19, at the bottom rows 100 to 119.
  const CRect body(SiteOnScreen().TopLeft() + CSize(100, 100), CSize(200, 100));
  const struct {
    const char* name;
    BOOL onTop;
    CRect window;      // screen
    CPoint inTab;      // window coordinates
    CPoint besideTab;  // window coordinates, on the tab's row
  } cases[] = {
      {"tabs on top", TRUE, CRect(body.left, body.top - 20, body.right, body.bottom), CPoint(15, 5), CPoint(150, 5)},
      {"tabs at the bottom", FALSE, CRect(body.left, body.top, body.right, body.bottom + 20), CPoint(15, 110),
       CPoint(150, 110)},
  };
  CDovoSDPlaceMarkerWnd& preview = manager.GetPlaceMarker();
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    CDovoTabbedControlBar::m_tabsOnTop = test.onTop;
    // The tab starts at 10, is 60 wide and 20 high, so it covers columns 10 to 69 and column 70 is
    // the first one beside it.
    manager.ShowTabbedPlaceAt(body, 10, 60, 20);
    ASSERT_TRUE(IsVisible(preview));
    EXPECT_TRUE(preview.IsTabbed());
    CRect window;
    preview.GetWindowRect(window);
    EXPECT_EQ(window, test.window);
    CRgn region;
    region.CreateRectRgn(0, 0, 0, 0);
    ASSERT_NE(::GetWindowRgn(preview.GetSafeHwnd(), region), ERROR);
    EXPECT_TRUE(region.PtInRegion(test.inTab));
    EXPECT_TRUE(region.PtInRegion(CPoint(69, test.inTab.y))) << "the tab spans its whole width";
    EXPECT_FALSE(region.PtInRegion(CPoint(70, test.inTab.y)));
    EXPECT_FALSE(region.PtInRegion(test.besideTab));
    EXPECT_TRUE(region.PtInRegion(CPoint(150, test.onTop ? 60 : 40))) << "the body";
    // Hidden between the cases, so that the second one has to show the preview again by itself.
    manager.HidePlace();
    EXPECT_FALSE(IsVisible(preview));
  }
  // A plain place drops the tab's shape.
  const CPoint left = MiddleOf(manager, 0);
  manager.UpdateHighlight(left.x, left.y);
  manager.ShowPlaceAt(body);
  EXPECT_FALSE(preview.IsTabbed());
  CRgn region;
  region.CreateRectRgn(0, 0, 0, 0);
  // ERROR means that the window has no region at all, so the plain preview is its full rectangle
  // again.
  EXPECT_EQ(::GetWindowRgn(preview.GetSafeHwnd(), region), ERROR);
  manager.Stop();
  // The setting is static and not among those the fixture restores.
  CDovoTabbedControlBar::m_tabsOnTop = savedOnTop;
}

}  // namespace
